// Crash-safe file operations for the save store: whole-file reads, atomic replacement (temporary
// file in the same folder, fsync, rename, fsync of the folder), moving a damaged file aside without
// overwriting anything, and durable removal. POSIX only; errors come back as text for the log.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine::AtomicFile {

enum class ReadStatus { Ok, Missing, Failed };

// Reads the whole file into `bytes`. Missing means the file does not exist, which is not an error.
ReadStatus ReadAll(const std::filesystem::path& file, std::string& bytes, std::string& error);

// Replaces `file` with `bytes` so that a crash at any moment leaves either the old or the new
// content whole. The temporary file is TempPath(file); it is removed when the write fails.
bool WriteAll(const std::filesystem::path& file, std::string_view bytes, std::string& error);

// "<file>.<process id>.tmp": two games writing beside each other never share one.
std::filesystem::path TempPath(const std::filesystem::path& file);
// Deletes the temporary files of `file` left by crashed writes (any process's, and the older
// "<file>.tmp"). Only for the one writer of `file`: another game's write in progress would go too.
void RemoveStaleTemps(const std::filesystem::path& file);

// Renames `file` to "<file>.corrupt-<UTC time>" (with a counter if that exists already) and
// returns the new path; never overwrites another file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

// Copies `file` to a new "<file>.corrupt-<UTC time>" name, leaving it in place. Nothing, with
// `error` empty, when `file` does not exist.
std::optional<std::filesystem::path> CopyAside(const std::filesystem::path& file, std::string& error);

// Takes an advisory lock (flock) on `lockFile`, created when needed, without waiting. Returns the
// descriptor that holds it (for Unlock), or -1 with `busy` set when another process holds it, or
// -1 with `busy` clear when the lock cannot be taken here (a folder without write access).
int TryLock(const std::filesystem::path& lockFile, bool& busy);
void Unlock(int fd);

// Deletes `file` (a missing file is fine) and makes the removal durable.
bool Remove(const std::filesystem::path& file, std::string& error);

// Called after each change above has reached the disk (a browser copies its files into
// persistent storage then); none when null.
void SetDurableHook(void (*hook)());

} // namespace Engine::AtomicFile
