// Where a results window (find and replace, the check) first appears.
#pragma once

class QWidget;

namespace zeb {

// Under `palette`, moved onto the screen of `main` where it would reach past it; placed once more
// when the window manager has framed it, as its frame is known only then.
void placeResultsWindow(QWidget& results, const QWidget& palette, const QWidget& main);

}  // namespace zeb
