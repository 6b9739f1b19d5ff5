#pragma once
// A small file system of its own (tmpfs of 256 KiB), mounted for a test where the test may
// mount one (as root), to fill it or make it read-only.
#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

class SmallDisk {
public:
    explicit SmallDisk(const std::string& at) : at_(at) {
        std::filesystem::create_directories(at);
        if (::mount("tmpfs", at.c_str(), "tmpfs", 0, "size=256k") == 0)
            mounted_ = true;
        else
            problem_ = std::strerror(errno);
    }
    ~SmallDisk() {
        if (mounted_) ::umount2(at_.c_str(), MNT_DETACH);
    }
    bool mounted() const { return mounted_; }
    const std::string& problem() const { return problem_; }
    bool MakeReadOnly() { return ::mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, "size=256k") == 0; }
    // Writes a filler file until no byte more fits.
    void Fill() {
        const int fd = ::open((at_ + "/filler").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const std::string block(4096, 'z');
        while (::write(fd, block.data(), block.size()) > 0) {}
        while (::write(fd, "z", 1) > 0) {}
        ::close(fd);
    }

private:
    std::string at_;
    bool mounted_ = false;
    std::string problem_;
};
