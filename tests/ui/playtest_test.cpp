// The playtest window on a small scene built into the sample world, driven through Qt's key path:
// steps, a message closed, a question answered, and the editor left exactly as it was.
#include <gtest/gtest.h>

#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <cstring>

#include "graphics/playframe.h"
#include "graphics/viewmarks.h"
#include "parts/kinds.h"
#include "shell/commandids.h"
#include "support/smallworld.h"
#include "support/tempfolder.h"
#include "support/zebmaprun.h"
#include "ui/editortools.h"
#include "ui/mainwindow.h"
#include "ui/overviewwindow.h"
#include "ui/worldtools.h"
#include "ui/playtestlauncher.h"
#include "ui/playtestwindow.h"
#include "ui/widgetfields.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

// The sample map files come from the mapdata folder under ZEB_SOURCE_DIR. Each test copies them
// into its own temporary folder and edits only that copy.
const std::filesystem::path kSampleFolder = std::filesystem::path(ZEB_SOURCE_DIR) / "mapdata";

// Around (3, 3): a road, a talker to the right, a two-way choice below.
constexpr int kRoad = 199, kTalker = 199, kChoice = 198;
// kRoad and kTalker share the number 199 without clashing, because one indexes the background
// table and the other the object table. The message numbers index w.messages, and buildScene
// writes its own texts there.
constexpr int kTalkerMessage = 4990, kChoiceMessage = 4991;

// Members are built in declaration order and destroyed in reverse. So the folder outlives the
// window, and the box answerer is running before the window exists and until after it is gone.
class PlaytestTest : public ::testing::Test {
protected:
    PlaytestTest() {
        for (const char* name : {"zebmap.dat", "zebchip.gif", "zebchip.bmp"})
            std::filesystem::copy_file(kSampleFolder / name, folder / name);
        // activate shows the window and processes events, so it becomes the focus window that
        // pressKey sends keys to.
        test::activate(&window);
        window.start((folder / "zebmap.dat").string());
        QApplication::processEvents();
    }

    // Replaces three part records and the top-left 8 x 8 cells of both layers, so the moves below
    // meet only what this scene puts there.
    void buildScene() {
        World& w = *window.session().doc.world;
        // fill(0) clears every slot first, so no value left over from the sample record changes
        // how the part behaves.
        auto set = [&w](PartFamily family, int number, int kind, int message) {
            PartRecord& r = parts::partTable(w, family)[number];
            r.fill(0);
            r[slot::kNumber] = number;
            r[slot::kKind] = kind;
            r[slot::kMessage] = message;
        };
        set(PartFamily::Background, kRoad, parts::backgroundKind::kRoad, 0);
        set(PartFamily::Object, kTalker, parts::objectKind::kMessage, kTalkerMessage);
        set(PartFamily::Object, kChoice, parts::objectKind::kTwoWayChoice, kChoiceMessage);
        // The "\r\n" line break is kept as written and checked verbatim once the talker speaks.
        setText(w.messages[kTalkerMessage], "Hello\r\nworld");
        setText(w.messages[kChoiceMessage], "Go on?");
        for (int y = 0; y < 8; ++y)
            for (int x = 0; x < 8; ++x) {
                w.backgroundLayer[y][x] = kRoad;
                w.objectLayer[y][x] = 0;
            }
        // Layers are indexed [y][x], so row 3, column 4 is the cell (4, 3), just right of the
        // start. The choice at [4][3] is (3, 4), just below it.
        w.objectLayer[3][4] = kTalker;
        w.objectLayer[4][3] = kChoice;
        w.playerStart = {3, 3};
    }

    // The launcher owns the playtest window. Activating it makes the following key presses go
    // there rather than to the editor.
    PlaytestWindow& startPlaytest() {
        window.commandAction(command::kPlaytest)->trigger();
        PlaytestWindow* playtest = window.playtests().playtest();
        test::activate(playtest);
        return *playtest;
    }

    test::TempFolder folder;
    test::ModalAnswers answers;
    MainWindow window;
};

TEST_F(PlaytestTest, PlaysACopyAndLeavesTheEditorAsItWas) {
    buildScene();
    // A full copy of the world is taken before playing and compared byte for byte with memcmp at
    // the end. Any change anywhere in the world therefore fails the test.
    const auto before = std::make_unique<World>(*window.session().doc.world);
    const bool unsaved = window.session().doc.unsavedChanges;
    const QString title = window.windowTitle();
    // history is a reference, so the later checks read the current counts against the ones
    // captured here.
    const History& history = window.tools().editBuffers().history();
    const std::size_t undoSteps = history.undoSteps(), redoSteps = history.redoSteps();

    // The overview is shown before the playtest starts so that it can mark the player's cell.
    window.worldTools().setOverviewShown(true);
    PlaytestWindow& playtest = startPlaytest();
    EXPECT_EQ(playtest.windowTitle(),
              QStringLiteral("テストプレイ - ") + toQString(textOf(window.session().doc.world->worldName)));
    // 560 x 440 is also the size of the frame that zebmap play writes, which the second test
    // relies on.
    EXPECT_EQ(playtest.frameArea().size(), QSize(560, 440));

    // Up lowers y, taking the player from (3, 3) to (3, 2).
    test::pressKey(Qt::Key_Up);
    EXPECT_EQ(playtest.play().player().cell.y, 2);
    // The overview shows the player.
    EXPECT_EQ(window.editor().state.playtestPlayer, (MapCell{3, 2}));
    OverviewWindow& overview = window.worldTools().overview();
    const int px = overview.cellPixels();
    const QImage shown = overview.viewport()->grab().toImage();
    // The cell's pixel position is shifted by the overview's origin, so this checks the top-left
    // pixel of cell (3, 2) as drawn in the viewport.
    EXPECT_EQ(shown.pixel(QPoint(3 * px, 2 * px) - overview.origin()), kPlaytestPlayerColour);
    // Down brings the player back to (3, 3). Right then aims at (4, 3), where the talker stands.
    test::pressKey(Qt::Key_Down);
    test::pressKey(Qt::Key_Right);  // the talker blocks and speaks
    ASSERT_EQ(playtest.play().waiting(), play::Waiting::Message);
    EXPECT_EQ(playtest.play().shownText(), "Hello\r\nworld");
    test::pressKey(Qt::Key_Right);  // waits for the message
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(playtest.play().waiting(), play::Waiting::None);
    EXPECT_EQ(playtest.play().player().cell.x, 3);

    test::pressKey(Qt::Key_Down);  // the two-way choice asks
    ASSERT_EQ(playtest.play().waiting(), play::Waiting::Question);
    QPushButton* yes = nullptr;
    // The Yes button is found by its label; if several match, the last one found is kept.
    for (auto* b : playtest.findChildren<QPushButton*>()) if (b->text() == QStringLiteral("はい")) yes = b;
    ASSERT_TRUE(yes && yes->isVisible());
    // The question is answered with the Y key rather than a click. The button is then expected to
    // hide.
    test::pressKey(Qt::Key_Y);
    EXPECT_EQ(playtest.play().waiting(), play::Waiting::None);
    EXPECT_FALSE(yes->isVisible());
    // Keys are logged space-separated and end in a newline, the same form as the --keys argument
    // given to zebmap play below.
    EXPECT_EQ(playtest.keys().text(), "U D R D Y\n");  // the refused step and the closing key are no keys
    EXPECT_GE(playtest.log().count(), 2);

    // Closing is not immediate, so waitFor runs the event loop for up to two seconds until the
    // launcher no longer holds the window.
    test::pressKey(Qt::Key_Escape);
    ASSERT_TRUE(test::waitFor([&] { return window.playtests().playtest() == nullptr; }));
    EXPECT_FALSE(window.editor().state.playtestPlayer);
    // The playtest played its own copy of the world: no byte of the editor's world, no unsaved
    // flag, title or undo and redo count differs from before.
    EXPECT_EQ(std::memcmp(before.get(), window.session().doc.world.get(), sizeof(World)), 0);
    EXPECT_EQ(bool(window.session().doc.unsavedChanges), unsaved);
    EXPECT_EQ(window.windowTitle(), title);
    EXPECT_EQ(history.undoSteps(), undoSteps);
    EXPECT_EQ(history.redoSteps(), redoSteps);
}

// buildScene is not called here, so the command-line tool and the window both play the unmodified
// sample map, with the same three keys.
TEST_F(PlaytestTest, WindowShowsTheFrameThatZebmapPlayWrites) {
    const std::string map = (folder / "zebmap.dat").string(), png = (folder / "frame.png").string();
    const test::CommandRun run = test::zebmap({"play", map, "--keys", "D D L", "--frame", png});
    // A non-zero exit status fails at once and prints the tool's error output.
    ASSERT_EQ(run.status, 0) << run.err;

    PlaytestWindow& playtest = startPlaytest();
    for (int key : {Qt::Key_Down, Qt::Key_Down, Qt::Key_Left}) test::pressKey(key);
    ASSERT_EQ(playtest.keys().text(), "D D L\n");
    // The window is allowed up to two seconds to leave its second chips before its frame is
    // grabbed.
    ASSERT_TRUE(test::waitFor([&] { return !playtest.showsSecondChips(); }));
    // Both images are converted to RGB32, so a difference in format alone, such as an alpha
    // channel or a PNG palette, does not make them unequal.
    const QImage shown = playtest.frameArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage written = QImage(QString::fromStdString(png)).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(written.size(), QSize(560, 440));
    EXPECT_TRUE(shown == written);
}

}  // namespace
}  // namespace zeb
