// Where a part editor opens: under a part palette, so that the map view stays in sight.
#pragma once
#include "document/host.h"
#include "shell/toolplacement.h"

namespace zeb {

// The outer frames of the two palettes and the screen's width when an editor opens.
struct PaletteFrames {
    FrameRect objectPalette;
    FrameRect backgroundPalette;
    int screenWidth = 0;
};

// The editor's top-left corner: the bottom-left corner of the background palette; an object part
// editor on a screen 800 pixels wide or less goes under the object palette instead, since there
// the palettes stand over the main window.
Point partEditorPosition(Palette table, const PaletteFrames& frames);

}  // namespace zeb
