// The part editors as the author uses them: opened on a part, typed into, their kind changed,
// cancelled and confirmed, with the appearing-parts window beside them and the keys they keep.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <set>

#include "document/cp932.h"
#include "document/fixedtext.h"
#include "parts/appearingparts.h"
#include "parts/editorcontrols.h"
#include "parts/editortexts.h"
#include "parts/fields.h"
#include "ui/appearingpartsdialog.h"
#include "ui/mainwindow.h"
#include "ui/partdialogtemplates.h"
#include "ui/parteditordialog.h"
#include "ui/parteditorwindows.h"
#include "support/tempfolder.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

// Passing the length explicitly means the view needs no terminating zero.
QString utf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// Finds the child whose name controlName gives for the id. Returns null when there is none or it
// is not of type T.
template <class T = QWidget>
T* control(QWidget* window, int id) {
    return window->findChild<T*>(controlName(id));
}

// Widgets for which controlId gives 0 are skipped. Comparing this set with an expected one
// therefore catches extra controls as well as missing ones.
std::set<int> controlIds(QWidget* window) {
    std::set<int> ids;
    for (QWidget* w : window->findChildren<QWidget*>()) if (int id = controlId(w)) ids.insert(id);
    return ids;
}

// Counts undo, the part copy and paste, and the screen copy and paste, so the key-routing tests
// can see which command a key reached.
struct CountingEditCommands : EditCommands {
    void undo() override { ++undos; }
    void copyPart() override { ++partCopies; }
    void pastePart() override { ++partPastes; }
    void copyScreen() override { ++screenCopies; }
    void pasteScreen() override { ++screenPastes; }
    int undos = 0;
    int screenCopies = 0;
    int screenPastes = 0;
    int partCopies = 0;
    int partPastes = 0;
};

// The fixture paints these colours as two 40×40 squares in the chip image, at x 40 to 79 and 80 to
// 119 in rows 0 to 39. A grab of the editor then shows which chip was drawn where.
constexpr QRgb kFirstChipColour = 0xFFFF0000u;
constexpr QRgb kSecondChipColour = 0xFF00FF00u;
// The first two frames are stacked at x 600 and end at y 380, and the editor is expected to open
// just below them, at (600, 380). Their right edge of 820 is where the appearing-parts window is
// expected to go.
const PaletteFrames kPalettes{{600, 40, 820, 210}, {600, 210, 820, 380}, 1280, {0, 0, 1280, 1024}};

class PartEditorTest : public ::testing::Test {
protected:
    PartEditorTest() {
        window.session().folder = folder.path();
        test::activate(&window);
        // Everything outside the two squares stays white, so a chip drawn from the wrong place
        // would show white or the other colour.
        chips.fill(Qt::white);
        for (int y = 0; y < 40; ++y)
            for (int x = 0; x < 40; ++x) {
                chips.setPixel(40 + x, y, kFirstChipColour);
                chips.setPixel(80 + x, y, kSecondChipColour);
            }
    }

    World& world() { return *window.session().doc.world; }
    PartRecord& object(int part) { return world().objectParts[static_cast<std::size_t>(part)]; }
    PartRecord& background(int part) { return world().backgroundParts[static_cast<std::size_t>(part)]; }
    // Messages are stored in cp932. setMessage converts from UTF-8 on the way in and message
    // converts back, so the tests compare UTF-8 text.
    void setMessage(int number, std::string_view utf8Text) {
        setText(world().messages[static_cast<std::size_t>(number)], cp932::fromUtf8(utf8Text));
    }
    std::string message(int number) { return cp932::toUtf8(textOf(world().messages[static_cast<std::size_t>(number)])); }

    // Returns the window that is currently open for the family, or null once it has closed.
    PartEditorDialog* editor(PartFamily table = PartFamily::Object) { return editors.editor(table); }
    AppearingPartsDialog* appearing(PartFamily table = PartFamily::Object) { return editors.appearing(table); }
    // Sets the text directly, with no key events, on whichever kind of text control has the id.
    // The test fails if there is neither.
    void type(QWidget* window, int id, const QString& text) {
        if (auto* e = control<QLineEdit>(window, id)) e->setText(text);
        else if (auto* t = control<QPlainTextEdit>(window, id)) t->setPlainText(text);
        else ADD_FAILURE() << "no text field " << id;
    }
    QString shown(QWidget* window, int id) {
        if (auto* e = control<QLineEdit>(window, id)) return e->text();
        if (auto* t = control<QPlainTextEdit>(window, id)) return t->toPlainText();
        if (auto* b = control<QPushButton>(window, id)) return b->text();
        return QStringLiteral("<none>");
    }
    // Changing the kind may replace the editor, so processEvents lets that work finish before the
    // test fetches editor() again. Any family other than Object uses the background list.
    void chooseKind(int row, PartFamily table = PartFamily::Object) {
        const int list = parts::control::kindList(table == PartFamily::Object ? PartFamily::Object : PartFamily::Background);
        control<QComboBox>(editor(table), list)->setCurrentIndex(row);
        QApplication::processEvents();
    }
    void click(QWidget* window, int id) {
        control<QPushButton>(window, id)->click();
        QApplication::processEvents();
    }
    // Sends only a press, with no release, straight to the window at a point in its own
    // coordinates.
    void clickAt(QWidget* window, QPoint at) {
        QMouseEvent press(QEvent::MouseButtonPress, at, window->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(window, &press);
    }
    std::vector<test::ModalAnswers::Box> warnings() const { return answers.boxes; }

    test::TempFolder folder;
    MainWindow window;
    QImage chips{400, 800, QImage::Format_RGB32};
    std::vector<ChipRequest> chipRequests;
    // The hooks supply chip images from the fixture's image, record each chip request, report
    // kPalettes, and register each new editor and appearing-parts window with the main window. The
    // main-window test uses the same registration to route accelerators from a tool window.
    // editors is declared after window and chips because it takes them here.
    PartEditorWindows editors{window.session().doc, window, window.toolOwner(),
                              PartEditorHooks{
                                  chipsFrom(chips),
                                  [this](const ChipRequest& r) { chipRequests.push_back(r); },
                                  [] { return kPalettes; },
                                  [this](PartFamily table, QWidget* e, QWidget* a) {
                                      window.setOwnedWindow(table == PartFamily::Object ? OwnedWindow::ObjectEditor
                                                                                     : OwnedWindow::BackgroundEditor,
                                                            e);
                                      window.setAppearingPartsDialog(a);
                                  }}};
    test::ModalAnswers answers;
};

// For every kind in both families, the template must give the kind's title and the name "dialog"
// plus its number. It must hold a kind list, one control per field row (a combo for a list row, a
// line edit otherwise) with its label, and the message or URL fields the kind uses.
TEST(PartEditorTemplates, EachKindsTemplateHoldsItsFieldsLabelsAndButtonsAndLeavesTheChipsFree) {
    for (PartFamily family : {PartFamily::Object, PartFamily::Background}) {
        for (const parts::KindInfo& kind : parts::kinds(family)) {
            SCOPED_TRACE(kind.editorDialog);
            QDialog d;
            ASSERT_TRUE(setupPartDialog(kind.editorDialog, &d));
            EXPECT_EQ(d.windowTitle(), utf8(kind.editorTitle));
            EXPECT_EQ(d.objectName(), QStringLiteral("dialog%1").arg(kind.editorDialog));
            QStringList labels;
            for (auto* l : d.findChildren<QLabel*>()) labels << l->text();

            std::set<int> expected{parts::control::kindList(family), parts::control::kConfirm, parts::control::kDiscard};
            EXPECT_NE(control<QComboBox>(&d, parts::control::kindList(family)), nullptr);
            for (const parts::FieldRow& row : parts::fieldRows(family, kind.code)) {
                expected.insert(row.fieldId);
                if (row.form == parts::FieldForm::List) {
                    EXPECT_NE(control<QComboBox>(&d, row.fieldId), nullptr) << row.fieldId;
                } else {
                    EXPECT_NE(control<QLineEdit>(&d, row.fieldId), nullptr) << row.fieldId;
                }
                EXPECT_TRUE(labels.contains(utf8(row.label))) << row.fieldId;
            }
            if (kind.message == parts::MessageUse::Text) {
                expected.insert(parts::fieldId::kMessage);
                EXPECT_NE(control<QPlainTextEdit>(&d, parts::fieldId::kMessage), nullptr);
            }
            if (kind.message == parts::MessageUse::UrlAndTarget) {
                expected.insert({parts::fieldId::kUrl, parts::fieldId::kUrlTarget});
                EXPECT_NE(control<QLineEdit>(&d, parts::fieldId::kUrl), nullptr);
                EXPECT_NE(control<QLineEdit>(&d, parts::fieldId::kUrlTarget), nullptr);
            }
            // Comparing the whole set means the template holds no control beyond those listed.
            EXPECT_EQ(controlIds(&d), expected);

            auto* confirm = control<QPushButton>(&d, parts::control::kConfirm);
            ASSERT_NE(confirm, nullptr);
            EXPECT_EQ(confirm->text(), "決定");
            EXPECT_TRUE(confirm->isDefault());
            EXPECT_EQ(control<QPushButton>(&d, parts::control::kDiscard)->text(), "取り消し");

            // The chips and the part number are painted there.
            const QRect painted(0, 0, 220, 48);
            // Only direct children are checked, because a nested widget's geometry is measured
            // from its own parent.
            for (QWidget* w : d.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                EXPECT_FALSE(w->geometry().intersects(painted)) << w->objectName().toStdString();
        }
    }
}

// In both appearing-parts templates, each of the ten entries has a number field with X, Y and a
// layer button below it in the same column. Numbers run left to right in rows of five.
TEST(PartEditorTemplates, AppearingPartsWindowsLayTheTenEntriesOutInTwoRowsOfFive) {
    for (int id : {parts::kAppearingPartsDialog, parts::kYesNoAppearingPartsDialog}) {
        SCOPED_TRACE(id);
        QDialog d;
        ASSERT_TRUE(setupPartDialog(id, &d));
        EXPECT_EQ(d.windowTitle(), "指定位置にパーツを出現");
        std::set<int> expected;
        for (int entry = 0; entry < parts::kAppearingEntries; ++entry) {
            const parts::AppearingControls& c = parts::kAppearingControls[static_cast<std::size_t>(entry)];
            expected.insert({c.number, c.x, c.y, c.layerButton});
            auto* number = control<QLineEdit>(&d, c.number);
            ASSERT_NE(number, nullptr);
            // X, Y and the layer button stand under the number, in its column.
            for (int below : {c.x, c.y, c.layerButton}) {
                QWidget* w = control(&d, below);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->x(), number->x());
                EXPECT_GT(w->y(), number->y());
            }
            EXPECT_NE(control<QPushButton>(&d, c.layerButton), nullptr);
            // Entries 0 and 5 start a row, so only the others are compared with their left
            // neighbour.
            if (entry % 5 != 0) {
                QWidget* left = control(&d, parts::kAppearingControls[static_cast<std::size_t>(entry - 1)].number);
                EXPECT_GT(number->x(), left->x());
                EXPECT_EQ(number->y(), left->y());
            }
            // The second row starts below the layer button of entry 4, the lowest control of the
            // first row.
            if (entry >= 5) {
                EXPECT_GT(number->y(), control(&d, parts::kAppearingControls[4].layerButton)->y());
            }
        }
        EXPECT_EQ(controlIds(&d), expected);
        QStringList labels;
        for (auto* l : d.findChildren<QLabel*>()) labels << l->text();
        // Each column label appears once per row, so twice in all. The YES and NO headings appear
        // only in the yes/no variant.
        for (const char* row : {"番号", "Ｘ座標", "Ｙ座標", "種類"}) EXPECT_EQ(labels.count(row), 2) << row;
        EXPECT_EQ(labels.contains("ＹＥＳを選択したとき"), id == parts::kYesNoAppearingPartsDialog);
        EXPECT_EQ(labels.contains("ＮＯを選択したとき"), id == parts::kYesNoAppearingPartsDialog);
    }
}

TEST_F(PartEditorTest, OpensFilledUnderThePalettesWithItsChipsAndTheAppearingPartsBeside) {
    PartRecord& r = object(7);
    r[slot::kKind] = parts::objectKind::kStatusChange;
    r[parts::partSlot::kLife] = 30005;
    r[slot::kMessage] = 3;
    r[slot::kChipX] = 40;
    r[parts::partSlot::kSecondChipX] = 80;
    // Appearing entries take four slots each from slot 20: number, X, Y and layer flag. Here entry
    // 0 holds number 12, X 10000 shown as "+0", Y 9000 shown as "P", and a layer flag of 1 shown
    // as 背景.
    r[20] = 12, r[21] = 10000, r[22] = 9000, r[23] = 1;
    setMessage(3, "いらっしゃい\r\nどうぞ");

    PartEditorDialog* e = editors.openObjectEditor(7);
    ASSERT_NE(e, nullptr);
    QApplication::processEvents();
    EXPECT_EQ(e->windowTitle(), "o7.  ステータス変化アイテムの編集");
    EXPECT_EQ(e->part(), 7);
    auto* kindList = control<QComboBox>(e, parts::control::kObjectKindList);
    EXPECT_EQ(kindList->count(), 13);
    EXPECT_EQ(kindList->currentText(), "ステータス変化");
    // The stored 30005 is shown as "-5", and the CRLF in the message is shown as a plain newline.
    EXPECT_EQ(shown(e, parts::fieldId::kLife), "-5");
    EXPECT_EQ(control<QComboBox>(e, parts::fieldId::kMoveAttributeList)->count(), 4);
    EXPECT_EQ(shown(e, parts::fieldId::kMessage), "いらっしゃい\nどうぞ");
    // waitFor is used because the window system may apply the move later.
    EXPECT_TRUE(test::waitFor([&] { return e->frameGeometry().topLeft() == QPoint(600, 380); }))
        << e->frameGeometry().x() << "," << e->frameGeometry().y();

    AppearingPartsDialog* a = appearing();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->windowTitle(), "o7.  指定位置にパーツを出現");
    // The palettes' 1280-pixel screen has no room right of the editor: the window goes to the nearest
    // place covering neither the editor nor a palette, right of the object palette.
    ASSERT_GT(e->frameGeometry().right() + a->frameGeometry().width(), kPalettes.available.right);
    EXPECT_TRUE(test::waitFor([&] { return a->frameGeometry().topLeft() == QPoint(820, 40); }))
        << a->frameGeometry().x() << "," << a->frameGeometry().y();
    EXPECT_EQ(shown(a, 1018), "12");
    EXPECT_EQ(shown(a, 1019), "+0");
    EXPECT_EQ(shown(a, 1020), "P");
    EXPECT_EQ(shown(a, 1052), "背景");
    EXPECT_EQ(shown(a, 1022), "");
    EXPECT_EQ(shown(a, 1053), "物");

    // The grab shows the first chip's colour at (6, 5) and (44, 43) and the second chip's at (51,
    // 5). Counting dark pixels in the number's area shows that text was painted there.
    const QImage shot = e->grab().toImage();
    EXPECT_EQ(shot.pixel(6, 5), kFirstChipColour);
    EXPECT_EQ(shot.pixel(44, 43), kFirstChipColour);
    EXPECT_EQ(shot.pixel(51, 5), kSecondChipColour);
    int ink = 0;  // "物体番号：7" at (96, 27)
    for (int y = 27; y < 42; ++y)
        for (int x = 96; x < 180; ++x) ink += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(ink, 20);
}

// All four ways of closing must apply the editor. Each pass uses a new part, 20 to 23, so one
// pass's stored values cannot hide another's.
TEST_F(PartEditorTest, DecideEnterEscAndTheCloseBoxApplyWithOneMessagePerRefusedField) {
    const std::vector<std::pair<const char*, std::function<void(PartEditorDialog*)>>> ways = {
        {"決定", [this](PartEditorDialog* e) { click(e, parts::control::kConfirm); }},
        {"Esc",
         [](PartEditorDialog* e) {
             test::activate(e);
             control(e, parts::fieldId::kAttack)->setFocus();
             test::pressKey(Qt::Key_Escape);
         }},
        {"Enter in a number field",
         [](PartEditorDialog* e) {
             test::activate(e);
             control(e, parts::fieldId::kSound)->setFocus();
             test::pressKey(Qt::Key_Return);
         }},
        {"close box", [](PartEditorDialog* e) { e->close(); QApplication::processEvents(); }},
    };
    int part = 20;
    for (const auto& [way, closeEditor] : ways) {
        SCOPED_TRACE(way);
        // Warnings and the unsaved flag are reset so each pass is judged only on its own close.
        answers.boxes.clear();
        window.session().doc.unsavedChanges = false;
        object(part)[slot::kKind] = parts::objectKind::kStatusChange;
        object(part)[parts::partSlot::kLife] = 30005;
        PartEditorDialog* e = editors.openObjectEditor(part);
        ASSERT_NE(e, nullptr);
        // Life -30001 is refused, with the one warning, and stays 30005. Attack -40 is stored as
        // 30040. Gold "  +25x" is stored as 25.
        type(e, parts::fieldId::kLife, "-30001");
        type(e, parts::fieldId::kAttack, "-40");
        type(e, parts::fieldId::kGold, "  +25x");
        // Enter in the message field starts a new line.
        test::activate(e);
        control(e, parts::fieldId::kMessage)->setFocus();
        test::pressKey(Qt::Key_A, Qt::NoModifier, "A");
        test::pressKey(Qt::Key_Return);
        test::pressKey(Qt::Key_B, Qt::NoModifier, "B");
        ASSERT_EQ(editor(), e);
        type(appearing(), 1022, "12");

        closeEditor(e);
        EXPECT_EQ(editor(), nullptr);
        EXPECT_EQ(appearing(), nullptr);
        const PartRecord& r = object(part);
        EXPECT_EQ(r[slot::kNumber], part);
        EXPECT_EQ(r[parts::partSlot::kLife], 30005);
        EXPECT_EQ(r[parts::partSlot::kAttack], 30040);
        EXPECT_EQ(r[parts::partSlot::kGold], 25);
        // The part had no message, so closing gives it a new message number holding "A\r\nB".
        ASSERT_NE(r[slot::kMessage], 0);
        EXPECT_EQ(message(r[slot::kMessage]), "A\r\nB");
        // Entry 1's number 12 lands in slot 24, and its X and Y are filled with 10000.
        EXPECT_EQ(r[24], 12);
        EXPECT_EQ(r[25], 10000);
        EXPECT_EQ(r[26], 10000);
        EXPECT_TRUE(window.session().doc.unsavedChanges);
        ASSERT_EQ(warnings().size(), 1u);
        EXPECT_EQ(warnings()[0].caption, "警告！");
        EXPECT_EQ(warnings()[0].text, parts::text::amountMinimumMessage("生命力"));
        ++part;
    }
}

TEST_F(PartEditorTest, KindChangesReopenOnThePartAndCancelRestoresTheRecordAsFirstOpened) {
    PartRecord& r = object(9);
    r[slot::kKind] = parts::objectKind::kMonster;
    r[parts::partSlot::kLife] = 40000;
    r[parts::partSlot::kAttack] = 100;
    r[parts::partSlot::kGold] = 20;
    r[parts::partSlot::kMoveAttribute] = 2;
    r[parts::partSlot::kSound] = 7;
    const PartRecord original = r;
    editors.openObjectEditor(9);
    type(editor(), parts::fieldId::kDefence, "55");

    // Defence, typed before the change, is applied as 55. Life 40000 is over the status change's
    // limit of 30000, so it is refused with one range warning and left unchanged. The other fields
    // are refilled from the record.
    chooseKind(5);  // ステータス変化
    PartEditorDialog* e = editor();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "o9.  ステータス変化アイテムの編集");
    EXPECT_NE(appearing(), nullptr);
    EXPECT_EQ(r[slot::kKind], parts::objectKind::kStatusChange);
    EXPECT_EQ(r[parts::partSlot::kLife], 40000);  // refused: above a status change's 30000
    EXPECT_EQ(r[parts::partSlot::kDefence], 55);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0].text, parts::text::rangeMessage(PartFamily::Object, "生命力", 30000));
    EXPECT_EQ(shown(e, parts::fieldId::kAttack), "100");
    EXPECT_EQ(shown(e, parts::fieldId::kGold), "20");
    EXPECT_EQ(shown(e, parts::fieldId::kSound), "7");
    EXPECT_EQ(control<QComboBox>(e, parts::fieldId::kMoveAttributeList)->currentIndex(), 2);

    chooseKind(0);  // 通常物体: no appearing parts
    ASSERT_NE(editor(), nullptr);
    EXPECT_EQ(editor()->windowTitle(), "o9.  通常物体の編集");
    EXPECT_EQ(appearing(), nullptr);

    // Discard brings back the record as it was first opened, not as it stood after the kind
    // changes.
    click(editor(), parts::control::kDiscard);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(r, original);
    EXPECT_FALSE(editors.rules().cancel);
}

TEST_F(PartEditorTest, CancelKeepsTheAppearingPartsAndLayerFlagsAsTheyWere) {
    object(3)[slot::kKind] = parts::objectKind::kMessage;
    object(3)[20] = 5;
    editors.openObjectEditor(3);
    // The layer button writes slot 23 at once. Discard still undoes it, undoes the typed number,
    // and gives the part no message.
    click(appearing(), 1052);
    EXPECT_EQ(object(3)[23], 1);  // at once
    EXPECT_EQ(shown(appearing(), 1052), "背景");
    type(appearing(), 1018, "44");
    type(editor(), parts::fieldId::kMessage, "text");
    click(editor(), parts::control::kDiscard);
    EXPECT_EQ(object(3)[20], 5);
    EXPECT_EQ(object(3)[23], 0);
    EXPECT_EQ(object(3)[slot::kMessage], 0);
    EXPECT_EQ(appearing(), nullptr);
}

// Part 0 in each family brings one notice each. The unknown kind 7 opens nothing and shows no box,
// which is why there are exactly two warnings.
TEST_F(PartEditorTest, PartZeroAndUnknownKindsOpenNothing) {
    EXPECT_EQ(editors.openObjectEditor(0), nullptr);
    EXPECT_EQ(editors.openBackgroundEditor(0), nullptr);
    object(5)[slot::kKind] = 7;
    EXPECT_EQ(editors.openObjectEditor(5), nullptr);
    ASSERT_EQ(warnings().size(), 2u);
    EXPECT_EQ(warnings()[0].caption, "注意！");
    EXPECT_EQ(warnings()[0].text, parts::text::kObjectPartZero);
    EXPECT_EQ(warnings()[1].text, parts::text::kBackgroundPartZero);
    EXPECT_EQ(editor(), nullptr);
}

TEST_F(PartEditorTest, RoadBecomesAWallKeepingItsMessageAndItsUnusedSlots) {
    PartRecord& road = background(4);
    road[slot::kKind] = parts::backgroundKind::kRoad;
    road[slot::kMessage] = 2;
    road[parts::partSlot::kItemNumber] = 12;
    road[parts::partSlot::kWaitingTime] = 100;
    setMessage(2, "道です");
    PartEditorDialog* e = editors.openBackgroundEditor(4);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "m4.  道の編集");
    EXPECT_EQ(control<QComboBox>(e, parts::control::kBackgroundKindList)->count(), 5);
    EXPECT_EQ(appearing(PartFamily::Background)->windowTitle(), "m4.  指定位置にパーツを出現");
    // Applied under the wall's rows, which are none: neither stored nor refused.
    type(e, parts::fieldId::kWaitingTime, "1001");

    // The message is carried over to the wall. The item number and waiting time stay as they were,
    // since the wall has no rows to write them.
    chooseKind(1, PartFamily::Background);
    e = editor(PartFamily::Background);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->windowTitle(), "m4.  壁の編集");
    EXPECT_TRUE(warnings().empty());
    EXPECT_EQ(shown(e, parts::fieldId::kMessage), "道です");
    click(e, parts::control::kConfirm);
    EXPECT_EQ(road[slot::kKind], parts::backgroundKind::kWall);
    EXPECT_EQ(road[slot::kMessage], 2);
    EXPECT_EQ(message(2), "道です");
    EXPECT_EQ(road[parts::partSlot::kItemNumber], 12);
    EXPECT_EQ(road[parts::partSlot::kWaitingTime], 100);
}

// The URL and the target are kept as one message joined by CRLF, and this kind opens no
// appearing-parts window. The target "please expand it" is stored as EXPAND.
TEST_F(PartEditorTest, UrlGateSplitsItsMessageAndJoinsItWithTheExpandRule) {
    object(6)[slot::kKind] = parts::objectKind::kUrlGate;
    object(6)[slot::kMessage] = 4;
    setMessage(4, "page.html\r\n_blank");
    PartEditorDialog* e = editors.openObjectEditor(6);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(appearing(), nullptr);
    EXPECT_EQ(shown(e, parts::fieldId::kUrl), "page.html");
    EXPECT_EQ(shown(e, parts::fieldId::kUrlTarget), "_blank");
    type(e, parts::fieldId::kUrlTarget, "please expand it");
    click(e, parts::control::kConfirm);
    EXPECT_EQ(message(4), "page.html\r\nEXPAND");
}

TEST_F(PartEditorTest, ClosePartEditorsAppliesAndTheJumpGateShowsItsOffsetAgain) {
    background(8)[slot::kKind] = parts::backgroundKind::kJumpGate;
    editors.openBackgroundEditor(8);
    // X "-7" is stored as 9993. Y "+101" is refused with the coordinate-offset warning, and Y
    // stays 0.
    type(editor(PartFamily::Background), parts::fieldId::kDestinationX, "-7");
    type(editor(PartFamily::Background), parts::fieldId::kDestinationY, "+101");
    editors.closePartEditors();
    EXPECT_EQ(editor(PartFamily::Background), nullptr);
    EXPECT_EQ(background(8)[parts::partSlot::kDestinationX], 9993);
    EXPECT_EQ(background(8)[parts::partSlot::kDestinationY], 0);
    ASSERT_EQ(warnings().size(), 1u);
    EXPECT_EQ(warnings()[0].text, parts::text::kCoordinateOffset);

    // Opening one editor closes the other, which applies.
    editors.openBackgroundEditor(8);
    EXPECT_EQ(shown(editor(PartFamily::Background), parts::fieldId::kDestinationX), "-7");
    type(editor(PartFamily::Background), parts::fieldId::kSound, "-3");
    object(1)[slot::kKind] = parts::objectKind::kNormal;
    editors.openObjectEditor(1);
    EXPECT_EQ(editor(PartFamily::Background), nullptr);
    EXPECT_EQ(background(8)[parts::partSlot::kSound], -3);
    EXPECT_NE(editor(PartFamily::Object), nullptr);
}

// The appearing-parts window, dialog128, has no close box.
TEST_F(PartEditorTest, AppearingPartsWindowKeysEnterClosesTheEditorEscDoesNothingShiftArrowsWalkTheGrid) {
    object(2)[slot::kKind] = parts::objectKind::kTwoWayChoice;
    editors.openObjectEditor(2);
    AppearingPartsDialog* a = appearing();
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->objectName(), "dialog128");
    EXPECT_FALSE(a->windowFlags() & Qt::WindowCloseButtonHint);
    test::activate(a);

    struct Step {
        int key;
        int from;
        int to;
    };
    // Shift+arrows move focus across the grid and wrap at its edges. From 1018, Right reaches
    // entry 1's number 1022, Left wraps to 1061 and Up wraps to the layer button 1052.
    const Step steps[] = {
        {Qt::Key_Right, 1018, 1022}, {Qt::Key_Down, 1018, 1019}, {Qt::Key_Left, 1018, 1061},
        {Qt::Key_Up, 1018, 1052},    {Qt::Key_Right, 1061, 1018}, {Qt::Key_Down, 1047, 1061},
    };
    for (const Step& s : steps) {
        control(a, s.from)->setFocus();
        test::pressKey(s.key, Qt::ShiftModifier);
        EXPECT_EQ(controlId(QApplication::focusWidget()), s.to) << s.from << " key " << s.key;
    }

    // Esc in this window closes neither it nor the editor.
    control(a, 1040)->setFocus();
    test::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(a->isVisible());
    ASSERT_EQ(editor(), editors.editor(PartFamily::Object));
    ASSERT_NE(editor(), nullptr);

    // Enter in field 1040 applies and closes the editor. Entry 9's number 30 goes to slot 56, the
    // typed "p" is stored as 9000 in slot 57, and Y is filled with 10000.
    type(a, 1027, "30");  // entry 9: the NO half's last
    type(a, 1040, "p");
    control(a, 1040)->setFocus();
    test::pressKey(Qt::Key_Return);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(object(2)[56], 30);
    EXPECT_EQ(object(2)[57], 9000);
    EXPECT_EQ(object(2)[58], 10000);
    EXPECT_EQ(object(2)[slot::kNumber], 2);
}

TEST_F(PartEditorTest, MessageAndUrlFieldsKeepCtrlKeysEveryOtherFieldGivesThemToTheMainWindow) {
    CountingEditCommands edits;
    window.editor().setEditCommands(&edits);
    object(4)[slot::kKind] = parts::objectKind::kMessage;
    PartEditorDialog* e = editors.openObjectEditor(4);
    test::activate(e);

    // In the message field, Ctrl+C, Ctrl+V and Ctrl+Z act on the text through the clipboard and
    // the field's own undo, so none of the counters moves.
    auto* text = control<QPlainTextEdit>(e, parts::fieldId::kMessage);
    text->setFocus();
    test::pressKey(Qt::Key_H, Qt::NoModifier, "h");
    test::pressKey(Qt::Key_I, Qt::NoModifier, "i");
    text->selectAll();
    test::pressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), "hi");
    test::pressKey(Qt::Key_End);
    test::pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(text->toPlainText(), "hihi");
    test::pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(text->toPlainText(), "hi");
    EXPECT_EQ(edits.undos + edits.partCopies + edits.partPastes, 0);

    // In the sound field, the same three keys each reach an edit command once.
    control(e, parts::fieldId::kSound)->setFocus();
    test::pressKey(Qt::Key_Z, Qt::ControlModifier);
    test::pressKey(Qt::Key_C, Qt::ControlModifier);
    test::pressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edits.undos, 1);
    EXPECT_EQ(edits.partCopies, 1);
    EXPECT_EQ(edits.partPastes, 1);
    // edits is a local that the window would still point at after the test, so the pointer is
    // cleared.
    window.editor().setEditCommands(nullptr);
}

TEST_F(PartEditorTest, MessageAndUrlFieldsLeaveEveryOtherCommandKeyWorking) {
    CountingEditCommands edits;
    window.editor().setEditCommands(&edits);
    object(4)[slot::kKind] = parts::objectKind::kMessage;
    background(3)[slot::kKind] = parts::backgroundKind::kUrlGate;
    // Counts carry over between the two passes, so the screen copy and paste counts read 1 after
    // the message pass and 2 after the URL pass.
    for (auto [table, field] : {std::pair{PartFamily::Object, parts::fieldId::kMessage}, std::pair{PartFamily::Background, parts::fieldId::kUrl}}) {
        PartEditorDialog* e = table == PartFamily::Object ? editors.openObjectEditor(4) : editors.openBackgroundEditor(3);
        test::activate(e);
        control(e, field)->setFocus();
        const EditorState& state = window.editor().state;
        const bool grid = state.grid;
        // Ctrl+Q, F5, F2 and the Ctrl+Shift screen keys still reach the window, while Ctrl+Shift+Z
        // stays with the field. Focus stays in the field throughout.
        test::pressKey(Qt::Key_Q, Qt::ControlModifier);
        EXPECT_NE(state.grid, grid) << field;
        test::pressKey(Qt::Key_F5);
        EXPECT_EQ(state.mode, EditMode::DeleteObject) << field;
        test::pressKey(Qt::Key_F2);
        EXPECT_EQ(state.mode, EditMode::PlaceObject) << field;
        test::pressKey(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        test::pressKey(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        test::pressKey(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // still the text's undo
        EXPECT_EQ(edits.undos, 0) << field;
        EXPECT_EQ(edits.screenCopies, table == PartFamily::Object ? 1 : 2) << field;
        EXPECT_EQ(edits.screenPastes, table == PartFamily::Object ? 1 : 2) << field;
        EXPECT_EQ(QApplication::focusWidget(), control(e, field)) << field;
        editors.closePartEditors();
    }
    window.editor().setEditCommands(nullptr);
}

TEST_F(PartEditorTest, CtrlSWhileTypingAMessageAppliesTheEditorAndSaves) {
    object(4)[slot::kKind] = parts::objectKind::kMessage;
    PartEditorDialog* e = editors.openObjectEditor(4);
    test::activate(e);
    control(e, parts::fieldId::kMessage)->setFocus();
    test::pressKey(Qt::Key_O, Qt::NoModifier, "o");
    test::pressKey(Qt::Key_K, Qt::NoModifier, "k");
    // Ctrl+S first applies and closes the editor, storing "ok", and then saves. No file name was
    // set, and the save writes zebmap.dat into the temporary folder.
    test::pressKey(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(editor(), nullptr);
    EXPECT_EQ(message(object(4)[slot::kMessage]), "ok");
    EXPECT_FALSE(window.session().doc.unsavedChanges);
    EXPECT_TRUE(std::filesystem::exists(folder.path() / "zebmap.dat"));
}

TEST_F(PartEditorTest, UrlFieldKeepsCtrlKeysToo) {
    CountingEditCommands edits;
    window.editor().setEditCommands(&edits);
    background(3)[slot::kKind] = parts::backgroundKind::kUrlGate;
    PartEditorDialog* e = editors.openBackgroundEditor(3);
    test::activate(e);
    auto* url = control<QLineEdit>(e, parts::fieldId::kUrl);
    url->setFocus();
    test::pressKey(Qt::Key_X, Qt::NoModifier, "x");
    test::pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(url->text(), "");
    EXPECT_EQ(edits.undos, 0);
    // The URL target field does not keep Ctrl+Z; it passes the key to the edit commands, unlike
    // the URL field.
    control(e, parts::fieldId::kUrlTarget)->setFocus();
    test::pressKey(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(edits.undos, 1);
    window.editor().setEditCommands(nullptr);
}

TEST_F(PartEditorTest, ChipClicksAskForTheCgChoiceWindowWithTheSlotPair) {
    object(11)[slot::kKind] = parts::objectKind::kNormal;
    PartEditorDialog* e = editors.openObjectEditor(11);
    // (6, 5) lies in the first chip and asks for slot pair 6, while (89, 43) lies in the second
    // and asks for pair 8. The next two clicks miss both chips and ask for nothing.
    clickAt(e, {6, 5});
    clickAt(e, {89, 43});
    clickAt(e, {47, 20});  // between the chips
    clickAt(e, {20, 44});  // below them
    ASSERT_EQ(chipRequests.size(), 2u);
    EXPECT_EQ(chipRequests[0].slotPair, 6);
    EXPECT_EQ(chipRequests[1].slotPair, 8);
    EXPECT_EQ(chipRequests[0].table, PartFamily::Object);
    EXPECT_EQ(chipRequests[0].part, 11);
    EXPECT_EQ(chipRequests[0].editor, e);

    background(11)[slot::kKind] = parts::backgroundKind::kWall;
    e = editors.openBackgroundEditor(11);
    // A background part has one chip, so (60, 20) asks for nothing and (44, 43) asks for pair 6.
    clickAt(e, {60, 20});  // a background part has one chip
    clickAt(e, {44, 43});
    ASSERT_EQ(chipRequests.size(), 3u);
    EXPECT_EQ(chipRequests[2].table, PartFamily::Background);
    EXPECT_EQ(chipRequests[2].slotPair, 6);
}

}  // namespace
}  // namespace zeb
