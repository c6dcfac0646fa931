// The overview's picture: the part of the whole map that its window shows, at 1 to 8 pixels a
// cell, drawn through the cell painter and kept current cell by cell.
#pragma once
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <array>
#include <memory>

#include "document/host.h"
#include "document/mapdocument.h"
#include "graphics/cellpainter.h"

namespace zeb {

class ImageSet;

// Around the map, where the window is larger than the picture.
inline constexpr QRgb kOverviewOutsideColour = 0xFF808080u;

class OverviewPicture {
public:
    explicit OverviewPicture(const ImageSet& images) : images_(images) {}

    // The frame for a window showing `size` pixels from picture pixel `origin` on, at `cellPixels`
    // a cell (the picture is map size x map size cells), of the world at `revision`. Drawn anew
    // only when something it shows changed beyond what cellsChanged drew: the world's revision
    // (a load, New map, undo, an edit), the map size, the picture, the cell size, the window's
    // area, a part's chip position, or after invalidate.
    const QImage& frame(const World& world, std::uint64_t revision, int cellPixels, QPoint origin, QSize size);

    // An edit changed the cells of `area` only, and the world is now at `revision`: redraws them
    // into the frame if it is current; gives the frame pixels to show again (empty when none of
    // them is in the frame, or the frame will be drawn anew anyway; all of them when the world
    // changed in other ways too since the frame was drawn, so that it is drawn anew).
    QRect cellsChanged(const World& world, std::uint64_t revision, const CellArea& area);

    // Anything may have changed: the next frame is drawn anew.
    void invalidate() { current_ = false; }

    // Frame pixels of a rectangle of picture pixels.
    QRect inFrame(const QRect& picturePixels) const { return picturePixels.translated(-origin_); }

private:
    // True when the part records' chip positions are those the picture was drawn with; notes the
    // new ones otherwise.
    bool sameChips(const World& world);
    // Each part's chip as one pixel, from the cell painter's shrunk chips.
    void takeColours(const World& world);
    void draw(const World& world, const QRect& cells);
    // At one pixel a cell: a colour per part, blended per cell without the painter's per-cell work.
    void drawColours(const World& world, const QRect& cells);

    const ImageSet& images_;
    std::unique_ptr<CellPainter> painter_;
    qint64 pictureKey_ = 0;
    std::uint64_t revision_ = 0;
    int mapSize_ = 0;
    int cellPixels_ = 0;
    QPoint origin_;
    QImage frame_;
    bool current_ = false;
    // At one pixel a cell: background colours (opaque) and object colours (premultiplied).
    std::array<QRgb, kMaxParts> backgroundColours_{};
    std::array<QRgb, kMaxParts> objectColours_{};
    // Slots 6 and 7 of every record, as the frame shows them.
    std::array<std::array<std::int32_t, 2>, kMaxParts> backgroundChips_{};
    std::array<std::array<std::int32_t, 2>, kMaxParts> objectChips_{};
};

}  // namespace zeb
