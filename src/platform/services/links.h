#pragma once
// Opening links. Only http, https and mailto links are opened; anything else is refused
// with one log line.
//   desktop form: the desktop's opener (xdg-open) started with the link as its one
//                 argument, without a shell, so no character of the link is interpreted.
//   test form:    the links are recorded (`expect link "TEXT"`).
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// http://HOST..., https://HOST... or mailto:ADDRESS..., with no control characters.
bool IsOpenableLink(std::string_view url);

// The argument list that opens `url` on the desktop: {"xdg-open", url}.
std::vector<std::string> LinkOpenerArgs(std::string_view url);

class LinkService {
public:
    virtual ~LinkService() = default;
    // True when the link was handed to the opener (or recorded).
    virtual bool Open(std::string_view url) = 0;
    // Every link opened since the run began, oldest first.
    const std::vector<std::string>& Opened() const { return opened_; }
    virtual void ResetRun() { opened_.clear(); }

protected:
    // The refusal check and its log line; false when refused.
    bool Accept(std::string_view url);
    std::vector<std::string> opened_;
};

}  // namespace engine
