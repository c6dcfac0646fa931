// Placing windows by their outer frames. The window manager frames a window only once it is on
// the screen, so a window is placed with the frame it is expected to get, shown, and placed once
// more when its real frame is known. Without a window manager frames are empty and the first
// placement is already exact.
#pragma once
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

#include "shell/placement/framefitting.h"

namespace zeb {

// The frame the window manager drew around `window`; before that, the last frame seen on any
// window of the program (all zero when none has been framed yet).
FrameExtents frameExtentsOf(const QWidget& window);
FrameSize frameSizeOf(const QWidget& window);
FrameRect frameRectOf(const QWidget& window);
// The part of the window's screen that windows may use (without panels and docks).
FrameRect availableAreaOf(const QWidget& window);
int screenWidthOf(const QWidget& window);

// Puts the window's frame, title bar included, with its top-left corner at `frameTopLeft`.
void moveFrameTo(QWidget& window, Point frameTopLeft);

// Runs `place` once more as soon as every window of `windows` still open has been framed by the
// window manager, or after a short while when that does not happen (no window manager).
// Nothing runs once `context` is gone.
void placeAgainWhenFramed(QObject* context, std::vector<QPointer<QWidget>> windows, std::function<void()> place);

}  // namespace zeb
