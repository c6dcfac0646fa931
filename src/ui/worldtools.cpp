// The tools for large worlds in the main window: their menu items, Go to, and the find and check
// windows; the overview has its controller, the wheel its scroller.
#include "ui/worldtools.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QPushButton>
#include <QTimer>

#include "shell/worldtools/viewnavigation.h"
#include "shell/worldtools/worldtoolcommands.h"
#include "shell/worldtools/worldtooltexts.h"
#include "shell/worldtools/checkfindings.h"
#include "ui/checkwindow.h"
#include "ui/editortools.h"
#include "ui/findpartwindow.h"
#include "ui/gotodialog.h"
#include "ui/parteditordialog.h"
#include "ui/parteditorwindows.h"
#include "ui/mainwindow.h"
#include "ui/maparea.h"
#include "ui/mapwheelscroller.h"
#include "ui/minimisefollower.h"
#include "ui/overviewcontroller.h"
#include "ui/overviewwindow.h"
#include "ui/palettewindow.h"
#include "ui/resultsplacement.h"
#include "ui/widgetfields.h"

namespace zeb {
namespace {

// The part number the palette of that family has selected now.
int selectedPart(MainWindow& window, PartFamily table) {
    const PartSelection& selection = window.tools().selection();
    return table == PartFamily::Object ? selection.objectPart : selection.backgroundPart;
}

}  // namespace

WorldTools::WorldTools(MainWindow& window) : QObject(&window), window_(window) {
    auto* viewMenu = window.findChild<QMenu*>(QStringLiteral("viewMenu"));
    auto* editMenu = window.findChild<QMenu*>(QStringLiteral("editMenu"));
    // The F6 item goes to the overview controller, which shows and hides the overview window with
    // it.
    overview_ = new OverviewController(
        window, addCommand(viewMenu, command::kShowOverview, text::kShowOverviewItem, QKeySequence(Qt::Key_F6)), this);
    editMenu->addSeparator();
    QAction* goToItem = addCommand(editMenu, command::kGoTo, text::kGoToItem, QKeySequence(Qt::CTRL | Qt::Key_G));
    // Ctrl+Shift+G types the same control character as Ctrl+G, as with menu 101's Ctrl keys.
    goToItem->setShortcuts({QKeySequence(Qt::CTRL | Qt::Key_G), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_G)});
    connect(goToItem, &QAction::triggered, this, &WorldTools::goTo);
    connect(addCommand(editMenu, command::kFindPart, text::kFindItem, {}), &QAction::triggered, this,
            &WorldTools::findSelectedPart);
    connect(addCommand(editMenu, command::kCheckWorld, text::kCheckItem, {}), &QAction::triggered, this, [this] { check(); });
    addFindButton(PartFamily::Object);
    addFindButton(PartFamily::Background);

    new MapWheelScroller(window.mapArea(), window.editor(), this);
    // A lambda rather than a fixed list, so each call gives the find and check windows as they are
    // then, including ones opened later.
    new MinimiseFollower(window, this, [this] {
        return std::vector<QWidget*>{&overview_->window(), findWindow_, checkWindow_};
    });
}

WorldTools::~WorldTools() = default;

// The object name carries the id, so controlId reads it back. Application context makes the key
// work in any of the editor's windows, the palettes included.
QAction* WorldTools::addCommand(QMenu* menu, int id, std::string_view text, const QKeySequence& key) {
    auto* action = new QAction(QString::fromUtf8(text.data(), qsizetype(text.size())), &window_);
    action->setObjectName(controlName(id));
    action->setShortcut(key);
    action->setShortcutContext(Qt::ApplicationShortcut);
    menu->addAction(action);
    window_.addAction(action);  // the key works also where the menu is not involved
    return action;
}

// The overview follows at once; the find and check windows follow later, through followWorldSoon.
void WorldTools::cellsChanged(const CellArea& area) {
    overview_->window().cellsChanged(area);
    followWorldSoon();
}

void WorldTools::viewChanged() {
    overview_->window().viewChanged();
    followWorldSoon();
}

// Many changes in one pass of the event loop lead to one follow, after control returns to the
// loop. Nothing is queued while neither window exists.
void WorldTools::followWorldSoon() {
    if (followPending_ || (!findWindow_ && !checkWindow_)) return;
    followPending_ = true;
    QTimer::singleShot(0, this, [this] {
        followPending_ = false;
        if (findWindow_) findWindow_->follow();
        if (checkWindow_) checkWindow_->follow();
    });
}

void WorldTools::setOverviewShown(bool shown) { overview_->setShown(shown); }

// Modal, and on the stack, so it is gone when exec returns.
void WorldTools::goTo() {
    GoToDialog dialog(window_.editor(), &window_);
    dialog.exec();
}

void WorldTools::addFindButton(PartFamily table) {
    // Right of the part number texts, above the two buttons of the template.
    PaletteWindow& palette = window_.tools().palette(table);
    auto* button = new QPushButton(QString::fromUtf8(text::kFindButton.data(), qsizetype(text::kFindButton.size())), &palette);
    // Placed 106 pixels in from the palette's right edge at 100 wide, leaving 6 pixels at the
    // edge.
    button->setGeometry(palette.width() - 106, 121, 100, 21);
    button->setFocusPolicy(Qt::NoFocus);
    connect(button, &QPushButton::clicked, this,
            [this, table] { findPart(table, selectedPart(window_, table)); });
}

// The window is made and placed only the first time. Later calls keep its place and only search
// again, show it and raise it.
FindPartWindow& WorldTools::findPart(PartFamily table, int part) {
    if (!findWindow_) {
        FindPartHooks hooks{[this](CellPosition cell) { showCell(cell); },
                            [this](PartFamily t, int p) { openPartEditor(t, p); }};
        findWindow_ = new FindPartWindow(window_.editor(), std::move(hooks), window_.toolOwner());
        placeResultsWindow(*findWindow_, window_.tools().palette(PartFamily::Background), window_);
    }
    findWindow_->find(table, part);
    findWindow_->show();
    findWindow_->raise();
    return *findWindow_;
}

// An active palette picks its family. Otherwise the two background edit modes pick Background and
// every other mode picks Object.
void WorldTools::findSelectedPart() {
    PartFamily table = PartFamily::Object;
    switch (window_.activeWindow()) {
    case ActiveWindow::ObjectPalette: table = PartFamily::Object; break;
    case ActiveWindow::BackgroundPalette: table = PartFamily::Background; break;
    default: {
        const EditMode mode = window_.editor().state.mode;
        table = mode == EditMode::PlaceBackground || mode == EditMode::EditBackground ? PartFamily::Background : PartFamily::Object;
    }
    }
    findPart(table, selectedPart(window_, table));
}

// Like findPart: made and placed once, and the check runs again at each call.
CheckWindow& WorldTools::check() {
    if (!checkWindow_) {
        checkWindow_ = new CheckWindow(window_.editor(), [this](const FindingTarget& t) { goToFinding(t); },
                                       window_.toolOwner());
        placeResultsWindow(*checkWindow_, window_.tools().palette(PartFamily::Background), window_);
    }
    checkWindow_->run();
    checkWindow_->show();
    checkWindow_->raise();
    return *checkWindow_;
}

// The cell is outlined and the view centred on it.
void WorldTools::showCell(CellPosition cell) {
    Editor& editor = window_.editor();
    editor.state.outlinedCell = MapCell{cell.x, cell.y};
    centreViewOn(editor, cell.x, cell.y);
}

// Other part editors are closed and an undo snapshot is taken before the editor opens. A fieldId
// of 0, or an id with no such control, focuses no field.
void WorldTools::openPartEditor(PartFamily table, int part, int fieldId) {
    Host& host = window_;
    host.closePartEditors();
    host.takeUndoSnapshot();
    host.openPartEditor(table, part);
    PartEditorDialog* editor = window_.tools().partEditors().editor(table);
    if (!editor) return;
    editor->activateWindow();
    if (QWidget* field = fieldId ? editor->findChild<QWidget*>(controlName(fieldId)) : nullptr) field->setFocus();
}

// A finding of kind None does nothing.
void WorldTools::goToFinding(const FindingTarget& target) {
    switch (target.kind) {
    case FindingTarget::Kind::Cell: showCell(target.cell); break;
    case FindingTarget::Kind::PartEditor: openPartEditor(target.table, target.part, target.fieldId); break;
    case FindingTarget::Kind::BasicSettings: window_.openBasicSettings(); break;
    case FindingTarget::Kind::None: break;
    }
}

}  // namespace zeb
