// Replacing a file through a temporary file in the same folder, so a failed save loses nothing.
#include "document/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

namespace zeb {

ReplacingFile::ReplacingFile(const std::filesystem::path& path) : path_(path) {
    // A read-only map stays as it is, as the author asked by making it read-only (even for root).
    struct stat existing {};
    replacing_ = ::stat(path.c_str(), &existing) == 0;
    if (replacing_ && (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0)) return;
    existingMode_ = existing.st_mode & 07777;

    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    temporary_ = (folder / name).string();
    fd_ = mkstemp(temporary_.data());
    if (fd_ < 0) temporary_.clear();
}

ReplacingFile::~ReplacingFile() { abandon(); }

void ReplacingFile::abandon() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
}

bool ReplacingFile::write(std::span<const unsigned char> bytes) {
    std::size_t done = 0;
    while (fd_ >= 0 && done < bytes.size()) {
        ssize_t n = ::write(fd_, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) abandon();
        else done += static_cast<std::size_t>(n);
    }
    return ok();
}

bool ReplacingFile::commit() {
    if (fd_ < 0) return false;
    // Keep the old file's permissions, or those a new file would get; mkstemp makes it private.
    mode_t mask = umask(0);
    umask(mask);
    mode_t mode = replacing_ ? existingMode_ : (0666 & ~mask);
    bool done = fchmod(fd_, mode) == 0 && fsync(fd_) == 0;
    done = (::close(fd_) == 0) && done;
    fd_ = -1;
    done = done && std::rename(temporary_.c_str(), path_.c_str()) == 0;
    if (done) temporary_.clear();
    else abandon();
    return done;
}

bool writeFileReplacing(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    ReplacingFile file(path);
    return file.write(bytes) && file.commit();
}

}  // namespace zeb
