#pragma once
// The connectivity probe: one plain HTTP/1.0 GET whose result reports how many body
// bytes came back. The request runs on a worker thread; the result is delivered on the
// main thread on a later frame. Only http URLs are probed; with no URL the request
// fails on the next frame with 0 bytes.
//   desktop form: any host.
//   test form:    loopback hosts only (127.0.0.0/8, ::1, localhost); any other host fails
//                 on the next frame without a connection.
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct WebProbeResult {
    bool ok = false;                  // a 2xx answer came back whole
    int status = 0;                   // the HTTP status, 0 when none came
    std::size_t bytesDownloaded = 0;  // body bytes received
    std::string error;                // empty on success
};

struct HttpUrl {
    std::string host;  // without brackets for IPv6 literals
    std::string port = "80";
    std::string path = "/";
};
// http://HOST[:PORT][/PATH]; nullopt for other schemes, user info, a bad port, or
// control characters and blanks anywhere.
std::optional<HttpUrl> ParseHttpUrl(std::string_view url);
bool IsLoopbackHost(std::string_view host);

class WebProbeService {
public:
    using Callback = std::function<void(const WebProbeResult&)>;
    explicit WebProbeService(bool loopbackOnly) : loopbackOnly_(loopbackOnly) {}
    ~WebProbeService();

    // Probes `url`; an empty url probes nothing and fails on the next frame. A callback
    // that touches a component should be wrapped with BindTo (listener.h).
    void Request(std::string_view url, Callback done);
    // Probes the configured address (the setting "webProbe.url").
    void Request(Callback done);

    // Once a frame: hands finished results to their callbacks.
    void Poll();
    std::size_t Pending() const { return jobs_.size(); }
    void ResetRun();

    // Seconds a request may take before it fails.
    double timeoutSeconds = 10.0;

private:
    struct Job;
    bool loopbackOnly_;
    std::vector<std::shared_ptr<Job>> jobs_;
};

}  // namespace engine
