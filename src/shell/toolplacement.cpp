// The start-up placement of the main window and the tool windows.
#include "shell/toolplacement.h"

namespace zeb {

Point placeMainWindow(FrameSize mainWindow, const FrameRect& available) {
    // A main window larger than the area keeps its top-left corner in it.
    return fitOnScreen({0, 0}, mainWindow, available);
}

ToolPlacement placeToolWindows(const FrameRect& main, const ToolFrameSizes& sizes, const FrameRect& available,
                               int screenWidth) {
    constexpr int kNarrowScreen = 800;
    constexpr int kNarrowPaletteX = 270;
    ToolPlacement p;
    // Narrow screens put the palette at x 270, otherwise it goes right of the main window. In both
    // cases its top is level with the main window's.
    p.objectPalette = fitOnScreen({screenWidth <= kNarrowScreen ? kNarrowPaletteX : main.right, main.top},
                                  sizes.objectPalette, available);
    // Starting from the fitted object palette means the background palette follows it when it was
    // moved.
    p.backgroundPalette = fitOnScreen({p.objectPalette.x, p.objectPalette.y + sizes.objectPalette.height},
                                      sizes.backgroundPalette, available);
    // x 0 is raised to available.left by fitOnScreen where the area starts further in.
    p.quickView = fitOnScreen({0, main.bottom}, sizes.quickView, available);
    return p;
}

}  // namespace zeb
