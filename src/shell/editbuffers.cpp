// The undo and copy commands in the order their steps must come.
#include "shell/editbuffers.h"

#include <algorithm>

#include "document/mapfile.h"
#include "parts/parttable.h"

namespace zeb {

std::optional<PartFamily> EditBuffers::placingFrom() const {
    switch (state_.mode) {
        case EditMode::PlaceBackground: return PartFamily::Background;
        case EditMode::PlaceObject: return PartFamily::Object;
        default: return std::nullopt;
    }
}

PartRecord& EditBuffers::selectedRecord(PartFamily palette) {
    // The palette's answer is clamped to 0 … kMaxParts - 1 before it indexes the table, so any int
    // it returns picks a real record.
    std::size_t part = static_cast<std::size_t>(std::clamp(selectedPart_(palette), 0, kMaxParts - 1));
    return parts::partTable(*session_.doc.world, palette)[part];
}

// An open editor applies its fields as it closes, so its edits reach the record before a restore
// or a paste overwrites it.
void EditBuffers::closeEditors() {
    session_.host->closePartEditors();
    session_.host->closeCgChoice();
}

void EditBuffers::takeSnapshot() {
    // While a replacement is under way, replacing_ is set and no point is taken. The edits then
    // fold into the single step that endWorldReplacement takes.
    if (!replacing_) history_.checkpoint(session_);
}

void EditBuffers::beginWorldReplacement() {
    // This point comes first, so the edits up to now stay a step of their own. The identity is
    // captured after it, so the replacement step can give the file name and folder back.
    history_.checkpoint(session_);
    replacing_ = MapFileIdentity::of(session_);
}

void EditBuffers::endWorldReplacement() {
    if (!replacing_) return;
    // replacing_ is cleared before the checkpoint, so later snapshots count again. The step stores
    // the earlier identity only when the name or folder actually changed.
    const MapFileIdentity before = std::move(*replacing_);
    replacing_.reset();
    history_.checkpointReplacing(session_, before);
}

void EditBuffers::afterSave(bool written) {
    history_.adoptRecomputed(session_);
    if (written) history_.markSaved(session_);
}

void EditBuffers::follow(const StepEffect& effect) {
    Host& host = *session_.host;
    session_.doc.changed();
    // The unsaved flag follows the history position. An undo that lands on the saved point clears
    // it, and a step away from that point sets it.
    session_.doc.unsavedChanges = !history_.atSavedPoint();
    const MapDocument& doc = session_.doc;
    // The last view origin is the map size less the 11 cells of the view; for example, a map of
    // 100 gives 89.
    if (effect.mapSize) host.setMapScrollRange(doc.world->mapSize - kViewCells);
    if (effect.capacities) {
        host.setPaletteScrollRange(PartFamily::Object, paletteScrollMaximum(doc.objectCapacity));
        host.setPaletteScrollRange(PartFamily::Background, paletteScrollMaximum(doc.backgroundCapacity));
    }
    if (effect.file) host.setTitle(windowTitle(doc));
    if (effect.pictureNames) {
        // The image set is dropped and loaded again, so the picture names that the step restored
        // are the ones read.
        host.forgetImageSet();
        host.loadImageSet();
    }
    for (View view : {View::MainWindow, View::ObjectPalette, View::BackgroundPalette, View::QuickView}) host.repaint(view);
}

void EditBuffers::undo() {
    // The editors apply first, so what they held is in the world before undo's own checkpoint. It
    // then becomes a step that can be undone, not a change that is lost.
    closeEditors();
    if (auto effect = history_.undo(session_)) follow(*effect);
}

void EditBuffers::redo() {
    closeEditors();
    if (auto effect = history_.redo(session_)) follow(*effect);
}

void EditBuffers::copyPart() {
    // Outside the two place modes, Copy does nothing.
    if (std::optional<PartFamily> palette = placingFrom())
        zeb::copyPart(clipboard(*palette), *session_.doc.world, selectedRecord(*palette));
}

void EditBuffers::pastePart() {
    // The point is taken before the editors apply. What they apply and the paste then form one
    // step, taken back by a single undo.
    takeSnapshot();
    closeEditors();
    session_.doc.edited();
    std::optional<PartFamily> palette = placingFrom();
    if (!palette) return;
    zeb::pastePart(clipboard(*palette), *session_.doc.world, selectedRecord(*palette), *session_.host);
    session_.host->repaint(paletteView(*palette));
    session_.host->repaint(View::QuickView);  // the pasted part may be the one it shows
}

void EditBuffers::copyScreen() { zeb::copyScreen(screen_, *session_.doc.world, state_.viewColumn, state_.viewRow); }

void EditBuffers::pasteScreen() {
    takeSnapshot();
    // The snapshot comes before the paste, so one undo takes back the whole block of cells.
    zeb::pasteScreen(screen_, *session_.doc.world, state_.viewColumn, state_.viewRow);
    // Up to 242 cells change; without the flag Exit would drop them without asking.
    session_.doc.edited();
    // The rectangle's corners are inclusive. A view at column 10, row 20 marks columns 10 … 20 and
    // rows 20 … 30.
    session_.host->cellsChanged({state_.viewColumn, state_.viewRow, state_.viewColumn + kViewCells - 1,
                                 state_.viewRow + kViewCells - 1});
    session_.host->repaint(View::MainWindow);
    session_.host->repaint(View::QuickView);
}

}  // namespace zeb
