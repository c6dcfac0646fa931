// Map cells at any size: chips copied at 40 pixels, shrunk once per chip position below that.
#include "graphics/cellpainter.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <cstring>

#include "graphics/chipdrawing.h"
#include "graphics/imageset.h"
#include "graphics/pixelblend.h"

namespace zeb {

namespace {

// Weight of source pixel k (0..39) in target pixel i along one axis: the length they overlap, in
// units of 1/size of a source pixel. Each target pixel's weights add up to 40.
struct AxisWeights {
    // Sized for the largest cell and for the most source pixels one target pixel can touch: at
    // size 1 the single target pixel takes all 40 source pixels, each with weight 1.
    std::array<std::uint8_t, kChipPixels> first{};  // of each target pixel's first source pixel
    std::array<std::array<std::uint8_t, kChipPixels + 1>, kMaxCellPixels> weight{};
    std::array<std::uint8_t, kMaxCellPixels> count{};

    // Worked for size 3, target pixel 1: it spans 40..80 in 1/3 units, so k0 = 13; source 13
    // (39..42) overlaps by 2, sources 14 to 25 by 3 each, and source 26 (78..81) by 2, giving 14
    // weights that add up to 2 + 36 + 2 = 40.
    explicit AxisWeights(int size) {
        for (int i = 0; i < size; ++i) {
            const int from = i * kChipPixels, to = (i + 1) * kChipPixels;  // target pixel in 1/size units
            const int k0 = from / size;
            first[i] = static_cast<std::uint8_t>(k0);
            int n = 0;
            for (int k = k0; k * size < to; ++k) {
                const int overlap = std::min(to, (k + 1) * size) - std::max(from, k * size);
                weight[i][n++] = static_cast<std::uint8_t>(overlap);
            }
            count[i] = static_cast<std::uint8_t>(n);
        }
    }
};

// Chip x goes to the high half and chip y to the low half; doubling and adding the kind keeps the
// background and the object shrink of one chip position under different keys.
constexpr std::uint64_t tileKey(std::int32_t chipX, std::int32_t chipY, bool transparent) {
    return (std::uint64_t(std::uint32_t(chipX)) << 32 | std::uint32_t(chipY)) * 2 + (transparent ? 1 : 0);
}

bool onMap(int column, int row) { return column >= 0 && row >= 0 && column < kMaxMapSize && row < kMaxMapSize; }

// A background number outside the part table falls back to record 0, so every on-map cell has a
// background.
int backgroundPart(const World& world, int column, int row) {
    const int b = world.backgroundLayer[row][column];
    return b >= 0 && b < kMaxParts ? b : 0;
}

// 0 when the cell shows no object.
int objectPart(const World& world, int column, int row) {
    const int o = world.objectLayer[row][column];
    return o > 0 && o < kMaxParts ? o : 0;
}

bool isPlayerStart(const World& world, int column, int row) {
    return column == world.playerStart.x && row == world.playerStart.y;
}

// The image borrows `pixels` without copying them, so it is only usable while that buffer lives:
// drawImage uses it at once, and chipImage copies it.
QImage tileImage(const QRgb* pixels, int size) {
    return QImage(reinterpret_cast<const uchar*>(pixels), size, size, size * 4, QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// Rows are shrunk across first, then those sums down. At size 40 each target pixel has one source
// of weight 40 on each axis, so the sum divided by 1600 is the source pixel unchanged.
QImage shrinkChipByArea(const QImage& chip, int size) {
    const AxisWeights w(size);
    const QImage source = chip.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // Rows first: each source row shrunk to `size` pixels, four channels kept apart.
    std::array<std::array<std::array<std::uint32_t, 4>, kMaxCellPixels>, kChipPixels> rows{};
    for (int y = 0; y < kChipPixels; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int i = 0; i < size; ++i) {
            std::array<std::uint32_t, 4> sum{};
            for (int n = 0; n < w.count[i]; ++n) {
                const QRgb p = in[w.first[i] + n];
                // Each of the four bytes is summed on its own; because colour is premultiplied, a
                // see-through source pixel adds zero to every channel, so colour and alpha stay
                // consistent.
                for (int c = 0; c < 4; ++c) sum[c] += w.weight[i][n] * ((p >> (8 * c)) & 0xffu);
            }
            rows[y][i] = sum;
        }
    }
    QImage out(size, size, QImage::Format_ARGB32_Premultiplied);
    constexpr std::uint32_t kTotal = kChipPixels * kChipPixels;
    for (int j = 0; j < size; ++j) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(j));
        for (int i = 0; i < size; ++i) {
            std::array<std::uint32_t, 4> sum{};
            for (int n = 0; n < w.count[j]; ++n)
                for (int c = 0; c < 4; ++c) sum[c] += w.weight[j][n] * rows[w.first[j] + n][i][c];
            QRgb p = 0;
            // Dividing by 1600 (40 weight units on each axis), with half of that added first,
            // rounds to the nearest value: 2399 gives 1 and 2400 gives 2.
            for (int c = 0; c < 4; ++c) p |= ((sum[c] + kTotal / 2) / kTotal) << (8 * c);
            line[i] = p;
        }
    }
    return out;
}

CellPainter::CellPainter(const ImageSet& images, int cellPixels, const World* world)
    : images_(images), size_(std::clamp(cellPixels, kMinCellPixels, kMaxCellPixels)) {
    if (world) prepare(*world);
}

std::vector<QRgb> CellPainter::shrink(std::int32_t chipX, std::int32_t chipY, bool transparent) const {
    // The chip as a 40-pixel cell shows it, drawn by the same copies the map view makes.
    QImage chip(kChipPixels, kChipPixels, QImage::Format_ARGB32_Premultiplied);
    // The image starts fully transparent, so pixels the chip drawing leaves untouched count as
    // see-through in the average.
    chip.fill(0u);
    {
        // The painter ends at the closing brace, so its drawing is finished before the image is
        // read.
        QPainter painter(&chip);
        if (transparent) drawChipTransparent(painter, images_, 0, 0, chipX, chipY);
        else drawChip(painter, images_, 0, 0, chipX, chipY);
    }
    const QImage small = shrinkChipByArea(chip, size_);
    std::vector<QRgb> pixels(static_cast<std::size_t>(size_) * size_);
    for (int y = 0; y < size_; ++y)
        std::memcpy(pixels.data() + std::size_t(y) * size_, small.constScanLine(y), std::size_t(size_) * 4);
    return pixels;
}

std::int32_t CellPainter::tileFor(std::int32_t chipX, std::int32_t chipY, bool transparent) {
    // The new tile's index is inserted before the tile is built. When the key is already present,
    // the earlier index is returned and nothing is shrunk again. Only the non-const prepare path
    // adds tiles.
    const auto [at, added] = tileAt_.try_emplace(tileKey(chipX, chipY, transparent), std::int32_t(tiles_.size()));
    if (!added) return at->second;
    const std::vector<QRgb> pixels = shrink(chipX, chipY, transparent);
    TileInfo info;
    info.offset = pixels_.size();
    // Opaque means every pixel has an alpha byte of 0xff; empty means all four channels are zero
    // in every pixel.
    info.opaque = std::all_of(pixels.begin(), pixels.end(), [](QRgb p) { return p >= 0xff000000u; });
    info.empty = std::all_of(pixels.begin(), pixels.end(), [](QRgb p) { return p == 0; });
    pixels_.insert(pixels_.end(), pixels.begin(), pixels.end());
    tiles_.push_back(info);
    return at->second;
}

void CellPainter::prepare(const World& world) {
    // At 40 pixels every draw copies chips straight from the image set, so no tables are built.
    if (size_ == kMaxCellPixels) return;
    // Every record is entered, used or not, with the chip position it has now; partTile compares
    // that position at draw time to spot a chip that has moved.
    auto prepareTable = [&](std::vector<Shrunk>& table, const PartTable& parts, bool transparent) {
        table.resize(kMaxParts);
        for (int p = 0; p < kMaxParts; ++p) {
            const std::int32_t x = parts[p][slot::kChipX], y = parts[p][slot::kChipY];
            table[p] = {x, y, tileFor(x, y, transparent)};
        }
    };
    prepareTable(background_, world.backgroundParts, false);
    prepareTable(object_, world.objectParts, true);
    markerTile_ = tileFor(kPlayerMarkerX, kPlayerMarkerY, true);
}

// Tries three sources in order. First, the part's prepared entry if its chip has not moved. Next,
// any tile already made for that chip position. Last, a fresh shrink into `scratch` with default
// info, so it is blended rather than copied and is valid only until `scratch` is filled again.
const QRgb* CellPainter::partTile(const std::vector<Shrunk>& table, const PartRecord& record, int part,
                                  bool transparent, std::vector<QRgb>& scratch, TileInfo& info) const {
    const std::int32_t x = record[slot::kChipX], y = record[slot::kChipY];
    if (part < static_cast<int>(table.size())) {
        const Shrunk& s = table[static_cast<std::size_t>(part)];
        if (s.tile >= 0 && s.chipX == x && s.chipY == y) {
            info = tiles_[static_cast<std::size_t>(s.tile)];
            return pixels_.data() + info.offset;
        }
    }
    if (const auto found = tileAt_.find(tileKey(x, y, transparent)); found != tileAt_.end()) {
        info = tiles_[static_cast<std::size_t>(found->second)];
        return pixels_.data() + info.offset;
    }
    scratch = shrink(x, y, transparent);
    info = TileInfo{};
    return scratch.data();
}

// Cuts the tile to the target. At x = -3 with 8-pixel cells, x0 = 3 and x1 = 8, so tile columns 3
// to 7 land on target columns 0 to 4. Rows are cut the same way, and an empty row range simply
// runs no loop.
void CellPainter::blit(QImage& target, int x, int y, const QRgb* tile, const TileInfo& info) const {
    if (info.empty) return;
    const int x0 = std::max(0, -x), x1 = std::min(size_, target.width() - x);
    const int y0 = std::max(0, -y), y1 = std::min(size_, target.height() - y);
    if (x0 >= x1) return;
    for (int j = y0; j < y1; ++j) {
        const QRgb* in = tile + std::size_t(j) * size_ + x0;
        QRgb* out = reinterpret_cast<QRgb*>(target.scanLine(y + j)) + x + x0;
        // Opaque rows replace the target pixels outright; other rows are blended over what is
        // already there, so the object lies over the background.
        if (info.opaque) {
            std::memcpy(out, in, std::size_t(x1 - x0) * 4);
        } else {
            for (int i = 0; i < x1 - x0; ++i) out[i] = sourceOver(in[i], out[i]);
        }
    }
}

void CellPainter::drawCell(QPainter& painter, int x, int y, const World& world, int column, int row,
                           CellLayers layers) const {
    if (!onMap(column, row)) {
        painter.fillRect(x, y, size_, size_, Qt::black);
        return;
    }
    const int b = backgroundPart(world, column, row);
    const int o = objectPart(world, column, row);
    const bool marker = layers.marker && isPlayerStart(world, column, row);
    if (size_ == kMaxCellPixels) {
        if (layers.background) {
            const PartRecord& r = world.backgroundParts[b];
            drawChip(painter, images_, x, y, r[slot::kChipX], r[slot::kChipY]);
        }
        if (layers.objects && o != 0) {
            const PartRecord& r = world.objectParts[o];
            drawChipTransparent(painter, images_, x, y, r[slot::kChipX], r[slot::kChipY]);
        }
        if (marker) drawChipTransparent(painter, images_, x, y, kPlayerMarkerX, kPlayerMarkerY);
        return;
    }
    std::vector<QRgb> scratch;
    TileInfo info;
    // Source-over lets an object tile's see-through pixels show the background drawn before it.
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (layers.background) {
        const QRgb* tile = partTile(background_, world.backgroundParts[b], b, false, scratch, info);
        painter.drawImage(x, y, tileImage(tile, size_));
    }
    if (layers.objects && o != 0) {
        const QRgb* tile = partTile(object_, world.objectParts[o], o, true, scratch, info);
        painter.drawImage(x, y, tileImage(tile, size_));
    }
    if (marker) painter.drawImage(x, y, objectChip(kPlayerMarkerX, kPlayerMarkerY));
}

void CellPainter::drawCells(QImage& target, int x, int y, const World& world, const QRect& cells,
                            CellLayers layers) const {
    // At 40 pixels there is nothing shrunk to copy, so the cells go through drawCell with one
    // painter on the target.
    if (size_ == kMaxCellPixels) {
        QPainter painter(&target);
        for (int r = cells.top(); r <= cells.bottom(); ++r)
            for (int c = cells.left(); c <= cells.right(); ++c)
                drawCell(painter, x + (c - cells.left()) * size_, y + (r - cells.top()) * size_, world, c, r, layers);
        return;
    }
    // One black tile sized for the largest cell; blit reads only its first size × size pixels. Its
    // info marks it opaque and not empty, so its rows are copied straight.
    static const std::vector<QRgb> black(kMaxCellPixels * kMaxCellPixels, 0xff000000u);
    const TileInfo blackInfo{0, true, false};
    std::vector<QRgb> scratch;
    TileInfo info;
    for (int r = cells.top(); r <= cells.bottom(); ++r) {
        const int py = y + (r - cells.top()) * size_;
        // Rows, and below them single cells, that lie wholly outside the target are skipped before
        // any part is looked up.
        if (py + size_ <= 0 || py >= target.height()) continue;
        for (int c = cells.left(); c <= cells.right(); ++c) {
            const int px = x + (c - cells.left()) * size_;
            if (px + size_ <= 0 || px >= target.width()) continue;
            if (!onMap(c, r)) {
                blit(target, px, py, black.data(), blackInfo);
                continue;
            }
            if (layers.background) {
                const int b = backgroundPart(world, c, r);
                const QRgb* tile = partTile(background_, world.backgroundParts[b], b, false, scratch, info);
                blit(target, px, py, tile, info);
            }
            if (const int o = objectPart(world, c, r); layers.objects && o != 0) {
                const QRgb* tile = partTile(object_, world.objectParts[o], o, true, scratch, info);
                blit(target, px, py, tile, info);
            }
            if (layers.marker && isPlayerStart(world, c, r)) {
                // markerTile_ stays -1 until prepare has run; in that case the marker is shrunk on
                // the spot at the start cell.
                if (markerTile_ >= 0) {
                    info = tiles_[static_cast<std::size_t>(markerTile_)];
                    blit(target, px, py, pixels_.data() + info.offset, info);
                } else {
                    scratch = shrink(kPlayerMarkerX, kPlayerMarkerY, true);
                    blit(target, px, py, scratch.data(), TileInfo{});
                }
            }
        }
    }
}

void CellPainter::drawChips(QPainter& painter, int x, int y, QPoint background, std::optional<QPoint> object,
                            bool marker) const {
    if (size_ == kMaxCellPixels) {
        drawChip(painter, images_, x, y, background.x(), background.y());
        if (object) drawChipTransparent(painter, images_, x, y, object->x(), object->y());
        if (marker) drawChipTransparent(painter, images_, x, y, kPlayerMarkerX, kPlayerMarkerY);
        return;
    }
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // Below 40 pixels each chip comes through chipImage: a prepared tile when that position was
    // shrunk, otherwise a shrink made for this call.
    painter.drawImage(x, y, backgroundChip(background.x(), background.y()));
    if (object) painter.drawImage(x, y, objectChip(object->x(), object->y()));
    if (marker) painter.drawImage(x, y, objectChip(kPlayerMarkerX, kPlayerMarkerY));
}

QImage CellPainter::chipImage(int chipX, int chipY, bool transparent) const {
    // The copy detaches the image from the borrowed pixels, whether those are in pixels_ or in the
    // local vector that dies on return.
    if (const auto found = tileAt_.find(tileKey(chipX, chipY, transparent)); found != tileAt_.end())
        return tileImage(pixels_.data() + tiles_[std::size_t(found->second)].offset, size_).copy();
    const std::vector<QRgb> pixels = shrink(chipX, chipY, transparent);
    return tileImage(pixels.data(), size_).copy();
}

QImage CellPainter::backgroundChip(int chipX, int chipY) const { return chipImage(chipX, chipY, false); }

QImage CellPainter::objectChip(int chipX, int chipY) const { return chipImage(chipX, chipY, true); }

}  // namespace zeb
