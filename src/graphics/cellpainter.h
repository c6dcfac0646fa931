// Map cells drawn at any cell size, 1 to 40 pixels: the one way the map view, the overview and the
// rendered picture of a world draw chips.
#pragma once
#include <QImage>
#include <QRect>
#include <cstdint>
#include <optional>
#include <unordered_map>
#include <vector>

#include "document/mapdocument.h"

class QPainter;

namespace zeb {

class ImageSet;

inline constexpr int kMinCellPixels = 1;
inline constexpr int kMaxCellPixels = 40;  // a chip's own size
// The player's start is drawn with the chip at (160, 0).
inline constexpr int kPlayerMarkerX = 160;
inline constexpr int kPlayerMarkerY = 0;

// What a cell shows, bottom to top: the background chip, the object chip with its see-through
// pixels, the player marker on the start cell.
struct CellLayers {
    bool background = true;
    bool objects = true;
    bool marker = true;
};

// Draws map cells with the chips of one image set at one cell size.
//
// At 40 pixels a chip is copied straight out of the image set, as `drawChip` and
// `drawChipTransparent` copy it. Below 40 every chip is first drawn that way into a 40 x 40 square
// and then shrunk to the cell size by area averaging (each cell pixel is the mean of the picture
// area it covers, see-through pixels counting as transparent), once per chip position; cells then
// only copy or blend the shrunk chips. An object chip's edge pixels may be partly see-through.
//
// The painter reads the image set's surfaces as they were when it was made: make a new one after
// the picture is loaded again. It keeps the shrunk chips of every part as `prepare` found them; a
// part whose chip moved since is shrunk on the spot at each draw (right, only slower), so call
// `prepare` again after parts changed. Drawing is const and may run on several threads at once.
class CellPainter {
public:
    // `cellPixels` is clamped into 1..40. Prepares the parts of `world` when one is given.
    CellPainter(const ImageSet& images, int cellPixels, const World* world = nullptr);

    int cellPixels() const { return size_; }

    // Shrinks the chips of every background and object part of `world` and the player marker;
    // chip positions already shrunk are not done again. Nothing to do at 40 pixels.
    void prepare(const World& world);

    // One map cell with its top-left pixel at (x, y): as the map view draws it, from the layers'
    // part numbers (a background number outside the part table draws record 0, object number 0 or
    // one outside the table draws nothing). A cell outside the largest map is black.
    void drawCell(QPainter& painter, int x, int y, const World& world, int column, int row, CellLayers layers) const;

    // The map cells of `cells` into `target` (Format_RGB32 or Format_ARGB32_Premultiplied, no
    // QPainter open on it), cell cells.topLeft() with its top-left pixel at (x, y); cells reaching
    // past the target are cut. The same pixels as drawCell cell by cell, but below 40 pixels
    // without a QPainter, so a whole map at a few pixels a cell takes milliseconds.
    void drawCells(QImage& target, int x, int y, const World& world, const QRect& cells, CellLayers layers) const;

    // One cell from its parts' chips rather than from a world's layers (a played world keeps layers
    // of its own): the background chip, the object chip over it when there is one, then the player
    // marker when asked for. The same pixels drawCell gives a cell whose parts have these chips.
    void drawChips(QPainter& painter, int x, int y, QPoint background, std::optional<QPoint> object,
                   bool marker) const;

    // The chip at (chipX, chipY) as one cell shows it, cellPixels square, premultiplied ARGB: a
    // background chip is opaque (black where it lies outside the picture); an object chip is
    // see-through where the picture has the transparent colour or the chip lies outside it.
    QImage backgroundChip(int chipX, int chipY) const;
    QImage objectChip(int chipX, int chipY) const;

private:
    struct Shrunk {
        std::int32_t chipX = 0;
        std::int32_t chipY = 0;
        std::int32_t tile = -1;  // into tiles_; -1 not prepared
    };
    struct TileInfo {
        std::size_t offset = 0;  // of its first pixel in pixels_
        bool opaque = false;     // every pixel opaque: rows are copied, not blended
        bool empty = false;      // every pixel see-through: nothing to draw
    };

    std::int32_t tileFor(std::int32_t chipX, std::int32_t chipY, bool transparent);
    std::vector<QRgb> shrink(std::int32_t chipX, std::int32_t chipY, bool transparent) const;
    QImage chipImage(int chipX, int chipY, bool transparent) const;
    // The pixels and facts of the part's chip: the prepared tile, or `scratch` filled on the spot.
    const QRgb* partTile(const std::vector<Shrunk>& table, const PartRecord& record, int part, bool transparent,
                         std::vector<QRgb>& scratch, TileInfo& info) const;
    void blit(QImage& target, int x, int y, const QRgb* tile, const TileInfo& info) const;

    const ImageSet& images_;
    int size_;
    std::vector<Shrunk> background_;
    std::vector<Shrunk> object_;
    std::int32_t markerTile_ = -1;
    std::vector<TileInfo> tiles_;
    std::vector<QRgb> pixels_;
    std::unordered_map<std::uint64_t, std::int32_t> tileAt_;  // chip position and kind -> tile
};

// Shrinks a 40 x 40 premultiplied ARGB chip to `size` square by area averaging.
QImage shrinkChipByArea(const QImage& chip, int size);

}  // namespace zeb
