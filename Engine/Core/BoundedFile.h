// Reading a whole file someone names (an input script, a key file) without trusting it to be one:
// only a regular file is read (a FIFO would block, a device such as /dev/zero never ends, a folder
// holds no text), and only up to a size limit. POSIX only.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace Engine::BoundedFile {

// The file's bytes; nothing, with `error` saying why ("is a FIFO, not a regular file", "is
// larger than the limit of 1024 bytes", "cannot be opened: No such file or directory"), otherwise.
std::optional<std::string> Read(const std::filesystem::path& file, std::size_t maxBytes, std::string& error);

} // namespace Engine::BoundedFile
