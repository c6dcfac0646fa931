// Marks drawn over the pictures of the map: the outlined cell (Go to's target, a find result) in the
// map view and in the overview, and the 11 x 11 view as a rectangle in the overview.
#pragma once
#include <QPoint>
#include <QRgb>

#include "shell/editorstate.h"

class QPainter;

namespace zeb {

// Yellow stands apart from the grid's blue and the red of the ten-cell lines and drag frames.
inline constexpr QRgb kOutlineColour = 0xFFFFFF00u;
// The playtest's player: a cyan cell with a black and a cyan box around it.
inline constexpr QRgb kPlaytestPlayerColour = 0xFF00FFFFu;

// A two-pixel yellow box with a black line inside it, just inside the outlined cell, when the cell
// is in the map view; client coordinates.
void drawOutlinedCell(QPainter& painter, const EditorState& state);

// Over the overview's frame, which shows the picture from picture pixel `origin` on at `cellPixels`
// a cell: the view's rectangle as a two-pixel red box around its cells (cut to the map, nothing when
// the view lies beyond the map's edge), the outlined cell as a yellow box around it, and the
// playtest's player.
void drawOverviewMarks(QPainter& painter, const EditorState& state, int mapSize, int cellPixels, QPoint origin);

}  // namespace zeb
