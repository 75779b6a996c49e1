#pragma once

#include <cstddef>
#include <filesystem>
#include <limits>
#include <string>

namespace rt {

/// Reads `file` into `bytes`, at most `limit` bytes of it. Only a regular file (or a link
/// to one) is read: a FIFO, a device or a folder is refused once opened and before any
/// byte is read, so none of them can hang the game or feed it without end. Returns what
/// went wrong in a few words ("file not found", "not a regular file", "cannot be read
/// (reason)"), or an empty string when the file was read.
std::string ReadRegularFile(const std::filesystem::path& file, std::string& bytes,
                            std::size_t limit = std::numeric_limits<std::size_t>::max());

}  // namespace rt
