// The part editor's place beside the palettes.
#include "shell/placement/editorplacement.h"

#include <vector>

namespace zeb {
namespace {

// Screens this wide or narrower put an object part editor under the object palette instead of
// under the background palette.
constexpr int kNarrowScreenWidth = 800;

Point bottomLeft(const FrameRect& frame) { return {frame.left, frame.bottom}; }

// The windows of `frames` that exist, and `more`.
std::vector<FrameRect> framesToKeepClear(const PaletteFrames& frames, std::optional<FrameRect> more = std::nullopt) {
    std::vector<FrameRect> clear;
    // An empty frame is left out because a zero-width frame still counts as overlapping any frame
    // that spans its edge, and placeClearOf would also try places around it.
    for (const FrameRect& r : {frames.mainWindow, frames.objectPalette, frames.backgroundPalette, frames.quickView})
        if (r.width() > 0 && r.height() > 0) clear.push_back(r);
    // The caller's extra frame is kept even when it is empty.
    if (more) clear.push_back(*more);
    return clear;
}

}  // namespace

Point partEditorPosition(PartFamily table, const PaletteFrames& frames, FrameSize editor) {
    const bool underObjects = table == PartFamily::Object && frames.screenWidth <= kNarrowScreenWidth;
    const Point wanted = bottomLeft(underObjects ? frames.objectPalette : frames.backgroundPalette);
    const std::vector<FrameRect> clear = framesToKeepClear(frames);
    // Where no clear place exists, the wanted corner is only pulled onto the screen. For example,
    // y 700 with an editor 300 high and an available bottom of 900 gives y 600.
    return placeClearOf(wanted, editor, clear, frames.available).value_or(fitOnScreen(wanted, editor, frames.available));
}

Point appearingPartsPosition(const FrameRect& editor, FrameSize window, const PaletteFrames& frames) {
    // The editor itself joins the frames to keep clear, so the window never lands on top of its
    // own editor.
    const std::vector<FrameRect> clear = framesToKeepClear(frames, editor);
    // The wanted corner is the editor's top-right, so its top edge is level with the editor's.
    return placeClearOf({editor.right, editor.top}, window, clear, frames.available)
        .value_or(besideOf(editor, window, frames.available));
}

}  // namespace zeb
