// Writing a file so that it is either wholly the new bytes or wholly what it was before.
#pragma once
#include <filesystem>
#include <span>
#include <string>

namespace zeb {

// Writes the bytes to a temporary file beside `path`, checks every write, flushes, and renames it
// over `path`. On any failure the temporary file is removed, `path` is untouched, and false returned.
bool writeFileReplacing(const std::filesystem::path& path, std::span<const unsigned char> bytes);

// The same for a file written piece by piece, too large to build in memory first: the pieces go to
// the temporary file, and only `commit` puts it in the place of `path`. A file dropped without a
// successful commit removes its temporary file and leaves `path` as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::filesystem::path& path);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False once anything failed (or the temporary file could not be made); later writes do nothing.
    bool ok() const { return fd_ >= 0; }
    bool write(std::span<const unsigned char> bytes);
    // Flushes, gives the file the old file's permissions (or a new file's) and renames it over `path`.
    bool commit();

private:
    void abandon();

    std::filesystem::path path_;
    std::string temporary_;
    int fd_ = -1;
    bool replacing_ = false;
    unsigned existingMode_ = 0;
};

}  // namespace zeb
