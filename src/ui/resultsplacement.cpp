// Placing a results window by its frame, under the background palette.
#include "ui/resultsplacement.h"

#include <QPointer>
#include <QWidget>

#include "shell/placement/framefitting.h"
#include "ui/frameplacement.h"

namespace zeb {

// The results frame's top left goes to the palette frame's bottom left, moved onto the main
// window's screen where needed. The second placement reuses the same point rather than measuring
// again.
void placeResultsWindow(QWidget& results, const QWidget& palette, const QWidget& main) {
    const FrameRect below = frameRectOf(palette);
    const FrameExtents e = frameExtentsOf(results);
    const FrameSize size = frameSizeOf(results.width(), results.height(), e);
    const Point at = fitOnScreen({below.left, below.bottom}, size, availableAreaOf(main));
    moveFrameTo(results, at);
    placeAgainWhenFramed(&results, {QPointer<QWidget>(&results)}, [&results, at] { moveFrameTo(results, at); });
}

}  // namespace zeb
