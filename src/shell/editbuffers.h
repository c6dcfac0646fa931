// Undo, redo, Copy/Paste part and Copy/Paste screen: the commands behind Ctrl+Z, Ctrl+Y, Ctrl+C,
// Ctrl+V, Ctrl+Shift+C and Ctrl+Shift+V, acting on the map, the view and the selected parts.
#pragma once
#include <functional>
#include <optional>

#include "document/mapsession.h"
#include "shell/clipboards.h"
#include "shell/editorstate.h"
#include "shell/editorwindows.h"
#include "shell/history.h"

namespace zeb {

class EditBuffers : public EditCommands {
public:
    // `selectedPart` gives the part selected in a palette (0-3999).
    EditBuffers(MapSession& session, const EditorState& state, std::function<int(PartFamily)> selectedPart)
        : session_(session), state_(state), selectedPart_(std::move(selectedPart)) {
        history_.reset(session_);
    }

    // A snapshot point (the Host's takeUndoSnapshot): every change that Undo can take back calls
    // this first. What changed since the last point becomes one step of the history.
    void takeSnapshot();

    // Closes the editors (which apply); then goes back one snapshot point, the changes since the
    // last point first. The world is marked unsaved when something was undone, unless it is now
    // the world last saved.
    void undo() override;
    // Forward again, as long as nothing was changed since the undo.
    void redo() override;
    // In place background or place object mode: the selected part of that table, with its text.
    void copyPart() override;
    // Snapshot, editors closed, world unsaved; then in a place mode the selected part of that
    // table becomes the copy with a message number of its own.
    void pastePart() override;
    void copyScreen() override;
    // Snapshot, then the 11 x 11 cells at the view origin; the world is marked unsaved.
    void pasteScreen() override;

    void beginWorldReplacement() override;
    void endWorldReplacement() override;
    void startHistory() override { history_.reset(session_); }
    void afterSave(bool written) override;
    void worldLoaded() override { history_.markSaved(session_); }

    const PartClipboard& partClipboard(PartFamily palette) const {
        return palette == PartFamily::Object ? objectClipboard_ : backgroundClipboard_;
    }
    const History& history() const { return history_; }

private:
    // The table the edit mode places parts from; none outside the two place modes.
    std::optional<PartFamily> placingFrom() const;
    PartRecord& selectedRecord(PartFamily palette);
    PartClipboard& clipboard(PartFamily palette) { return palette == PartFamily::Object ? objectClipboard_ : backgroundClipboard_; }
    void closeEditors();
    // The windows follow what an undo or redo changed.
    void follow(const StepEffect& effect);

    MapSession& session_;
    const EditorState& state_;
    std::function<int(PartFamily)> selectedPart_;
    History history_;
    // Set between beginWorldReplacement and endWorldReplacement: the load's own snapshot point
    // waits for the end, so that the whole replacement (and the PIN step's wipe) is one step.
    std::optional<MapFileIdentity> replacing_;
    PartClipboard backgroundClipboard_;
    PartClipboard objectClipboard_;
    ScreenClipboard screen_;
};

}  // namespace zeb
