// Decoding the chip picture's GIF: the first frame only, interlaced or not, over the grey fill.
#include "graphics/gifpicture.h"

#include <gif_lib.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "document/inputfile.h"

namespace zeb {

namespace {

// A frame far larger than any chip picture is refused before its rows are decoded, so that a
// small file cannot keep the editor busy for minutes.
constexpr std::int64_t kMaxFramePixels = std::int64_t(kChipPictureWidth) * kMaxPictureHeight * 4;
// Far above the GIF of the largest chip picture; a larger file is not read.
constexpr std::uintmax_t kLargestGifBytes = 256u << 20;

struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
};

int readBytes(GifFileType* gif, GifByteType* into, int wanted) {
    auto* r = static_cast<Reader*>(gif->UserData);
    const std::size_t n = std::min<std::size_t>(static_cast<std::size_t>(std::max(wanted, 0)), r->bytes.size() - r->at);
    std::copy_n(r->bytes.data() + r->at, n, into);
    r->at += n;
    return static_cast<int>(n);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifHandle = std::unique_ptr<GifFileType, GifCloser>;

// The row order of an interlaced frame: four passes.
std::vector<int> rowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(static_cast<std::size_t>(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y) rows.push_back(y);
        return rows;
    }
    constexpr int kStart[] = {0, 4, 2, 1};
    constexpr int kStep[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = kStart[pass]; y < height; y += kStep[pass]) rows.push_back(y);
    return rows;
}

bool paintFirstFrame(GifFileType* gif, int transparentIndex, QImage& picture) {
    if (DGifGetImageDesc(gif) == GIF_ERROR) return false;
    const GifImageDesc& desc = gif->Image;
    if (desc.Width <= 0 || desc.Height <= 0) return false;
    if (std::int64_t(desc.Width) * desc.Height > kMaxFramePixels) return false;
    const ColorMapObject* map = desc.ColorMap ? desc.ColorMap : gif->SColorMap;
    if (!map || !map->Colors) return false;

    std::vector<GifPixelType> line(static_cast<std::size_t>(desc.Width));
    for (int y : rowOrder(desc.Height, desc.Interlace)) {
        if (DGifGetLine(gif, line.data(), desc.Width) == GIF_ERROR) return false;
        const int py = desc.Top + y;
        if (py < 0 || py >= picture.height()) continue;
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(py));
        const int x0 = std::max(0, -desc.Left);
        const int x1 = std::min(desc.Width, picture.width() - desc.Left);
        for (int x = x0; x < x1; ++x) {
            const int index = line[static_cast<std::size_t>(x)];
            // The transparent index and indices the colour map does not hold leave the fill.
            if (index == transparentIndex || index >= map->ColorCount) continue;
            const GifColorType& c = map->Colors[index];
            out[desc.Left + x] = qRgb(c.Red, c.Green, c.Blue);
        }
    }
    return true;
}

}  // namespace

GifResult decodeGifPicture(std::span<const std::uint8_t> bytes, QImage& picture) {
    Reader reader{bytes};
    int error = 0;
    GifHandle gif(DGifOpen(&reader, readBytes, &error));
    if (!gif) return GifResult::NoPicture;
    const int screenHeight = gif->SHeight;
    if (gif->SWidth <= 0 || screenHeight <= 0 || screenHeight > kMaxPictureHeight) return GifResult::NoPicture;

    QImage decoded(kChipPictureWidth, screenHeight, QImage::Format_RGB32);
    if (decoded.isNull()) return GifResult::NoPicture;
    decoded.fill(kGifTransparentFill);
    int transparentIndex = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType type;
        if (DGifGetRecordType(gif.get(), &type) == GIF_ERROR) return GifResult::NoPicture;
        if (type == IMAGE_DESC_RECORD_TYPE) {
            if (!paintFirstFrame(gif.get(), transparentIndex, decoded)) return GifResult::NoPicture;
            picture = std::move(decoded);
            return GifResult::Loaded;
        }
        if (type == EXTENSION_RECORD_TYPE) {
            int code = 0;
            GifByteType* block = nullptr;
            if (DGifGetExtension(gif.get(), &code, &block) == GIF_ERROR) return GifResult::NoPicture;
            if (code == GRAPHICS_EXT_FUNC_CODE && block) {
                GraphicsControlBlock control;
                if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
                    transparentIndex = control.TransparentColor;
            }
            while (block) {
                if (DGifGetExtensionNext(gif.get(), &block) == GIF_ERROR) return GifResult::NoPicture;
            }
            continue;
        }
        return GifResult::NoPicture;  // the trailer, or a record giflib does not know, before any frame
    }
}

GifResult loadGifPicture(const std::filesystem::path& path, QImage& picture) {
    // Read as every input is: a pipe or a device is not opened.
    std::error_code reason;
    const std::optional<std::string> bytes = readWholeInputFile(path, kLargestGifBytes, reason);
    if (!bytes) return GifResult::CannotOpen;
    return decodeGifPicture({reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()}, picture);
}

}  // namespace zeb
