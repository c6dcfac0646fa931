// The editor at work on the sample world, driven with the mouse and the keys as an author would:
// the palettes, the map view, the part editors with the CG choice window, undo and the copy buffers.
#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <set>

#include "document/cp932.h"
#include "document/mapfile.h"
#include "graphics/imageset.h"
#include "graphics/mapview.h"
#include "graphics/palettepainter.h"
#include "parts/editorcontrols.h"
#include "parts/fields.h"
#include "parts/kinds.h"
#include "shell/commandids.h"
#include "shell/paletterules.h"
#include "shell/shelltexts.h"
#include "shell/placement/toolplacement.h"
#include "support/tempfolder.h"
#include "ui/editortools.h"
#include "ui/mainwindow.h"
#include "ui/maparea.h"
#include "ui/palettewindow.h"
#include "ui/parteditordialog.h"
#include "ui/parteditorwindows.h"
#include "ui/quickviewwindow.h"
#include "ui/widgetfields.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

// Sample data lives beside the sources, at the path the build passes in as ZEB_SOURCE_DIR; the
// editing tests copy these files into a temporary folder rather than saving over them.
const std::filesystem::path kSampleFolder = std::filesystem::path(ZEB_SOURCE_DIR) / "mapdata";

template <class T = QWidget>
T* control(QWidget* window, int id) {
    // Controls are found by the object name controlName gives their id. Like any findChild, this
    // yields null when no child of that name and type exists, so callers assert before use where
    // it matters.
    return window->findChild<T*>(controlName(id));
}

// The centre of a view cell in the client area.
QPoint cellCentre(int column, int row) { return {40 * column + 20, kModeBarPixels + 40 * row + 20}; }
// The centre of a palette chip on the rows shown.
QPoint chipCentre(int part, int scrollRow = 0) {
    // Palette chips are 40 pixels square, ten to a row, and scrollRow is subtracted to reach the
    // rows on screen. For example, part 32 with the palette scrolled two rows down is column 2,
    // row 3 - 2 = 1, centre (100, 60).
    return {40 * (part % 10) + 20, 40 * (part / 10 - scrollRow) + 20};
}

// The record's message slot indexes the world's message table. The stored text is CP932, so it is
// turned into UTF-8 for comparison with Qt strings and literals.
std::string messageOf(const World& w, const PartRecord& r) { return cp932::toUtf8(textOf(w.messages[r[slot::kMessage]])); }

// Loads a map file the way the editor does, without windows.
std::unique_ptr<MapSession> loadQuietly(QuietHost& host, const std::filesystem::path& file) {
    // The session needs its folder and map file name set before loadMapFile, which reads the file
    // named by these two.
    auto session = std::make_unique<MapSession>(host);
    session->folder = file.parent_path();
    setText(session->doc.mapFileName, file.filename().string());
    // EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
    // void. A failed load is still recorded, and the session is returned either way.
    EXPECT_EQ(loadMapFile(*session).result, LoadResult::Loaded) << file;
    return session;
}

// Checks that the sample world gives the tests something of every kind to work with. Every object
// kind and every background kind must appear on the map through at least one placed part.
TEST(SampleWorld, LoadsAndPlacesEveryObjectAndBackgroundKind) {
    QuietHost host;
    auto session = loadQuietly(host, kSampleFolder / "zebmap.dat");
    const World& w = *session->doc.world;
    for (auto family : {PartFamily::Object, PartFamily::Background}) {
        const bool object = family == PartFamily::Object;
        const PartTable& table = object ? w.objectParts : w.backgroundParts;
        const Layer& layer = object ? w.objectLayer : w.backgroundLayer;
        std::set<int> placed;
        for (int y = 0; y < w.mapSize; ++y)
            for (int x = 0; x < w.mapSize; ++x) placed.insert(layer[y][x]);
        for (const parts::KindInfo& kind : parts::kinds(family)) {
            bool found = false;
            for (int part : placed)
                found |= part > 0 && table[part][slot::kNumber] != 0 && table[part][slot::kKind] == kind.code;
            EXPECT_TRUE(found) << (object ? "object kind " : "background kind ") << kind.code;
        }
    }
    EXPECT_FALSE(textOf(w.gifImageName).empty());
}

// Each test gets a fresh temporary copy of the sample world, opened in a real main window. Members
// are built in declaration order: the folder and the modal answers exist before the window starts,
// and they outlive it on teardown.
class EditingTest : public ::testing::Test {
protected:
    EditingTest() {
        // The map file and both picture files are copied, so the editor finds its chips and saves
        // land in the temporary folder.
        for (const char* name : {"zebmap.dat", "zebchip.gif", "zebchip.bmp"})
            std::filesystem::copy_file(kSampleFolder / name, folder / name);
        test::activate(&window);
        window.start((folder / "zebmap.dat").string());
        // Lets the work queued by start run, such as showing and placing the palettes and quick
        // view, before a test inspects them.
        QApplication::processEvents();
    }

    World& world() { return *window.session().doc.world; }
    EditorState& state() { return window.editor().state; }
    EditorTools& tools() { return window.tools(); }
    MapArea& area() { return window.mapArea(); }
    PartSelection& selection() { return tools().selection(); }
    // Converts a view cell to the layer cell under it by adding the view origin. Layers are
    // indexed [row][column], and the reference lets tests write cells directly.
    std::int16_t& objectAt(int column, int row) { return world().objectLayer[state().viewRow + row][state().viewColumn + column]; }
    std::int16_t& backgroundAt(int column, int row) {
        return world().backgroundLayer[state().viewRow + row][state().viewColumn + column];
    }
    // A view cell whose layer cells satisfy `wanted`, away from the player marker; the test fails
    // without one.
    QPoint findCell(const std::function<bool(int object, int background)>& wanted) {
        // Scans the view row by row, left to right, and returns the first match as (column, row).
        for (int row = 0; row < kViewCells; ++row)
            for (int column = 0; column < kViewCells; ++column) {
                // The player start cell is skipped because the player marker is drawn there
                // instead of the layer chips.
                const bool player = world().playerStart.x == state().viewColumn + column &&
                                    world().playerStart.y == state().viewRow + row;
                if (!player && wanted(objectAt(column, row), backgroundAt(column, row))) return {column, row};
            }
        ADD_FAILURE() << "no such cell in view";
        // After the recorded failure, the origin cell is returned so the caller can go on without
        // crashing.
        return {0, 0};
    }
    // The first object part in use of the kind, on the palette's first three rows.
    int visibleObjectPart(int kind) {
        // Parts 1 to 29 fill the first three palette rows of ten, since part 0 is never a record
        // in use.
        for (int part = 1; part < 30; ++part)
            if (world().objectParts[part][slot::kNumber] != 0 && world().objectParts[part][slot::kKind] == kind) return part;
        ADD_FAILURE() << "no visible object part of kind " << kind;
        return 1;
    }
    void clickPalette(PartFamily table, int part, Qt::MouseButton button = Qt::LeftButton) {
        // The scroll bar's current value is passed so the click lands on the part's chip among the
        // rows actually shown.
        QTest::mouseClick(&tools().palette(table), button, {}, chipCentre(part, tools().palette(table).scrollBar().value()));
        QApplication::processEvents();
    }
    void keyInMainWindow(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // The main window is activated first, so the key reaches it and not a palette or editor
        // that last had focus.
        test::activate(&window);
        test::pressKey(key, modifiers);
    }
    PartEditorDialog* editor(PartFamily table) { return tools().partEditors().editor(table); }

    test::TempFolder folder;
    test::ModalAnswers answers;
    MainWindow window;
};

TEST_F(EditingTest, StartShowsTheChipsThePalettesBesideAndTheQuickViewBelow) {
    // Starting on the sample world must raise no message box.
    EXPECT_TRUE(answers.boxes.empty());
    const ImageSet& images = tools().images();
    ASSERT_FALSE(images.chipSurface().isNull());

    // A cell without object or player marker shows its background chip (inside the grid lines).
    const QPoint cell = findCell([&](int object, int) { return object == 0; });
    // Grabbing the widget renders it as shown, grid lines and markers included.
    const QImage view = area().grab().toImage();
    const PartRecord& b = world().backgroundParts[backgroundAt(cell.x(), cell.y())];
    const QPoint at = cellCentre(cell.x(), cell.y());
    // The cell's top-left is its centre minus 20, so centre + (5, 5) is 25 pixels into the cell.
    // This lands clear of the grid lines, and it matches the chip surface at the chip's origin +
    // 25.
    EXPECT_EQ(view.pixel(at + QPoint(5, 5)), images.chipSurface().pixel(b[slot::kChipX] + 25, b[slot::kChipY] + 25));

    PaletteWindow& objects = tools().palette(PartFamily::Object);
    PaletteWindow& backgrounds = tools().palette(PartFamily::Background);
    ASSERT_TRUE(objects.isVisible());
    ASSERT_TRUE(backgrounds.isVisible());
    ASSERT_TRUE(tools().quickView().isVisible());
    const QRect frame = window.frameGeometry();
    const QRect available = window.screen()->availableGeometry();
    // Frame geometry includes the window decorations, which is what the placement function lays
    // out.
    const auto sizeOf = [](const QWidget& w) { return FrameSize{w.frameGeometry().width(), w.frameGeometry().height()}; };
    // The expected positions come from the same placement function the editor uses, fed the actual
    // frame sizes. Right and bottom edges are exclusive here, hence left + width and QRect's
    // inclusive right() + 1.
    const ToolPlacement places = placeToolWindows(
        FrameRect{frame.left(), frame.top(), frame.left() + frame.width(), frame.top() + frame.height()},
        {sizeOf(objects), sizeOf(backgrounds), sizeOf(tools().quickView())},
        FrameRect{available.left(), available.top(), available.right() + 1, available.bottom() + 1},
        window.screen()->geometry().width());
    // The main window itself is expected at the top-left of the available screen area.
    EXPECT_EQ(frame.topLeft(), available.topLeft());
    EXPECT_EQ(objects.frameGeometry().topLeft(), QPoint(places.objectPalette.x, places.objectPalette.y));
    EXPECT_EQ(backgrounds.frameGeometry().topLeft(), QPoint(places.backgroundPalette.x, places.backgroundPalette.y));
    EXPECT_EQ(tools().quickView().frameGeometry().topLeft(), QPoint(places.quickView.x, places.quickView.y));

    // The palette shows part 7's chip in its eighth column, and the capacity sets its scroll range.
    const PartRecord& seven = world().objectParts[7];
    // Column 7 of row 0 has its centre at (300, 20), which is compared with the chip's centre at
    // its origin + 20.
    EXPECT_EQ(objects.grab().toImage().pixel(7 * 40 + 20, 20),
              images.chipSurface().pixel(seven[slot::kChipX] + 20, seven[slot::kChipY] + 20));
    // The scroll range follows from the document's object capacity, not from how many records are
    // in use.
    EXPECT_EQ(objects.scrollBar().maximum(), paletteScrollMaximum(window.session().doc.objectCapacity));
    // While a tool window is visible, its show command is disabled. The palette test at the end
    // checks that hiding one enables it again.
    for (int id : {command::kShowQuickView, command::kShowObjectPalette, command::kShowBackgroundPalette})
        EXPECT_FALSE(window.commandAction(id)->isEnabled()) << id;
}

TEST_F(EditingTest, OpenReadsTheNewWorldsPicture) {
    // The sample world again, in another folder and naming its picture otherwise.
    std::filesystem::create_directory(folder / "maps");
    // The second world names other.gif, while the running editor uses zebchip.gif. A change of
    // picture after Open therefore shows the picture was reread from the new world.
    std::filesystem::copy_file(kSampleFolder / "zebchip.gif", folder / "maps" / "other.gif");
    QuietHost quiet;
    auto other = loadQuietly(quiet, kSampleFolder / "zebmap.dat");
    other->folder = folder / "maps";
    setText(other->doc.mapFileName, "other.dat");
    setText(other->doc.world->gifImageName, "other.gif");
    ASSERT_TRUE(saveMapFile(*other));
    ASSERT_EQ(tools().images().imageFileInUse(), "zebchip.gif");

    // The queued answer handles the next modal window, the file dialog. It types the new map's
    // full path into the field named fileNameEdit and accepts.
    answers.then([&](QWidget* modal) {
        auto* dialog = qobject_cast<QDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString((folder / "maps" / "other.dat").string()));
        dialog->accept();
    });
    window.commandAction(command::kOpen)->trigger();

    EXPECT_EQ(tools().images().imageFileInUse(), "other.gif");
    // Opening must go through without any message box.
    EXPECT_TRUE(answers.boxes.empty());
    EXPECT_EQ(window.windowTitle().toStdString(), "ＺＥＢマップ作成ツール Ver3.10 [other.dat]");
}

TEST_F(EditingTest, QuickViewScrollsALongMessage) {
    const int item = visibleObjectPart(parts::objectKind::kItem);
    PartRecord& record = world().objectParts[item];
    // An item without a message gets one, so there is text for the quick view to show.
    if (record[slot::kMessage] == 0) record[slot::kMessage] = 4000;
    std::string text;
    // Twelve lines with CR LF endings, the line ending stored text uses, enough to overflow the
    // box.
    for (int line = 1; line <= 12; ++line) text += "これは長いメッセージの" + std::to_string(line) + "行目です。\r\n";
    setText(world().messages[record[slot::kMessage]], cp932::fromUtf8(text));
    clickPalette(PartFamily::Object, item);
    // The box is found in the quick view by its control id 1078.
    auto* box = control<QPlainTextEdit>(&tools().quickView(), 1078);
    // The box takes its text when the window paints.
    EXPECT_TRUE(test::waitFor([&] { return box->verticalScrollBar()->isVisible(); }));
    EXPECT_GT(box->verticalScrollBar()->maximum(), 0);
}

TEST_F(EditingTest, OnAScaledDesktopChipsStayCrispAndTheModeBarTextIsDrawnAtScreenResolution) {
    const QImage plain = area().grab().toImage();
    for (qreal ratio : {2.0, 1.5}) {
        // The image has ratio times the widget's size in pixels, and the device pixel ratio makes
        // render draw at that scale.
        QImage scaled((QSizeF(area().size()) * ratio).toSize(), QImage::Format_RGB32);
        scaled.setDevicePixelRatio(ratio);
        area().render(&scaled);
        // A chip pixel becomes a block of the same colour (no blending with its neighbours): every
        // screen pixel of the view carries a colour of the unscaled view's pixel under it.
        const QPoint cell = findCell([](int object, int) { return object == 0; });
        const QPoint at = cellCentre(cell.x(), cell.y());
        for (int dy = -6; dy < 6; ++dy)
            for (int dx = -6; dx < 6; ++dx) {
                const QPoint logical = at + QPoint(dx, dy);
                // Maps the centre of a logical pixel to the screen pixel under it. At ratio 1.5,
                // logical x 10 gives 10.5 * 1.5 = 15.75, truncated to device pixel 15, which lies
                // inside logical pixel 10's span of 15 to 16.5.
                const QPoint device((logical.x() + 0.5) * ratio, (logical.y() + 0.5) * ratio);
                EXPECT_EQ(scaled.pixel(device), plain.pixel(logical)) << ratio << " at " << dx << "," << dy;
            }
        // The readout's strokes are one screen pixel thin, not one window pixel enlarged: at 200 %
        // some 2 x 2 block of the text is not one colour.
        if (ratio == 2.0) {
            bool finer = false;
            // Samples 2 x 2 blocks at even device coordinates across the top band of the view, 36
            // device pixels tall at ratio 2. A block that is not one colour proves detail finer
            // than a logical pixel.
            for (int y = 2; y < 36 && !finer; y += 2)
                for (int x = 8; x < 180 && !finer; x += 2) {
                    const QRgb c = scaled.pixel(x, y);
                    finer = scaled.pixel(x + 1, y) != c || scaled.pixel(x, y + 1) != c || scaled.pixel(x + 1, y + 1) != c;
                }
            EXPECT_TRUE(finer);
        }
    }
}

TEST_F(EditingTest, PlaceDragFillDeleteAndPickWithTheMouse) {
    const int item = visibleObjectPart(parts::objectKind::kItem);
    clickPalette(PartFamily::Object, item);
    EXPECT_EQ(selection().objectPart, item);
    EXPECT_EQ(state().mode, EditMode::PlaceObject);
    EXPECT_EQ(control<QPlainTextEdit>(&tools().quickView(), 1078)->toPlainText().toStdString(),
              messageOf(world(), world().objectParts[item]));
    // The flag is cleared so the check after the drag shows that the drag itself marked the
    // document changed.
    window.session().doc.unsavedChanges = false;

    // Drag from view cell (1, 8) to (3, 10): the rectangle is drawn while held, filled on release.
    const std::int16_t outside = objectAt(4, 10);
    QTest::mousePress(&area(), Qt::LeftButton, {}, cellCentre(1, 8));
    QTest::mouseMove(&area(), cellCentre(2, 9));
    QTest::mouseMove(&area(), cellCentre(3, 10));
    QApplication::processEvents();
    // x 41 is one pixel inside column 1, whose left boundary is x 40, on the row band of the held
    // rectangle.
    EXPECT_EQ(area().grab().toImage().pixel(41, 400), kTenCellColour);  // the rectangle's left edge
    QTest::mouseRelease(&area(), Qt::LeftButton, {}, cellCentre(3, 10));
    for (int row = 8; row <= 10; ++row)
        for (int column = 1; column <= 3; ++column) EXPECT_EQ(objectAt(column, row), item) << column << "," << row;
    EXPECT_EQ(objectAt(4, 10), outside);
    EXPECT_TRUE(window.session().doc.unsavedChanges);

    // The second press of a double click does nothing.
    objectAt(5, 5) = 0;
    // The double-click event is built by hand and sent straight to the area, without the press
    // that would normally come before it.
    QMouseEvent twice(QEvent::MouseButtonDblClick, cellCentre(5, 5), area().mapToGlobal(cellCentre(5, 5)),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&area(), &twice);
    EXPECT_EQ(objectAt(5, 5), 0);

    // F5, then a click and a drag delete.
    keyInMainWindow(Qt::Key_F5);
    EXPECT_EQ(state().mode, EditMode::DeleteObject);
    QTest::mouseClick(&area(), Qt::LeftButton, {}, cellCentre(2, 9));
    EXPECT_EQ(objectAt(2, 9), 0);
    QTest::mousePress(&area(), Qt::LeftButton, {}, cellCentre(1, 10));
    QTest::mouseMove(&area(), cellCentre(3, 10));
    QTest::mouseRelease(&area(), Qt::LeftButton, {}, cellCentre(3, 10));
    for (int column = 1; column <= 3; ++column) EXPECT_EQ(objectAt(column, 10), 0) << column;
    // Row 8 lies outside the deleting drag, so it keeps the part placed earlier.
    EXPECT_EQ(objectAt(1, 8), item);

    // The mode bar chooses place background.
    QTest::mouseClick(&area(), Qt::LeftButton, {}, QPoint(120, 10));
    EXPECT_EQ(state().mode, EditMode::PlaceBackground);
    EXPECT_TRUE(window.commandAction(command::kModeItems[0])->isChecked());

    // Right button on an object: its editor opens and place object is the mode.
    const QPoint withObject = findCell([](int object, int) { return object > 0; });
    const int picked = objectAt(withObject.x(), withObject.y());
    // A right click on a placed object picks that object's part, as the following checks show.
    QTest::mouseClick(&area(), Qt::RightButton, {}, cellCentre(withObject.x(), withObject.y()));
    ASSERT_NE(editor(PartFamily::Object), nullptr);
    EXPECT_EQ(editor(PartFamily::Object)->part(), picked);
    EXPECT_EQ(selection().objectPart, picked);
    EXPECT_EQ(state().mode, EditMode::PlaceObject);

    // On a cell without an object the background part's editor opens instead, and the object one closes.
    const QPoint bare = findCell([](int object, int background) { return object == 0 && background > 0; });
    const int ground = backgroundAt(bare.x(), bare.y());
    // Moving the right click to a bare cell closes the open object editor, so at most one of the
    // two editors is open afterwards.
    QTest::mouseClick(&area(), Qt::RightButton, {}, cellCentre(bare.x(), bare.y()));
    EXPECT_EQ(editor(PartFamily::Object), nullptr);
    ASSERT_NE(editor(PartFamily::Background), nullptr);
    EXPECT_EQ(editor(PartFamily::Background)->part(), ground);
    EXPECT_EQ(state().mode, EditMode::PlaceBackground);
    EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(EditingTest, EditorFromThePaletteWithItsCgChoiceIsSavedAndFoundAfterReload) {
    const int part = visibleObjectPart(parts::objectKind::kMessage);
    clickPalette(PartFamily::Object, part);
    // The palette's button with id 1000 opens the editor for the part just selected.
    QTest::mouseClick(control<QPushButton>(&tools().palette(PartFamily::Object), 1000), Qt::LeftButton);
    PartEditorDialog* e = editor(PartFamily::Object);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->part(), part);

    // Text typed with a bare LF. After save and reload it reads back with CR LF, as the final
    // check expects.
    control<QPlainTextEdit>(e, parts::fieldId::kMessage)->setPlainText(QStringLiteral("新しい言葉\n二行目"));

    // The first chip box opens the CG choice window beside the editor; Esc closes it writing
    // nothing, a click there picks a chip.
    const PartRecord before = world().objectParts[part];
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(20, 20));
    // A QPointer is used because the window may delete itself on closing. The check then accepts
    // either a deleted or a hidden window.
    QPointer<CgChoiceWindow> escaped(tools().cgChoice());
    ASSERT_FALSE(escaped.isNull());
    test::activate(escaped);
    test::pressKey(Qt::Key_Escape);
    EXPECT_TRUE(escaped.isNull() || !escaped->isVisible());
    EXPECT_EQ(world().objectParts[part], before);

    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(20, 20));
    CgChoiceWindow* choice = tools().cgChoice();
    ASSERT_NE(choice, nullptr);
    EXPECT_TRUE(choice->isVisible());
    // Beside the editor on whichever side the screen has room, tops level, all on the screen, and
    // no taller than the half-size picture.
    const QRect editorFrame = e->frameGeometry();
    // Polled, because the frame geometry of a new top-level window may settle only after events
    // run.
    EXPECT_TRUE(test::waitFor([&] {
        const QRect choiceFrame = choice->frameGeometry();
        return (choiceFrame.left() == editorFrame.right() + 1 || choiceFrame.right() + 1 == editorFrame.left()) &&
               choiceFrame.top() == editorFrame.top();
    }));
    const QRect choiceFrame = choice->frameGeometry();
    // The whole frame must fit inside the screen's available area.
    EXPECT_TRUE(choice->screen()->availableGeometry().contains(choiceFrame));
    EXPECT_EQ(choice->height(), std::min(680, tools().images().imageHeight() / 2));
    // The window may be gone after the pick, so only a guarded pointer is read afterwards.
    QPointer<CgChoiceWindow> picked(choice);
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(45, 30));
    EXPECT_TRUE(picked.isNull() || !picked->isVisible());
    EXPECT_EQ(world().objectParts[part][slot::kChipX], 80);
    EXPECT_EQ(world().objectParts[part][slot::kChipY], 40);

    // A double click on the chip box: its first press opens the window, and the window stays the
    // one it opened (with its scroll position) through the rest of the double click.
    QTest::mouseClick(e, Qt::LeftButton, {}, QPoint(20, 20));
    QPointer<CgChoiceWindow> opened(tools().cgChoice());
    ASSERT_FALSE(opened.isNull());
    QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(20, 20), e->mapToGlobal(QPointF(20, 20)), Qt::LeftButton,
                       Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(e, &second);
    QTest::mouseRelease(e, Qt::LeftButton, {}, QPoint(20, 20));
    QApplication::processEvents();
    // The window opened by the first press survives the double-click event and the release.
    EXPECT_FALSE(opened.isNull());
    EXPECT_EQ(tools().cgChoice(), opened.data());
    // Exactly one choice window is a child of the editor, so the double click made no second one.
    EXPECT_EQ(e->findChildren<CgChoiceWindow*>().size(), 1);
    opened->close();

    // The confirm button applies the edits and closes the editor. Ctrl+S then writes the map file,
    // clearing the unsaved flag.
    QTest::mouseClick(control<QPushButton>(e, parts::control::kConfirm), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(editor(PartFamily::Object), nullptr);
    keyInMainWindow(Qt::Key_S, Qt::ControlModifier);
    EXPECT_FALSE(window.session().doc.unsavedChanges);

    QuietHost quiet;
    // A separate session rereads the saved file from disk, independent of the running editor.
    auto reloaded = loadQuietly(quiet, folder / "zebmap.dat");
    const World& w = *reloaded->doc.world;
    EXPECT_EQ(messageOf(w, w.objectParts[part]), "新しい言葉\r\n二行目");
    EXPECT_EQ(w.objectParts[part][slot::kChipX], 80);
    EXPECT_EQ(w.objectParts[part][slot::kChipY], 40);
    EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(EditingTest, UndoTakesBackOnePlacementAtATimeAndRedoPutsThemBack) {
    const int item = visibleObjectPart(parts::objectKind::kItem);
    clickPalette(PartFamily::Object, item);
    const std::int16_t before5 = objectAt(5, 5);
    const std::int16_t before6 = objectAt(6, 6);
    // Two single clicks place the item in two cells, and each click is its own undo step.
    QTest::mouseClick(&area(), Qt::LeftButton, {}, cellCentre(5, 5));
    QTest::mouseClick(&area(), Qt::LeftButton, {}, cellCentre(6, 6));
    ASSERT_EQ(objectAt(6, 6), item);

    // The first Ctrl+Z takes back only the later click at (6, 6); the earlier one stays.
    keyInMainWindow(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(objectAt(5, 5), item);
    EXPECT_EQ(objectAt(6, 6), before6);
    keyInMainWindow(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(objectAt(5, 5), before5);
    // Two Ctrl+Y presses redo both placements, in order.
    keyInMainWindow(Qt::Key_Y, Qt::ControlModifier);
    keyInMainWindow(Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(objectAt(5, 5), item);
    EXPECT_EQ(objectAt(6, 6), item);
    // The title carries a trailing " *" while the document differs from the file, including after
    // undo and redo.
    EXPECT_TRUE(window.windowTitle().endsWith(" *"));
    keyInMainWindow(Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(window.windowTitle().toStdString(), "ＺＥＢマップ作成ツール Ver3.10 [zebmap.dat]") << "the mark goes with the save";

    // An editor open at the Undo applies and closes first; its record then comes back as it was.
    clickPalette(PartFamily::Object, item, Qt::RightButton);
    ASSERT_NE(editor(PartFamily::Object), nullptr);
    const PartRecord kept = world().objectParts[item];
    // The record is written directly while the editor is open, so the editor holds values that
    // differ from the record.
    world().objectParts[item][slot::kChipX] = 360;
    keyInMainWindow(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(editor(PartFamily::Object), nullptr);
    EXPECT_EQ(world().objectParts[item], kept);
}

TEST_F(EditingTest, ExitWithAnEditorThatWouldChangeTheWorldAsksAndCancelKeepsEverything) {
    const int item = visibleObjectPart(parts::objectKind::kItem);
    // The title is read afresh on each call, since it changes with the unsaved mark.
    const auto title = [this] { return window.windowTitle().toStdString(); };
    const std::string savedTitle = title();

    // Esc on an untouched editor leaves nothing unsaved.
    clickPalette(PartFamily::Object, item, Qt::RightButton);
    ASSERT_NE(editor(PartFamily::Object), nullptr);
    test::activate(editor(PartFamily::Object));
    test::pressKey(Qt::Key_Escape);
    ASSERT_EQ(editor(PartFamily::Object), nullptr);
    // Closing an untouched editor with Esc must neither mark the document changed nor alter the
    // title.
    EXPECT_FALSE(window.session().doc.unsavedChanges);
    EXPECT_EQ(title(), savedTitle);

    clickPalette(PartFamily::Object, item, Qt::RightButton);
    PartEditorDialog* e = editor(PartFamily::Object);
    ASSERT_NE(e, nullptr);
    const PartRecord before = world().objectParts[item];
    const std::string said = messageOf(world(), before);
    auto* field = control<QPlainTextEdit>(e, parts::fieldId::kMessage);
    ASSERT_NE(field, nullptr);
    // Typed into the editor but not applied, so the world itself is still unchanged.
    field->setPlainText(QStringLiteral("typed, not applied"));
    bool closed = false;
    // The flag records whether the window ever emits closed, that is, whether the exit went
    // through.
    QObject::connect(&window, &MainWindow::closed, [&] { closed = true; });
    // The next message box is answered with the button carrying this label.
    answers.thenButton(QStringLiteral("キャンセル"));
    window.commandAction(command::kExit)->trigger();
    // Exactly one box appears, and its text is the unsaved-on-quit prompt. The pending editor text
    // alone is enough to raise it.
    EXPECT_EQ(answers.texts(), std::vector<std::string>{std::string(text::kQuitUnsaved)});
    EXPECT_FALSE(closed);
    EXPECT_EQ(editor(PartFamily::Object), e) << "the editor stays open";
    EXPECT_EQ(field->toPlainText(), QStringLiteral("typed, not applied"));
    EXPECT_EQ(world().objectParts[item], before);
    EXPECT_EQ(messageOf(world(), world().objectParts[item]), said);
    EXPECT_FALSE(window.session().doc.unsavedChanges);
    EXPECT_EQ(title(), savedTitle);
}

TEST_F(EditingTest, CopyAndPastePartAndScreenFromTheKeys) {
    // Place background mode through the background palette: copy one part onto another.
    const int from = 1;
    const int to = 35;
    clickPalette(PartFamily::Background, from);
    keyInMainWindow(Qt::Key_C, Qt::ControlModifier);
    // One single step scrolls a row, so chipCentre(35, 1) is (220, 100) on the rows shown.
    tools().palette(PartFamily::Background).scrollBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    clickPalette(PartFamily::Background, to);
    ASSERT_EQ(selection().backgroundPart, to);
    keyInMainWindow(Qt::Key_V, Qt::ControlModifier);
    PartRecord expected = world().backgroundParts[from];
    PartRecord pasted = world().backgroundParts[to];
    // The message slot is left out of the comparison. Only the text behind it must match, which
    // the next check tests.
    expected[slot::kMessage] = pasted[slot::kMessage] = 0;
    EXPECT_EQ(pasted, expected);
    EXPECT_EQ(messageOf(world(), world().backgroundParts[to]), messageOf(world(), world().backgroundParts[from]));
    EXPECT_TRUE(window.session().doc.unsavedChanges);

    // Copy the screen at the origin, scroll right and down, paste it there.
    std::array<std::int16_t, 2> corner{world().backgroundLayer[0][0], world().objectLayer[10][10]};
    keyInMainWindow(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    // Each arrow key moves the view one cell, so 20 Right and 30 Down presses put the view origin
    // at column 20, row 30.
    for (int i = 0; i < 20; ++i) keyInMainWindow(Qt::Key_Right);
    for (int i = 0; i < 30; ++i) keyInMainWindow(Qt::Key_Down);
    ASSERT_EQ(state().viewColumn, 20);
    ASSERT_EQ(state().viewRow, 30);
    keyInMainWindow(Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
    // Pasting puts the copied screen at the view origin. Layer cell [0][0] lands at [30][20], and
    // object cell [10][10] lands at [40][30].
    EXPECT_EQ(world().backgroundLayer[30][20], corner[0]);
    EXPECT_EQ(world().objectLayer[40][30], corner[1]);
}

TEST_F(EditingTest, PaletteDoubleClickEditsTheChipAndEraseClearsTheSelectedRecord) {
    PaletteWindow& palette = tools().palette(PartFamily::Background);
    const int part = 3;
    // The part must be a record in use, so that erasing it below makes a visible difference.
    ASSERT_NE(world().backgroundParts[part][slot::kNumber], 0);
    // The first click selects; the second arrives as a double click.
    QTest::mouseClick(&palette, Qt::LeftButton, {}, chipCentre(part));
    QTest::mouseDClick(&palette, Qt::LeftButton, {}, chipCentre(part));
    QApplication::processEvents();
    ASSERT_NE(editor(PartFamily::Background), nullptr);
    EXPECT_EQ(editor(PartFamily::Background)->part(), part);
    QTest::mouseClick(control<QPushButton>(editor(PartFamily::Background), parts::control::kConfirm), Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(editor(PartFamily::Background), nullptr);

    window.session().doc.unsavedChanges = false;
    // The palette's button with id 1001 empties the selected record, part 3, which the earlier
    // click selected.
    QTest::mouseClick(control<QPushButton>(&palette, 1001), Qt::LeftButton);
    QApplication::processEvents();
    // Every slot becomes zero, matching a default-built record.
    EXPECT_EQ(world().backgroundParts[part], PartRecord{});
    EXPECT_TRUE(window.session().doc.unsavedChanges);
    // The emptied record shows the picture's first chip, veiled and crossed as an empty record.
    EXPECT_EQ(palette.grab().toImage().pixel(chipCentre(part) + QPoint(5, 5)), kEmptyRecordCross);
    EXPECT_TRUE(answers.boxes.empty());
}

TEST_F(EditingTest, PalettesScrollFromTheirBarAndShiftArrowsAndHideOnEscape) {
    PaletteWindow& palette = tools().palette(PartFamily::Object);
    test::activate(&palette);
    // Shift+Down pressed twice scrolls the object palette two rows. The editor state and the
    // scroll bar stay in step, and the background palette's row is untouched.
    test::pressKey(Qt::Key_Down, Qt::ShiftModifier);
    test::pressKey(Qt::Key_Down, Qt::ShiftModifier);
    EXPECT_EQ(state().objectPaletteRow, 2);
    EXPECT_EQ(palette.scrollBar().value(), 2);
    test::pressKey(Qt::Key_Up, Qt::ShiftModifier);
    EXPECT_EQ(state().objectPaletteRow, 1);
    EXPECT_EQ(state().backgroundPaletteRow, 0);

    // Jumping the bar to its end leaves the stored palette row unchanged. The single step that
    // follows moves it from 1 to 2.
    palette.scrollBar().triggerAction(QAbstractSlider::SliderToMaximum);  // not a scroll request: repaint only
    EXPECT_EQ(state().objectPaletteRow, 1);
    palette.scrollBar().triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(state().objectPaletteRow, 2);

    // A click picks on the rows shown: row 0 of the window is absolute row 2.
    QTest::mouseClick(&palette, Qt::LeftButton, {}, QPoint(85, 50));
    EXPECT_EQ(selection().objectPart, 32);

    test::activate(&palette);
    test::pressKey(Qt::Key_Escape);
    // Esc hides the palette without destroying it, so its show command can bring it back.
    EXPECT_FALSE(palette.isVisible());
    QAction* item = window.commandAction(command::kShowObjectPalette);
    EXPECT_TRUE(item->isEnabled());
    item->trigger();
    EXPECT_TRUE(palette.isVisible());
    // Once the palette is shown again, its show command is disabled.
    EXPECT_FALSE(item->isEnabled());
}

}  // namespace
}  // namespace zeb
