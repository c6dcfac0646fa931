// The ways a world used to get lost: a wrong PIN, a failed Open, New map and Open as undo steps,
// 選択パーツ 消去, quitting with an editor open, and a save taken for an edit.
#include <gtest/gtest.h>

#include "document/mapfile.h"
#include "shell/commandids.h"
#include "shell/paletterules.h"
#include "shell/shelltexts.h"
#include "support/historyhost.h"

namespace zeb {
namespace {

namespace c = command;

// Each test writes maps into the fixture's folder and starts the editor on one of them. It then
// drives commands while host and windows record messages, dialogs, titles and scroll positions.
class WorldSafety : public ::testing::Test, protected test::WiredEditor {
protected:
    // Saves a small world as `name` in the test folder through the editor's own save.
    void writeMap(const std::string& name, const char* pin, int marker) {
        // A separate session writes the file, so the fixture's own session, history and host
        // records are not touched by it.
        QuietHost quiet;
        auto author = std::make_unique<MapSession>(quiet);
        author->folder = folder.path();
        setText(author->doc.mapFileName, name);
        World& w = *author->doc.world;
        setText(w.mapPin, pin);
        setText(w.worldName, "world " + std::to_string(marker));
        setText(w.gifImageName, "chip.gif");
        w.objectParts[1] = {1, 0, 0, 4, 0, 10};
        setText(w.messages[10], "message " + std::to_string(marker));
        // The marker goes into the name, message 10, cell (3, 2) and the life limit, so after an
        // open or an undo each of these shows which file's world is loaded.
        w.objectLayer[2][3] = static_cast<std::int16_t>(marker);
        w.lifeLimit = marker;
        // ASSERT inside a helper returns only from writeMap; the calling test records the failure
        // and runs on.
        ASSERT_TRUE(saveMapFile(*author));
    }
    void start(const std::string& name) { editor.openStartMap({folder.path().string(), name}); }
    // A press in place object mode: the snapshot point, then the cell.
    void place(int x, int y, int part) {
        // The snapshot comes before the change so that undo returns the cell to its earlier value,
        // and edited() after it marks the world unsaved.
        host.takeUndoSnapshot();
        world().objectLayer[y][x] = static_cast<std::int16_t>(part);
        session->doc.edited();
    }
    std::vector<unsigned char> bytesOf(const std::string& name) { return test::readBytes(folder / name); }
};

TEST_F(WorldSafety, WorldWipedByAWrongPinNeverGoesSilentlyOverTheProtectedFile) {
    writeMap("locked.dat", "4321", 7);
    const auto locked = bytesOf("locked.dat");
    // "1" is not the map's PIN "4321", so the world opens cut off from its file.
    host.pinToType = "1";
    start("locked.dat");
    EXPECT_TRUE(session->fileDetached);
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{std::string(text::kWrongPin)});

    world().objectLayer[0][0] = 5;
    session->doc.unsavedChanges = true;
    // Neither autosave nor Save may write locked.dat. With no file chosen, the Save As dialog ends
    // in a cancel and the bytes stay equal.
    EXPECT_FALSE(editor.autosave.writeIfUnsaved()) << "no autosave under the protected map's name";
    editor.command(c::kSave);  // Save asks for a file; the author cancels
    EXPECT_EQ(windows.fileDialogs, std::vector<FileDialog>{FileDialog::SaveAs});
    EXPECT_EQ(bytesOf("locked.dat"), locked);

    // Choosing mine.dat attaches the world to that file, so the third Save writes to it directly
    // and the dialog count stays at two.
    windows.chosenFile = folder / "mine.dat";
    editor.command(c::kSave);
    EXPECT_FALSE(session->fileDetached);
    EXPECT_TRUE(std::filesystem::exists(folder / "mine.dat"));
    EXPECT_EQ(bytesOf("locked.dat"), locked);
    editor.command(c::kSave);  // the world has a file of its own now
    EXPECT_EQ(windows.fileDialogs.size(), 2u);
}

TEST_F(WorldSafety, FailedOpenLeavesTheFileNameFolderAndTitle) {
    writeMap("good.dat", "", 3);
    start("good.dat");
    const std::string title = host.title;
    test::TempFolder elsewhere;
    test::writeBytes(elsewhere / "damaged.dat", {1, 2, 3, 4});
    windows.chosenFile = elsewhere / "damaged.dat";
    editor.command(c::kOpen);

    EXPECT_EQ(host.messages.back().text, text::kCannotRead);
    EXPECT_EQ(textOf(session->doc.mapFileName), "good.dat");
    EXPECT_EQ(session->folder, folder.path());
    EXPECT_EQ(host.title, title);
    // Marking the world unsaved makes the Save write. It must go to good.dat and leave the four
    // damaged bytes as they were.
    session->doc.unsavedChanges = true;
    editor.command(c::kSave);
    EXPECT_EQ(test::readBytes(elsewhere / "damaged.dat"), (std::vector<unsigned char>{1, 2, 3, 4}));
}

TEST_F(WorldSafety, UndoingNewMapOrOpenGivesBackTheWholeWorldAndItsFile) {
    writeMap("a.dat", "", 3);
    writeMap("b.dat", "", 4);
    start("a.dat");
    EXPECT_EQ(buffers.history().undoSteps(), 0u) << "the start-up world is where undo stops";

    // New map empties message 10. Its undo must restore the messages, the name, the life limit,
    // the cells, the file name and the title built from them.
    editor.command(c::kNewMap);
    EXPECT_EQ(textOf(world().messages[10]), "");
    editor.command(c::kUndo);
    EXPECT_EQ(textOf(world().messages[10]), "message 3") << "messages come back with the parts";
    EXPECT_EQ(textOf(world().worldName), "world 3");
    EXPECT_EQ(world().lifeLimit, 3);
    EXPECT_EQ(world().objectLayer[2][3], 3);
    EXPECT_EQ(textOf(session->doc.mapFileName), "a.dat");
    EXPECT_EQ(host.title, windowTitle(session->doc));

    windows.chosenFile = folder / "b.dat";
    editor.command(c::kOpen);
    EXPECT_EQ(world().objectLayer[2][3], 4);
    // Undoing Open brings back a.dat's world together with its file name, and redo brings back
    // b.dat's world with its own name. A Save after either one writes to the file that world came
    // from.
    editor.command(c::kUndo);
    EXPECT_EQ(world().objectLayer[2][3], 3);
    EXPECT_EQ(textOf(session->doc.mapFileName), "a.dat") << "Save writes the world it belongs to";
    editor.command(c::kRedo);
    EXPECT_EQ(textOf(world().messages[10]), "message 4");
    EXPECT_EQ(textOf(session->doc.mapFileName), "b.dat");
}

TEST_F(WorldSafety, ErasedPartComesBackWithUndo) {
    writeMap("a.dat", "", 3);
    start("a.dat");
    PaletteRules palettes(editor, selection);
    selection.objectPart = 1;
    const PartRecord kept = world().objectParts[1];
    // erase clears part 1 of the selected family to an empty record, and the undo must restore the
    // earlier record field for field.
    palettes.erase(PartFamily::Object);
    EXPECT_EQ(world().objectParts[1], PartRecord{});
    editor.command(c::kUndo);
    EXPECT_EQ(world().objectParts[1], kept);
}

TEST_F(WorldSafety, QuittingWithAnEditorThatWouldChangeTheWorldAsksAndCancelLeavesItOpen) {
    writeMap("a.dat", "", 3);
    start("a.dat");
    // The lambda stands for an open editor whose typed change reaches the world only when the
    // editor is applied.
    host.openEditor = [this] {
        world().objectParts[1][15] = 9;
        session->doc.edited();
    };
    // When the author declines, mayClose refuses and the editor stays open. Neither field 15 of
    // part 1 nor the unsaved flag changes.
    host.answer = Answer::Declined;
    EXPECT_FALSE(editor.mayClose());
    EXPECT_EQ(host.messageTexts(), std::vector<std::string>{std::string(text::kQuitUnsaved)});
    EXPECT_TRUE(host.openEditor) << "the editor stays open with what was typed";
    EXPECT_EQ(world().objectParts[1][15], 0) << "the world is as it was";
    EXPECT_FALSE(session->doc.unsavedChanges);

    // When the author accepts, closing applies the editor, so field 15 becomes 9.
    host.answer = Answer::Accepted;
    EXPECT_TRUE(editor.mayClose());
    EXPECT_EQ(world().objectParts[1][15], 9) << "OK: the editor applies as the editor goes";
}

TEST_F(WorldSafety, QuittingWithAnUntouchedEditorAsksNothing) {
    writeMap("a.dat", "", 3);
    start("a.dat");
    // An open editor that reports no changes lets mayClose return true without showing any
    // message.
    host.openEditor = [] {};
    host.openEditorChanges = false;
    EXPECT_TRUE(editor.mayClose());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(WorldSafety, ASaveIsNoStepOfTheHistory) {
    writeMap("a.dat", "", 3);
    start("a.dat");
    // Edit, Save, Undo: the edit goes back. The save recomputes the message count (a text now
    // stands at 30), which is no edit to undo first.
    place(4, 4, 9);
    // The message is set after place's snapshot and takes no snapshot of its own, so it belongs to
    // the same step and one undo removes both.
    setText(world().messages[30], "said");
    editor.command(c::kSave);
    editor.command(c::kUndo);
    EXPECT_EQ(world().objectLayer[4][4], 0) << "undo after a save takes back the last edit";
    EXPECT_EQ(textOf(world().messages[30]), "");
    EXPECT_TRUE(session->doc.unsavedChanges);

    // Undo, Save, Redo: what could be redone survives the save.
    editor.command(c::kSave);
    // The second Save wrote the undone world, and the redo step must still be there after it.
    editor.command(c::kRedo);
    EXPECT_EQ(world().objectLayer[4][4], 9);
    EXPECT_EQ(textOf(world().messages[30]), "said");
}

TEST_F(WorldSafety, UndoOfAnEditBeforeASaveGivesBackTheMapSizeThatShowsIt) {
    writeMap("a.dat", "", 3);
    start("a.dat");
    // At 151 cells the last view origin is 140. That is the scroll maximum expected once undo
    // brings cell (130, 120) back.
    world().mapSize = 151;
    place(130, 120, 9);
    editor.command(c::kSave);
    place(130, 120, 0);  // the only cell beyond 101: the next save makes the map smaller
    editor.command(c::kSave);
    ASSERT_EQ(world().mapSize, 101);
    editor.command(c::kUndo);
    EXPECT_EQ(world().objectLayer[120][130], 9);
    EXPECT_EQ(world().mapSize, 151) << "the cell that comes back is on the map";
    EXPECT_EQ(host.mapScrollMaximum, 140);
}

TEST_F(WorldSafety, ASaveThatChangesTheMapSizeHasTheScrollBarsAndTheViewFollow) {
    writeMap("a.dat", "", 3);
    start("a.dat");
    // Nothing lies beyond 101, so the save shrinks the map to 101 and the last origin falls to 90.
    // Column 190 is pulled to 90, row 50 is already in range, and both positions go to the scroll
    // bars.
    world().mapSize = 201;  // enlarged, and nothing placed beyond 101
    editor.state.viewColumn = 190;
    editor.state.viewRow = 50;
    const int repaints = host.repaints[View::MainWindow];
    editor.command(c::kSave);
    ASSERT_EQ(world().mapSize, 101);
    EXPECT_EQ(host.mapScrollMaximum, 90);
    EXPECT_EQ(editor.state.viewColumn, 90) << "the view stays inside the map";
    EXPECT_EQ(editor.state.viewRow, 50);
    EXPECT_EQ(windows.scrollPositions[Axis::Horizontal], 90);
    EXPECT_EQ(windows.scrollPositions[Axis::Vertical], 50);
    EXPECT_GT(host.repaints[View::MainWindow], repaints) << "the views, the overview among them, show the new size";
}

TEST_F(WorldSafety, UndoAndRedoBackToTheSavedWorldLeaveNothingUnsaved) {
    writeMap("a.dat", "", 3);
    start("a.dat");
    place(1, 1, 5);
    editor.command(c::kSave);
    place(2, 2, 6);
    struct Case { int command; bool unsaved; };
    // Undo first reaches the saved world, which is clean, then the start-up world, which is
    // unsaved. Redo walks back through the saved world (clean) to the last edit (unsaved).
    for (const Case& step : {Case{c::kUndo, false}, Case{c::kUndo, true}, Case{c::kRedo, false}, Case{c::kRedo, true}}) {
        editor.command(step.command);
        EXPECT_EQ(bool(session->doc.unsavedChanges), step.unsaved) << (step.command == c::kUndo ? "undo" : "redo");
    }
    // These undos go back to the start-up world, which differs from a.dat as saved with (1, 1)
    // filled.
    editor.command(c::kUndo);
    editor.command(c::kUndo);
    editor.command(c::kUndo);
    EXPECT_EQ(world().objectLayer[1][1], 0);
    EXPECT_TRUE(session->doc.unsavedChanges) << "the start-up world is not the one saved last";

    // Reopening a.dat makes the opened world the saved one, so undoing the next place leaves
    // nothing unsaved.
    windows.chosenFile = folder / "a.dat";
    editor.command(c::kOpen);
    place(3, 3, 7);
    editor.command(c::kUndo);
    EXPECT_FALSE(session->doc.unsavedChanges) << "a map just opened is what its file holds";
}

}  // namespace
}  // namespace zeb
