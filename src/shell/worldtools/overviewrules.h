// The overview's geometry: how many pixels a cell gets, where the 11 x 11 view lies in the picture,
// and which view origin a click in the picture asks for.
#pragma once

namespace zeb {

inline constexpr int kOverviewMinCellPixels = 1;
inline constexpr int kOverviewMaxCellPixels = 8;

// A rectangle of the overview picture, in its pixels.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const PixelRect&) const = default;
};

// The largest whole number of pixels per cell (1 to 8) at which the whole map fits a client area of
// width x height; 1 when even that does not fit (the window then scrolls).
int fittingCellPixels(int mapSize, int width, int height);

// One wheel notch away from the eye zooms out, one towards it zooms in, within 1 ... 8 pixels.
int zoomedCellPixels(int cellPixels, int notches);

// The 11 x 11 view at a view origin, in overview pixels, cut to the map: after a smaller map was
// loaded without scrolling the view may lie partly or wholly beyond its edge (then it is empty).
PixelRect viewRectangle(int viewColumn, int viewRow, int mapSize, int cellPixels);

// The view origin (column or row) that centres the view on `cell` where the scroll rules allow:
// 0 ... mapSize - 11.
int centredViewOrigin(int cell, int mapSize);

// The map column or row under an overview pixel, kept within the map so that a drag past the
// picture's edge keeps following the pointer.
int overviewCellAt(int pixel, int cellPixels, int mapSize);

}  // namespace zeb
