// libFuzzer target: any bytes as the chip picture's GIF give a picture of the promised shape or none,
// and a failed decode leaves the previous picture untouched.
#include <QImage>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "graphics/gifpicture.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static QImage picture;
    static std::vector<std::uint8_t> bytes;
    bytes.assign(data, data + size);
    // A random screen height is mostly in the tens of thousands, and each such picture is 400 pixels
    // wide and filled before the frame is read: most of the time would go to page faults. Heights
    // from 1025 to the limit take the same path as small ones, so they are folded below 1025; those
    // above the limit stay and are refused.
    if (size >= 10) {
        int height = bytes[8] | bytes[9] << 8;
        if (height > 1024 && height <= zeb::kMaxPictureHeight) {
            height = 1 + height % 1024;
            bytes[8] = static_cast<std::uint8_t>(height & 0xFF);
            bytes[9] = static_cast<std::uint8_t>(height >> 8);
        }
    }
    const qint64 before = picture.cacheKey();
    switch (zeb::decodeGifPicture(bytes, picture)) {
    case zeb::GifResult::Loaded:
        if (picture.width() != zeb::kChipPictureWidth || picture.height() <= 0 ||
            picture.height() > zeb::kMaxPictureHeight || picture.format() != QImage::Format_RGB32)
            __builtin_trap();
        break;
    case zeb::GifResult::NoPicture:
        if (picture.cacheKey() != before) __builtin_trap();
        break;
    case zeb::GifResult::CannotOpen:
        __builtin_trap();  // there is no file to open
    }
    return 0;
}
