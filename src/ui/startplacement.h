// The main window and the tool windows present from the start, placed by their frames.
#pragma once

class QWidget;

namespace zeb {

// Shows the tool windows and places all four: the main window at the top-left corner of the
// available area, the palettes beside it, the quick view under it; once the window manager has
// framed them, once more by their real frames. Missing tool windows are skipped.
void placeStartWindows(QWidget& main, QWidget* objectPalette, QWidget* backgroundPalette, QWidget* quickView);

}  // namespace zeb
