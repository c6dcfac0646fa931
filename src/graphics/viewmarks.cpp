// The outlined cell and the overview's view rectangle.
#include "graphics/viewmarks.h"

#include <QPainter>

#include "document/limits.h"
#include "graphics/cellgrid.h"
#include "graphics/linedrawing.h"
#include "shell/mapmouse.h"
#include "shell/worldtools/overviewrules.h"

namespace zeb {

// The outlined map cell is made view-relative by taking away the view's top-left cell. For
// example, column 5 with viewColumn 3 lands in view column 2, so x = 2 * kCellPixels. A cell left
// of, above, or kViewCells or more past the view draws nothing.
void drawOutlinedCell(QPainter& painter, const EditorState& state) {
    if (!state.outlinedCell) return;
    const int column = state.outlinedCell->column - state.viewColumn;
    const int row = state.outlinedCell->row - state.viewRow;
    if (column < 0 || row < 0 || column >= kViewCells || row >= kViewCells) return;
    const int x = kCellPixels * column;
    // Rows are counted from below the mode bar, which takes the top kModeBarPixels of the client
    // area.
    const int y = kModeBarPixels + kCellPixels * row;
    const QColor yellow = QColor::fromRgb(kOutlineColour);
    // These are three one-pixel boxes, each one pixel further in than the last and 2 pixels
    // narrower: two yellow, then one black inside them.
    drawBox(painter, x, y, kCellPixels, kCellPixels, yellow);
    drawBox(painter, x + 1, y + 1, kCellPixels - 2, kCellPixels - 2, yellow);
    drawBox(painter, x + 2, y + 2, kCellPixels - 4, kCellPixels - 4, Qt::black);
}

// viewRectangle gives the view in picture pixels, already cut to the map. Taking away `origin`
// turns it into frame pixels. A zero width or height means the view lies beyond the map, and no
// box is drawn.
void drawOverviewMarks(QPainter& painter, const EditorState& state, int mapSize, int cellPixels, QPoint origin) {
    const PixelRect view = viewRectangle(state.viewColumn, state.viewRow, mapSize, cellPixels);
    if (view.width > 0 && view.height > 0) {
        const QColor red = QColor::fromRgb(kTenCellColour);
        const int x = view.x - origin.x(), y = view.y - origin.y();
        // Both red boxes lie one and two pixels outside the rectangle, so the view's own cells
        // stay uncovered.
        drawBox(painter, x - 1, y - 1, view.width + 2, view.height + 2, red);
        drawBox(painter, x - 2, y - 2, view.width + 4, view.height + 4, red);
    }
    // Only the upper bound against mapSize is checked here. The box sits outside the cell, yellow
    // then black one pixel further out.
    if (const auto& cell = state.outlinedCell; cell && cell->column < mapSize && cell->row < mapSize) {
        const QColor yellow = QColor::fromRgb(kOutlineColour);
        const int x = cell->column * cellPixels - origin.x(), y = cell->row * cellPixels - origin.y();
        drawBox(painter, x - 1, y - 1, cellPixels + 2, cellPixels + 2, yellow);
        drawBox(painter, x - 2, y - 2, cellPixels + 4, cellPixels + 4, Qt::black);
    }
    // The player is drawn last, so on the same cell it covers the outline's marks. The cell is
    // filled cyan, ringed by black and then cyan.
    if (const auto& cell = state.playtestPlayer; cell && cell->column < mapSize && cell->row < mapSize) {
        const QColor cyan = QColor::fromRgb(kPlaytestPlayerColour);
        const int x = cell->column * cellPixels - origin.x(), y = cell->row * cellPixels - origin.y();
        painter.fillRect(x, y, cellPixels, cellPixels, cyan);
        drawBox(painter, x - 1, y - 1, cellPixels + 2, cellPixels + 2, Qt::black);
        drawBox(painter, x - 2, y - 2, cellPixels + 4, cellPixels + 4, cyan);
    }
}

}  // namespace zeb
