// The regular-file check before and after opening, and the reads of an input file.
#include "document/inputfile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "document/fileerror.h"

namespace zeb {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

// Why a file of this kind is not read, or nothing for a regular file.
std::error_code kindProblem(const struct stat& st) {
    if (S_ISDIR(st.st_mode)) return std::make_error_code(std::errc::is_a_directory);
    if (!S_ISREG(st.st_mode)) return notARegularFile();
    return {};
}

// An open regular file, closed at the end of its scope.
class InputFile {
public:
    explicit InputFile(const std::filesystem::path& path) {
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0) {
            reason_ = lastError();
            return;
        }
        if ((reason_ = kindProblem(st))) return;
        // Without waiting, should the path have become a pipe since; the kind is checked again on
        // what was opened.
        fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0) {
            reason_ = lastError();
            return;
        }
        if (::fstat(fd_, &st) != 0) reason_ = lastError();
        else reason_ = kindProblem(st);
        if (reason_) close();
        else size_ = static_cast<std::uintmax_t>(st.st_size);
    }
    ~InputFile() { close(); }
    InputFile(const InputFile&) = delete;
    InputFile& operator=(const InputFile&) = delete;

    bool ok() const { return fd_ >= 0; }
    const std::error_code& reason() const { return reason_; }
    std::uintmax_t size() const { return size_; }

    // Fills the buffer from the file until it is full or the file ends; the bytes read, or nothing.
    std::optional<std::size_t> read(std::span<unsigned char> buffer) {
        std::size_t length = 0;
        while (length < buffer.size()) {
            const ssize_t n = ::read(fd_, buffer.data() + length, buffer.size() - length);
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason_ = lastError();
                return std::nullopt;
            }
            if (n == 0) break;
            length += static_cast<std::size_t>(n);
        }
        return length;
    }

private:
    void close() {
        if (fd_ >= 0) ::close(fd_);
        fd_ = -1;
    }

    int fd_ = -1;
    std::uintmax_t size_ = 0;
    std::error_code reason_;
};

}  // namespace

std::optional<std::size_t> readInputFile(const std::filesystem::path& path, std::span<unsigned char> buffer,
                                         std::error_code& reason) {
    InputFile file(path);
    std::optional<std::size_t> length = file.ok() ? file.read(buffer) : std::nullopt;
    if (!length) reason = file.reason();
    return length;
}

std::optional<std::string> readWholeInputFile(const std::filesystem::path& path, std::uintmax_t maxBytes,
                                              std::error_code& reason) {
    InputFile file(path);
    if (!file.ok()) {
        reason = file.reason();
        return std::nullopt;
    }
    if (file.size() > maxBytes) {
        reason = std::make_error_code(std::errc::file_too_large);
        return std::nullopt;
    }
    // One byte more than the size said, to see a file that grew since; such a file is read to its end.
    std::string bytes(static_cast<std::size_t>(file.size()) + 1, '\0');
    std::size_t length = 0;
    for (;;) {
        auto piece = std::span(reinterpret_cast<unsigned char*>(bytes.data()) + length, bytes.size() - length);
        const std::optional<std::size_t> n = file.read(piece);
        if (!n) {
            reason = file.reason();
            return std::nullopt;
        }
        length += *n;
        if (length < bytes.size()) break;
        if (bytes.size() > maxBytes) {
            reason = std::make_error_code(std::errc::file_too_large);
            return std::nullopt;
        }
        bytes.resize(static_cast<std::size_t>(std::min<std::uintmax_t>(maxBytes, bytes.size() * 2 - 1) + 1));
    }
    bytes.resize(length);
    return bytes;
}

}  // namespace zeb
