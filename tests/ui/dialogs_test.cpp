// The settings and tool dialogs as the author uses them: filled, typed into, confirmed.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>

#include "document/cp932.h"
#include "settings/settingstexts.h"
#include "shell/commandids.h"
#include "support/tempfolder.h"
#include "ui/maparea.h"
#include "ui/mainwindow.h"
#include "ui/pinentrydialog.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

// The session folder points at the temporary folder, so the image-name lists show the files a test
// writes there. The window is activated so that key presses reach it.
class DialogTest : public ::testing::Test {
protected:
    DialogTest() {
        window.session().folder = folder.path();
        test::activate(&window);
    }
    // The open dialog with this template number, if any.
    QDialog* dialog(int number) {
        // Dialogs are found by the object name "dialog<number>", only among the window's direct
        // children.
        return window.findChild<QDialog*>(QStringLiteral("dialog%1").arg(number), Qt::FindDirectChildrenOnly);
    }
    // Controls are named "id<id>". A control of another type than T gives nullptr.
    template <class T = QWidget>
    T* control(QDialog* d, int id) { return d->findChild<T*>(QStringLiteral("id%1").arg(id)); }
    void type(QDialog* d, int id, const QString& text) {
        // A line edit is tried first, then a combo box's edit text. An id that matches neither is
        // silently ignored.
        if (auto* e = control<QLineEdit>(d, id)) e->setText(text);
        else if (auto* c = control<QComboBox>(d, id)) c->setEditText(text);
    }
    // Events are processed after the click, so the dialog's reaction has happened before the test
    // checks it.
    void click(QDialog* d, int id) { control<QPushButton>(d, id)->click(); QApplication::processEvents(); }
    World& world() { return *window.session().doc.world; }

    test::TempFolder folder;
    MainWindow window;
};

TEST_F(DialogTest, BasicSettingsOpensFilledAndWarnsInOrder) {
    // An empty file is enough for the GIF list to offer the name.
    test::writeBytes(folder / "chips.gif", {});
    world().initialStatus.attack = 77;
    setText(world().gifImageName, "chips.gif");
    window.mapArea().setFocus();
    test::pressKey(Qt::Key_F8);
    QDialog* settings = dialog(118);
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->windowTitle(), QStringLiteral("基本設定の編集"));
    EXPECT_EQ(control<QLineEdit>(settings, 1028)->text(), "77");
    // The size label, before and after the enlarging button below, is checked against the dialog's
    // own fill.
    EXPECT_EQ(control<QLineEdit>(settings, 1091)->text(), QStringLiteral("501×501"));
    EXPECT_EQ(control<QComboBox>(settings, 1022)->itemText(0), "chips.gif");
    // With a GIF name set, controls 1021 and 1065 are hidden within the dialog.
    EXPECT_FALSE(control(settings, 1021)->isVisibleTo(settings));  // the image set comes from the GIF
    EXPECT_FALSE(control(settings, 1065)->isVisibleTo(settings));

    test::ModalAnswers answers;
    type(settings, 1027, "10001");
    type(settings, 1030, "501");
    type(settings, 1026, "0123");
    type(settings, 1022, "");
    click(settings, 1);
    // The four values typed above give four warnings, in exactly this order. The dialog stays
    // open, and the map stays unmarked.
    EXPECT_EQ(answers.texts(), (std::vector<std::string>{std::string(text::kLifeRange), std::string(text::kGameOverYRange),
                                                         std::string(text::kPinLeadingZero), std::string(text::kNoGifName)}));
    EXPECT_TRUE(settings->isVisible());
    EXPECT_FALSE(window.session().doc.unsavedChanges);

    type(settings, 1022, "chips.gif");
    // Button 1092 changes the shown size from 501×501 to 551×551. It sets the vertical scroll
    // maximum to 540 before the dialog is confirmed.
    click(settings, 1092);
    EXPECT_EQ(control<QLineEdit>(settings, 1091)->text(), QStringLiteral("551×551"));
    EXPECT_EQ(window.scrollBar(Axis::Vertical).maximum(), 540);
    // The three other values typed earlier are still in their fields, yet this confirm closes the
    // dialog and marks the map unsaved.
    click(settings, 1);
    EXPECT_EQ(dialog(118), nullptr);
    EXPECT_TRUE(window.session().doc.unsavedChanges);
}

TEST_F(DialogTest, ImageNamesAreStoredAsTypedNotCompletedFromTheFileList) {
    test::writeBytes(folder / "abc.gif", {});
    test::pressKey(Qt::Key_F8);
    QDialog* settings = dialog(118);
    ASSERT_NE(settings, nullptr);
    test::activate(settings);
    auto* gif = control<QComboBox>(settings, 1022);
    gif->setFocus();
    gif->setEditText("");
    test::pressKey(Qt::Key_A, Qt::NoModifier, "a");
    // With abc.gif in the list, typing "a" into the emptied field leaves "a" and is not completed.
    EXPECT_EQ(gif->currentText(), "a");

    test::ModalAnswers answers;
    // ModalAnswers must exist before this confirm so that any message it raises is answered.
    test::pressKey(Qt::Key_Return);  // confirms the dialog
    EXPECT_EQ(dialog(118), nullptr);
    EXPECT_EQ(textOf(world().gifImageName), "a");
}

TEST_F(DialogTest, OpeningASettingsDialogAgainReplacesTheOpenOne) {
    window.commandAction(command::kBasicSettings)->trigger();
    window.commandAction(command::kBasicSettings)->trigger();
    QApplication::processEvents();
    // The second trigger replaces the first dialog, so exactly one dialog118 remains.
    EXPECT_EQ(window.findChildren<QDialog*>(QStringLiteral("dialog118")).size(), 1);
}

TEST_F(DialogTest, BattleCalculatorShowsTheWorkedExample) {
    window.commandAction(command::kBattleCalculator)->trigger();
    QDialog* calculator = dialog(105);
    ASSERT_NE(calculator, nullptr);
    EXPECT_EQ(control<QLineEdit>(calculator, 1003)->text(), "1000");
    // Before the calculation, the label uses two plain spaces; after it, the label uses an
    // ideographic space.
    EXPECT_EQ(control<QLabel>(calculator, 1033)->text(), QStringLiteral("攻撃ターン数  0"));
    type(calculator, 1003, "100");
    type(calculator, 1004, "10");
    type(calculator, 1006, "25");
    type(calculator, 1008, "5");
    click(calculator, 1);
    EXPECT_EQ(control<QLabel>(calculator, 1033)->text(), QStringLiteral("攻撃ターン数　3"));
    EXPECT_EQ(control<QLabel>(calculator, 1034)->text(), QStringLiteral("プレーヤー　10"));
    EXPECT_EQ(control<QLabel>(calculator, 1035)->text(), QStringLiteral("モンスター　30"));
    EXPECT_EQ(control<QLabel>(calculator, 1036)->text(), QStringLiteral("プレーヤー　10"));
    EXPECT_EQ(control<QLabel>(calculator, 1037)->text(), QStringLiteral("モンスター　5"));
    EXPECT_TRUE(calculator->isVisible());  // it stays open for the next fight
}

TEST_F(DialogTest, SystemMessagesStoreWithTheBlankRuleAndMarkTheMapUnsaved) {
    window.commandAction(command::kSystemMessages)->trigger();
    QDialog* messages = dialog(132);
    ASSERT_NE(messages, nullptr);
    // Text in 1084 holding "BLANK" with other characters around it is stored as just "BLANK". The
    // lowercase "blank" typed in 1088 is stored unchanged.
    type(messages, 1084, "xxBLANKyy");
    type(messages, 1088, QStringLiteral("blank のまま"));
    // The dialog's fields keep the accelerator keys for themselves.
    test::activate(messages);
    control(messages, 1084)->setFocus();
    test::pressKey(Qt::Key_Q, Qt::ControlModifier);
    // Ctrl+Q pressed in a focused field must leave the grid state true.
    EXPECT_TRUE(window.editor().state.grid);

    click(messages, 1);
    EXPECT_EQ(textOf(world().messages[5]), "BLANK");
    EXPECT_EQ(cp932::toUtf8(textOf(world().systemTexts[0])), "blank のまま");
    EXPECT_TRUE(window.session().doc.unsavedChanges);
    EXPECT_EQ(dialog(132), nullptr);
}

TEST_F(DialogTest, CancellingSystemMessagesStoresNothing) {
    window.commandAction(command::kSystemMessages)->trigger();
    QDialog* messages = dialog(132);
    type(messages, 1082, "changed");
    // Button 2 closes the dialog without storing the text typed into 1082.
    click(messages, 2);
    EXPECT_EQ(textOf(world().messages[6]), "");
    EXPECT_FALSE(window.session().doc.unsavedChanges);
}

TEST_F(DialogTest, PinPromptHasNoWayOutButItsButton) {
    PinEntryDialog prompt(&window);
    // The prompt has no close button in its title bar.
    EXPECT_FALSE(prompt.windowFlags() & Qt::WindowCloseButtonHint);
    prompt.show();
    test::activate(&prompt);
    EXPECT_EQ(QApplication::focusWidget(), prompt.findChild<QWidget*>("id1026"));
    prompt.reject();  // what Escape and a close request do
    EXPECT_TRUE(prompt.isVisible());
    prompt.findChild<QLineEdit*>("id1026")->setText(QString(40, QLatin1Char('7')));
    prompt.findChild<QPushButton*>("id1")->click();
    EXPECT_FALSE(prompt.isVisible());
    // 40 sevens typed give an entry of only 29, so the entry holds at most 29 characters.
    EXPECT_EQ(prompt.entry(), std::string(29, '7'));
}

}  // namespace
}  // namespace zeb
