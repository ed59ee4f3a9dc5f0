/*
 * Carries out one HTTP GET per request on a detached worker thread and hands the result back
 * through Poll. Request parses the address and either records a refusal at once or starts a worker
 * running Probe, which connects, sends and reads with waits that share one deadline. The service
 * and the worker meet only in a shared Job: the worker fills result and then sets finished, and
 * Poll looks at finished before it reads result. The worker never touches jobs_, so that list
 * needs no lock as long as the service is used from one thread.
 */
#include "platform/services/web_probe.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <thread>

#include "platform/core/time.h"
#include "platform/services/service_internal.h"
#include "platform/services/service_settings.h"

namespace engine {
namespace {

// The sizes are compared first because std::equal reads as many characters from b as a has.
bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               // tolower is undefined for negative values, so bytes above 0x7f are made unsigned
               // first.
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

std::optional<HttpUrl> ParseHttpUrl(std::string_view url) {
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u <= 0x20 || u == 0x7f) return std::nullopt;  // nothing may break the request line
    }
    constexpr std::string_view kScheme = "http://";
    if (url.size() < kScheme.size() || !EqualsNoCase(url.substr(0, kScheme.size()), kScheme))
        return std::nullopt;
    std::string_view rest = url.substr(kScheme.size());
    std::size_t end = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, end);
    std::string_view tail = end == std::string_view::npos ? std::string_view() : rest.substr(end);
    // A fragment has meaning only to the client, so it is not sent.
    if (std::size_t hash = tail.find('#'); hash != std::string_view::npos) tail = tail.substr(0, hash);
    if (authority.empty() || authority.find('@') != std::string_view::npos) return std::nullopt;

    HttpUrl out;
    std::string_view port;
    if (authority.front() == '[') {
        std::size_t close = authority.find(']');
        // close == 1 is "[]", an empty host.
        if (close == std::string_view::npos || close == 1) return std::nullopt;
        out.host = std::string(authority.substr(1, close - 1));
        std::string_view after = authority.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':') return std::nullopt;
            port = after.substr(1);
            if (port.empty()) return std::nullopt;
        }
    } else {
        std::size_t colon = authority.find(':');
        out.host = std::string(authority.substr(0, colon));
        if (colon != std::string_view::npos) {
            port = authority.substr(colon + 1);
            // A second colon is refused, so an IPv6 address is accepted only in brackets. "h:"
            // with nothing after the colon fails too.
            if (port.empty() || port.find(':') != std::string_view::npos) return std::nullopt;
        }
        if (out.host.empty()) return std::nullopt;
    }
    if (!port.empty()) {
        int n = 0;
        auto [p, ec] = std::from_chars(port.data(), port.data() + port.size(), n);
        // The number must use up the whole text, so "80x" fails although 80 could be read from it.
        if (ec != std::errc() || p != port.data() + port.size() || n < 1 || n > 65535) return std::nullopt;
        // Written back from the number, "0080" becomes "80", which lets Probe recognise the
        // default port by comparing text.
        out.port = std::to_string(n);
    }
    // The request line needs a path that starts with a slash, so "?x=1" becomes "/?x=1".
    if (tail.empty())
        out.path = "/";
    else if (tail.front() == '?')
        out.path = "/" + std::string(tail);
    else
        out.path = std::string(tail);
    return out;
}

// Looks at the text alone and resolves nothing: a name other than localhost is refused even if it
// would resolve to a loopback address.
bool IsLoopbackHost(std::string_view host) {
    if (EqualsNoCase(host, "localhost")) return true;
    std::string h(host);
    in_addr v4{};
    if (::inet_pton(AF_INET, h.c_str(), &v4) == 1) return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    if (::inet_pton(AF_INET6, h.c_str(), &v6) == 1) return IN6_IS_ADDR_LOOPBACK(&v6);
    return false;
}

// One request, shared by jobs_ and its worker. The worker uses result, finished and cancel; done
// and postedFrame are for the service's side.
struct WebProbeService::Job {
    Callback done;
    long long postedFrame = 0;
    std::atomic<bool> finished{false};
    std::atomic<bool> cancel{false};
    WebProbeResult result;  // written by the worker before `finished`
};

namespace {

using Clock = std::chrono::steady_clock;

// Owns a descriptor so that each early return in Probe closes it; a negative value means there is
// none. Copies are forbidden because two owners would close the same descriptor twice.
class Socket {
public:
    explicit Socket(int fd) : fd_(fd) {}
    ~Socket() {
        if (fd_ >= 0) ::close(fd_);
    }
    Socket(const Socket&) = delete;
    Socket& operator=(const Socket&) = delete;
    int fd() const { return fd_; }

private:
    int fd_;
};

// Waits for `events` on fd in short slices so that a cancel is seen soon. 1 ready,
// 0 timed out or cancelled, -1 failed.
int WaitFor(int fd, short events, Clock::time_point deadline, const std::atomic<bool>& cancel) {
    while (!cancel.load()) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0) return 0;
        pollfd p{fd, events, 0};
        // With 5000 ms left this polls for 100 ms, with 30 ms left for 30, so neither a cancel nor
        // the deadline waits for a long poll.
        int r = ::poll(&p, 1, static_cast<int>(std::min<long long>(left, 100)));
        // poll also reports errors and hangups as ready; the caller's next socket call finds out
        // which it was.
        if (r > 0) return 1;
        if (r < 0 && errno != EINTR) return -1;
    }
    return 0;
}

// Leaves ok false and status and byte count 0, for failures with no usable HTTP status.
WebProbeResult Fail(std::string error) {
    WebProbeResult r;
    r.error = std::move(error);
    return r;
}

// Returns a connected socket or -1.
int Connect(const HttpUrl& url, Clock::time_point deadline, const std::atomic<bool>& cancel,
            std::string& error) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    hints.ai_flags = AI_NUMERICSERV;
    addrinfo* found = nullptr;
    if (::getaddrinfo(url.host.c_str(), url.port.c_str(), &hints, &found) != 0 || !found) {
        error = "Could not resolve the probe host";
        return -1;
    }
    int fd = -1;
    error = "Could not connect to the probe host";
    for (addrinfo* ai = found; ai && fd < 0; ai = ai->ai_next) {
        // Non-blocking, so that waiting happens in WaitFor, where the deadline and the cancel flag
        // are seen.
        int s = ::socket(ai->ai_family, ai->ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, ai->ai_protocol);
        if (s < 0) continue;
        int rc = ::connect(s, ai->ai_addr, ai->ai_addrlen);
        if (rc != 0 && errno == EINPROGRESS && WaitFor(s, POLLOUT, deadline, cancel) == 1) {
            // A connection attempt that failed also becomes writable; SO_ERROR tells a refused
            // connection from an established one.
            int soError = 0;
            socklen_t len = sizeof soError;
            if (::getsockopt(s, SOL_SOCKET, SO_ERROR, &soError, &len) == 0 && soError == 0) rc = 0;
        }
        if (rc == 0)
            fd = s;
        else
            ::close(s);
    }
    ::freeaddrinfo(found);
    return fd;
}

WebProbeResult Probe(const HttpUrl& url, double timeoutSeconds, const std::atomic<bool>& cancel) {
    // A single end point for the exchange: time spent connecting is taken from what sending and
    // reading may still wait.
    const auto deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                             std::chrono::duration<double>(timeoutSeconds));
    std::string error;
    Socket sock(Connect(url, deadline, cancel, error));
    if (sock.fd() < 0) return Fail(error);

    // Puts back the brackets that ParseHttpUrl removed, and names the port only when it isn't the
    // default: "[::1]:8080", but "localhost" for port 80.
    std::string host = url.host.find(':') != std::string::npos ? "[" + url.host + "]" : url.host;
    if (url.port != "80") host += ":" + url.port;
    // HTTP/1.0 with Connection: close asks the server to close after the answer; the read loop
    // takes that close as the end of the body.
    const std::string request = "GET " + url.path + " HTTP/1.0\r\nHost: " + host +
                                "\r\nUser-Agent: kelvaroth-probe\r\nConnection: close\r\n\r\n";
    std::size_t sent = 0;
    while (sent < request.size()) {
        // send may accept only part of the request, hence the offset. MSG_NOSIGNAL turns a closed
        // peer into an error return instead of a SIGPIPE that would end the process.
        ssize_t n = ::send(sock.fd(), request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
        if (n > 0) {
            sent += static_cast<std::size_t>(n);
        } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) {
            if (WaitFor(sock.fd(), POLLOUT, deadline, cancel) != 1)
                return Fail("The probe request timed out");
        } else {
            return Fail("The probe request could not be sent");
        }
    }

    // Only the head is kept; the body is counted.
    constexpr std::size_t kMaxHead = 16 * 1024;
    std::string head;
    bool headDone = false;
    std::size_t body = 0;
    char buf[4096];
    for (;;) {
        int w = WaitFor(sock.fd(), POLLIN, deadline, cancel);
        if (w != 1) return Fail(w == 0 ? "The probe timed out" : "The probe connection failed");
        ssize_t n = ::recv(sock.fd(), buf, sizeof buf, 0);
        if (n < 0) {
            if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) continue;
            return Fail("The probe connection failed");
        }
        if (n == 0) break;
        if (headDone) {
            body += static_cast<std::size_t>(n);
            continue;
        }
        head.append(buf, static_cast<std::size_t>(n));
        // Searches the whole head because the blank line may be split between two reads. If 120
        // bytes are in and it starts at 96, the head is 96 bytes and the first 20 body bytes are
        // already here.
        if (std::size_t end = head.find("\r\n\r\n"); end != std::string::npos) {
            body = head.size() - (end + 4);
            head.resize(end);
            headDone = true;
        } else if (head.size() > kMaxHead) {
            return Fail("The probe answer is not HTTP");
        }
    }
    if (!headDone) return Fail("The probe answer is not HTTP");

    WebProbeResult r;
    r.bytesDownloaded = body;
    // "HTTP/1.x NNN reason"
    if (head.rfind("HTTP/", 0) == 0) {
        std::size_t sp = head.find(' ');
        // In "HTTP/1.0 200 OK" the blank is at 8 and the digits at 9 to 11, so at least 12
        // characters are needed. Text that isn't a number leaves status 0.
        if (sp != std::string::npos && head.size() >= sp + 4)
            std::from_chars(head.data() + sp + 1, head.data() + sp + 4, r.status);
    }
    if (r.status == 0) return Fail("The probe answer is not HTTP");
    // Redirects aren't followed: a 302 is a failure that still reports its status and body bytes.
    r.ok = r.status >= 200 && r.status < 300;
    if (!r.ok) r.error = "The probe got HTTP status " + std::to_string(r.status);
    return r;
}

}  // namespace

// Workers are cancelled but not joined; they use their Job and their own copies, never the
// service.
WebProbeService::~WebProbeService() {
    ResetRun();
}

void WebProbeService::Request(std::string_view url, Callback done) {
    auto job = std::make_shared<Job>();
    job->done = std::move(done);
    job->postedFrame = Time::frameCount();
    jobs_.push_back(job);

    std::optional<HttpUrl> parsed = ParseHttpUrl(url);
    std::string refusal;
    if (url.empty())
        refusal = "No probe address is configured";
    else if (!parsed)
        refusal = "Only plain http addresses are probed";
    else if (loopbackOnly_ && !IsLoopbackHost(parsed->host))
        refusal = "The test probe reaches loopback hosts only";
    // A refusal goes through the queue like any result, so the callback doesn't run inside
    // Request.
    if (!refusal.empty()) {
        job->result = Fail(refusal);
        job->finished.store(true);
        return;
    }
    // The worker owns a share of the job, so a reset that drops the job leaves it safe.
    std::thread([job, target = *parsed, timeout = timeoutSeconds] {
        job->result = Probe(target, timeout, job->cancel);
        // The release pairs with the acquire in Poll, so whoever sees finished set also sees the
        // complete result.
        job->finished.store(true, std::memory_order_release);
    }).detach();
}

void WebProbeService::Request(Callback done) {
    Request(ServiceSettings::GetString(setting::kWebProbeUrl), std::move(done));
}

void WebProbeService::Poll() {
    if (jobs_.empty()) return;
    // Finished jobs leave jobs_ before any callback runs, since a callback may call Request or
    // ResetRun and change the vector.
    std::vector<std::shared_ptr<Job>> ready;
    for (auto it = jobs_.begin(); it != jobs_.end();) {
        // A job posted in frame 10 is delivered in frame 11 at the earliest, however fast it
        // finished.
        if ((*it)->finished.load(std::memory_order_acquire) && Time::frameCount() > (*it)->postedFrame) {
            ready.push_back(*it);
            it = jobs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto& job : ready)
        if (job->done) job->done(job->result);
}

// Callbacks of the dropped jobs are never called. A worker waiting on its socket notices the
// cancel within about 100 ms.
void WebProbeService::ResetRun() {
    for (auto& job : jobs_) job->cancel.store(true);
    jobs_.clear();
}

}  // namespace engine
