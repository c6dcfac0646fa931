// The tools for large worlds on the sample world, driven as an author would: the overview window,
// the wheel, Go to, find and replace from a palette, and the check.
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWheelEvent>

#include "graphics/cellgrid.h"
#include "graphics/viewmarks.h"
#include "shell/commandids.h"
#include "shell/worldtools/overviewrules.h"
#include "shell/worldtools/worldtoolcommands.h"
#include "shell/worldtools/worldtooltexts.h"
#include "support/tempfolder.h"
#include "ui/checkwindow.h"
#include "ui/editortools.h"
#include "ui/findpartwindow.h"
#include "ui/gotodialog.h"
#include "ui/mainwindow.h"
#include "ui/maparea.h"
#include "ui/overviewwindow.h"
#include "ui/palettewindow.h"
#include "ui/playtestlauncher.h"
#include "ui/worldtools.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

// The sample map files come from the mapdata folder under ZEB_SOURCE_DIR, and each test works on
// its own copies.
const std::filesystem::path kSampleFolder = std::filesystem::path(ZEB_SOURCE_DIR) / "mapdata";

// The tool texts are UTF-8 string views, so the explicit length is used and no terminator is
// needed.
QString fromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

// Built like the playtest fixture: the folder is made first and destroyed last, and boxes are
// answered for the window's whole life.
class WorldToolsTest : public ::testing::Test {
protected:
    WorldToolsTest() {
        for (const char* name : {"zebmap.dat", "zebchip.gif", "zebchip.bmp"})
            std::filesystem::copy_file(kSampleFolder / name, folder / name);
        test::activate(&window);
        window.start((folder / "zebmap.dat").string());
        QApplication::processEvents();
    }
    World& world() { return *window.session().doc.world; }
    EditorState& state() { return window.editor().state; }
    WorldTools& tools() { return window.worldTools(); }
    // The wheel event is sent straight to the map area at (100, 100), whatever has the focus. Each
    // 120 of delta is one notch.
    void wheel(QPoint delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWheelEvent event(QPointF(100, 100), QPointF(100, 100), QPoint(), delta, Qt::NoButton, modifiers,
                          Qt::NoScrollPhase, false);
        QApplication::sendEvent(&window.mapArea(), &event);
    }

    test::TempFolder folder;
    test::ModalAnswers answers;
    MainWindow window;
};

TEST_F(WorldToolsTest, OverviewShowsTheWholeMapTheViewAndMovesItByClickAndDrag) {
    QAction* item = window.commandAction(command::kShowOverview);
    ASSERT_NE(item, nullptr);
    item->trigger();
    OverviewWindow& overview = tools().overview();
    ASSERT_TRUE(overview.isVisible());
    EXPECT_TRUE(item->isChecked());
    overview.resize(520, 520);
    QApplication::processEvents();
    // s is the number of pixels per cell. It must equal what fittingCellPixels gives for the map
    // size in the viewport's current size.
    const int s = overview.cellPixels();
    EXPECT_EQ(s, fittingCellPixels(world().mapSize, overview.viewport()->width(), overview.viewport()->height()));
    EXPECT_GE(s, 2);  // the sample world is small enough for more than a pixel a cell

    // The view's rectangle: red just around the 11 x 11 cells at the origin.
    QImage shown = overview.viewport()->grab().toImage();
    // No origin is subtracted, since the overview still shows the map from (0, 0). x = 11 * s is
    // the column just past the 11 view cells, where the rectangle's right edge lies.
    EXPECT_EQ(shown.pixel(11 * s, 5 * s), kTenCellColour);

    // A click moves the view there, centred; a drag follows; the scroll bars go along.
    QTest::mouseClick(overview.viewport(), Qt::LeftButton, {}, QPoint(50 * s + s / 2, 60 * s + s / 2));
    EXPECT_EQ(state().viewColumn, 45);
    EXPECT_EQ(state().viewRow, 55);
    EXPECT_EQ(window.scrollBar(Axis::Horizontal).value(), 45);
    // The press, move and release end at cell (30, 25), and the view ends centred on it: 30 - 5 =
    // 25 and 25 - 5 = 20.
    QTest::mousePress(overview.viewport(), Qt::LeftButton, {}, QPoint(20 * s, 20 * s));
    QMouseEvent drag(QEvent::MouseMove, QPointF(30 * s, 25 * s), overview.viewport()->mapToGlobal(QPointF(30 * s, 25 * s)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(overview.viewport(), &drag);
    QTest::mouseRelease(overview.viewport(), Qt::LeftButton, {}, QPoint(30 * s, 25 * s));
    EXPECT_EQ(state().viewColumn, 25);
    EXPECT_EQ(state().viewRow, 20);

    // A click in the map view places a part: the overview shows the cell anew at once.
    world().backgroundParts[9][slot::kChipX] = 200;  // a chip unlike the cell's
    // Background part 9 is selected and placing mode is on. The click hits the centre of map-view
    // cell (3, 4) under the mode bar, so the map cell is the view origin plus (3, 4).
    window.tools().selection().backgroundPart = 9;
    state().mode = EditMode::PlaceBackground;
    const QPoint cell(state().viewColumn + 3, state().viewRow + 4);
    QTest::mouseClick(&window.mapArea(), Qt::LeftButton, {}, QPoint(3 * 40 + 20, kModeBarPixels + 4 * 40 + 20));
    QApplication::processEvents();
    ASSERT_EQ(world().backgroundLayer[cell.y()][cell.x()], 9);
    const QPoint at = cell * s + QPoint(s / 2, s / 2) - overview.origin();
    // A fresh overview picture drawn now gives the expected colour, so the overview is shown to
    // have redrawn the edited cell rather than keeping an old image.
    OverviewPicture fresh(window.tools().images());
    EXPECT_EQ(overview.viewport()->grab().toImage().pixel(at),
              fresh.frame(world(), 0, s, overview.origin(), overview.viewport()->size()).pixel(at));

    // The wheel zooms out to fewer pixels a cell; Esc closes it, and the View item offers it again.
    QWheelEvent zoomOut(QPointF(10, 10), overview.viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, -120),
                        Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    // One notch away, -120, lowers the scale by exactly one pixel per cell.
    QApplication::sendEvent(overview.viewport(), &zoomOut);
    EXPECT_EQ(overview.cellPixels(), s - 1);
    // The overview is activated so that Escape reaches it.
    test::activate(&overview);
    test::pressKey(Qt::Key_Escape);
    EXPECT_FALSE(overview.isVisible());
    EXPECT_FALSE(item->isChecked());
}

TEST_F(WorldToolsTest, ToolWindowsShownGoToTheTaskBarAndComeBackWithTheMainWindow) {
    // Overview and playtest are shown, and the check window is opened and then hidden, so
    // restoring must bring back only the windows that were showing.
    tools().setOverviewShown(true);
    PlaytestWindow& playtest = window.playtests().play(world().playerStart);
    CheckWindow& check = tools().check();
    check.hide();  // closed by the author before: stays closed
    QApplication::processEvents();

    // Minimising the main window hides the tool windows with it.
    window.showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(tools().overview().isVisible());
    EXPECT_FALSE(playtest.isVisible());

    window.showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(tools().overview().isVisible());
    EXPECT_TRUE(playtest.isVisible());
    EXPECT_FALSE(check.isVisible());
}

TEST_F(WorldToolsTest, WheelOverTheMapViewScrollsRowsAndWithShiftColumns) {
    wheel({0, -240});  // two notches towards the author: two rows down
    EXPECT_EQ(state().viewRow, 2);
    // Two -60 deltas add up to one full notch: one more row.
    wheel({0, -60});
    wheel({0, -60});  // two half notches make one
    EXPECT_EQ(state().viewRow, 3);
    // With Shift, the wheel moves columns instead: one notch is column 1, and the row stays 3.
    wheel({0, -120}, Qt::ShiftModifier);
    EXPECT_EQ(state().viewColumn, 1);
    EXPECT_EQ(state().viewRow, 3);
    // +600 is five notches up from row 3, so the view stops at row 0. The scroll bars follow both
    // axes.
    wheel({0, 600});  // up past the top stops there
    EXPECT_EQ(state().viewRow, 0);
    EXPECT_EQ(window.scrollBar(Axis::Vertical).value(), 0);
    EXPECT_EQ(window.scrollBar(Axis::Horizontal).value(), 1);
}

TEST_F(WorldToolsTest, GoToRefusesACellOffTheMapThenCentresAndOutlinesTheCell) {
    answers.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<GoToDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        // x equal to mapSize is one past the last column, which is mapSize - 1, so the Go to is
        // refused.
        dialog->xField().setText(QString::number(world().mapSize));
        dialog->yField().setText("40");
        dialog->accept();  // the message; the dialog stays
        EXPECT_TRUE(dialog->isVisible());
        // Going to (60, 40) centres the 11-cell view there: origin 60 - 5 = 55 and 40 - 5 = 35.
        dialog->xField().setText("60");
        dialog->accept();
    });
    window.commandAction(command::kGoTo)->trigger();
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, text::coordinateRangeMessage(text::kGoToX, world().mapSize - 1));
    EXPECT_EQ(state().viewColumn, 55);
    EXPECT_EQ(state().viewRow, 35);
    EXPECT_EQ(state().outlinedCell, (MapCell{60, 40}));
    // Outlined in the map view's middle cell, until the next press there.
    const QImage view = window.mapArea().grab().toImage();
    // x = 5 * 40 is the left edge of the sixth view cell, the middle one, just below the mode bar.
    EXPECT_EQ(view.pixel(5 * 40, kModeBarPixels + 5 * 40 + 10), kOutlineColour);
    // A right press anywhere in the map view clears the outline.
    QTest::mouseClick(&window.mapArea(), Qt::RightButton, {}, QPoint(20, 30));
    EXPECT_FALSE(state().outlinedCell);
}

TEST_F(WorldToolsTest, FindFromThePaletteListsThePlacesAndReplaceIsOneUndoStep) {
    // The most placed object part of the sample world.
    std::map<int, int> placed;
    for (int y = 0; y < world().mapSize; ++y)
        for (int x = 0; x < world().mapSize; ++x)
            if (world().objectLayer[y][x] > 0) ++placed[world().objectLayer[y][x]];
    ASSERT_FALSE(placed.empty());
    // max_element returns the first of any tied maxima, so among equally placed parts the lowest
    // number is chosen.
    const auto [part, count] = *std::max_element(placed.begin(), placed.end(),
                                                 [](auto a, auto b) { return a.second < b.second; });
    window.tools().selection().objectPart = part;
    PaletteWindow& palette = window.tools().palette(PartFamily::Object);
    QPushButton* button = nullptr;
    // The Find button is found by its label; if several match, the last one found is kept.
    for (auto* b : palette.findChildren<QPushButton*>())
        if (b->text() == fromUtf8(text::kFindButton)) button = b;
    ASSERT_NE(button, nullptr);
    button->click();

    FindPartWindow* found = window.toolOwner()->findChild<FindPartWindow*>();
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(found->isVisible());
    // The list has one row per cell holding the part.
    ASSERT_EQ(found->cellList().model()->rowCount(), count);
    // The last row is scrolled into view, then clicked to select it and double-clicked to go to
    // its cell.
    const QModelIndex last = found->cellList().model()->index(count - 1, 0);
    found->cellList().scrollTo(last);
    QApplication::processEvents();
    QTest::mouseClick(found->cellList().viewport(), Qt::LeftButton, {}, found->cellList().visualRect(last).center());
    QTest::mouseDClick(found->cellList().viewport(), Qt::LeftButton, {}, found->cellList().visualRect(last).center());
    ASSERT_TRUE(state().outlinedCell);
    const MapCell cell = *state().outlinedCell;
    EXPECT_EQ(world().objectLayer[cell.row][cell.column], part);
    EXPECT_EQ(state().viewColumn, centredViewOrigin(cell.column, world().mapSize));

    // The unsaved flag is cleared so the test can see that replacing sets it.
    window.session().doc.unsavedChanges = false;
    found->replaceBy().setText("0");
    // Replacing with 0 empties every listed cell. Since no cell then holds the part, the list
    // becomes empty.
    found->replace();
    EXPECT_EQ(found->cellList().model()->rowCount(), 0);
    EXPECT_EQ(world().objectLayer[cell.row][cell.column], 0);
    EXPECT_TRUE(window.session().doc.unsavedChanges);
    window.commandAction(40032)->trigger();  // Ctrl+Z
    EXPECT_EQ(world().objectLayer[cell.row][cell.column], part);
    EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(WorldToolsTest, CheckListsErrorsFirstAndADoubleClickGoesToTheCell) {
    // Row 70, column 80 is the cell (80, 70) that the check must report.
    world().objectLayer[70][80] = 3999;  // an empty record on a cell
    window.commandAction(command::kCheckWorld)->trigger();
    CheckWindow* check = window.toolOwner()->findChild<CheckWindow*>();
    ASSERT_NE(check, nullptr);
    ASSERT_TRUE(check->isVisible());
    QTreeWidget& list = check->list();
    int row = -1;
    for (int i = 0; i < list.topLevelItemCount(); ++i)
        if (list.topLevelItem(i)->text(1) == QStringLiteral("（80, 70）")) row = i;
    ASSERT_GE(row, 0);
    // Errors are sorted to the top, so the first row is an error.
    EXPECT_EQ(list.topLevelItem(0)->text(0), fromUtf8(text::kError));
    list.scrollToItem(list.topLevelItem(row));
    QApplication::processEvents();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(row)).center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, list.visualItemRect(list.topLevelItem(row)).center());
    EXPECT_EQ(state().outlinedCell, (MapCell{80, 70}));
    // Going to column 80 centres the view: 80 - 5 = 75.
    EXPECT_EQ(state().viewColumn, 75);

    // Mended, the check runs again without it.
    world().objectLayer[70][80] = 0;
    for (auto* b : check->findChildren<QPushButton*>())
        if (b->text() == fromUtf8(text::kCheckAgainButton)) b->click();
    for (int i = 0; i < list.topLevelItemCount(); ++i) EXPECT_NE(list.topLevelItem(i)->text(1), QStringLiteral("（80, 70）"));
}

TEST_F(WorldToolsTest, FindAndCheckFollowEveryEditUndoAndRedo) {
    // Part 3999 of either table is empty in the sample world: found nowhere, and an error where placed.
    FindPartWindow& found = tools().findPart(PartFamily::Object, 3999);
    CheckWindow& check = tools().check();
    ASSERT_EQ(found.cellList().model()->rowCount(), 0);
    // Processes events first so both windows update, then returns the find list's row count and
    // the check's place texts together for comparison.
    const auto listed = [&] {
        QApplication::processEvents();
        std::vector<std::string> places;
        for (const world::Finding& f : check.findings()) places.push_back(findingPlaceText(f.place));
        return std::pair{found.cellList().model()->rowCount(), places};
    };
    const auto before = listed();

    window.tools().selection().objectPart = 3999;
    state().mode = EditMode::PlaceObject;
    // Placing part 3999 at view cell (3, 4) must add one find row and one check finding at that
    // cell.
    QTest::mouseClick(&window.mapArea(), Qt::LeftButton, {}, QPoint(3 * 40 + 20, kModeBarPixels + 4 * 40 + 20));
    const auto placed = listed();
    EXPECT_EQ(placed.first, 1);
    EXPECT_NE(std::find(placed.second.begin(), placed.second.end(), cellText({3, 4})), placed.second.end());
    window.commandAction(command::kUndo)->trigger();
    // Undo must bring both lists back to how they were before the edit, and Redo back to how they
    // were after it.
    EXPECT_EQ(listed(), before) << "no stale lists after Undo";
    window.commandAction(command::kRedo)->trigger();
    EXPECT_EQ(listed(), placed);
}

}  // namespace
}  // namespace zeb
