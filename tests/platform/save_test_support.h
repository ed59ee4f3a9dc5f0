#pragma once
// Shared by the save tests: a scratch folder removed at the end of each test, and a
// small disk of its own where the machine lets a test mount one.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

namespace engine::testing {

class TempDir {
public:
    TempDir() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("kv-save-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

    // Names of the entries in the folder whose name starts with `prefix`, sorted.
    std::vector<std::string> Names(const std::string& prefix = "") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(path_)) {
            std::string n = e.path().filename().string();
            if (n.rfind(prefix, 0) == 0) names.push_back(n);
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};

// A tmpfs of `kb` kilobytes mounted on a scratch folder (needs the right to mount, as
// root has; Mounted() is false otherwise and the test skips). It can be filled to the
// last byte, freed again and switched read-only.
class SmallDisk {
public:
    explicit SmallDisk(int kb = 512) {
        const std::string options = "size=" + std::to_string(kb) + "k";
        mounted_ = ::geteuid() == 0 &&
                   ::mount("tmpfs", dir_.Path().c_str(), "tmpfs", MS_NOSUID | MS_NODEV, options.c_str()) == 0;
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(dir_.Path().c_str(), MNT_DETACH);
    }
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;

    bool Mounted() const { return mounted_; }
    const std::filesystem::path& Path() const { return dir_.Path(); }
    std::filesystem::path operator/(const std::string& name) const { return dir_.Path() / name; }

    // Writes a filler file until the disk has no byte left.
    void Fill() {
        int fd = ::open((dir_.Path() / ".filler").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (fd < 0) return;
        std::vector<char> block(4096, 'x');
        for (std::size_t size = block.size(); size > 0;) {
            if (::write(fd, block.data(), size) < 0) {
                if (errno != ENOSPC) break;
                size /= 2;
            }
        }
        ::close(fd);
    }
    void Free() { std::filesystem::remove(dir_.Path() / ".filler"); }
    bool SetReadOnly(bool on) {
        unsigned long flags = MS_REMOUNT | MS_NOSUID | MS_NODEV | (on ? MS_RDONLY : 0);
        return ::mount("tmpfs", dir_.Path().c_str(), "tmpfs", flags, nullptr) == 0;
    }

private:
    TempDir dir_;
    bool mounted_ = false;
};

}  // namespace engine::testing
