// The command switch: modes, grid, tool windows, Shift+arrows by active window, exit, new map and files.
#include "shell/editor.h"

#include <gtest/gtest.h>

#include "document/mapfile.h"
#include "shell/commandids.h"
#include "shell/shelltexts.h"
#include "support/recordingwindows.h"
#include "support/shellhost.h"
#include "support/tempfolder.h"

namespace zeb {
namespace {

namespace c = command;

// Fixture that drives an Editor through command ids and key calls. The test hosts record repaints
// per view, message boxes and closes; the recording windows hold checked items, shown tool
// windows, dialogs and scroll positions. The tests read these records instead of real windows.
class EditorCommands : public ::testing::Test {
protected:
    // The constructor body runs after every member is built, so the session points at the fresh
    // temp folder before any test step. Tests that compare session.folder with folder.path()
    // depend on this.
    EditorCommands() { session.folder = folder.path(); }
    // The world that the session's document holds. Tests change it directly to set up a case
    // before sending a command.
    World& world() { return *session.doc.world; }

    test::ShellHost host;
    // Members are built in declaration order. The host therefore exists before the session takes
    // it, and the session and windows exist before the editor takes them.
    MapSession session{host};
    test::RecordingWindows windows;
    Editor editor{session, windows};
    test::TempFolder folder;
};

// Two mode commands in a row: only the item of the last mode should be checked, and each command
// repaints the main window once, giving 2.
TEST_F(EditorCommands, ModeItemsCheckOnlyTheChosenMode) {
    editor.command(c::kModeEditObject);
    EXPECT_EQ(editor.state.mode, EditMode::EditObject);
    editor.command(c::kModeDeleteObject);
    EXPECT_EQ(editor.state.mode, EditMode::DeleteObject);
    // Each item in kModeItems is expected checked exactly when it is kModeDeleteObject. The
    // streamed id names the item that fails.
    for (int item : c::kModeItems) EXPECT_EQ(windows.checkedItems[item], item == c::kModeDeleteObject) << item;
    EXPECT_EQ(host.repaints[View::MainWindow], 2);
}

// The grid starts on, so the first flip turns it off and the second turns it back on. Each flip
// redraws the main window, giving 2 repaints.
TEST_F(EditorCommands, GridFlipsAndRedraws) {
    editor.command(c::kGrid);
    EXPECT_FALSE(editor.state.grid);
    editor.command(c::kGrid);
    EXPECT_TRUE(editor.state.grid);
    EXPECT_EQ(host.repaints[View::MainWindow], 2);
}

// Only QuickView is listed as existing, so the command for the object palette shows nothing. The
// only item greyed out (false) is kShowQuickView.
TEST_F(EditorCommands, ShowingAToolWindowGreysItsItemOnlyWhenItExists) {
    windows.existing = {ToolWindow::QuickView};
    editor.command(c::kShowQuickView);
    editor.command(c::kShowObjectPalette);
    EXPECT_EQ(windows.shown, std::vector<ToolWindow>{ToolWindow::QuickView});
    EXPECT_EQ(windows.enabledItems, (std::map<int, bool>{{c::kShowQuickView, false}}));
}

// With 200 object parts at 10 per row, 20 presses of Shift+Down stop at row 17. The editor state
// and the palette window agree on that row. The palette is still repainted on every press,
// including the three presses past the limit.
TEST_F(EditorCommands, ShiftArrowsScrollTheActivePaletteWithinItsCapacity) {
    windows.active = ActiveWindow::ObjectPalette;
    for (int i = 0; i < 20; ++i) editor.command(c::kShiftDown);
    EXPECT_EQ(editor.state.objectPaletteRow, 17);  // 200 parts: 200 / 10 - 3
    EXPECT_EQ(windows.paletteRows[PartFamily::Object], 17);
    EXPECT_EQ(host.repaints[View::ObjectPalette], 20);

    // Shift+Up from row 0 stays at 0, so the row cannot go below zero. Shift+Down then moves it to
    // 1.
    windows.active = ActiveWindow::BackgroundPalette;
    editor.command(c::kShiftUp);
    EXPECT_EQ(editor.state.backgroundPaletteRow, 0);
    editor.command(c::kShiftDown);
    EXPECT_EQ(editor.state.backgroundPaletteRow, 1);
    editor.command(c::kShiftLeft);  // not a palette key: goes on to the switch, which ignores it
    EXPECT_EQ(editor.state.backgroundPaletteRow, 1);
    editor.command(c::kGrid);      // other commands still work from a palette
    EXPECT_FALSE(editor.state.grid);
}

// focused holds the id of the focused control. Each case sets it, sends one Shift command and
// expects the id that focus moves to. The cases cover wrap-around at the edges, and one case (1009
// down) where focus stays put.
TEST_F(EditorCommands, ShiftArrowsWalkTheAppearingPartsGridWithWrapAround) {
    windows.active = ActiveWindow::AppearingParts;
    struct Case { int from; int command; int to; };
    const Case cases[] = {{1018, c::kShiftLeft, 1061}, {1018, c::kShiftUp, 1052}, {1061, c::kShiftRight, 1018},
                          {1027, c::kShiftDown, 1040}, {1052, c::kShiftDown, 1018}, {1009, c::kShiftDown, 1009}};
    for (const Case& k : cases) {
        windows.focused = k.from;
        editor.command(k.command);
        EXPECT_EQ(windows.focused, k.to) << k.from;
    }
}

// The main window is the default active window. Every Shift arrow is ignored there: the view does
// not move, no palette row is set and nothing is repainted at all.
TEST_F(EditorCommands, ShiftArrowsDoNothingFromTheMainWindow) {
    editor.state.viewRow = 10;
    for (int id : {c::kShiftUp, c::kShiftDown, c::kShiftLeft, c::kShiftRight}) editor.command(id);
    EXPECT_EQ(editor.state.viewRow, 10);
    EXPECT_TRUE(windows.paletteRows.empty());
    EXPECT_TRUE(host.repaints.empty());
}

// Down from 490 stays at 490, so 490 is the highest view row in this setup. Left from column 0
// stays at 0, and Right moves to 1. The scroll bars follow the clamped values. The main window is
// repainted on each of the three keys, even when the view does not move.
TEST_F(EditorCommands, ArrowKeysMoveTheViewAndAlwaysRedraw) {
    editor.state.viewRow = 490;
    editor.arrowKey(Arrow::Down);
    EXPECT_EQ(editor.state.viewRow, 490);
    EXPECT_EQ(windows.scrollPositions[Axis::Vertical], 490);
    editor.arrowKey(Arrow::Left);
    EXPECT_EQ(editor.state.viewColumn, 0);
    editor.arrowKey(Arrow::Right);
    EXPECT_EQ(editor.state.viewColumn, 1);
    EXPECT_EQ(windows.scrollPositions[Axis::Horizontal], 1);
    EXPECT_EQ(host.repaints[View::MainWindow], 3);
}

// kExit only asks the window to close. mayClose then decides. With no unsaved changes it allows
// the close without showing any box.
TEST_F(EditorCommands, ExitAsksOnlyWithUnsavedChanges) {
    editor.command(c::kExit);
    EXPECT_EQ(windows.closeRequests, 1);
    EXPECT_TRUE(editor.mayClose());
    EXPECT_TRUE(host.messages.empty());

    // With unsaved changes, mayClose shows kQuitUnsaved with kCautionStrong as the caption. The
    // host's answer decides the result: Declined keeps the window open, and Accepted closes it.
    session.doc.unsavedChanges = true;
    host.answer = Answer::Declined;
    EXPECT_FALSE(editor.mayClose());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, text::kQuitUnsaved);
    EXPECT_EQ(host.messages[0].caption, text::kCautionStrong);
    host.answer = Answer::Accepted;
    EXPECT_TRUE(editor.mayClose());
}

// The unsaved warning does not stop the preview. The browser page opens on both commands, giving 2
// pages, and only the second command shows the box.
TEST_F(EditorCommands, PreviewWarnsAboutUnsavedChangesThenOpensTheSavedFile) {
    editor.command(c::kBrowserPreview);
    EXPECT_TRUE(host.messages.empty());
    session.doc.unsavedChanges = true;
    editor.command(c::kBrowserPreview);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{std::string(text::kPreviewUnsaved)});
    EXPECT_EQ(windows.browserPages.size(), 2u);
}

// If the new-map question is declined, that question is the only message. The world, the part
// editor and the basic settings window are left untouched.
TEST_F(EditorCommands, NewMapCancelledLeavesEverything) {
    setText(world().worldName, "keep");
    host.answer = Answer::Declined;
    editor.command(c::kNewMap);
    EXPECT_EQ(textOf(world().worldName), "keep");
    EXPECT_EQ(host.editorCloses, 0);
    EXPECT_EQ(windows.basicSettingsOpened, 0);
    EXPECT_EQ(host.messages.size(), 1u);
}

// A new map empties the world's contents: cells, part records, messages, names, PIN, picture name,
// starting status and reserved header. It keeps the map size, the system texts, the object
// capacity and the editor's view and mode. It also clears the unsaved flag and names the file
// newmap.dat.
TEST_F(EditorCommands, NewMapEmptiesTheWorldButKeepsSizesStateAndSystemTexts) {
    World& w = world();
    w.mapSize = 151;
    w.objectLayer[3][4] = 7;
    w.objectParts[1][slot::kNumber] = 1;
    setText(w.messages[6], "gold");
    setText(w.systemTexts[0], "click item");
    setText(w.worldName, "old");
    setText(w.mapPin, "1234");
    setText(w.gifImageName, "old.gif");
    w.initialStatus.gold = 40;
    w.reservedHeader[2] = 9;
    session.doc.objectCapacity = 300;
    editor.state.viewRow = 12;
    editor.state.mode = EditMode::PlaceObject;
    // The revision is read before the command so the test can check that it moved forward.
    const std::uint64_t revision = session.doc.revision;

    editor.command(c::kNewMap);

    EXPECT_EQ(w.objectLayer[3][4], 0);
    EXPECT_EQ(w.objectParts[1][slot::kNumber], 0);
    EXPECT_EQ(textOf(w.messages[6]), "");
    EXPECT_EQ(textOf(w.worldName), "");
    EXPECT_EQ(textOf(w.mapPin), "");
    EXPECT_EQ(textOf(w.gifImageName), "");
    EXPECT_EQ(w.initialStatus.gold, 0);
    EXPECT_EQ(w.reservedHeader[2], 0);
    EXPECT_EQ(textOf(w.systemTexts[0]), "click item");
    EXPECT_EQ(w.mapSize, 151);
    EXPECT_EQ(session.doc.objectCapacity, 300);
    EXPECT_EQ(editor.state.viewRow, 12);
    EXPECT_EQ(editor.state.mode, EditMode::PlaceObject);
    EXPECT_FALSE(session.doc.unsavedChanges);

    EXPECT_EQ(textOf(session.doc.mapFileName), "newmap.dat");
    // The title ends with the new file name in brackets.
    EXPECT_EQ(host.title, "ＺＥＢマップ作成ツール Ver3.10 [newmap.dat]");
    // The part editor and the picture window are closed once each, and the loaded picture is
    // forgotten. The basic settings window then opens for the new map.
    EXPECT_EQ(host.editorCloses, 1);
    EXPECT_EQ(host.cgCloses, 1);
    EXPECT_EQ(host.imageForgets, 1);
    EXPECT_EQ(windows.basicSettingsOpened, 1);
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{std::string(text::kNewMapQuestion), std::string(text::kNewMapDone)}));
    for (View v : {View::MainWindow, View::ObjectPalette, View::BackgroundPalette, View::QuickView})
        EXPECT_EQ(host.repaints[v], 1);
    // The revision moves on without word of cells: the overview draws the whole map anew.
    EXPECT_GT(session.doc.revision, revision);
    EXPECT_TRUE(host.changedAreas.empty());
}

// The Save As dialog opens in the session's folder. The chosen file is in a subfolder and has no
// extension. The session moves to that subfolder, and the file is written under exactly the typed
// name, which the title also shows.
TEST_F(EditorCommands, SaveAsMovesTheFolderAndNamesTheFileAsTyped) {
    std::filesystem::create_directory(folder / "sub");
    windows.chosenFile = folder / "sub" / "noext";
    editor.command(c::kSaveAs);
    EXPECT_EQ(windows.fileDialogs, std::vector<FileDialog>{FileDialog::SaveAs});
    EXPECT_EQ(windows.dialogFolders[0], folder.path());
    EXPECT_EQ(session.folder, folder / "sub");
    EXPECT_TRUE(std::filesystem::exists(folder / "sub" / "noext"));
    EXPECT_EQ(host.title, "ＺＥＢマップ作成ツール Ver3.10 [noext]");

    // Open of that file from elsewhere: folder and name follow the choice, the image set reloads.
    session.folder = folder.path();
    // This in-memory change is lost, because Open reads the file saved above, whose world name is
    // empty.
    setText(world().worldName, "changed in memory");
    editor.command(c::kOpen);
    EXPECT_EQ(session.folder, folder / "sub");
    EXPECT_EQ(textOf(world().worldName), "");
    EXPECT_EQ(host.imageLoads, 1);
}

// No file is chosen, so both dialogs come back cancelled. The folder stays the same, the file name
// stays at its start value "zebmap.dat", no box appears and no picture is loaded.
TEST_F(EditorCommands, CancelledFileDialogsChangeNothing) {
    editor.command(c::kOpen);
    editor.command(c::kSaveAs);
    EXPECT_EQ(windows.fileDialogs.size(), 2u);
    EXPECT_EQ(session.folder, folder.path());
    EXPECT_EQ(textOf(session.doc.mapFileName), "zebmap.dat");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.imageLoads, 0);
}

// The map is saved first with a picture name, and the world is reset so that only the file can
// bring it back. The folder is given with a trailing slash and is kept exactly as given. An 8-bit
// display produces one colour warning, and the named picture is loaded once.
TEST_F(EditorCommands, StartLoadsTheMapThenTheImageSetThenWarnsAboutColours) {
    setText(world().gifImageName, "chips.gif");
    setText(session.doc.mapFileName, "named.dat");
    ASSERT_TRUE(saveMapFile(session));
    world().reset();
    editor.openStartMap({folder.path().string() + "/", "named.dat"});
    editor.warnStartDisplay(8);
    EXPECT_EQ(session.folder, folder.path().string() + "/");
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{std::string(text::kEightBitDisplay)}));
    EXPECT_EQ(host.imageLoads, 1);
}

// A missing map file gives exactly one kCannotRead box. The picture name stays empty, so no
// picture load is tried.
TEST_F(EditorCommands, StartWithoutAReadableMapSaysSoOnceAndLoadsNoPicture) {
    // No second box about a picture file with an empty name.
    editor.openStartMap({folder.path().string() + "/", "missing.dat"});
    EXPECT_EQ(host.messageTexts(), (std::vector<std::string>{std::string(text::kCannotRead)}));
    EXPECT_EQ(host.imageLoads, 0);

    // A folder that is not there: the working folder stays in use.
    editor.openStartMap({"no/such/folder/", "zebmap.dat"});
    // The fixture's temp folder is not kept either: after a folder that does not exist, the
    // session folder becomes ".".
    EXPECT_EQ(session.folder, ".");
}

}  // namespace
}  // namespace zeb
