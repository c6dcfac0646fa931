// Small bitmap and GIF files made in the test, so each case shows the one field that matters.
#pragma once
#include <gif_lib.h>

#include <QColor>
#include <cstdint>
#include <vector>

namespace zeb::test {

using Bytes = std::vector<unsigned char>;

// Offsets of the fields a case patches.
namespace bmp {
// Offsets follow the usual bitmap layout: a 14-byte file header, then a 40-byte info header whose
// own size field sits at 14. The planes field at 26 has no constant and is written directly by
// bmpFile.
inline constexpr int kFileSize = 2;
inline constexpr int kPixelOffset = 10;
inline constexpr int kHeaderSize = 14;
inline constexpr int kWidth = 18;
inline constexpr int kHeight = 22;
inline constexpr int kBitCount = 28;
inline constexpr int kCompression = 30;
inline constexpr int kColoursUsed = 46;
}  // namespace bmp

// Writes v little-endian, lowest byte first, so 0x12345678 becomes 78 56 34 12. It does no bounds
// check, so at + 4 must not exceed b.size().
inline void put32(Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + i] = static_cast<unsigned char>(v >> (8 * i));
}
inline void put16(Bytes& b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<unsigned char>(v);
    b[at + 1] = static_cast<unsigned char>(v >> 8);
}

// A well-formed bottom-up bitmap file: colours as 0xRRGGBB, rows as stored (bottom row first, padded).
inline Bytes bmpFile(int width, int height, int bits, const std::vector<QRgb>& colours, const Bytes& rows,
                     std::uint32_t coloursUsed = 0) {
    // The pixel data starts after both headers (14 + 40 = 54) and 4 bytes per colour entry, so a
    // 256-entry table gives 54 + 1024 = 1078.
    const std::size_t offset = 54 + 4 * colours.size();
    // The header is zero-filled, so compression stays 0 (uncompressed) and each colour entry's
    // fourth byte stays 0. Only the fields below are set.
    Bytes b(offset, 0);
    b[0] = 'B';
    b[1] = 'M';
    put32(b, bmp::kFileSize, static_cast<std::uint32_t>(offset + rows.size()));
    put32(b, bmp::kPixelOffset, static_cast<std::uint32_t>(offset));
    put32(b, bmp::kHeaderSize, 40);
    put32(b, bmp::kWidth, static_cast<std::uint32_t>(width));
    // A positive height marks the rows as stored bottom-up, which is why bmp8 flips its input.
    put32(b, bmp::kHeight, static_cast<std::uint32_t>(height));
    // The planes count, which the format requires to be 1.
    put16(b, 26, 1);
    put16(b, bmp::kBitCount, static_cast<std::uint16_t>(bits));
    // With 0 the table size follows from the bit count. A case may pass a different count to test
    // that field alone.
    put32(b, bmp::kColoursUsed, coloursUsed);
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Table entries are stored blue, green, red, the reverse of the 0xRRGGBB order in which
        // callers give them.
        b[54 + 4 * i] = static_cast<unsigned char>(qBlue(colours[i]));
        b[55 + 4 * i] = static_cast<unsigned char>(qGreen(colours[i]));
        b[56 + 4 * i] = static_cast<unsigned char>(qRed(colours[i]));
    }
    // The rows go straight after the table, so the file size and pixel offset written above match
    // the finished file.
    b.insert(b.end(), rows.begin(), rows.end());
    return b;
}

// An 8-bit picture with a 256-entry table where index i is colours[i] (the rest grey i); `indices`
// row by row from the top.
inline Bytes bmp8(int width, int height, const std::vector<QRgb>& colours, const std::vector<std::uint8_t>& indices) {
    std::vector<QRgb> table(256);
    for (int i = 0; i < 256; ++i) table[i] = i < int(colours.size()) ? colours[i] : qRgb(i, i, i);
    // Each stored row is padded to a multiple of 4 bytes at one byte per pixel: width 5 gives
    // stride 8, and width 4 stays 4.
    const int stride = (width + 3) & ~3;
    Bytes rows(static_cast<std::size_t>(stride) * height, 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) rows[std::size_t(height - 1 - y) * stride + x] = indices[std::size_t(y) * width + x];
    return bmpFile(width, height, 8, table, rows);
}

// The defaults give a 4 x 4 screen holding one 4 x 4 image at the origin, drawn in index 1 (red)
// of a four-colour global table.
struct GifLayout {
    int screenWidth = 4;
    int screenHeight = 4;
    int left = 0;
    int top = 0;
    int width = 4;
    int height = 4;
    std::vector<QRgb> colours{qRgb(0, 0, 0), qRgb(255, 0, 0), qRgb(0, 255, 0), qRgb(0, 0, 255)};  // a power of 2
    std::vector<std::uint8_t> indices;  // width x height, top row first; empty: all 1
    int transparentIndex = -1;
    bool interlaced = false;
};

// Encodes the layout with giflib straight into memory. The steps run in GIF order: screen,
// optional control extension, image descriptor, rows, then close.
inline Bytes gifFile(const GifLayout& layout) {
    Bytes out;
    int error = 0;
    // The callback has no captures, so it converts to the function pointer giflib wants. It
    // appends each chunk to out through UserData and returns n to report every byte written.
    GifFileType* gif = EGifOpen(&out, [](GifFileType* g, const GifByteType* data, int n) {
        auto* o = static_cast<Bytes*>(g->UserData);
        o->insert(o->end(), data, data + n);
        return n;
    }, &error);
    std::vector<GifColorType> colours;
    for (QRgb c : layout.colours)
        colours.push_back({static_cast<GifByteType>(qRed(c)), static_cast<GifByteType>(qGreen(c)), static_cast<GifByteType>(qBlue(c))});
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(colours.size()), colours.data());
    // true selects GIF89, the version that carries the graphics control extension written for
    // transparency.
    EGifSetGifVersion(gif, true);
    // The screen uses colour resolution 8, background index 0, and the table as its global map.
    EGifPutScreenDesc(gif, layout.screenWidth, layout.screenHeight, 8, 0, map);
    if (layout.transparentIndex >= 0) {
        GraphicsControlBlock control{};
        control.DisposalMode = DISPOSAL_UNSPECIFIED;
        control.TransparentColor = layout.transparentIndex;
        GifByteType extension[4];
        // EGifGCBToExtension fills the 4-byte block from the control settings and returns its
        // length.
        const std::size_t n = EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(n), extension);
    }
    // Passing no local map makes the image use the global table. left and top place it within the
    // screen.
    EGifPutImageDesc(gif, layout.left, layout.top, layout.width, layout.height, layout.interlaced, nullptr);
    std::vector<GifPixelType> indices(layout.indices.begin(), layout.indices.end());
    // Empty indices become width * height copies of index 1.
    if (indices.empty()) indices.assign(std::size_t(layout.width) * layout.height, 1);
    std::vector<int> order;
    if (layout.interlaced) {
        // Interlaced rows are written in four passes: every 8th row from 0, every 8th from 4,
        // every 4th from 2, then every 2nd from 1. For height 4 the order is 0, 2, 1, 3, because
        // the second pass starts at 4 and finds no row.
        for (int pass = 0, start[] = {0, 4, 2, 1}, step[] = {8, 8, 4, 2}; pass < 4; ++pass)
            for (int y = start[pass]; y < layout.height; y += step[pass]) order.push_back(y);
    } else {
        for (int y = 0; y < layout.height; ++y) order.push_back(y);
    }
    // Each call writes source row y, so the indices stay top-first while the file receives them in
    // pass order.
    for (int y : order) EGifPutLine(gif, indices.data() + std::size_t(y) * layout.width, layout.width);
    // Closing writes the trailer through the callback, so out is complete only after this call.
    // The map is freed once the file is closed.
    EGifCloseFile(gif, &error);
    GifFreeMapObject(map);
    return out;
}

}  // namespace zeb::test
