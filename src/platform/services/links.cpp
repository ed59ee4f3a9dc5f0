/*
 * Checks a link against three allowed schemes and, in the desktop form, starts xdg-open on it as a
 * child process. Both forms of the service run Accept first and add the link to opened_ only after
 * it passed, the desktop form also only after the process has started. The desktop form keeps the
 * pids of its openers and collects them on later ticks without blocking.
 */
#include "platform/services/links.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/core/log.h"
#include "platform/services/service_internal.h"

extern char** environ;

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
    if (s.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(s[i])) != prefix[i]) return false;
    return true;
}

// For the log: printable, and short.
std::string Printable(std::string_view s) {
    std::string out;
    for (char c : s.substr(0, 120)) {
        auto u = static_cast<unsigned char>(c);
        // A newline in a refused link becomes '?', which keeps the log entry on one line.
        out += (u < 0x20 || u == 0x7f) ? '?' : c;
    }
    if (s.size() > 120) out += "...";
    return out;
}

}  // namespace

bool IsOpenableLink(std::string_view url) {
    for (char c : url) {
        auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7f) return false;
    }
    for (std::string_view prefix : {std::string_view("http://"), std::string_view("https://")})
        if (StartsWithNoCase(url, prefix)) return url.size() > prefix.size() && url[prefix.size()] != '/';
    if (StartsWithNoCase(url, "mailto:")) return url.size() > 7;
    return false;
}

std::vector<std::string> LinkOpenerArgs(std::string_view url) {
    return {"xdg-open", std::string(url)};
}

bool LinkService::Accept(std::string_view url) {
    if (IsOpenableLink(url)) return true;
    Log::Error("Link refused (only http, https and mailto links open): \"" + Printable(url) + "\"");
    return false;
}

namespace services_internal {
namespace {

class DesktopLinks final : public LinkService, public Ticking {
public:
    ~DesktopLinks() override { Reap(); }

    bool Open(std::string_view url) override {
        if (!Accept(url)) return false;
        std::vector<std::string> args = LinkOpenerArgs(url);
        std::vector<char*> argv;
        // argv points into the strings of `args`, so `args` must stay alive and unchanged until
        // the spawn call returns.
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // The opener gets no terminal input; its output goes where ours goes.
        posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        pid_t pid = 0;
        // posix_spawnp returns the error number instead of setting errno, hence strerror(rc)
        // below.
        int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            Log::Error(std::string("Could not start the link opener ") + argv[0] + ": " + std::strerror(rc));
            return false;
        }
        children_.push_back(pid);
        opened_.emplace_back(url);
        return true;
    }

    // The opener hands the link to the browser and exits; collect it.
    void Tick() override { Reap(); }
    // Clears the record of links but leaves children_ alone, so openers still running are
    // collected later.
    void ResetRun() override { LinkService::ResetRun(); }

private:
    void Reap() {
        for (auto it = children_.begin(); it != children_.end();) {
            int status = 0;
            pid_t r = ::waitpid(*it, &status, WNOHANG);
            // waitpid gives 0 while the opener still runs, and the pid stays for the next tick.
            // ECHILD means there is no such child left to collect; without that case its pid would
            // stay in the list for good.
            if (r == *it || (r < 0 && errno == ECHILD))
                it = children_.erase(it);
            else
                ++it;
        }
    }

    std::vector<pid_t> children_;
};

class TestLinks final : public LinkService {
public:
    bool Open(std::string_view url) override {
        if (!Accept(url)) return false;
        opened_.emplace_back(url);
        return true;
    }
};

}  // namespace

std::unique_ptr<LinkService> MakeDesktopLinks() {
    return std::make_unique<DesktopLinks>();
}
std::unique_ptr<LinkService> MakeTestLinks() {
    return std::make_unique<TestLinks>();
}

}  // namespace services_internal
}  // namespace engine
