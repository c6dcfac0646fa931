// Grid lines over a block of map cells.
#include "graphics/cellgrid.h"

#include <QPainter>

namespace zeb {

namespace {

bool isTenth(int mapNumber) { return mapNumber % 10 == 0; }

}  // namespace

void drawCellGrid(QPainter& painter, int x, int y, int cellPixels, const QRect& cells, const QRect& whole) {
    const int width = cells.width() * cellPixels;
    const int height = cells.height() * cellPixels;
    // Pixel position of a column's left edge or a row's top edge: with cells.left() at 30 and
    // 8-pixel cells, column 32 starts at x + 16.
    auto left = [&](int column) { return x + (column - cells.left()) * cellPixels; };
    auto top = [&](int row) { return y + (row - cells.top()) * cellPixels; };

    if (cellPixels >= kMinBlueGridCellPixels) {
        const QColor blue = QColor::fromRgb(kGridColour);
        // Starting at whole.left() + 1 leaves out only the outer edge of the whole's first column
        // (row, below), so a band cut from the middle still draws the line at its own first column
        // or row.
        for (int c = std::max(cells.left(), whole.left() + 1); c <= cells.right(); ++c)
            painter.fillRect(left(c), y, 1, height, blue);
        for (int r = std::max(cells.top(), whole.top() + 1); r <= cells.bottom(); ++r)
            painter.fillRect(x, top(r), width, 1, blue);
    }
    const QColor red = QColor::fromRgb(kTenCellColour);
    const int thickness = cellPixels >= 20 ? 2 : 1;
    // At 5-pixel cells `middle` is 2, so the red line covers pixel 2 of the cell; red is drawn
    // after blue, so it lies on top.
    const int middle = cellPixels / 2;
    for (int c = cells.left(); c <= cells.right(); ++c)
        if (isTenth(c)) painter.fillRect(left(c) + middle, y, thickness, height, red);
    for (int r = cells.top(); r <= cells.bottom(); ++r)
        if (isTenth(r)) painter.fillRect(x, top(r) + middle, width, thickness, red);
}

}  // namespace zeb
