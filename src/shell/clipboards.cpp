// Copying a part or a screen into the private buffers and back.
#include "shell/clipboards.h"

#include <algorithm>

#include "document/messagetable.h"

namespace zeb {
namespace {

// Keeps an origin off the layers' far edge, so that 11 cells always fit.
std::size_t origin(int value) { return static_cast<std::size_t>(std::clamp(value, 0, kMaxMapSize - kViewCells)); }

}  // namespace

void copyPart(PartClipboard& clipboard, const World& world, const PartRecord& record) {
    // The record is copied, then its message slot is zeroed, so the clipboard never refers to the
    // source's message number.
    clipboard.record = record;
    clipboard.record[slot::kMessage] = 0;
    // The text is read through the source record's own message number.
    clipboard.text = messageText(world, record[slot::kMessage]);
}

void pastePart(const PartClipboard& clipboard, World& world, PartRecord& record, Host& host) {
    record = clipboard.record;
    // storeMessage is given a local copy, not the clipboard's own text.
    std::string text = clipboard.text;
    // When this runs, slot 5 is the clipboard's 0, so the pasted part gets its text under a number
    // of its own.
    storeMessage(world, record[slot::kMessage], text, host);
}

void copyScreen(ScreenClipboard& clipboard, const World& world, int viewColumn, int viewRow) {
    // Both coordinates are clamped to 0 to kMaxMapSize - kViewCells. A view column of -3 reads
    // from column 0.
    const std::size_t x0 = origin(viewColumn), y0 = origin(viewRow);
    for (std::size_t r = 0; r < kViewCells; ++r)
        for (std::size_t c = 0; c < kViewCells; ++c) {
            // The clipboard is indexed [view row][view column], and the layers [y][x].
            clipboard.background[r][c] = world.backgroundLayer[y0 + r][x0 + c];
            clipboard.object[r][c] = world.objectLayer[y0 + r][x0 + c];
        }
}

void pasteScreen(const ScreenClipboard& clipboard, World& world, int viewColumn, int viewRow) {
    // The paste origin is clamped the same way as the copy, so a paste at the same view writes
    // back exactly the cells that were copied.
    const std::size_t x0 = origin(viewColumn), y0 = origin(viewRow);
    for (std::size_t r = 0; r < kViewCells; ++r)
        for (std::size_t c = 0; c < kViewCells; ++c) {
            world.backgroundLayer[y0 + r][x0 + c] = clipboard.background[r][c];
            world.objectLayer[y0 + r][x0 + c] = clipboard.object[r][c];
        }
}

}  // namespace zeb
