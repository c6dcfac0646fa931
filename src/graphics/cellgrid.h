// The grid over map cells at any cell size: blue lines between cells, red lines through every
// tenth map column and row.
#pragma once
#include <QColor>
#include <QRect>

class QPainter;

namespace zeb {

// Colours of the grid.
inline constexpr QRgb kGridColour = 0xFF0000FFu;     // blue: every cell
inline constexpr QRgb kTenCellColour = 0xFFFF0000u;  // red: every 10th map column and row (and drags, frames)

// Below this cell size blue lines would cover the cells; only the red lines are drawn.
inline constexpr int kMinBlueGridCellPixels = 4;

// The grid over the map cells `cells`, drawn with cell cells.topLeft() at (x, y), as part of one
// grid over `whole` (which holds `cells`): so a picture drawn in bands of rows gets the lines the
// whole would. Blue: a one-pixel line along the left edge of every column and the top edge of every
// row but the first of `whole`. Red, over the blue: a line through the middle of every column and
// row whose map number is a multiple of 10, two pixels wide at cells of 20 pixels and more (at 40,
// pixels 20 and 21 of the cell), else one. Lines reach across `cells` only.
void drawCellGrid(QPainter& painter, int x, int y, int cellPixels, const QRect& cells, const QRect& whole);

}  // namespace zeb
