// A picture of a world's map, or of a block of its cells, drawn as the map view draws it and
// written as PNG in bands of rows, so that memory holds a few bands however large the picture.
#pragma once
#include <QImage>
#include <QRect>

#include "document/mapdocument.h"
#include "graphics/cellpainter.h"
#include "graphics/pngstream.h"

namespace zeb {

struct MapPicture {
    QRect cells;                     // the map cells shown
    int cellPixels = kMaxCellPixels;
    CellLayers layers;
    bool grid = false;               // the view's blue grid and red 10-cell lines

    // Without the background the picture keeps an alpha channel: see-through where no chip is.
    bool hasAlpha() const { return !layers.background; }
    std::int64_t width() const { return std::int64_t(cells.width()) * cellPixels; }
    std::int64_t height() const { return std::int64_t(cells.height()) * cellPixels; }
};

// The cell rows [firstRow, firstRow + rowCount) of `picture.cells` (counted from its top), as the
// image of those rows of the picture: RGB32, or premultiplied ARGB with the alpha channel; null when
// memory ran out.
QImage drawPictureBand(const CellPainter& cells, const World& world, const MapPicture& picture, int firstRow,
                       int rowCount);

// How many cell rows a band holds: a few MiB of pixels, and enough bands for every thread to work.
int pictureBandRows(const MapPicture& picture, int threads);

// Bands deflated at once at most: each holds a band's scanlines and their deflated bytes, so this
// bounds memory on a machine with many cores.
inline constexpr int kMaxPictureThreads = 8;

// Draws the picture band by band into a PNG written to `sink`, deflating on `threads` threads (at
// most kMaxPictureThreads) while the next band is drawn. False when the sink refused bytes or
// memory ran out.
bool writePicturePng(const World& world, const ImageSet& images, const MapPicture& picture, const ByteSink& sink,
                     int threads);

}  // namespace zeb
