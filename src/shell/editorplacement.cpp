// The part editor's place beside the palettes.
#include "shell/editorplacement.h"

namespace zeb {
namespace {

constexpr int kNarrowScreenWidth = 800;

Point bottomLeft(const FrameRect& frame) { return {frame.left, frame.bottom}; }

}  // namespace

Point partEditorPosition(Palette table, const PaletteFrames& frames, FrameSize editor) {
    // Only an object editor on a screen 800 pixels wide or narrower goes under the object palette;
    // at 1024 it uses the background palette.
    const bool underObjects = table == Palette::Object && frames.screenWidth <= kNarrowScreenWidth;
    const Point wanted = bottomLeft(underObjects ? frames.objectPalette : frames.backgroundPalette);
    // fitOnScreen pulls the corner in when the editor would run past the available area.
    return fitOnScreen(wanted, editor, frames.available);
}

}  // namespace zeb
