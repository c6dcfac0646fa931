// Writing a file so that it is either wholly the new bytes or wholly what it was before.
#pragma once
#include <filesystem>
#include <span>

namespace zeb {

// Writes the bytes to a temporary file beside `path`, checks every write, flushes, and renames it
// over `path`. On any failure the temporary file is removed, `path` is untouched, and false returned.
bool writeFileReplacing(const std::filesystem::path& path, std::span<const unsigned char> bytes);

}  // namespace zeb
