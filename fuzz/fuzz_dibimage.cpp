// libFuzzer target: any bytes as a *.bmp file are refused with a reason or held, and a held picture
// draws onto a small target at any offset without touching memory outside either.
#include <sys/mman.h>
#include <unistd.h>

#include <QImage>

#include <cstddef>
#include <cstdint>
#include <string>

#include "graphics/dibimage.h"

namespace {

// The reader takes a path; the bytes go to a file in memory that is rewritten for each input.
struct MemoryFile {
    int fd = memfd_create("fuzz.bmp", 0);
    std::string path = "/proc/self/fd/" + std::to_string(fd);

    void hold(const std::uint8_t* data, std::size_t size) {
        if (ftruncate(fd, 0) != 0 || pwrite(fd, data, size, 0) != static_cast<ssize_t>(size)) __builtin_trap();
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static MemoryFile file;
    static zeb::DibImage image;
    static QImage target(64, 48, QImage::Format_RGB32);
    file.hold(data, size);
    if (!image.loadFile(file.path)) {
        if (image.lastError() == zeb::DibImage::kNoError) __builtin_trap();  // a failure needs its reason
        return 0;
    }
    // The offset comes from the input's first bytes, so that pictures are drawn partly outside too.
    const int x = size > 0 ? static_cast<int>(data[0] % 97) - 48 : 0;
    const int y = size > 1 ? static_cast<int>(data[1] % 73) - 36 : 0;
    image.drawTo(target, x, y);
    return 0;
}
