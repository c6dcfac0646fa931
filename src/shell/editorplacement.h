// Where a part editor opens: under a part palette, so that the map view stays in sight.
#pragma once
#include "document/host.h"
#include "shell/framefitting.h"

namespace zeb {

// The outer frames of the two palettes, the screen's width and its available area when an editor
// opens.
struct PaletteFrames {
    FrameRect objectPalette;
    FrameRect backgroundPalette;
    int screenWidth = 0;
    FrameRect available;
};

// The editor frame's top-left corner: the bottom-left corner of the background palette; an object
// part editor on a screen 800 pixels wide or less goes under the object palette instead, since
// there the palettes stand over the main window. An editor taller than the room left under the
// palette is moved up so that its buttons stay on the screen.
Point partEditorPosition(Palette table, const PaletteFrames& frames, FrameSize editor);

}  // namespace zeb
