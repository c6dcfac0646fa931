// Replacing a file through a temporary file in the same folder, so a failed save loses nothing.
#include "document/atomicfile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <optional>
#include <string>

#include "document/fileerror.h"

namespace zeb {
namespace {

namespace fs = std::filesystem;

// As many links as the kernel itself follows before it gives up with ELOOP.
constexpr int kMaxLinks = 40;
// mkstemp replaces the six X of the pattern with letters and digits.
constexpr std::string_view kTemporarySuffix = ".XXXXXX";

std::error_code lastError() { return {errno, std::generic_category()}; }

// The file a path names once its symbolic links are followed, so the link stays a link. A link
// whose target does not exist yet names that target: the save creates it.
std::optional<fs::path> followLinks(fs::path path, std::error_code& reason) {
    for (int hops = 0; hops <= kMaxLinks; ++hops) {
        struct stat link {};
        if (::lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) return path;
        fs::path target = fs::read_symlink(path, reason);
        if (reason) return std::nullopt;
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    reason = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return std::nullopt;
}

// The name of a temporary file `writeFileReplacing` makes for `name`: "." name "." and six
// letters or digits.
bool isTemporaryNameOf(std::string_view entry, std::string_view name) {
    const std::size_t head = 1 + name.size() + 1;
    if (entry.size() != head + kTemporarySuffix.size() - 1) return false;
    if (entry.front() != '.' || entry.substr(1, name.size()) != name || entry[head - 1] != '.') return false;
    for (char c : entry.substr(head))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))) return false;
    return true;
}

// Removes the temporary files of `name` that a save killed half way left behind, each as large as
// the map. A save in progress holds a lock on its own, so only abandoned ones are taken.
void removeAbandonedTemporaries(const fs::path& folder, const std::string& name) {
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!isTemporaryNameOf(entry->d_name, name)) continue;
        int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat st {};
        if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
            ::unlinkat(dirFd, entry->d_name, 0);
        ::close(fd);
    }
    ::closedir(dir);
}

bool writeAll(int fd, std::span<const unsigned char> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Gives the new file the replaced one's owner and group. Root may set both; an owner may still
// keep the group when they belong to it; otherwise the file is the saver's, as any new file is.
void keepOwner(int fd, const struct stat& existing) {
    if (existing.st_uid == ::geteuid() && existing.st_gid == ::getegid()) return;
    if (::fchown(fd, existing.st_uid, existing.st_gid) == 0) return;
    // When even the group is not allowed, the new file is the saver's, as any new file is.
    const int groupOnly = ::fchown(fd, static_cast<uid_t>(-1), existing.st_gid);
    static_cast<void>(groupOnly);
}

// Flushes the folder's entry for the renamed file. The file is already in place when this runs,
// so a folder that cannot be flushed (some file systems refuse) does not make the save a failure.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

ReplacingFile::ReplacingFile(const fs::path& path, LinkAtPath link) {
    if (link == LinkAtPath::Follow) {
        std::optional<fs::path> target = followLinks(path, reason_);
        if (!target) return;
        target_ = *target;
    } else {
        target_ = path;
    }

    struct stat existing {};
    replacing_ = ::lstat(target_.c_str(), &existing) == 0;
    if (!replacing_ && errno != ENOENT) {
        reason_ = lastError();
        return;
    }
    // A link left at the path (only LinkAtPath::Replace leaves one) is put aside by the rename like
    // any file; what it names stays as it was, and the new file is made as a new file is.
    if (replacing_ && S_ISLNK(existing.st_mode)) replacing_ = false;
    if (replacing_ && S_ISDIR(existing.st_mode)) {
        reason_ = std::make_error_code(std::errc::is_a_directory);
        return;
    }
    if (replacing_ && !S_ISREG(existing.st_mode)) {
        reason_ = notARegularFile();
        return;
    }
    // A read-only map stays as it is, as the author asked by making it read-only (even for root).
    if (replacing_ && (existing.st_mode & 0222) == 0) {
        reason_ = std::make_error_code(std::errc::permission_denied);
        return;
    }
    // Nor is a file replaced that the user may not write: the rename needs only the folder, so
    // without this a file of someone else's in the user's folder would be replaced and taken over.
    if (replacing_ && ::faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) {
        reason_ = lastError();
        return;
    }
    existingMode_ = existing.st_mode & 07777;

    const fs::path folder = target_.has_parent_path() ? target_.parent_path() : fs::path(".");
    const std::string name = target_.filename().string();
    removeAbandonedTemporaries(folder, name);

    std::string temporary = (folder / ("." + name)).string();
    temporary += kTemporarySuffix;
    fd_ = ::mkstemp(temporary.data());
    if (fd_ < 0) {
        reason_ = lastError();
        return;
    }
    temporary_ = std::move(temporary);
    // Marks the file as in use, so another save's clean-up leaves it alone. (In the moment before
    // the lock such a clean-up could remove it; the rename then fails and the save says so.)
    ::flock(fd_, LOCK_EX);
    if (replacing_) keepOwner(fd_, existing);  // before the mode: a change of owner clears set-id bits
}

ReplacingFile::~ReplacingFile() { abandon(); }

void ReplacingFile::fail() {
    if (!reason_) reason_ = lastError();
    abandon();
}

void ReplacingFile::abandon() {
    if (!temporary_.empty()) ::unlink(temporary_.c_str());
    temporary_.clear();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

bool ReplacingFile::write(std::span<const unsigned char> bytes) {
    if (fd_ < 0) return false;
    if (!writeAll(fd_, bytes)) fail();
    return ok();
}

bool ReplacingFile::commit() {
    if (fd_ < 0) return false;
    // Keep the old file's permissions, or those a new file would get; mkstemp makes it private.
    mode_t mask = ::umask(0);
    ::umask(mask);
    const mode_t mode = replacing_ ? static_cast<mode_t>(existingMode_) : (0666 & ~mask);
    if (::fchmod(fd_, mode) != 0 || ::fsync(fd_) != 0 || std::rename(temporary_.c_str(), target_.c_str()) != 0) {
        fail();
        return false;
    }
    temporary_.clear();
    // Closed only after the rename, so the lock covers the file as long as it has its temporary name.
    const bool closed = ::close(fd_) == 0;
    fd_ = -1;
    static_cast<void>(closed);  // the data was flushed before the rename; a late close error changes nothing
    syncFolder(target_.has_parent_path() ? target_.parent_path() : fs::path("."));
    return true;
}

bool writeFileReplacing(const fs::path& path, std::span<const unsigned char> bytes) {
    std::error_code ignored;
    return writeFileReplacing(path, bytes, ignored);
}

bool writeFileReplacing(const fs::path& path, std::span<const unsigned char> bytes, std::error_code& reason,
                        LinkAtPath link) {
    ReplacingFile file(path, link);
    const bool ok = file.write(bytes) && file.commit();
    reason = ok ? std::error_code() : file.reason();
    return ok;
}

}  // namespace zeb
