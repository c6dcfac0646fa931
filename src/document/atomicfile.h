// Writing a file so that it is either wholly the new bytes or wholly what it was before.
#pragma once
#include <filesystem>
#include <span>
#include <system_error>

namespace zeb {

// Writes the bytes to a temporary file beside `path`, checks every write, flushes, and renames it
// over `path`. On any failure the temporary file is removed, `path` is untouched, and false returned.
//
// A symbolic link is followed: its target gets the new bytes and the link stays. The replaced
// file keeps its permissions and, where the process may set them, its owner and group. The folder
// is flushed after the rename, so the new file survives a power cut. Temporary files of this
// name that a killed save left in the folder are removed first.
bool writeFileReplacing(const std::filesystem::path& path, std::span<const unsigned char> bytes);

// The same; on failure `reason` says why (no space left, permission denied, read-only file system).
bool writeFileReplacing(const std::filesystem::path& path, std::span<const unsigned char> bytes,
                        std::error_code& reason);

}  // namespace zeb
