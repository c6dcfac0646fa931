// The start-up placement of the tool windows.
#include "shell/toolplacement.h"

namespace zeb {

ToolPlacement placeToolWindows(const FrameRect& main, int screenWidth, int objectPaletteHeight) {
    constexpr int kNarrowScreen = 800;
    constexpr int kNarrowPaletteX = 270;
    ToolPlacement p;
    p.objectPalette = {screenWidth <= kNarrowScreen ? kNarrowPaletteX : main.right, main.top};
    p.backgroundPalette = {p.objectPalette.x, p.objectPalette.y + objectPaletteHeight};
    p.quickView = {0, main.bottom};
    return p;
}

}  // namespace zeb
