// Writing a file so that it is either wholly the new bytes or wholly what it was before.
#pragma once
#include <filesystem>
#include <span>
#include <string>
#include <system_error>

namespace zeb {

// What a symbolic link at the path to write means: the file it names is replaced and the link stays
// (a map the author keeps elsewhere), or the link itself is replaced by the new file and what it
// named stays as it was (a file of the program's own, such as the autosave).
enum class LinkAtPath { Follow, Replace };

// Writes the bytes to a temporary file beside `path`, checks every write, flushes, and renames it
// over `path`. On any failure the temporary file is removed, `path` is untouched, and false returned.
//
// A symbolic link is followed: its target gets the new bytes and the link stays. A file the process
// may not write (read-only, or someone else's without write permission for the user) is refused
// with EACCES and stays as it is. The replaced file keeps its permissions and, where the process may
// set them, its owner and group. The folder
// is flushed after the rename, so the new file survives a power cut. Temporary files of this
// name that a killed save left in the folder are removed first.
bool writeFileReplacing(const std::filesystem::path& path, std::span<const unsigned char> bytes);

// The same; on failure `reason` says why (no space left, permission denied, read-only file system).
// `link` says what a symbolic link at `path` means.
bool writeFileReplacing(const std::filesystem::path& path, std::span<const unsigned char> bytes,
                        std::error_code& reason, LinkAtPath link = LinkAtPath::Follow);

// The same for a file written piece by piece, too large to build in memory first: the pieces go to
// the temporary file, and only `commit` puts it in the place of `path` (with all of the above). A
// file dropped without a successful commit removes its temporary file and leaves `path` as it was.
class ReplacingFile {
public:
    explicit ReplacingFile(const std::filesystem::path& path, LinkAtPath link = LinkAtPath::Follow);
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False once anything failed (or the temporary file could not be made); later writes do nothing.
    bool ok() const { return fd_ >= 0; }
    bool write(std::span<const unsigned char> bytes);
    // Flushes, gives the file the old file's permissions (or a new file's) and renames it over `path`.
    bool commit();
    // Why the file could not be made, written or put in place.
    const std::error_code& reason() const { return reason_; }

private:
    void fail();
    void abandon();

    std::filesystem::path target_;
    std::string temporary_;
    int fd_ = -1;
    bool replacing_ = false;
    unsigned existingMode_ = 0;
    std::error_code reason_;
};

}  // namespace zeb
