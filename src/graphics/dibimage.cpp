// DibImage: reading a bitmap file into its two blocks and copying the rows onto a QImage.
#include "graphics/dibimage.h"

#include <QImage>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <new>

namespace zeb {

namespace {

// Offsets in the 40-byte information header.
constexpr int kInfoSize = 0;
constexpr int kInfoWidth = 4;
constexpr int kInfoHeight = 8;
constexpr int kInfoPlanes = 12;
constexpr int kInfoBitCount = 14;
constexpr int kInfoCompression = 16;
constexpr int kInfoColoursUsed = 32;

// The file header is read directly: bytes 2 to 5 hold the stored file size and bytes 10 to 13 the
// pixel offset.
constexpr int kFileHeaderBytes = 14;
constexpr std::uint16_t kBitmapType = 0x4D42;  // "BM"

// Little-endian, low byte first: bytes 28 00 00 00 give 40.
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}
std::uint16_t le16(const std::uint8_t* p) { return std::uint16_t(p[0] | p[1] << 8); }

// The inverse of le32; create uses it to write the header fields.
void put32(std::uint8_t* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(v >> (8 * i));
}

bool supportedDepth(int bits) {
    return bits == 1 || bits == 4 || bits == 8 || bits == 16 || bits == 24 || bits == 32;
}

// Colour-table entries the header declares: the depth's own count, or colours-used when set.
std::int64_t colourCount(const std::uint8_t* info) {
    // A nonzero colours-used count wins even at 16, 24 or 32 bits, so such a file still has its
    // table read.
    std::uint32_t used = le32(info + kInfoColoursUsed);
    if (used != 0) return used;
    switch (le16(info + kInfoBitCount)) {
    case 1: return 2;
    case 4: return 16;
    case 8: return 256;
    default: return 0;
    }
}

// A header whose picture could not be held or drawn without going past a block: the error, or 0.
int refusal(const std::uint8_t* info) {
    const std::uint32_t size = le32(info + kInfoSize);
    const std::int32_t width = static_cast<std::int32_t>(le32(info + kInfoWidth));
    const std::int32_t height = static_cast<std::int32_t>(le32(info + kInfoHeight));
    // The order matters: a compressed or zero-height file reports kUnsupportedFormat before any
    // size check.
    if (size < DibImage::kHeaderBytes || !supportedDepth(le16(info + kInfoBitCount)) ||
        le32(info + kInfoCompression) != 0 || width <= 0 || height == 0)
        return DibImage::kUnsupportedFormat;
    if (height < 0) return DibImage::kTopDown;
    // Bounds the products taken later: at the limit, 32000 x 32000 at 32 bits is 128000 x 32000 =
    // 4,096,000,000 bytes.
    if (width > DibImage::kMaxSide || height > DibImage::kMaxSide) return DibImage::kTooLarge;
    // The table is copied into the fixed 256-entry block that follows the header.
    if (colourCount(info) > DibImage::kMaxColours) return DibImage::kTooManyColours;
    return 0;
}

std::size_t readUpTo(std::ifstream& in, void* into, std::size_t bytes) {
    in.read(static_cast<char*>(into), static_cast<std::streamsize>(bytes));
    // A read that reaches end of file still reports the partial count, so callers compare it with
    // the request.
    return static_cast<std::size_t>(in.gcount());
}

// Repeats a 5-bit channel's top bits in the low three: 31 becomes 255, 16 becomes 132, and 0 stays
// 0.
std::uint32_t expand5(std::uint32_t v) { return (v << 3) | (v >> 2); }

}  // namespace

std::int64_t dibRowStride(std::int64_t width, int bitsPerPixel) {
    // Rounds the row up to whole 32-bit words: 10 pixels at 4 bits is 40 bits, (40 + 31) / 32 = 2
    // words = 8 bytes.
    return (width * bitsPerPixel + 31) / 32 * 4;
}

DibImage::DibImage() { create(640, 480); }

void DibImage::release() {
    header_.reset();
    pixels_.reset();
    pixelBytes_ = 0;
}

bool DibImage::allocHeader() {
    // The () zero-fills all 1064 bytes, so the header fields create does not write (compression,
    // colours-used) read 0.
    header_.reset(new (std::nothrow) std::uint8_t[kHeaderBlockBytes]());
    if (!header_) {
        lastError_ = kHeaderAllocation;
        return false;
    }
    return true;
}

std::int32_t DibImage::headerField(int offset) const {
    // With no header every field reads 0, so width() and height() give 0 after release.
    return header_ ? static_cast<std::int32_t>(le32(header_.get() + offset)) : 0;
}
std::uint16_t DibImage::headerField16(int offset) const { return header_ ? le16(header_.get() + offset) : 0; }

int DibImage::width() const { return headerField(kInfoWidth); }
int DibImage::height() const { return headerField(kInfoHeight); }
int DibImage::bitsPerPixel() const { return headerField16(kInfoBitCount); }

std::uint32_t DibImage::colour(int i) const {
    // Stored entries are blue, green, red, reserved; this reorders them to 0xAARRGGBB. A bad index
    // or no header gives opaque black.
    if (!header_ || i < 0 || i >= kMaxColours) return 0xFF000000u;
    const std::uint8_t* e = header_.get() + kHeaderBytes + 4 * i;
    return 0xFF000000u | std::uint32_t(e[2]) << 16 | std::uint32_t(e[1]) << 8 | e[0];
}

bool DibImage::create(int width, int height) {
    // Releasing first leaves the object empty when the size is refused.
    release();
    if (width < 0 || height < 0 || width > kMaxSide || height > kMaxSide) return false;
    if (!allocHeader()) return false;
    std::uint8_t* h = header_.get();
    put32(h + kInfoSize, kHeaderBytes);
    put32(h + kInfoWidth, static_cast<std::uint32_t>(width));
    put32(h + kInfoHeight, static_cast<std::uint32_t>(height));
    h[kInfoPlanes] = 1;
    h[kInfoBitCount] = 8;
    for (int i = 0; i < kMaxColours; ++i) {
        std::uint8_t* e = h + kHeaderBytes + 4 * i;
        e[0] = e[1] = e[2] = std::uint8_t(i);
    }
    // Rows of 8-bit pixels padded to 4 bytes, the same as dibRowStride(width, 8): width 641 gives
    // 644 bytes a row.
    const std::size_t bytes = std::size_t((width + 3) & ~3) * std::size_t(height);
    pixels_.reset(new (std::nothrow) std::uint8_t[bytes]());
    if (!pixels_) {
        release();
        return false;
    }
    pixelBytes_ = bytes;
    return true;
}

bool DibImage::loadFile(const std::filesystem::path& path) {
    std::error_code notThere;
    std::ifstream in;
    // This overload of is_regular_file reports errors instead of throwing; a directory or a
    // missing path leaves the stream closed.
    if (std::filesystem::is_regular_file(path, notThere)) in.open(path, std::ios::binary);
    if (!in.is_open()) {
        lastError_ = kCannotOpen;
        return false;
    }
    in.seekg(0, std::ios::end);
    const std::int64_t fileLength = in.tellg();
    in.seekg(0);

    std::array<std::uint8_t, kFileHeaderBytes> fileHeader{};
    if (readUpTo(in, fileHeader.data(), fileHeader.size()) < fileHeader.size()) {
        lastError_ = kFileHeaderShort;
        return false;
    }
    if (le16(fileHeader.data()) != kBitmapType) {
        lastError_ = kNotBitmap;
        return false;
    }
    std::array<std::uint8_t, kHeaderBytes> info{};
    if (readUpTo(in, info.data(), info.size()) < info.size()) {
        lastError_ = kInfoHeaderShort;
        return false;
    }
    if (int why = refusal(info.data())) {
        lastError_ = why;
        return false;
    }
    // The old header is replaced only here, so a file refused by its headers leaves the current
    // image intact.
    if (!allocHeader()) return false;
    std::memcpy(header_.get(), info.data(), info.size());

    // The colour table follows the header, whose size a newer writer may have made larger than 40.
    const std::size_t tableBytes = static_cast<std::size_t>(colourCount(info.data())) * 4;
    // The table starts after the header's declared size: a size of 124 puts it at byte 138, and
    // only the first 40 bytes are kept.
    in.seekg(kFileHeaderBytes + std::streamoff(le32(info.data() + kInfoSize)));
    if (!in || readUpTo(in, header_.get() + kHeaderBytes, tableBytes) < tableBytes) {
        lastError_ = kColourTableShort;
        return false;
    }

    // The old pixels go first, so any failure from here leaves a header without pixels, and drawTo
    // then returns false.
    pixels_.reset();
    pixelBytes_ = 0;
    const std::int64_t pixelOffset = le32(fileHeader.data() + 10);
    // The pixel byte count comes from the stored file size, not the image: a size of 1078 + 40000
    // with offset 1078 gives 40000.
    const std::int64_t byteCount = std::int64_t(le32(fileHeader.data() + 2)) - pixelOffset;
    if (byteCount < 0) {
        lastError_ = kPixelAllocation;
        return false;
    }
    // Every row must fit: 100 x 100 at 8 bits needs a stride of 100 x 100 rows = 10000 bytes.
    if (byteCount < dibRowStride(width(), bitsPerPixel()) * height()) {
        lastError_ = kRowsMissing;
        return false;
    }
    // A file shorter than its header claims is found before a block of the claimed size is made.
    if (pixelOffset + byteCount > fileLength) {
        lastError_ = kPixelsShort;
        return false;
    }
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[static_cast<std::size_t>(byteCount)]);
    if (!block) {
        lastError_ = kPixelAllocation;
        return false;
    }
    // A stream with its fail bit set ignores seekg, so the state is cleared first.
    in.clear();
    in.seekg(pixelOffset);
    if (readUpTo(in, block.get(), static_cast<std::size_t>(byteCount)) < static_cast<std::size_t>(byteCount)) {
        lastError_ = kPixelsShort;
        return false;
    }
    // Moved only after a complete read, so pixelBytes_ matches the block held.
    pixels_ = std::move(block);
    pixelBytes_ = static_cast<std::size_t>(byteCount);
    return true;
}

bool DibImage::drawTo(QImage& target, int x, int y) const {
    if (!header_ || !pixels_) return false;
    const int w = width();
    const int h = height();
    const int bits = bitsPerPixel();
    if (w <= 0 || h <= 0 || !supportedDepth(bits)) return false;
    const std::int64_t stride = dibRowStride(w, bits);
    // Checked again here because create leaves other states than a load does; each row read below
    // must lie inside the block.
    if (std::int64_t(pixelBytes_) < stride * h) return false;
    const QImage::Format f = target.format();
    // Pixels are written as raw 32-bit words per scan line, so only the one-word-per-pixel formats
    // are accepted.
    if (f != QImage::Format_RGB32 && f != QImage::Format_ARGB32 && f != QImage::Format_ARGB32_Premultiplied)
        return false;

    // Indices past the declared colours meet zeroed entries of the 256-entry block: black.
    std::array<std::uint32_t, kMaxColours> table;
    for (int i = 0; i < kMaxColours; ++i) table[i] = colour(i);

    // Clips to the target: with x = -30, w = 100 and a 400-wide target, columns 30 to 99 land on
    // target columns 0 to 69.
    const int left = std::max(0, -x);
    const int right = std::min(w, target.width() - x);
    const int top = std::max(0, -y);
    const int bottom = std::min(h, target.height() - y);
    for (int row = top; row < bottom; ++row) {
        // Rows are stored bottom row first, so display row 0 reads the last stored row.
        const std::uint8_t* src = pixels_.get() + stride * (h - 1 - row);
        auto* out = reinterpret_cast<std::uint32_t*>(target.scanLine(y + row)) + x;
        for (int col = left; col < right; ++col) {
            std::uint32_t c;
            switch (bits) {
            // At 1 bit the leftmost pixel is the byte's high bit; at 4 bits it is the high nibble.
            case 1: c = table[(src[col >> 3] >> (7 - (col & 7))) & 1]; break;
            case 4: c = table[(src[col >> 1] >> ((col & 1) ? 0 : 4)) & 15]; break;
            case 8: c = table[src[col]]; break;
            case 16: {
                const std::uint32_t v = le16(src + 2 * col);
                // Read as 5-5-5 with the top bit ignored: red is bits 10 to 14, green 5 to 9, blue
                // 0 to 4.
                c = 0xFF000000u | expand5((v >> 10) & 31) << 16 | expand5((v >> 5) & 31) << 8 | expand5(v & 31);
                break;
            }
            case 24: {
                const std::uint8_t* p = src + 3 * col;
                c = 0xFF000000u | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
                break;
            }
            // 32-bit pixels are blue, green, red, then a fourth byte that is dropped; alpha is
            // always full.
            default: {
                const std::uint8_t* p = src + 4 * col;
                c = 0xFF000000u | std::uint32_t(p[2]) << 16 | std::uint32_t(p[1]) << 8 | p[0];
                break;
            }
            }
            out[col] = c;
        }
    }
    return true;
}

}  // namespace zeb
