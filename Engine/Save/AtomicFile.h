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

std::filesystem::path TempPath(const std::filesystem::path& file);

// Renames `file` to "<file>.corrupt-<UTC time>" (with a counter if that exists already) and
// returns the new path; never overwrites another file.
std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, std::string& error);

// Deletes `file` (a missing file is fine) and makes the removal durable.
bool Remove(const std::filesystem::path& file, std::string& error);

// Called after each change above has reached the disk (a browser copies its files into
// persistent storage then); none when null.
void SetDurableHook(void (*hook)());

} // namespace Engine::AtomicFile
