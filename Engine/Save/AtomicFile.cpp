/*
 * Reads, replaces, sets aside and deletes whole files through POSIX calls, so that content is on
 * disk before a name points at it. Writers fill a separate file, flush it and then flush the
 * folder, because the folder entry is stored apart from the data. Failures are reported through a
 * return value plus a text built from errno. The durable hook is the one piece of shared state,
 * and a separate advisory lock lets callers agree on a single writer; the file operations do not
 * take it themselves.
 */
#include "Engine/Save/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine::AtomicFile {

namespace {

// Reads errno, so call it straight after the failing call, before a close or unlink can change it.
std::string Describe(const std::string& what, const std::filesystem::path& path) {
    return what + " '" + path.string() + "': " + std::strerror(errno);
}

// A bare file name has an empty parent path, which open would reject; it means the current folder.
std::filesystem::path FolderOf(const std::filesystem::path& file) {
    std::filesystem::path folder = file.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

void (*g_durableHook)() = nullptr;

// A rename or unlink is only durable once the folder entry itself reaches the disk.
bool FlushFolder(const std::filesystem::path& file, std::string& error) {
    const std::filesystem::path folder = FolderOf(file);
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error = Describe("cannot open folder", folder);
        return false;
    }
    // Some file systems cannot sync a folder (EINVAL); their renames are as durable as they get.
    const bool ok = ::fsync(fd) == 0 || errno == EINVAL;
    if (!ok) error = Describe("cannot flush folder", folder);
    ::close(fd);
    return ok;
}

// After a rename or unlink: flushed, and passed on to the hook.
bool SyncFolder(const std::filesystem::path& file, std::string& error) {
    const bool ok = FlushFolder(file, error);
    if (g_durableHook) g_durableHook();
    return ok;
}

// One write may take only part of the bytes, so the rest is offered again: if 4096 of 10000 are
// taken, the next round starts at 4096. A signal that interrupts the call is no failure.
bool WriteLoop(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

std::string UtcStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &utc);
    return text;
}

} // namespace

// Leaves `error` untouched when the file is missing. After Failed, `bytes` may hold the part read
// before the failure, so use it only on Ok.
ReadStatus ReadAll(const std::filesystem::path& file, std::string& bytes, std::string& error) {
    bytes.clear();
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadStatus::Missing;
        error = Describe("cannot open", file);
        return ReadStatus::Failed;
    }
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            error = Describe("cannot read", file);
            ::close(fd);
            return ReadStatus::Failed;
        }
        bytes.append(buffer, static_cast<size_t>(got));
    }
    ::close(fd);
    return ReadStatus::Ok;
}

// The temporary file sits in the same folder because rename cannot cross file systems.
std::filesystem::path TempPath(const std::filesystem::path& file) {
    return file.string() + "." + std::to_string(::getpid()) + ".tmp";
}

void RemoveStaleTemps(const std::filesystem::path& file) {
    const std::string base = file.filename().string();
    std::error_code ec;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(FolderOf(file), ec)) {
        const std::string name = entry.path().filename().string();
        bool stale = name == base + ".tmp";
        // The length test demands at least one character between the base name and ".tmp". For
        // base "a.sav", "a.sav.123.tmp" has 13 characters and yields the 3 at offset 6, "123";
        // "a.sav.old.tmp" is kept because "old" is not a number.
        if (!stale && name.size() > base.size() + 5 && name.compare(0, base.size() + 1, base + ".") == 0 &&
            name.compare(name.size() - 4, 4, ".tmp") == 0) {
            const std::string process = name.substr(base.size() + 1, name.size() - base.size() - 5);
            stale = process.find_first_not_of("0123456789") == std::string::npos;
        }
        if (stale) ::unlink(entry.path().c_str());
    }
}

bool WriteAll(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    const std::filesystem::path temp = TempPath(file);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = Describe("cannot create", temp);
        return false;
    }
    bool ok = WriteLoop(fd, bytes);
    if (!ok) error = Describe("cannot write", temp);
    // The data must be flushed before the rename; otherwise a crash could leave the final name on
    // a file whose content never reached the disk.
    if (ok && ::fsync(fd) != 0) {
        error = Describe("cannot flush", temp);
        ok = false;
    }
    // Closes in every case, but a close error is reported only if nothing failed earlier, so the
    // first cause is kept.
    if (::close(fd) != 0 && ok) {
        error = Describe("cannot close", temp);
        ok = false;
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        error = Describe("cannot replace", file);
        ok = false;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The new content is already in place here; false now means only that the replacement may not
    // survive a crash.
    return SyncFolder(file, error);
}

std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error) {
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::filesystem::path target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        struct stat existing;
        // rename would replace an existing target, so taken names are skipped: first the plain
        // stamp, then "-2" up to "-999". lstat looks at a link itself, so a dangling link counts
        // as taken too.
        if (::lstat(target.c_str(), &existing) == 0) continue;
        if (::rename(file.c_str(), target.c_str()) != 0) {
            error = Describe("cannot rename", file);
            return std::nullopt;
        }
        // The file has moved by now, so the new path is returned even if the flush fails; `error`
        // then holds the reason.
        SyncFolder(file, error);
        return target;
    }
    error = "too many damaged copies beside '" + file.string() + "'";
    return std::nullopt;
}

void SetDurableHook(void (*hook)()) {
    g_durableHook = hook;
}

std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string& error) {
    std::string bytes;
    switch (ReadAll(file, bytes, error)) {
    case ReadStatus::Missing:
        // ReadAll sets no text for a missing file, so this drops whatever the caller's string held
        // before.
        error.clear();
        return std::nullopt;
    case ReadStatus::Failed:
        return std::nullopt;
    case ReadStatus::Ok:
        break;
    }
    const std::string base = file.string() + ".corrupt-" + UtcStamp();
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const std::filesystem::path target = attempt == 1 ? base : base + "-" + std::to_string(attempt);
        // O_EXCL makes the check for a free name and the creation one step, so an existing copy is
        // not overwritten.
        const int fd = ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST) continue;
            error = Describe("cannot create", target);
            return std::nullopt;
        }
        const bool ok = WriteLoop(fd, bytes) && ::fsync(fd) == 0;
        if (!ok) error = Describe("cannot write", target);
        // close comes first in the condition so that the descriptor is released even when the
        // write failed. An incomplete copy is then deleted.
        if (::close(fd) != 0 || !ok) {
            if (error.empty()) error = Describe("cannot close", target);
            ::unlink(target.c_str());
            return std::nullopt;
        }
        SyncFolder(target, error);
        return target;
    }
    error = "too many damaged copies beside '" + file.string() + "'";
    return std::nullopt;
}

// The lock belongs to the open descriptor, so the system also drops it when the process dies, and
// a leftover lock file does not block the next start.
int TryLock(const std::filesystem::path& lockFile, bool& busy) {
    busy = false;
    const int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) == 0) return fd;
    // errno has to be read before close, which may change it.
    busy = errno == EWOULDBLOCK;
    ::close(fd);
    return -1;
}

// Closing releases the lock. The file stays, since deleting it could let two processes lock
// different files under one name. The -1 of a failed TryLock is accepted.
void Unlock(int fd) {
    if (fd >= 0) ::close(fd);
}

bool Remove(const std::filesystem::path& file, std::string& error) {
    if (::unlink(file.c_str()) != 0) {
        // Nothing changed, so there is no folder flush and no hook call.
        if (errno == ENOENT) return true;
        error = Describe("cannot delete", file);
        return false;
    }
    return SyncFolder(file, error);
}

} // namespace Engine::AtomicFile
