// Drawing a map picture band by band and streaming the bands into the PNG file.
#include "graphics/maprender.h"

#include <QPainter>

#include <algorithm>
#include <new>

#include "graphics/cellgrid.h"

namespace zeb {

namespace {

// Pixels of one band, as 32-bit pixels; with the scanlines and the bands being deflated, memory
// stays within a few times this.
constexpr std::int64_t kBandBytes = 8 << 20;
// Bands a thread gets at least, so that the first and last bands, drawn or deflated alone, are a
// small share of the time.
constexpr std::int64_t kBandsPerThread = 8;

}  // namespace

QImage drawPictureBand(const CellPainter& cells, const World& world, const MapPicture& picture, int firstRow,
                       int rowCount) {
    const int px = cells.cellPixels();
    QImage band(picture.cells.width() * px, rowCount * px,
                picture.hasAlpha() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    if (band.isNull()) return band;  // no memory for it
    band.fill(picture.hasAlpha() ? 0u : 0xff000000u);
    const QRect rows(picture.cells.left(), picture.cells.top() + firstRow, picture.cells.width(), rowCount);
    cells.drawCells(band, 0, 0, world, rows, picture.layers);
    if (picture.grid) {
        QPainter painter(&band);
        drawCellGrid(painter, 0, 0, px, rows, picture.cells);
    }
    return band;
}

int pictureBandRows(const MapPicture& picture, int threads) {
    const std::int64_t cellRowBytes = std::max<std::int64_t>(1, picture.width() * 4 * picture.cellPixels);
    const std::int64_t bySize = std::max<std::int64_t>(1, kBandBytes / cellRowBytes);
    const std::int64_t byThreads = std::max<std::int64_t>(1, picture.cells.height() / (kBandsPerThread * threads));
    return static_cast<int>(std::min({bySize, byThreads, std::int64_t(picture.cells.height())}));
}

bool writePicturePng(const World& world, const ImageSet& images, const MapPicture& picture, const ByteSink& sink,
                     int threads) try {
    threads = std::clamp(threads, 1, kMaxPictureThreads);
    const CellPainter cells(images, picture.cellPixels, &world);
    const bool alpha = picture.hasAlpha();
    PngStream png(sink, static_cast<int>(picture.width()), static_cast<int>(picture.height()), alpha, threads);
    const int bandRows = pictureBandRows(picture, threads);
    for (int first = 0; first < picture.cells.height(); first += bandRows) {
        const int rows = std::min(bandRows, picture.cells.height() - first);
        const QImage band = drawPictureBand(cells, world, picture, first, rows);
        if (band.isNull()) return false;
        std::vector<unsigned char> scanlines;
        scanlines.reserve(png.scanlineBytes() * std::size_t(band.height()));
        for (int y = 0; y < band.height(); ++y)
            appendPngScanline(scanlines, reinterpret_cast<const std::uint32_t*>(band.constScanLine(y)), band.width(),
                              alpha);
        if (!png.addRows(std::move(scanlines))) return false;
    }
    return png.finish();
} catch (const std::bad_alloc&) {
    return false;
}

}  // namespace zeb
