// Moving the view by the wheel, by Go to and by centring on a cell, within the scroll rules.
#include "shell/worldtools/viewnavigation.h"

#include <gtest/gtest.h>

#include "document/cp932.h"
#include "shell/mapmouse.h"
#include "shell/worldtools/worldtooltexts.h"
#include "support/recordingwindows.h"
#include "support/shellhost.h"

namespace zeb {
namespace {

// The expected values imply that the default world is 501 cells with an 11-cell view, so the last
// origin is 490.
class ViewNavigation : public ::testing::Test {
protected:
    World& world() { return *session.doc.world; }
    void placeView(int column, int row) {
        editor.state.viewColumn = column;
        editor.state.viewRow = row;
    }

    test::ShellHost host;
    MapSession session{host};
    test::RecordingWindows windows;
    Editor editor{session, windows};
};

TEST_F(ViewNavigation, WheelStepsAreScrollBarLines) {
    placeView(5, 488);
    scrollByWheel(editor, Axis::Vertical, 3);  // stops at the last row, 501 - 11
    EXPECT_EQ(editor.state.viewRow, 490);
    EXPECT_EQ(windows.scrollPositions[Axis::Vertical], 490);
    // Seven lines left from column 5 stop at 0, and the row is untouched.
    scrollByWheel(editor, Axis::Horizontal, -7);
    EXPECT_EQ(editor.state.viewColumn, 0);
    EXPECT_EQ(windows.scrollPositions[Axis::Horizontal], 0);
    EXPECT_EQ(editor.state.viewRow, 490);

    // A smaller map was loaded without scrolling: forward stays put, back steps one line.
    world().mapSize = 101;
    // The view is past the new last origin of 90: a forward step leaves it at 490, while a back
    // step moves one line to 489.
    scrollByWheel(editor, Axis::Vertical, 2);
    EXPECT_EQ(editor.state.viewRow, 490);
    scrollByWheel(editor, Axis::Vertical, -1);
    EXPECT_EQ(editor.state.viewRow, 489);
}

TEST_F(ViewNavigation, GoToCentresTheCellWhereTheRulesAllowAndOutlinesIt) {
    struct Case { const char* x; const char* y; int column, row; };
    // The origin is the cell minus 5, kept within 0 to 490. 250 gives 245, 3 gives 0, 498 and 500
    // give 490, 10 gives 5 and 6 gives 1. Spaces around the digits are ignored.
    const Case cases[] = {
        {"250", "250", 245, 245}, {"3", "498", 0, 490}, {" 500 ", "0", 490, 0}, {"10", "6", 5, 1},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(goToCell(editor, c.x, c.y)) << c.x << "," << c.y;
        EXPECT_EQ(editor.state.viewColumn, c.column) << c.x;
        EXPECT_EQ(editor.state.viewRow, c.row) << c.y;
        EXPECT_EQ(windows.scrollPositions[Axis::Horizontal], c.column);
        EXPECT_EQ(windows.scrollPositions[Axis::Vertical], c.row);
        // The outline goes on the typed cell even where clamping leaves that cell off the view's
        // centre.
        EXPECT_EQ(editor.state.outlinedCell, (MapCell{std::stoi(c.x), std::stoi(c.y)}));
    }
    EXPECT_TRUE(host.messages.empty());

    // Full-width digits, as a Japanese input method types them, are the same numbers.
    ASSERT_TRUE(goToCell(editor, cp932::fromUtf8("１２"), cp932::fromUtf8("　３０")));
    EXPECT_EQ(editor.state.outlinedCell, (MapCell{12, 30}));
}

TEST_F(ViewNavigation, GoToRefusesWhatIsNoCellOfTheMapAndChangesNothing) {
    world().mapSize = 101;
    placeView(7, 8);
    // On a 101-cell map the last coordinate is 100.
    const auto xMessage = text::coordinateRangeMessage(text::kGoToX, 100);
    const auto yMessage = text::coordinateRangeMessage(text::kGoToY, 100);
    EXPECT_EQ(xMessage, "「Ｘ座標」には 0 以上 100 以下の数字を入力してください。");
    struct Case { const char* x; const char* y; std::string_view message; };
    // Each entry here is refused with the message for the field at fault: numbers above 100 or
    // below 0, empty or blank fields, trailing letters, decimals and an eleven-digit number.
    const Case cases[] = {
        {"101", "5", xMessage}, {"-1", "5", xMessage}, {"", "5", xMessage},    {"1a", "5", xMessage},
        {"2.5", "5", xMessage}, {"99999999999", "5", xMessage}, {"5", "101", yMessage}, {"5", " ", yMessage},
    };
    for (const Case& c : cases) {
        host.messages.clear();
        EXPECT_FALSE(goToCell(editor, c.x, c.y)) << c.x << "," << c.y;
        ASSERT_EQ(host.messages.size(), 1u) << c.x << "," << c.y;
        EXPECT_EQ(host.messages[0].text, c.message) << c.x << "," << c.y;
        EXPECT_EQ(host.messages[0].caption, "注意");
    }
    // The last message is owned by the active dialog. No refused entry moved the view, set an
    // outline or sent a scroll position.
    EXPECT_EQ(host.owners.back(), Owner::ActiveDialog);
    EXPECT_EQ(editor.state.viewColumn, 7);
    EXPECT_EQ(editor.state.viewRow, 8);
    EXPECT_FALSE(editor.state.outlinedCell);
    EXPECT_TRUE(windows.scrollPositions.empty());
}

}  // namespace
}  // namespace zeb
