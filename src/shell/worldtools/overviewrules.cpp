// The overview's geometry.
#include "shell/worldtools/overviewrules.h"

#include <algorithm>

#include "document/limits.h"

namespace zeb {

int fittingCellPixels(int mapSize, int width, int height) {
    // A map size of 0 or less would divide by zero, so it gets the largest cells.
    if (mapSize <= 0) return kOverviewMaxCellPixels;
    // The shorter side decides the size: a 400 x 300 area and a 64-cell map give 300 / 64 = 4
    // pixels.
    return std::clamp(std::min(width, height) / mapSize, kOverviewMinCellPixels, kOverviewMaxCellPixels);
}

int zoomedCellPixels(int cellPixels, int notches) {
    return std::clamp(cellPixels + notches, kOverviewMinCellPixels, kOverviewMaxCellPixels);
}

PixelRect viewRectangle(int viewColumn, int viewRow, int mapSize, int cellPixels) {
    // Each edge is cut to the map. On a 50-cell map a view at column 45 keeps 5 columns, and one
    // at column 60 keeps none (left = right = 50).
    const int left = std::clamp(viewColumn, 0, mapSize);
    const int top = std::clamp(viewRow, 0, mapSize);
    const int right = std::clamp(viewColumn + kViewCells, 0, mapSize);
    const int bottom = std::clamp(viewRow + kViewCells, 0, mapSize);
    return {left * cellPixels, top * cellPixels, (right - left) * cellPixels, (bottom - top) * cellPixels};
}

int centredViewOrigin(int cell, int mapSize) {
    // Cell 3 gives -2, which becomes 0. On a 100-cell map cell 98 gives 93, which is held to 89. A
    // map smaller than the view always gives 0.
    return std::clamp(cell - kViewCells / 2, 0, std::max(0, mapSize - kViewCells));
}

int overviewCellAt(int pixel, int cellPixels, int mapSize) {
    // A negative pixel, or a cell size of 0 or less, gives column or row 0 without dividing.
    if (pixel < 0 || cellPixels <= 0) return 0;
    return std::clamp(pixel / cellPixels, 0, std::max(0, mapSize - 1));
}

}  // namespace zeb
