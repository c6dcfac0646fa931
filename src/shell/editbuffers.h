// Undo, Copy/Paste part and Copy/Paste screen: the commands behind Ctrl+Z, Ctrl+C, Ctrl+V,
// Ctrl+Shift+C and Ctrl+Shift+V, acting on the map, the view and the selected parts.
#pragma once
#include <functional>

#include "document/mapsession.h"
#include "shell/clipboards.h"
#include "shell/editorstate.h"
#include "shell/editorwindows.h"
#include "shell/undosnapshot.h"

namespace zeb {

class EditBuffers : public EditCommands {
public:
    // `selectedPart` gives the part selected in a palette (0-3999).
    EditBuffers(MapSession& session, const EditorState& state, std::function<int(Palette)> selectedPart)
        : session_(session), state_(state), selectedPart_(std::move(selectedPart)) {}

    // Every change that Undo can take back calls this first (the Host's takeUndoSnapshot).
    void takeSnapshot() { snapshot_.take(session_.doc); }

    // Closes the editors (which apply), marks the world unsaved and restores the snapshot.
    void undo() override;
    // In place background or place object mode: the selected part of that table, with its text.
    void copyPart() override;
    // Snapshot, editors closed, world unsaved; then in a place mode the selected part of that
    // table becomes the copy with a message number of its own.
    void pastePart() override;
    void copyScreen() override;
    // Snapshot, then the 11 x 11 cells at the view origin; the world is marked unsaved.
    void pasteScreen() override;

    const PartClipboard& partClipboard(Palette palette) const {
        return palette == Palette::Object ? objectClipboard_ : backgroundClipboard_;
    }

private:
    // The table the edit mode places parts from; none outside the two place modes.
    std::optional<Palette> placingFrom() const;
    PartRecord& selectedRecord(Palette palette);
    PartClipboard& clipboard(Palette palette) { return palette == Palette::Object ? objectClipboard_ : backgroundClipboard_; }
    void closeEditors();

    MapSession& session_;
    const EditorState& state_;
    std::function<int(Palette)> selectedPart_;
    UndoSnapshot snapshot_;
    PartClipboard backgroundClipboard_;
    PartClipboard objectClipboard_;
    ScreenClipboard screen_;
};

}  // namespace zeb
