// The editor's private copy buffers: one part (with its text) per part table, and one screen.
// None of them touches the desktop's clipboard.
#pragma once
#include <array>
#include <string>

#include "document/host.h"
#include "document/mapdocument.h"

namespace zeb {

struct PartClipboard {
    PartRecord record{};  // slot 5 always 0: the copy never shares its message
    std::string text;     // the message's text, code page 932
};

// The 11 x 11 cells of both layers that the map view shows, [view row][view column].
struct ScreenClipboard {
    using Cells = std::array<std::array<std::int16_t, kViewCells>, kViewCells>;
    Cells background{};
    Cells object{};
};

// Copies the record and the text of its message (none for message number 0).
void copyPart(PartClipboard& clipboard, const World& world, const PartRecord& record);
// Overwrites the record with the clipboard's slots, then gives the text a message number of its
// own through storeMessage (an empty text leaves slot 5 at 0).
void pastePart(const PartClipboard& clipboard, World& world, PartRecord& record, Host& host);

// The cells at view origin (column, row) and the 10 columns and rows after it. The origin is
// at most 1001 - 11 in both directions, so the cells are inside the layers.
void copyScreen(ScreenClipboard& clipboard, const World& world, int viewColumn, int viewRow);
void pasteScreen(const ScreenClipboard& clipboard, World& world, int viewColumn, int viewRow);

}  // namespace zeb
