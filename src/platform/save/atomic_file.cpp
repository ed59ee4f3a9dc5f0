/*
 * Replaces whole files in such a way that a reader finds either the old contents or the new ones.
 * The bytes go to a temporary in the target's folder, are synced, and then take the target's name
 * by a rename. Writes into one folder can be put on hold; the latest bytes for each refused file
 * are kept in memory and are written or dropped when the hold ends. Beside this it reads files up
 * to a size limit, moves files aside under a new name, and removes temporaries left by processes
 * that have ended.
 */
#include "platform/save/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <system_error>
#include <utility>

#include "platform/core/log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

fs::path FolderOf(const fs::path& file) {
    fs::path folder = file.parent_path();
    // A bare file name has an empty parent, which cannot be opened or compared as a folder, so the
    // current folder is named explicitly.
    return folder.empty() ? fs::path(".") : folder;
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // write may accept only part of the bytes; the loop goes on from where it stopped.
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Some file systems refuse fsync on a folder (EINVAL); the rename is done by then,
// so that is not a failed write.
void SyncFolder(const fs::path& folder) {
    // The new name is an entry in the folder, so the folder needs its own sync for the rename to
    // survive a power loss.
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

constexpr std::string_view kTempMark = ".tmp-";

// Process id and counter keep names apart between processes and between calls:
// ".a.sav.tmp-4321-0", then ".a.sav.tmp-4321-1". TempOwner parses this form, so the two must
// change together.
std::string TempName(const fs::path& file) {
    static std::atomic<unsigned> counter{0};
    return "." + file.filename().string() + std::string(kTempMark) + std::to_string(::getpid()) + "-" +
           std::to_string(counter.fetch_add(1));
}

bool AllDigits(std::string_view s) {
    return !s.empty() && s.find_first_not_of("0123456789") == std::string_view::npos;
}

// The writing process of a temporary name made by TempName, or -1 when the name is not one.
long TempOwner(std::string_view name) {
    if (name.size() < 2 || name[0] != '.') return -1;
    // The last mark is taken because the target's own name may contain the same text. An index
    // below 2 would mean no file name between the dot and the mark.
    auto mark = name.rfind(kTempMark);
    if (mark == std::string_view::npos || mark < 2) return -1;
    std::string_view tail = name.substr(mark + kTempMark.size());
    auto dash = tail.find('-');
    if (dash == std::string_view::npos) return -1;
    std::string_view pid = tail.substr(0, dash);
    // Nine digits at most, so stol cannot overflow. Both fields must be pure digits, which keeps
    // files with merely similar names from being treated as temporaries.
    if (!AllDigits(pid) || !AllDigits(tail.substr(dash + 1)) || pid.size() > 9) return -1;
    return std::stol(std::string(pid));
}

bool ProcessAlive(long pid) {
    if (pid <= 0) return false;
    // Signal 0 delivers nothing and only tests that the process exists. EPERM means that it does
    // exist but belongs to another user.
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

struct Hold {
    bool held = false;
    fs::path folder;
    std::vector<std::pair<fs::path, std::string>> pending;  // first refusal order
};

Hold& H() {
    static Hold h;
    return h;
}

bool SameFolder(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    if (fs::equivalent(a, b, ec)) return true;
    // equivalent needs folders that exist. When it cannot tell, the normalised absolute paths are
    // compared as text.
    return fs::absolute(a, ec).lexically_normal() == fs::absolute(b, ec).lexically_normal();
}

bool Refused(const fs::path& file) {
    Hold& h = H();
    // Only files directly in the held folder are refused; those in its subfolders are still
    // written.
    return h.held && SameFolder(FolderOf(file), h.folder);
}

bool WriteNow(const fs::path& file, std::string_view bytes);

// rename() that fails with EEXIST instead of replacing an existing target.
int RenameNoReplace(const fs::path& from, const fs::path& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
    // Only these two codes mean that the flag is unsupported. Other errors, EEXIST among them, go
    // straight back to the caller.
    if (errno != EINVAL && errno != ENOSYS) return -1;
    // The file system has no such rename: check, then rename.
    struct stat st;
    // lstat does not follow links, so a link that points nowhere still counts as an existing
    // target. Setting errno by hand lets MoveAside treat both routes alike.
    if (::lstat(to.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return ::rename(from.c_str(), to.c_str());
}

bool WriteNow(const fs::path& file, std::string_view bytes) {
    const fs::path folder = FolderOf(file);
    // The temporary shares the target's folder because rename cannot move a file to another file
    // system.
    const fs::path temp = folder / TempName(file);

    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Cannot write " + file.string() + ": " + std::strerror(errno));
        return false;
    }
    // The data must be synced before the rename, or after a crash the new name could stand for a
    // file with missing contents.
    bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
    // errno is saved at once, since the close and unlink below may overwrite it before it is
    // logged.
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        Log::Error("Cannot write " + file.string() + ": " + std::strerror(err));
        return false;
    }
    SyncFolder(folder);
    return true;
}

}  // namespace

bool WriteFileAtomic(const fs::path& file, std::string_view bytes) {
    if (Refused(file)) {
        auto& pending = H().pending;
        auto it =
            std::find_if(pending.begin(), pending.end(), [&](const auto& p) { return p.first == file; });
        if (it == pending.end()) {
            pending.emplace_back(file, std::string(bytes));
        } else {
            // Only the newest bytes per file are kept, in the place of the first refusal. The
            // caller gets false even though they may be written later, and ReadFile still returns
            // what is on disk.
            it->second.assign(bytes);
        }
        Log::Debug("Not written while saving is off: " + file.string());
        return false;
    }
    return WriteNow(file, bytes);
}

std::optional<std::string> ReadFile(const fs::path& file, std::size_t maxBytes) {
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st;
    // Checking the open descriptor rather than the path makes sure that the file examined is the
    // one read. A size equal to maxBytes is accepted.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > maxBytes) {
        ::close(fd);
        return std::nullopt;
    }
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[16384];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        out.append(buf, static_cast<std::size_t>(n));
        // The file may grow after the size check, so the limit is applied again to what was
        // actually read.
        if (out.size() > maxBytes) {
            ::close(fd);
            return std::nullopt;
        }
    }
    ::close(fd);
    return out;
}

std::optional<fs::path> MoveAside(const fs::path& file, const char* why) {
    if (Refused(file)) return std::nullopt;
    const std::string base = file.filename().string() + "." + why + "-" + std::to_string(std::time(nullptr));
    const fs::path folder = FolderOf(file);
    // The name holds the time in seconds, so a second move within the same second collides and
    // tries a numbered name: "a.sav.bad-100", then "a.sav.bad-100.1".
    for (int n = 0; n < 1000; ++n) {
        fs::path target = folder / (n == 0 ? base : base + "." + std::to_string(n));
        if (RenameNoReplace(file, target) == 0) {
            SyncFolder(folder);
            return target;
        }
        if (errno != EEXIST && errno != ENOTEMPTY) return std::nullopt;
    }
    return std::nullopt;
}

std::vector<std::string> RemoveStaleTemporaries(const fs::path& folder) {
    std::vector<std::string> removed;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const long owner = TempOwner(name);
        // This process's own temporaries are skipped because a write may still be under way. An id
        // that has since passed to another running process also keeps its file for now.
        if (owner < 0 || owner == ::getpid() || ProcessAlive(owner)) continue;
        std::error_code typeError;
        // symlink_status looks at the entry itself, so a link with a matching name is left alone.
        if (!fs::is_regular_file(it->symlink_status(typeError)) || typeError) continue;
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) removed.push_back(name);
    }
    return removed;
}

void HoldWrites(const fs::path& folder) {
    Hold& h = H();
    // Holding the same folder again keeps the refused bytes. Holding another folder moves the hold
    // there and drops them.
    if (h.held && SameFolder(folder, h.folder)) return;
    h.held = true;
    h.folder = folder.empty() ? fs::path(".") : folder;
    h.pending.clear();
}

void ReleaseWrites(bool flush) {
    Hold& h = H();
    // The list is taken out and the hold lifted before anything is written. WriteNow does not ask
    // about the hold, and a write that fails here is only logged.
    auto pending = std::move(h.pending);
    h.pending.clear();
    h.held = false;
    h.folder.clear();
    if (!flush) return;
    for (const auto& [file, bytes] : pending) WriteNow(file, bytes);
}

bool WritesHeld() {
    return H().held;
}

std::size_t RefusedWrites() {
    // Counts files rather than calls: three refused writes to one file make 1.
    return H().pending.size();
}

}  // namespace engine
