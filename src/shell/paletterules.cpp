// The part palettes' click, scroll, edit and erase rules.
#include "shell/paletterules.h"

#include "parts/parttable.h"
#include "shell/scrolltable.h"

namespace zeb {

// Turns palette clicks, scroll requests and the edit and erase buttons into changes of each
// family's selected part and scroll row, held in the shared selection and editor state. A click
// works out the part from the pick and the scroll row, stores it and switches to that family's
// place mode; a right click then opens the part editor as the edit button does. Erase takes an
// undo snapshot before zeroing the record. Scrolling stores the new row in the editor state and in
// the window's scroll bar, then repaints.
int pickPalettePart(PalettePick& pick, int x, int y, int scrollRow) {
    if (x < kPaletteColumns * kPaletteChipPixels) pick.column = x / kPaletteChipPixels;
    if (y < kPaletteRows * kPaletteChipPixels) pick.row = y / kPaletteChipPixels + scrollRow;
    return pick.row * kPaletteColumns + pick.column;
}

std::optional<int> paletteFrameTop(int selectedPart, int scrollRow) {
    // For part 57 at scroll row 3: 57 / 10 = 5, (5 - 3) * 40 = 80. At scroll row 7 the top is -80;
    // with part 35 at row 0 it is 120, which gives none.
    const int top = (selectedPart / kPaletteColumns - scrollRow) * kPaletteChipPixels;
    if (top >= kPaletteRows * kPaletteChipPixels) return std::nullopt;
    return top;
}

std::optional<int> paletteScrolledRow(int row, ScrollRequest request, int thumb, int capacity) {
    return scrolledRow(row, request, thumb, paletteScrollMaximum(capacity));
}

// Returns a reference, so callers assign through it; any family other than Object gets the
// background values.
int& PaletteRules::selectedPart(PartFamily table) {
    return table == PartFamily::Object ? selection_.objectPart : selection_.backgroundPart;
}

int& PaletteRules::scrollRow(PartFamily table) {
    return table == PartFamily::Object ? editor_.state.objectPaletteRow : editor_.state.backgroundPaletteRow;
}

void PaletteRules::select(PartFamily table, int x, int y, bool repaintQuickView) {
    PalettePick& pick = table == PartFamily::Object ? selection_.objectPick : selection_.backgroundPick;
    // A click below the chips keeps the pick's old row, which was worked out with the scroll row
    // of its own click.
    const int part = pickPalettePart(pick, x, y, scrollRow(table));
    Host& host = *editor_.session.host;
    host.repaint(paletteView(table));
    if (repaintQuickView) host.repaint(View::QuickView);
    selectedPart(table) = part;
    // setEditMode checks the palette's place item alone and redraws the mode bar with the map.
    editor_.setEditMode(table == PartFamily::Object ? EditMode::PlaceObject : EditMode::PlaceBackground);
}

void PaletteRules::leftClick(PartFamily table, int x, int y) { select(table, x, y, true); }

void PaletteRules::rightClick(PartFamily table, int x, int y) {
    select(table, x, y, false);
    edit(table);
}

void PaletteRules::edit(PartFamily table) {
    Host& host = *editor_.session.host;
    // Any open editors close before the snapshot point, and the new editor opens only after it.
    host.closePartEditors();
    host.takeUndoSnapshot();
    host.openPartEditor(table, selectedPart(table));
}

void PaletteRules::erase(PartFamily table) {
    World& world = *editor_.session.doc.world;
    const int part = selectedPart(table);
    // An out-of-range selection leaves the world as it is: no snapshot and no unsaved mark.
    if (part < 0 || part >= kMaxParts) return;
    Host& host = *editor_.session.host;
    // A snapshot point first, so that Undo brings the record back.
    host.takeUndoSnapshot();
    PartRecord& record = parts::partTable(world, table)[static_cast<std::size_t>(part)];
    record.fill(0);
    // The record is gone from the world; Exit must ask before losing that.
    editor_.session.doc.edited();
    host.repaint(paletteView(table));
    host.repaint(View::MainWindow);
    host.repaint(View::QuickView);  // it may show the erased part
}

void PaletteRules::scroll(PartFamily table, ScrollRequest request, int thumb) {
    const int capacity = table == PartFamily::Object ? editor_.session.doc.objectCapacity : editor_.session.doc.backgroundCapacity;
    // A request that only repaints leaves the row and the scroll bar as they are, but the palette
    // is still redrawn.
    if (auto row = paletteScrolledRow(scrollRow(table), request, thumb, capacity)) {
        scrollRow(table) = *row;
        editor_.windows.setPaletteScrollPosition(table, *row);
    }
    editor_.session.host->repaint(paletteView(table));
}

}  // namespace zeb
