// Folders that refuse writes as a real device does, for the tests of what the game does then.
// As root (CI containers) they are small tmpfs mounts: full, or mounted read-only. Otherwise a
// full disk is a file size limit (a write past it fails as on a full disk) and a read-only
// folder is one without write permission.
#pragma once

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/mount.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Testing {

class FullDisk {
public:
    // `dir` must exist and be empty.
    explicit FullDisk(const std::filesystem::path& dir) : dir_(dir) {
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") == 0;
        ::getrlimit(RLIMIT_FSIZE, &limit_);
        previousSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    }
    ~FullDisk() {
        Free();
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        std::signal(SIGXFSZ, previousSignal_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    bool IsTmpfs() const { return mounted_; }

    // From now on a write of more than a few bytes fails.
    void Fill() {
        if (mounted_) {
            std::ofstream filler(dir_ / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), static_cast<std::streamsize>(block.size())))
                filler.flush();
            return;
        }
        rlimit small = limit_;
        small.rlim_cur = 16;
        ::setrlimit(RLIMIT_FSIZE, &small);
    }
    void Free() {
        if (mounted_) {
            std::error_code ec;
            std::filesystem::remove(dir_ / "filler", ec);
            return;
        }
        ::setrlimit(RLIMIT_FSIZE, &limit_);
    }

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
    rlimit limit_{};
    void (*previousSignal_)(int) = SIG_DFL;
};

class ReadOnlyFolder {
public:
    // `dir` must exist and be empty.
    explicit ReadOnlyFolder(const std::filesystem::path& dir) : dir_(dir) {
        mounted_ = ::geteuid() == 0 && ::mount("tmpfs", dir.c_str(), "tmpfs", MS_RDONLY, "size=16k") == 0;
        if (!mounted_)
            std::filesystem::permissions(dir, std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
    }
    ~ReadOnlyFolder() {
        if (mounted_)
            ::umount2(dir_.c_str(), MNT_DETACH);
        else
            std::filesystem::permissions(dir_, std::filesystem::perms::owner_all);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

private:
    std::filesystem::path dir_;
    bool mounted_ = false;
};

} // namespace Testing
