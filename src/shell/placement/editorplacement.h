// Where a part editor opens: under a part palette, so that the map view stays in sight.
#pragma once
#include "document/host.h"
#include "shell/placement/framefitting.h"

namespace zeb {

// The outer frames of the two palettes, the screen's width and its available area when an editor
// opens, and the other windows an editor should rather not cover (empty frames are left out).
struct PaletteFrames {
    FrameRect objectPalette;
    FrameRect backgroundPalette;
    int screenWidth = 0;
    FrameRect available;
    FrameRect mainWindow;
    FrameRect quickView;
};

// The editor frame's top-left corner: the bottom-left corner of the background palette; an object
// part editor on a screen 800 pixels wide or less goes under the object palette instead, since
// there the palettes stand over the main window. An editor that does not fit there goes to the
// nearest place on the screen where it covers neither the main window, the palettes nor the quick
// view; where there is none, it is moved up so that its buttons stay on the screen.
Point partEditorPosition(PartFamily table, const PaletteFrames& frames, FrameSize editor);

// The appearing-parts window's frame beside its editor: at the editor's top-right corner when it
// fits there; otherwise the nearest place covering neither the editor nor the windows of `frames`;
// otherwise beside the editor as `besideOf` puts it.
Point appearingPartsPosition(const FrameRect& editor, FrameSize window, const PaletteFrames& frames);

}  // namespace zeb
