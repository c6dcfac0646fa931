// The chip picture's GIF file, decoded with giflib: the first frame over a grey fill.
#pragma once
#include <cstdint>
#include <filesystem>
#include <span>

#include <QImage>

namespace zeb {

// The fill under a GIF picture. Pixels the GIF leaves unpainted (its transparent index, the area
// outside the first frame) keep it, and the image set then treats the colour as see-through.
inline constexpr QRgb kGifTransparentFill = 0xFF9E9E9Eu;
// The chip picture is always 10 chips of 40 pixels wide; a wider picture is cut here.
inline constexpr int kChipPictureWidth = 400;
// Highest picture held (800 chip rows); a higher one gives no picture.
inline constexpr int kMaxPictureHeight = 32000;

enum class GifResult {
    Loaded,
    NoPicture,   // opened, but no first frame could be decoded: empty, truncated, corrupt or too large
    CannotOpen,
};

// Decodes the first frame into `picture`: 400 pixels wide (RGB32), as high as the GIF's screen,
// filled with kGifTransparentFill under the frame. `picture` is untouched unless Loaded.
GifResult decodeGifPicture(std::span<const std::uint8_t> bytes, QImage& picture);
GifResult loadGifPicture(const std::filesystem::path& path, QImage& picture);

}  // namespace zeb
