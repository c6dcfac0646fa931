// Reading an input file, one way for the editor and every zebmap command: only a regular file is
// opened. A folder is refused (EISDIR), and so is a pipe, a device or a socket (notARegularFile()):
// opening a pipe would wait for a writer for ever, a device may never end or be disturbed by the read.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <system_error>

namespace zeb {

// Reads at most `buffer.size()` bytes of the file; a longer file is read only that far. The number
// of bytes read, or nothing with `reason` saying why.
std::optional<std::size_t> readInputFile(const std::filesystem::path& path, std::span<unsigned char> buffer,
                                         std::error_code& reason);

// The whole file. One longer than `maxBytes` is refused before it is read, with the reason
// std::errc::file_too_large.
std::optional<std::string> readWholeInputFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                              std::error_code& reason);

}  // namespace zeb
