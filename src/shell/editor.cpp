// The command switch, the keys and scroll bars, and start-up.
#include "shell/editor.h"

#include <algorithm>

#include "document/cp932.h"
#include "document/mapfile.h"
#include "shell/appearinggrid.h"
#include "shell/commandids.h"
#include "shell/history.h"
#include "shell/previewpage.h"
#include "shell/shelltexts.h"
#include "shell/placement/toolplacement.h"

namespace zeb {

void Editor::openStartMap(const StartLocation& location) {
    // A folder that is not there leaves the working folder in use; the load then says what is missing.
    std::error_code error;
    // The error_code overload makes a failed check return false instead of throwing, so any
    // problem with the folder falls back to ".".
    session.folder = std::filesystem::is_directory(location.folder, error) ? std::filesystem::path(location.folder) : ".";
    // The name is kept in CP932, converted from the UTF-8 of the command line.
    setText(session.doc.mapFileName, cp932::fromUtf8(location.fileName));
    const LoadOutcome outcome = loadMapFile(session);
    // A map whose PIN was refused counts as detached from its file, so Save goes to Save as.
    session.fileDetached = outcome.result == LoadResult::PinRefused;
    // The history starts after the load, so the loaded world is its base and nothing earlier can
    // be undone.
    if (editCommands_) editCommands_->startHistory();
    showWrongPinWarning(session);
    // A start without a readable map (missing, unreadable, wiped by a wrong PIN) names no picture:
    // there is nothing to load and nothing to warn about beyond what the load said.
    const World& world = *session.doc.world;
    if (!textOf(world.gifImageName).empty() || !textOf(world.bmpImageName).empty()) session.host->loadImageSet();
    // Recovery is offered only after a successful load. A refused or unread map has no autosave
    // worth offering.
    if (outcome.result == LoadResult::Loaded) offerRecovery();
}

LoadOutcome Editor::loadAsOneStep(const std::filesystem::path* chosen, const std::filesystem::path* from) {
    // The editors apply before the replacement begins, so what they held is a step of its own.
    session.host->closePartEditors();
    session.host->closeCgChoice();
    // This identity is what a failed read restores. The chosen name and folder are set before the
    // load, so they must be put back when nothing was read.
    const MapFileIdentity before = MapFileIdentity::of(session);
    if (editCommands_) editCommands_->beginWorldReplacement();
    if (chosen) useMapFile(*chosen);
    const LoadOutcome outcome = from ? loadMapFileFrom(session, *from) : loadMapFile(session);
    // With NotRead, the old name and folder come back. With any other result, the detached flag
    // follows whether the PIN was refused.
    if (outcome.result == LoadResult::NotRead) {
        before.applyTo(session);
    } else {
        session.fileDetached = outcome.result == LoadResult::PinRefused;
    }
    // The replacement ends after any restore. A failed read then leaves the identity equal to the
    // earlier one, and the step records no file change.
    if (editCommands_) editCommands_->endWorldReplacement();
    return outcome;
}

void Editor::offerRecovery() {
    const std::optional<FoundAutosave> found = newerAutosave(session);
    if (!found) return;
    if (session.host->message(recoveryQuestion(found->writtenAt), text::kCaution, Buttons::YesNo) != Answer::Accepted) {
        // Declined, not given up: out of the way of the next autosave, kept until the author deletes it.
        keepDeclinedAutosave(*found);
        return;
    }
    // No chosen path keeps the current name and folder; the world is read from the autosave's path
    // instead.
    const LoadOutcome outcome = loadAsOneStep(nullptr, &found->path);
    if (outcome.result == LoadResult::NotRead) return;
    // The world now differs from the file on disk, so it counts as unsaved until it is saved.
    session.doc.unsavedChanges = true;
    showWrongPinWarning(session);
    session.host->loadImageSet();
}

void Editor::warnStartDisplay(int bitsPerPixel) {
    if (needsColourWarning(bitsPerPixel)) session.host->message(text::kEightBitDisplay, text::kWarning);
}

bool Editor::scrollPalette(PartFamily palette, int id) {
    // Only Shift+Up and Shift+Down scroll a palette. Any other id returns false and goes on to the
    // menu switch.
    if (id != command::kShiftDown && id != command::kShiftUp) return false;
    const bool object = palette == PartFamily::Object;
    int& row = object ? state.objectPaletteRow : state.backgroundPaletteRow;
    const int capacity = object ? session.doc.objectCapacity : session.doc.backgroundCapacity;
    // The row stays within 0 … paletteScrollMaximum(capacity). A press at either end leaves it and
    // only repaints.
    if (id == command::kShiftDown && row < paletteScrollMaximum(capacity)) ++row;
    if (id == command::kShiftUp && row > 0) --row;
    windows.setPaletteScrollPosition(palette, row);
    session.host->repaint(paletteView(palette));
    return true;
}

void Editor::command(int id) {
    // The active window may consume a Shift+arrow first; only ids it leaves reach the menu switch
    // below.
    switch (windows.activeWindow()) {
    case ActiveWindow::BackgroundPalette:
        if (scrollPalette(PartFamily::Background, id)) return;
        break;
    case ActiveWindow::ObjectPalette:
        if (scrollPalette(PartFamily::Object, id)) return;
        break;
    case ActiveWindow::AppearingParts:
        // In the appearing-parts grid, these ids move the focus to the next control. A zero target
        // leaves the focus where it is, and the key is consumed either way.
        if (id >= command::kShiftUp && id <= command::kShiftLeft) {
            if (int target = appearingGridTarget(windows.focusedControl(), id)) windows.focusControl(target);
            return;
        }
        break;
    default: break;
    }

    namespace c = command;
    switch (id) {
    case c::kNewMap: newMap(); break;
    case c::kOpen: openMap(); break;
    case c::kSave: saveMap(); break;
    case c::kSaveAs: saveMapAs(); break;
    case c::kBrowserPreview: browserPreview(); break;
    case c::kExit: windows.closeMainWindow(); break;
    case c::kBasicSettings: windows.openBasicSettings(); break;
    case c::kSystemMessages: windows.openSystemMessages(); break;
    case c::kBattleCalculator: windows.openBattleCalculator(); break;
    case c::kGrid:
        state.grid = !state.grid;
        session.host->repaint(View::MainWindow);
        break;
    case c::kShowQuickView:
    case c::kShowObjectPalette:
    case c::kShowBackgroundPalette: {
        ToolWindow window = id == c::kShowQuickView       ? ToolWindow::QuickView
                            : id == c::kShowObjectPalette ? ToolWindow::ObjectPalette
                                                          : ToolWindow::BackgroundPalette;
        // The menu item is greyed only when the tool window actually exists and was shown.
        if (windows.showToolWindow(window)) windows.setCommandEnabled(id, false);
        break;
    }
    case c::kUndo: if (editCommands_) editCommands_->undo(); break;
    case c::kRedo: if (editCommands_) editCommands_->redo(); break;
    case c::kCopyPart: if (editCommands_) editCommands_->copyPart(); break;
    case c::kPastePart: if (editCommands_) editCommands_->pastePart(); break;
    case c::kCopyScreen: if (editCommands_) editCommands_->copyScreen(); break;
    case c::kPasteScreen: if (editCommands_) editCommands_->pasteScreen(); break;
    default:
        // A mode item's index in kModeItems is its EditMode value; for example, index 2 selects
        // EditBackground.
        for (int mode = 0; mode < 5; ++mode) {
            if (id == c::kModeItems[mode]) setEditMode(static_cast<EditMode>(mode));
        }
        break;  // Shift+arrows that reach here do nothing
    }
}

void Editor::setEditMode(EditMode mode) {
    // Every mode item is unchecked and then one is checked, so exactly one stays checked.
    for (int item : command::kModeItems) windows.setCommandChecked(item, false);
    windows.setCommandChecked(command::kModeItems[static_cast<int>(mode)], true);
    state.mode = mode;
    session.host->repaint(View::MainWindow);  // the mode bar
}

void Editor::arrowKey(Arrow arrow) {
    const bool vertical = arrow == Arrow::Up || arrow == Arrow::Down;
    const bool forward = arrow == Arrow::Down || arrow == Arrow::Right;
    // Down and Right step one line forward; Up and Left step one line back.
    scroll(vertical ? Axis::Vertical : Axis::Horizontal, forward ? ScrollRequest::LineForward : ScrollRequest::LineBack);
}

void Editor::scroll(Axis axis, ScrollRequest request, int thumb) {
    int& origin = axis == Axis::Vertical ? state.viewRow : state.viewColumn;
    // When scrolledValue gives no value, the origin and the scroll bar stay as they were. The view
    // is repainted either way.
    if (auto value = scrolledValue(origin, request, thumb, session.doc.world->mapSize)) {
        origin = *value;
        windows.setMapScrollPosition(axis, origin);
    }
    session.host->repaint(View::MainWindow);
}

bool Editor::mayClose() {
    Host& host = *session.host;
    // An open editor that would change the world counts as unsaved. It is asked about before it
    // applies, so that Cancel leaves it open with what was typed and the world as it is.
    const bool unsaved = session.doc.unsavedChanges || host.partEditorsWouldChange();
    // Cancel returns before the editors close, so they stay open with what was typed.
    if (unsaved && host.message(text::kQuitUnsaved, text::kCautionStrong, Buttons::OkCancel) != Answer::Accepted) return false;
    host.closePartEditors();
    host.closeCgChoice();
    // The autosave is dropped only when unsaved work is being given up. A close with nothing
    // unsaved leaves it in place.
    if (unsaved) autosave.discard();
    return true;
}

void Editor::browserPreview() {
    // This is a warning only; the preview runs either way.
    if (session.doc.unsavedChanges) session.host->message(text::kPreviewUnsaved, text::kCautionStrong);
    runBrowserPreview(session, windows);
}

void Editor::useMapFile(const std::filesystem::path& path) {
    // A bare file name has no parent, so the working folder "." is used.
    session.folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    setText(session.doc.mapFileName, cp932::fromUtf8(path.filename().string()));
}

void Editor::openMap() {
    auto chosen = windows.chooseMapFile(FileDialog::Open, session.folder);
    if (!chosen) return;
    const LoadOutcome outcome = loadAsOneStep(&*chosen, nullptr);
    // Only a world Loaded as it is becomes the history's saved point; a refused PIN or an unread
    // file does not.
    if (outcome.result == LoadResult::Loaded && editCommands_) editCommands_->worldLoaded();
    showWrongPinWarning(session);
    session.host->loadImageSet();
    if (outcome.result == LoadResult::Loaded) offerRecovery();
}

void Editor::saveMap() {
    // A detached world has no file of its own to overwrite, so Save falls through to Save as.
    if (session.fileDetached) {
        saveMapAs();
        return;
    }
    // The autosave is dropped only once the file is actually written.
    if (writeMapFile()) autosave.discard();
}

void Editor::saveMapAs() {
    auto chosen = windows.chooseMapFile(FileDialog::SaveAs, session.folder);
    if (!chosen) return;
    // The chosen name and folder are taken before writing and stay even if the write fails. Only a
    // successful write reattaches the world and drops the autosave.
    useMapFile(*chosen);
    if (!writeMapFile()) return;
    session.fileDetached = false;
    autosave.discard();
}

bool Editor::writeMapFile() {
    Host& host = *session.host;
    // The open editors apply and the edits become a step before the save recomputes the map size
    // and the message count, which the history then takes as no step of their own.
    host.closePartEditors();
    host.closeCgChoice();
    host.takeUndoSnapshot();
    const World& world = *session.doc.world;
    // Both values are noted before the save, so any change the save makes to them can be detected
    // afterwards.
    const std::int32_t mapSize = world.mapSize;
    const std::int32_t messageCount = world.messageCount;
    const bool written = saveMapFile(session);
    if (editCommands_) editCommands_->afterSave(written);
    // Either change refreshes the document. Only a new map size also moves the scroll bars and the
    // view.
    if (world.mapSize != mapSize || world.messageCount != messageCount) session.doc.changed();
    if (world.mapSize != mapSize) followMapSize();
    return written;
}

void Editor::followMapSize() {
    // A map smaller than the view gives 0; for example, a map of 8 gives 0, and a map of 100 gives
    // 89.
    const int last = std::max(0, session.doc.world->mapSize - kViewCells);
    session.host->setMapScrollRange(last);
    for (auto [axis, origin] : {std::pair{Axis::Horizontal, &state.viewColumn}, std::pair{Axis::Vertical, &state.viewRow}}) {
        *origin = std::clamp(*origin, 0, last);
        windows.setMapScrollPosition(axis, *origin);
    }
    session.host->repaint(View::MainWindow);  // and with it the overview, which fits the new size
}

void Editor::newMap() {
    Host& host = *session.host;
    // Cancel returns before anything is closed or cleared.
    if (host.message(text::kNewMapQuestion, text::kNewMapCaption, Buttons::OkCancel) != Answer::Accepted) return;
    host.closePartEditors();
    host.closeCgChoice();
    // The editors have applied, so what they held becomes its own step before the world is
    // cleared.
    if (editCommands_) editCommands_->beginWorldReplacement();

    World& w = *session.doc.world;
    w.clearLayers();
    w.clearPartTables();
    w.clearMessages();
    w.reservedHeader.fill(0);
    w.playerStart = {};
    w.gameOver = {};
    w.lifeLimit = 0;
    w.initialStatus = {};
    clearText(w.worldName);
    clearText(w.mapPin);
    clearText(w.bmpImageName);
    clearText(w.gifImageName);
    // The picture names were just cleared, so the loaded images are dropped too.
    host.forgetImageSet();

    session.doc.changed();

    // Only the name changes and the folder stays, so a later Save writes newmap.dat into the
    // current folder.
    setText(session.doc.mapFileName, "newmap.dat");
    session.fileDetached = false;
    // The replacement ends once the new name is set, so undo restores both the old world and its
    // file name.
    if (editCommands_) editCommands_->endWorldReplacement();
    host.setTitle(windowTitle(session.doc));
    windows.openBasicSettings();
    for (View view : {View::MainWindow, View::ObjectPalette, View::BackgroundPalette, View::QuickView}) host.repaint(view);
    host.message(text::kNewMapDone, text::kNewMapCaption);
}

}  // namespace zeb
