// DibImage: one Windows bitmap held as a file stores it (information header with colour table, and
// the pixel rows bottom row first), read from a *.bmp file and copied 1:1 onto a QImage.
#pragma once
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>

class QImage;

namespace zeb {

class DibImage {
public:
    // Why the last load or create failed. 2, 7, 9 and 10 are never produced.
    enum Error : int {
        kNoError = 0,
        kCannotOpen = 1,
        kFileHeaderShort = 3,     // fewer than the 14 bytes of the file header
        kNotBitmap = 4,           // the file does not start with "BM"
        kInfoHeaderShort = 5,     // fewer than the 40 bytes of the information header
        kColourTableShort = 6,
        kHeaderAllocation = 8,
        kPixelAllocation = 11,    // also a stored file size below the pixel offset
        kPixelsShort = 12,        // the file ends before file size - pixel offset bytes of pixels
        // Pictures refused before anything is allocated, because holding or drawing them would
        // write past the colour table or read past the pixel rows.
        kTooManyColours = 13,     // colours-used above the 256 entries the header block holds
        kTopDown = 14,            // negative height: rows stored top row first
        kTooLarge = 15,           // wider or higher than kMaxSide
        kUnsupportedFormat = 16,  // compressed, an unknown depth, a header other than 40+ bytes, empty
        kRowsMissing = 17,        // file size - pixel offset is less than the rows need
    };

    static constexpr int kHeaderBytes = 40;
    static constexpr int kMaxColours = 256;
    static constexpr int kHeaderBlockBytes = kHeaderBytes + kMaxColours * 4;  // 1064
    // The chip picture is 400 pixels wide and at most 800 chip rows high; a picture beyond this
    // side on either axis is refused rather than held.
    static constexpr int kMaxSide = 32000;

    // Holds a blank 640 x 480 8-bit image with a grey colour ramp.
    DibImage();
    DibImage(const DibImage&) = delete;
    DibImage& operator=(const DibImage&) = delete;

    // A blank 8-bit image: every pixel index 0, colour entry i = grey i.
    bool create(int width, int height);
    // Reads a bitmap file; on failure lastError() says why.
    bool loadFile(const std::filesystem::path& path);
    // Copies the whole image with its top-left at (x, y) at its own size; what falls outside the
    // target is cut. The target must be one of the 32-bit formats. False when nothing can be drawn.
    bool drawTo(QImage& target, int x, int y) const;

    int width() const;
    int height() const;  // 0 when no header is held
    int bitsPerPixel() const;
    void release();
    int lastError() const { return lastError_; }

    std::size_t pixelBytes() const { return pixelBytes_; }
    // The colour table entry i as 0xAARRGGBB with full alpha.
    std::uint32_t colour(int i) const;

private:
    bool allocHeader();
    std::int32_t headerField(int offset) const;
    std::uint16_t headerField16(int offset) const;

    std::unique_ptr<std::uint8_t[]> header_;
    std::unique_ptr<std::uint8_t[]> pixels_;
    std::size_t pixelBytes_ = 0;
    int lastError_ = kNoError;
};

// Bytes of one stored row of `width` pixels at `bitsPerPixel`: a multiple of 4.
std::int64_t dibRowStride(std::int64_t width, int bitsPerPixel);

}  // namespace zeb
