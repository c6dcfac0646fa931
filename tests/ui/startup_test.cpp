// Start-up on a protected map, and the browser preview from the menu.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "document/mapfile.h"
#include "shell/commandids.h"
#include "shell/previewpage.h"
#include "shell/shelltexts.h"
#include "support/tempfolder.h"
#include "ui/maparea.h"
#include "ui/frameplacement.h"
#include "ui/mainwindow.h"
#include "ui/startplacement.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

// Writes a small protected world into the folder as "locked.dat", with the sample world's picture.
void writeProtectedMap(const std::filesystem::path& folder) {
    std::filesystem::copy_file(std::filesystem::path(ZEB_SOURCE_DIR) / "mapdata" / "zebchip.gif", folder / "zebchip.gif");
    // A session with no main window writes the map file.
    QuietHost quiet;
    MapSession author(quiet);
    author.folder = folder;
    setText(author.doc.mapFileName, "locked.dat");
    World& w = *author.doc.world;
    // The pin "4321" protects the world. The right-pin test types it, and the wrong-pin test types
    // "1234".
    setText(w.mapPin, "4321");
    setText(w.worldName, "secret");
    setText(w.gifImageName, "zebchip.gif");
    // One object part is defined and placed at row 2, column 3, so the tests can see whether it
    // survives the load.
    w.objectParts[1][slot::kNumber] = 1;
    w.objectLayer[2][3] = 1;
    // An ASSERT inside a void helper returns only from the helper, so a failed save still lets the
    // calling test go on.
    ASSERT_TRUE(saveMapFile(author));
}

TEST(StartUp, WrongPinWipesTheWorldAndTheWarningFollowsTheLoad) {
    test::TempFolder folder;
    writeProtectedMap(folder.path());
    MainWindow window;
    test::activate(&window);
    test::ModalAnswers answers;
    // The answer fills the prompt's pin field and clicks its button, finding both by object name.
    answers.then([](QWidget* prompt) {
        prompt->findChild<QLineEdit*>("id1026")->setText("1234");
        prompt->findChild<QPushButton*>("id1")->click();
    });

    // start returns only after the prompt has been answered from ModalAnswers' timer inside the
    // modal loop.
    window.start(folder.path().string() + "/locked.dat");

    const World& w = *window.session().doc.world;
    // With the wrong pin, the name, the pin, the part record and the placed cell are all emptied.
    EXPECT_EQ(textOf(w.worldName), "");
    EXPECT_EQ(textOf(w.mapPin), "");
    EXPECT_EQ(w.objectParts[1][slot::kNumber], 0);
    EXPECT_EQ(w.objectLayer[2][3], 0);
    // The wiped settings name no picture: no second box about a picture file without a name, and
    // the empty world shows as a blank sheet rather than black cells.
    ASSERT_EQ(answers.boxes.size(), 1u);
    EXPECT_EQ(answers.boxes[0].text, text::kWrongPin);
    EXPECT_EQ(answers.boxes[0].caption, text::kWarning);
    // The centre of cell (5, 5), in 40-pixel cells below a 20-pixel strip, must be opaque white.
    EXPECT_EQ(window.mapArea().grab().toImage().pixel(5 * 40 + 20, 20 + 5 * 40 + 20), 0xFFFFFFFFu);
    // The title names the loaded file in brackets even though its world was wiped.
    EXPECT_EQ(window.windowTitle().toStdString(), "ＺＥＢマップ作成ツール Ver3.10 [locked.dat]");
}

TEST(StartUp, QuestionsComeOverTheMainWindowPlacedAndOwnedByIt) {
    test::TempFolder folder;
    MainWindow window;
    window.move(300, 200);  // wherever the window system first put it
    window.show();
    test::ModalAnswers answers;
    const QWidget* owner = nullptr;
    FrameRect frameAtQuestion{};
    bool shownAtQuestion = false;
    // The answer records the owner, the window's frame and its visibility at the moment the box
    // appears, then closes the box with its default button.
    answers.then([&](QWidget* box) {
        owner = box->parentWidget();
        frameAtQuestion = frameRectOf(window);
        shownAtQuestion = window.isVisible();
        static_cast<QMessageBox*>(box)->defaultButton()->click();
    });

    // The window is placed before start runs. The missing file then raises exactly one cannot-read
    // box, which may arrive later, so the test waits for it.
    placeMainWindowThen(window, [&] { window.start((folder / "missing.dat").string()); });
    ASSERT_TRUE(test::waitFor([&] { return !answers.boxes.empty(); }));

    EXPECT_EQ(answers.texts(), std::vector<std::string>{std::string(text::kCannotRead)});
    EXPECT_EQ(owner, &window);
    EXPECT_TRUE(shownAtQuestion);
    const FrameRect available = availableAreaOf(window);
    // The frame's left and top must match the screen's available area, so the box appears over a
    // window whose title bar is reachable.
    EXPECT_EQ(frameAtQuestion.left, available.left);
    EXPECT_EQ(frameAtQuestion.top, available.top) << "the title bar is on the screen";
}

TEST(StartUp, RightPinKeepsTheWorld) {
    test::TempFolder folder;
    writeProtectedMap(folder.path());
    MainWindow window;
    test::activate(&window);
    test::ModalAnswers answers;
    answers.then([](QWidget* prompt) {
        prompt->findChild<QLineEdit*>("id1026")->setText("4321");
        prompt->findChild<QPushButton*>("id1")->click();
    });

    window.start(folder.path().string() + "/locked.dat");

    // With the right pin, the world keeps its name and no box of any kind appears.
    EXPECT_EQ(textOf(window.session().doc.world->worldName), "secret");
    EXPECT_TRUE(answers.boxes.empty());
}

// Stands in for the desktop's browser.
class BrowserStandIn : public QObject {
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    // Records each URL instead of opening it, so the test can check what would have been shown.
    void open(const QUrl& url) { opened.push_back(url); }
};

TEST(Preview, CtrlLWritesUserHtmlAndOpensIt) {
    test::TempFolder folder;
    BrowserStandIn browser;
    // QDesktopServices sends every file: URL it is asked to open to the slot named "open" on
    // browser.
    QDesktopServices::setUrlHandler("file", &browser, "open");
    MainWindow window;
    window.session().folder = folder.path();
    test::activate(&window);
    window.mapArea().setFocus();
    test::ModalAnswers answers;
    // The map is marked unsaved so that the preview warns about it first.
    window.session().doc.unsavedChanges = true;

    // Ctrl+L goes through Qt's key path to the focused map area.
    test::pressKey(Qt::Key_L, Qt::ControlModifier);
    // The handler is removed before the window and browser are destroyed at the end of the test.
    QDesktopServices::unsetUrlHandler("file");

    EXPECT_EQ(answers.texts(), std::vector<std::string>{std::string(text::kPreviewUnsaved)});
    auto bytes = test::readBytes(folder / "user.html");
    // user.html in the session folder must hold exactly the page generated for "zebmap.dat".
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), previewPage("zebmap.dat"));
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(std::filesystem::path(browser.opened[0].toLocalFile().toStdString()), folder / "user.html");
}

}  // namespace
}  // namespace zeb

#include "startup_test.moc"
