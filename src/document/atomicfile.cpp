// Replacing a file through a temporary file in the same folder, so a failed save loses nothing.
#include "document/atomicfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace zeb {

bool writeFileReplacing(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
    // A read-only map stays as it is, as the author asked by making it read-only (even for root).
    struct stat existing {};
    bool replacing = ::stat(path.c_str(), &existing) == 0;
    if (replacing && (!S_ISREG(existing.st_mode) || (existing.st_mode & 0222) == 0)) return false;

    std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string pattern = (folder / ("." + path.filename().string() + ".XXXXXX")).string();
    int fd = mkstemp(pattern.data());
    if (fd < 0) return false;
    bool ok = true;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) ok = false;
        else done += static_cast<std::size_t>(n);
    }
    // Keep the old file's permissions, or those a new file would get; mkstemp makes it private.
    mode_t mask = umask(0);
    umask(mask);
    mode_t mode = replacing ? (existing.st_mode & 07777) : (0666 & ~mask);
    ok = ok && fchmod(fd, mode) == 0;
    ok = ok && fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && std::rename(pattern.c_str(), path.c_str()) == 0;
    if (!ok) ::unlink(pattern.c_str());
    return ok;
}

}  // namespace zeb
