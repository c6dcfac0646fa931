// The main window and the tool windows present from the start, placed by their frames.
#pragma once
#include <functional>

class QWidget;

namespace zeb {

// Places the shown main window at the top-left corner of the available area and, once the
// window manager has framed it, once more by its real frame; then runs `then`. So start-up's
// questions come over a main window that is where it belongs, title bar on the screen.
void placeMainWindowThen(QWidget& main, std::function<void()> then);

// Shows the tool windows and places all four: the main window at the top-left corner of the
// available area, the palettes beside it, the quick view under it; once the window manager has
// framed them, once more by their real frames. Missing tool windows are skipped.
void placeStartWindows(QWidget& main, QWidget* objectPalette, QWidget* backgroundPalette, QWidget* quickView);

}  // namespace zeb
