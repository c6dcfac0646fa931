// The main window: its shape and menu, the exit question, the title, scrolling, and the accelerators.
#include "ui/mainwindow.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>

#include "document/mapfile.h"
#include "shell/commandids.h"
#include "shell/shelltexts.h"
#include "support/tempfolder.h"
#include "ui/maparea.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

// Counts how often each edit command reaches the editor, so a test can tell whether an accelerator
// ran the main window's command or stayed in a focused text field. The two paste methods only
// satisfy the interface; nothing here counts them.
struct CountingEditCommands : EditCommands {
    void undo() override { ++undos; }
    void redo() override { ++redos; }
    void copyPart() override { ++partCopies; }
    void pastePart() override {}
    void copyScreen() override { ++screenCopies; }
    void pasteScreen() override {}
    int undos = 0;
    int redos = 0;
    int partCopies = 0;
    int screenCopies = 0;
};

class MainWindowTest : public ::testing::Test {
protected:
    // The session folder points at the temporary folder, so Save and Load in these tests read and
    // write there. Activating the window lets simulated key presses reach it.
    MainWindowTest() {
        window.session().folder = folder.path();
        test::activate(&window);
    }
    QString title() const { return window.windowTitle(); }

    // Members are built in the order they are declared and destroyed in reverse. The folder
    // therefore exists before the window is built, and the window is gone before the folder is
    // removed.
    test::TempFolder folder;
    MainWindow window;
};

// The window's size is fixed: minimum equals maximum and it has no maximize button. The map area
// is 440×460 with both scroll bars showing, and the vertical range ends at 490. The first title
// holds neither a version nor a file name.
TEST_F(MainWindowTest, ClientAreaIsTheModeBarOverTheMapViewWithBothScrollBars) {
    EXPECT_EQ(window.mapArea().size(), QSize(440, 460));
    EXPECT_TRUE(window.scrollBar(Axis::Vertical).isVisible());
    EXPECT_TRUE(window.scrollBar(Axis::Horizontal).isVisible());
    EXPECT_EQ(window.scrollBar(Axis::Vertical).maximum(), 490);
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_FALSE(window.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(title().toStdString(), "ＺＥＢマップ作成ツール");
}

TEST_F(MainWindowTest, MenuHasEveryItemInOrderWithItsKey) {
    // 0 stands for a separator.
    const std::vector<std::pair<QString, std::vector<int>>> expected = {
        {"ファイル(&F)", {40001, 40002, 40016, 40003, 0, 40018, 40037, 40038, 0, 40017}},
        {"編集(&E)", {40008, 40035, 0, 40015, 0, 40032, 40036, 40026, 40027, 40033, 40034, 0, 40009, 40010, 40011, 40012,
                      40014, 0, 40102, 40103, 40104}},
        {"表示(&V)", {40004, 40023, 40024, 40025, 40101}},
    };
    // The menu bar must hold exactly three popups, so the loop below can index both lists by p.
    const QList<QAction*> popups = window.menuBar()->actions();
    ASSERT_EQ(popups.size(), 3);
    for (int p = 0; p < 3; ++p) {
        EXPECT_EQ(popups[p]->text(), expected[static_cast<std::size_t>(p)].first);
        std::vector<int> ids;
        // Each action's object name is a two-character prefix followed by its command number, so
        // dropping the prefix gives the number. For example, "id40001" gives 40001. A separator
        // counts as 0, so the order of separators is checked along with the items.
        for (QAction* a : popups[p]->menu()->actions()) ids.push_back(a->isSeparator() ? 0 : a->objectName().mid(2).toInt());
        EXPECT_EQ(ids, expected[static_cast<std::size_t>(p)].second) << p;
    }
    EXPECT_EQ(window.commandAction(40033)->text(), QStringLiteral("現在のﾏｯﾌﾟ画面複写\tCtrl+Shift+C"));
    EXPECT_EQ(window.commandAction(40037)->text(), QStringLiteral("テストプレイ(&T)\tCtrl+R"));
    EXPECT_EQ(window.commandAction(40038)->text(), QStringLiteral("ここからテストプレイ\tF7"));
    // The three View items after 40004 start disabled, and no mode item starts checked.
    for (int id : {40023, 40024, 40025}) EXPECT_FALSE(window.commandAction(id)->isEnabled()) << id;
    for (int id : command::kModeItems) EXPECT_FALSE(window.commandAction(id)->isChecked()) << id;

    // Some entries, the Shift+arrow ones 40019 to 40022, appear in no menu. The search below
    // therefore walks every QAction child of the window, not only the menus.
    const std::map<int, QString> keys = {
        {40002, "Ctrl+O"}, {40016, "Ctrl+S"}, {40018, "Ctrl+L"}, {40004, "Ctrl+Q"}, {40026, "Ctrl+C"},
        {40027, "Ctrl+V"}, {40032, "Ctrl+Z"}, {40036, "Ctrl+Y"}, {40033, "Ctrl+Shift+C"}, {40034, "Ctrl+Shift+V"}, {40009, "F1"},
        {40010, "F2"}, {40011, "F3"}, {40012, "F4"}, {40014, "F5"}, {40008, "F8"}, {40015, "F9"},
        {40019, "Shift+Up"}, {40020, "Shift+Down"}, {40021, "Shift+Right"}, {40022, "Shift+Left"},
        {40101, "F6"}, {40102, "Ctrl+G"}, {40037, "Ctrl+R"}, {40038, "F7"}};
    std::map<int, QString> found;
    for (QAction* a : window.findChildren<QAction*>())
        if (!a->shortcut().isEmpty()) found[a->objectName().mid(2).toInt()] = a->shortcut().toString();
    // Comparing the whole maps means a shortcut that is not listed fails the test just as a
    // missing one does.
    EXPECT_EQ(found, keys);
}

TEST_F(MainWindowTest, ExitAsksOnlyWithUnsavedChanges) {
    test::ModalAnswers answers;
    bool closed = false;
    QObject::connect(&window, &MainWindow::closed, [&] { closed = true; });

    // With unsaved changes, Exit asks one question. Answering Cancel must keep the window shown
    // and must not emit closed.
    window.session().doc.unsavedChanges = true;
    answers.thenButton(QStringLiteral("キャンセル"));
    window.commandAction(command::kExit)->trigger();
    EXPECT_FALSE(closed);
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(answers.texts(), std::vector<std::string>{std::string(text::kQuitUnsaved)});

    // Once the flag is cleared, closing emits closed without a second box, so only the first
    // question is on record.
    window.session().doc.unsavedChanges = false;
    window.close();
    EXPECT_TRUE(closed);
    EXPECT_EQ(answers.boxes.size(), 1u);
}

TEST_F(MainWindowTest, TitleNamesTheFileAfterSaveLoadAndNewMap) {
    test::ModalAnswers answers;
    // The name is set directly in the document, so Save writes first.dat into the temporary
    // session folder.
    setText(window.session().doc.mapFileName, "first.dat");
    window.commandAction(command::kSave)->trigger();
    EXPECT_EQ(title().toStdString(), "ＺＥＢマップ作成ツール Ver3.10 [first.dat]");

    // Copying gives loadMapFile a real second file to read. The title then follows the name that
    // was loaded.
    std::filesystem::copy_file(folder / "first.dat", folder / "second.dat");
    setText(window.session().doc.mapFileName, "second.dat");
    loadMapFile(window.session());
    EXPECT_EQ(title().toStdString(), "ＺＥＢマップ作成ツール Ver3.10 [second.dat]");

    // New Map asks first and then reports that it is done, and the title switches to newmap.dat.
    window.commandAction(command::kNewMap)->trigger();
    EXPECT_EQ(title().toStdString(), "ＺＥＢマップ作成ツール Ver3.10 [newmap.dat]");
    EXPECT_EQ(answers.texts(), (std::vector<std::string>{std::string(text::kNewMapQuestion), std::string(text::kNewMapDone)}));
    // The caption is checked only when a box was recorded.
    EXPECT_TRUE(answers.boxes.empty() || answers.boxes[0].caption == text::kNewMapCaption);
}

TEST_F(MainWindowTest, SaveAsDialogOffersMapFilesAndAddsNoExtension) {
    std::filesystem::create_directory(folder / "maps");
    test::ModalAnswers answers;
    QString dialogTitle, typedName;
    QStringList filters;
    bool confirmsReplacing = false;
    QString suffix = "unset";
    // The first answer records how the dialog is set up. It then accepts while the field still
    // holds the "*.dat" pattern, and the second answer below is needed because the dialog comes
    // back.
    answers.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialogTitle = dialog->windowTitle();
        filters = dialog->nameFilters();
        suffix = dialog->defaultSuffix();
        confirmsReplacing = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        typedName = name->text();
        static_cast<QDialog*>(dialog)->accept();  // Save with the pattern still in the field: asked again
    });
    // The second answer types a full path with no extension and accepts it.
    answers.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString((folder / "maps" / "plain").string()));
        static_cast<QDialog*>(dialog)->accept();
    });

    window.commandAction(command::kSaveAs)->trigger();

    EXPECT_EQ(dialogTitle, QStringLiteral("マップデータの保存"));
    EXPECT_EQ(filters, QStringList{"Map Data (*.dat)"});
    EXPECT_EQ(typedName, "*.dat");
    // The default suffix is empty, so "plain" is saved exactly as typed, with no ".dat" added. The
    // session folder moves to maps, and the title shows the bare name.
    EXPECT_EQ(suffix, "");
    EXPECT_TRUE(confirmsReplacing);
    EXPECT_TRUE(std::filesystem::exists(folder / "maps" / "plain"));
    EXPECT_EQ(window.session().folder, folder / "maps");
    EXPECT_EQ(title().toStdString(), "ＺＥＢマップ作成ツール Ver3.10 [plain]");
}

TEST_F(MainWindowTest, ScrollBarsAndArrowKeysKeepTheScrollTable) {
    QScrollBar& vertical = window.scrollBar(Axis::Vertical);
    Editor& editor = window.editor();
    // From row 486, a page step leaves the row unchanged and the bar is set back to 486.
    editor.state.viewRow = 486;
    vertical.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(editor.state.viewRow, 486);
    EXPECT_EQ(vertical.value(), 486);

    // From row 485, the same page step lands on 490, which is also the bar's maximum. Jumping to
    // the minimum then leaves the row at 490.
    editor.state.viewRow = 485;
    vertical.triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(editor.state.viewRow, 490);
    vertical.triggerAction(QAbstractSlider::SliderToMinimum);  // not in the table: only a redraw
    EXPECT_EQ(editor.state.viewRow, 490);
    EXPECT_EQ(vertical.value(), 490);

    window.mapArea().setFocus();
    // At row 490, Down does nothing and Up steps back one row. Right moves the column to 1, and
    // the horizontal bar follows it.
    test::pressKey(Qt::Key_Down);
    EXPECT_EQ(editor.state.viewRow, 490);
    test::pressKey(Qt::Key_Up);
    EXPECT_EQ(editor.state.viewRow, 489);
    test::pressKey(Qt::Key_Right);
    EXPECT_EQ(editor.state.viewColumn, 1);
    EXPECT_EQ(window.scrollBar(Axis::Horizontal).value(), 1);

    window.scrollBar(Axis::Horizontal).setSliderPosition(200);  // dragging the thumb
    EXPECT_EQ(editor.state.viewColumn, 200);
}

TEST_F(MainWindowTest, AcceleratorsReachTheMainWindowFromAToolWindowAndField1009KeepsOnlyTheTextKeys) {
    // The tool dialog is owned by window.toolOwner() and registered as the object editor, which
    // routes its key presses to the main window's accelerators. Field id1009 keeps its text keys,
    // while id1010 does not.
    QDialog tool(window.toolOwner(), Qt::Tool);
    auto* message = new QLineEdit(&tool);
    message->setObjectName("id1009");
    auto* other = new QLineEdit(&tool);
    other->setObjectName("id1010");
    other->move(0, 30);
    window.setOwnedWindow(OwnedWindow::ObjectEditor, &tool);
    test::activate(&tool);
    Editor& editor = window.editor();
    CountingEditCommands edits;
    editor.setEditCommands(&edits);

    // A text field would keep Ctrl+C and Ctrl+Z for itself; here they are the main window's commands.
    other->setFocus();
    other->setText("text");
    test::pressKey(Qt::Key_Z, Qt::ControlModifier);
    test::pressKey(Qt::Key_C, Qt::ControlModifier);
    test::pressKey(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(edits.undos, 1);
    EXPECT_EQ(edits.partCopies, 1);
    EXPECT_EQ(edits.redos, 1);
    // F2 selects PlaceObject. A single Ctrl+Q turns the grid off, which shows that it starts on.
    test::pressKey(Qt::Key_F2);
    EXPECT_EQ(editor.state.mode, EditMode::PlaceObject);
    test::pressKey(Qt::Key_Q, Qt::ControlModifier);
    EXPECT_FALSE(editor.state.grid);

    // In field 1009, with text selected, Ctrl+Q and F4 still reach the window: the grid comes back
    // on and the mode becomes EditObject. Ctrl+C stays in the field, so the part copy count stays
    // at 1.
    message->setFocus();
    message->setText("hello");
    message->selectAll();
    test::pressKey(Qt::Key_Q, Qt::ControlModifier);
    test::pressKey(Qt::Key_F4);
    test::pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(edits.partCopies, 1);
    EXPECT_TRUE(editor.state.grid);
    EXPECT_EQ(editor.state.mode, EditMode::EditObject);
    test::pressKey(Qt::Key_X, Qt::ControlModifier);  // the field's own cut still works
    EXPECT_EQ(message->text(), "");
}

// With Shift also held, Ctrl+Q and Ctrl+Z act as they do without it. Ctrl+Shift+C reaches screen
// copy, not part copy.
TEST_F(MainWindowTest, ShiftDoesNotChangeTheCtrlLetterAccelerators) {
    Editor& editor = window.editor();
    CountingEditCommands edits;
    editor.setEditCommands(&edits);
    window.mapArea().setFocus();
    test::pressKey(Qt::Key_Q, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(editor.state.grid);
    test::pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edits.undos, 1);
    // Ctrl+Shift+C is a command of its own.
    test::pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edits.screenCopies, 1);
    EXPECT_EQ(edits.partCopies, 0);
}

TEST_F(MainWindowTest, ToolWindowsHideOnCloseAndComeBackFromTheViewMenu) {
    QDialog quickView(window.toolOwner(), Qt::Tool);
    window.setOwnedWindow(OwnedWindow::QuickView, &quickView);
    quickView.show();
    QAction* item = window.commandAction(command::kShowQuickView);

    // Closing the tool window only hides it, and its View item becomes enabled. Triggering the
    // item shows the window again and disables the item.
    quickView.close();
    EXPECT_FALSE(quickView.isVisible());
    EXPECT_TRUE(item->isEnabled());

    item->trigger();
    EXPECT_TRUE(quickView.isVisible());
    EXPECT_FALSE(item->isEnabled());

    // Minimizing the main window hides the owned tool window, and restoring it shows the tool
    // window again. processEvents lets the state change be delivered before each check.
    window.showMinimized();
    QApplication::processEvents();
    EXPECT_FALSE(quickView.isVisible());
    window.showNormal();
    QApplication::processEvents();
    EXPECT_TRUE(quickView.isVisible());
}

}  // namespace
}  // namespace zeb
