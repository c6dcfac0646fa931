// The part editor's place beside the palettes.
#include "shell/editorplacement.h"

namespace zeb {
namespace {

constexpr int kNarrowScreenWidth = 800;

Point bottomLeft(const FrameRect& frame) { return {frame.left, frame.bottom}; }

}  // namespace

Point partEditorPosition(Palette table, const PaletteFrames& frames) {
    if (table == Palette::Object && frames.screenWidth <= kNarrowScreenWidth) return bottomLeft(frames.objectPalette);
    return bottomLeft(frames.backgroundPalette);
}

}  // namespace zeb
