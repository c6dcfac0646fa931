// Drawing the overview's frame whole or cell by cell.
#include "graphics/overviewpicture.h"

#include <algorithm>
#include <unordered_map>

#include "graphics/imageset.h"
#include "graphics/pixelblend.h"

namespace zeb {

// Goes through every part of both tables even after a difference is found, so each changed chip
// position is written into the remembered arrays and the next call compares against what the frame
// is about to be drawn with.
bool OverviewPicture::sameChips(const World& world) {
    bool same = true;
    auto compare = [&same](const PartTable& parts, std::array<std::array<std::int32_t, 2>, kMaxParts>& seen) {
        for (int p = 0; p < kMaxParts; ++p) {
            const std::array<std::int32_t, 2> chip{parts[p][slot::kChipX], parts[p][slot::kChipY]};
            if (chip == seen[p]) continue;
            seen[p] = chip;
            same = false;
        }
    };
    compare(world.backgroundParts, backgroundChips_);
    compare(world.objectParts, objectChips_);
    return same;
}

const QImage& OverviewPicture::frame(const World& world, std::uint64_t revision, int cellPixels, QPoint origin,
                                     QSize size) {
    // Qt gives an image a new cache key when it is replaced or changed, so a changed chip picture
    // is told apart from the one the painter was built for.
    const qint64 pictureKey = images_.chipSurface().cacheKey();
    const bool newPainter = !painter_ || pictureKey != pictureKey_ || cellPixels != cellPixels_;
    if (newPainter) {
        // A new picture or cell size: every chip is shrunk again, once.
        painter_ = std::make_unique<CellPainter>(images_, cellPixels);
        pictureKey_ = pictureKey;
        // The painter's own cell size is kept, and the next call compares its argument with that
        // value.
        cellPixels_ = painter_->cellPixels();
    }
    // sameChips comes first in the condition, so the remembered chip positions are brought up to
    // date even when a new painter forces this work anyway.
    if (!sameChips(world) || newPainter) {
        // At one pixel a cell the colours stand for the shrunk chips; the painter only draws the
        // player marker then, shrinking that one chip on the spot.
        if (cellPixels_ == 1) takeColours(world);
        else painter_->prepare(world);
        current_ = false;
    }
    // A frame is reused only when nothing it was drawn from has moved on; any mismatch falls
    // through to a full redraw.
    if (current_ && revision == revision_ && world.mapSize == mapSize_ && origin == origin_ && size == frame_.size())
        return frame_;

    revision_ = revision;
    mapSize_ = world.mapSize;
    origin_ = origin;
    // The image is made again only when the window's size changed; the grey fill covers whatever
    // lies outside the map.
    if (frame_.size() != size) frame_ = QImage(size, QImage::Format_RGB32);
    frame_.fill(kOverviewOutsideColour);
    const int s = cellPixels_;
    const QRect map(0, 0, mapSize_, mapSize_);
    // Dividing rounds down, and the two extra cells cover part-shown cells at both edges: with s
    // 4, origin x 6 and width 10, cells 1 to 4 are drawn, covering pixels 4 to 19 around the shown
    // 6 to 15.
    const QRect shown(origin.x() / s, origin.y() / s, size.width() / s + 2, size.height() / s + 2);
    draw(world, map & shown);
    current_ = true;
    return frame_;
}

QRect OverviewPicture::cellsChanged(const World& world, std::uint64_t revision, const CellArea& area) {
    // Only the edit right after the frame's revision (or one that changed nothing) is known to
    // have changed nothing but these cells; after any other change the frame is drawn anew.
    if (!current_ || world.mapSize != mapSize_) return {};
    // A revision one past the frame's is taken to be this edit; a larger jump means other changes
    // came in between.
    if (revision != revision_ && revision != revision_ + 1) {
        current_ = false;
        return frame_.rect();
    }
    revision_ = revision;
    // Built from two corners, so right and bottom are included: left 2 and right 4 give three
    // cells.
    const QRect cells = QRect(QPoint(area.left, area.top), QPoint(area.right, area.bottom)) & QRect(0, 0, mapSize_, mapSize_);
    const int s = cellPixels_;
    // Cell rectangle to picture pixels, then to frame pixels, clipped to the frame.
    const QRect pixels = inFrame(QRect(cells.x() * s, cells.y() * s, cells.width() * s, cells.height() * s)) & frame_.rect();
    if (pixels.isEmpty()) return {};
    draw(world, cells);
    return pixels;
}

void OverviewPicture::takeColours(const World& world) {
    // Parts share chips: each chip position is asked for once.
    std::unordered_map<std::uint64_t, QRgb> known;
    auto colour = [&](const PartRecord& record, bool object) {
        // X goes in the high half and Y in the low, and doubling plus the flag keeps a background
        // and an object chip at the same position apart.
        const std::uint64_t key = (std::uint64_t(std::uint32_t(record[slot::kChipX])) << 32 |
                                   std::uint32_t(record[slot::kChipY])) * 2 + object;
        auto [at, added] = known.try_emplace(key, 0u);
        if (added) {
            const QImage chip = object ? painter_->objectChip(record[slot::kChipX], record[slot::kChipY])
                                       : painter_->backgroundChip(record[slot::kChipX], record[slot::kChipY]);
            // The chip's first pixel is taken as the colour of the whole chip.
            at->second = reinterpret_cast<const QRgb*>(chip.constBits())[0];
        }
        return at->second;
    };
    for (int p = 0; p < kMaxParts; ++p) {
        // Forced opaque, as nothing lies under a background; object colours keep their alpha to be
        // blended over it.
        backgroundColours_[p] = colour(world.backgroundParts[p], false) | 0xff000000u;
        objectColours_[p] = colour(world.objectParts[p], true);
    }
}

void OverviewPicture::drawColours(const World& world, const QRect& cells) {
    // At one pixel a cell a frame pixel is the cell minus the origin.
    const QRect inFrame = cells.translated(-origin_) & frame_.rect();
    for (int y = inFrame.top(); y <= inFrame.bottom(); ++y) {
        const int row = y + origin_.y();
        // The row pointers are moved by the origin so that a frame column indexes them directly.
        const std::int16_t* backgrounds = world.backgroundLayer[row].data() + origin_.x();
        const std::int16_t* objects = world.objectLayer[row].data() + origin_.x();
        auto* out = reinterpret_cast<QRgb*>(frame_.scanLine(y));
        for (int x = inFrame.left(); x <= inFrame.right(); ++x) {
            const int b = backgrounds[x];
            // The unsigned cast sends negative numbers, like numbers past the table, to part 0.
            QRgb pixel = backgroundColours_[static_cast<unsigned>(b) < unsigned(kMaxParts) ? b : 0];
            // Object number 0 means no object; numbers past the table are also left out.
            if (const int o = objects[x]; o > 0 && o < kMaxParts) pixel = sourceOver(objectColours_[o], pixel);
            out[x] = pixel;
        }
    }
    // The player marker over its cell, by the painter.
    const QPoint start(world.playerStart.x, world.playerStart.y);
    // The marker is drawn only when its cell is among those just drawn, so a partial redraw
    // elsewhere leaves it alone.
    if (cells.contains(start))
        painter_->drawCells(frame_, start.x() - origin_.x(), start.y() - origin_.y(), world, QRect(start, QSize(1, 1)),
                            CellLayers{});
}

void OverviewPicture::draw(const World& world, const QRect& cells) {
    if (cells.isEmpty()) return;
    const int s = cellPixels_;
    if (s == 1) {
        drawColours(world, cells);
        return;
    }
    // The block's first cell lands at its picture pixel minus the origin.
    painter_->drawCells(frame_, cells.x() * s - origin_.x(), cells.y() * s - origin_.y(), world, cells, CellLayers{});
}

}  // namespace zeb
