// Placing the start-up windows by their frames.
#include "ui/startplacement.h"

#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include "shell/placement/toolplacement.h"
#include "ui/frameplacement.h"

namespace zeb {
namespace {

// A missing window gets an empty FrameSize, so placeToolWindows still gets one size for each slot.
FrameSize sizeOrNone(const QWidget* window) { return window ? frameSizeOf(*window) : FrameSize{}; }

// The main window is placed first, and the tool windows are placed around its frame at its new
// position.
void placeAll(QWidget& main, QWidget* objectPalette, QWidget* backgroundPalette, QWidget* quickView) {
    const FrameRect available = availableAreaOf(main);
    const FrameSize mainSize = frameSizeOf(main);
    const Point mainAt = placeMainWindow(mainSize, available);
    moveFrameTo(main, mainAt);
    const ToolFrameSizes sizes{sizeOrNone(objectPalette), sizeOrNone(backgroundPalette), sizeOrNone(quickView)};
    const ToolPlacement places = placeToolWindows(frameAt(mainAt, mainSize), sizes, available, screenWidthOf(main));
    if (objectPalette) moveFrameTo(*objectPalette, places.objectPalette);
    if (backgroundPalette) moveFrameTo(*backgroundPalette, places.backgroundPalette);
    if (quickView) moveFrameTo(*quickView, places.quickView);
}

}  // namespace

// On the offscreen platform `then` runs at once, before this returns. Otherwise it runs after the
// second placement by the real frame.
void placeMainWindowThen(QWidget& main, std::function<void()> then) {
    auto place = [&main] { moveFrameTo(main, placeMainWindow(frameSizeOf(main), availableAreaOf(main))); };
    place();
    // Off screen nothing frames a window, and nobody sees it: no reason to wait.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        then();
        return;
    }
    QPointer<QWidget> m(&main);
    placeAgainWhenFramed(&main, {m}, [place, then = std::move(then)] {
        place();
        then();
    });
}

// The tool windows are shown only after the first placement, so they appear where they belong. The
// later pass holds QPointers: a window deleted meanwhile reads null and is skipped by placeAll,
// and with no main window nothing is placed.
void placeStartWindows(QWidget& main, QWidget* objectPalette, QWidget* backgroundPalette, QWidget* quickView) {
    placeAll(main, objectPalette, backgroundPalette, quickView);
    for (QWidget* w : {objectPalette, backgroundPalette, quickView})
        if (w) w->show();
    QPointer<QWidget> m(&main), o(objectPalette), b(backgroundPalette), q(quickView);
    placeAgainWhenFramed(&main, {m, o, b, q}, [m, o, b, q] {
        if (m) placeAll(*m, o.data(), b.data(), q.data());
    });
}

}  // namespace zeb
