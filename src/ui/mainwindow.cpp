// The main window: client area, commands, scroll bars, tool windows, and the requests of the rules.
#include "ui/mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QKeyEvent>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QUrl>
#include <QWindowStateChangeEvent>

#include "shell/commandids.h"
#include "shell/shelltexts.h"
#include "shell/titlemark.h"
#include "ui/acceleratorrouting.h"
#include "ui/autosavetimer.h"
#include "ui/basicsettingsdialog.h"
#include "ui/battlecalculatordialog.h"
#include "ui/editortools.h"
#include "ui/maparea.h"
#include "ui/mapviewhandler.h"
#include "ui/messagebox.h"
#include "ui/parteditorwindows.h"
#include "ui/pinentrydialog.h"
#include "ui/playtestlauncher.h"
#include "ui/scrollrequest.h"
#include "ui/startplacement.h"
#include "ui/systemmessagesdialog.h"
#include "ui/widgetfields.h"
#include "ui/worldtools.h"
#include "ui/utf8text.h"
#include "ui_menu101.h"

namespace zeb {
namespace {

// CustomizeWindowHint shows only the hints listed, so the window gets title, system menu, minimize
// and close but no maximize button.
constexpr Qt::WindowFlags kMainWindowFlags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                             Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                             Qt::WindowCloseButtonHint;

// Maps the editor's tool-window names onto the window's owned slots; the return after the switch
// covers a value outside the enum.
OwnedWindow ownedWindowOf(ToolWindow window) {
    switch (window) {
    case ToolWindow::QuickView: return OwnedWindow::QuickView;
    case ToolWindow::ObjectPalette: return OwnedWindow::ObjectPalette;
    case ToolWindow::BackgroundPalette: return OwnedWindow::BackgroundPalette;
    }
    return OwnedWindow::QuickView;
}

// The View-menu item that shows a tool window; 0 for windows without one.
int showCommandOf(OwnedWindow window) {
    // Only the three tool windows have a View item; editors, the CG choice and other owned windows
    // get 0, which also keeps them out of the close handling in eventFilter.
    switch (window) {
    case OwnedWindow::QuickView: return command::kShowQuickView;
    case OwnedWindow::ObjectPalette: return command::kShowObjectPalette;
    case OwnedWindow::BackgroundPalette: return command::kShowBackgroundPalette;
    default: return 0;
    }
}


}  // namespace

// setupUi must run first, as the command loop below finds its actions; the session and editor take
// this window as their Host and EditorWindows.
MainWindow::MainWindow() : QMainWindow(nullptr, kMainWindowFlags), menu_(std::make_unique<Ui::Menu101>()) {
    menu_->setupUi(this);
    session_ = std::make_unique<MapSession>(static_cast<Host&>(*this));
    editor_ = std::make_unique<Editor>(*session_, static_cast<EditorWindows&>(*this));
    setTitle(text::kStartTitle);
    // The title is redrawn whenever the unsaved flag changes, so its unsaved mark follows the
    // document.
    session_->doc.unsavedChanges.onChange([this](bool) { showTitle(); });
    // The autosave timer is a child of the window and goes with it.
    new AutosaveTimer(editor_->autosave, this);
    buildClientArea();

    QList<QKeySequence> accelerators;
    for (QAction* action : findChildren<QAction*>()) {
        const QString name = action->objectName();
        // Menu actions are named "id" and a number, for example "id1234" sends command 1234; toInt
        // gives 0 for a name without a number, so those are skipped too.
        const int id = name.startsWith(QLatin1String("id")) ? name.mid(2).toInt() : 0;
        if (id == 0) continue;  // the popup menus' own actions
        connect(action, &QAction::triggered, this, [this, id] { editor_->command(id); });
        if (!action->shortcut().isEmpty()) {
            addAction(action);  // so that the accelerator works also when the menu is not involved
            accelerators.append(action->shortcut());
        }
    }
    // Ctrl+letter keys are taken by the control character they type, which Shift does not change:
    // Ctrl+Shift+O opens as Ctrl+O does. Only Ctrl+Shift+C and Ctrl+Shift+V have commands of their own.
    for (QAction* action : findChildren<QAction*>()) {
        const QKeySequence key = action->shortcut();
        // Only one-key Ctrl+letter shortcuts get a shifted twin, for example Ctrl+O also answers
        // to Ctrl+Shift+O.
        if (key.count() != 1 || key[0].keyboardModifiers() != Qt::ControlModifier) continue;
        if (key[0].key() < Qt::Key_A || key[0].key() > Qt::Key_Z) continue;
        const QKeySequence shifted(QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, key[0].key()));
        // A shifted key already in the list is not given again; this keeps Ctrl+Shift+C and
        // Ctrl+Shift+V on their own commands and gives each shifted key to one action only.
        if (accelerators.contains(shifted)) continue;
        action->setShortcuts({key, shifted});
        accelerators.append(shifted);
    }
    // The routing filter gets the full list, shifted keys included, and sees the events of the
    // whole application; the destructor removes it.
    qApp->installEventFilter(new AcceleratorRouting(accelerators, this));

    // The hidden owner has no parent, so Qt does not delete it with the main window; the
    // destructor does, after the tools.
    toolOwner_ = new QWidget(nullptr);
    toolOwner_->setWindowTitle(QStringLiteral("DammyWindow"));
    // The scroll range is the map size less one view, so the origin can never put the view past
    // the map's edge: a map of 100 cells with a view of 20 gives 0 to 80.
    setMapScrollRange(session_->doc.world->mapSize - kViewCells);
    // Tools, world tools and playtests are made in this order, and the destructor takes them down
    // in reverse.
    tools_ = std::make_unique<EditorTools>(*this);
    worldTools_ = std::make_unique<WorldTools>(*this);
    playtests_ = std::make_unique<PlaytestLauncher>(*this);
}

MainWindow::~MainWindow() {
    // The filter is found among the window's children by type, as no pointer to it is kept.
    qApp->removeEventFilter(findChild<AcceleratorRouting*>());
    playtests_.reset();  // the playtest draws with the image set of the tools
    worldTools_.reset();
    // The part editors go without applying; then the tool windows with their owner.
    tools_.reset();
    delete toolOwner_;
}

void MainWindow::buildClientArea() {
    auto* client = new QWidget(this);
    auto* grid = new QGridLayout(client);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    mapArea_ = new MapArea(client);
    horizontalBar_ = new QScrollBar(Qt::Horizontal, client);
    verticalBar_ = new QScrollBar(Qt::Vertical, client);
    grid->addWidget(mapArea_, 0, 0);
    grid->addWidget(verticalBar_, 0, 1);
    grid->addWidget(horizontalBar_, 1, 0);
    connectScrollBar(horizontalBar_, Axis::Horizontal);
    connectScrollBar(verticalBar_, Axis::Vertical);
    setCentralWidget(client);
    layout()->setSizeConstraint(QLayout::SetFixedSize);  // the window's size never changes
    mapArea_->setFocus();
}

void MainWindow::connectScrollBar(QScrollBar* bar, Axis axis) {
    prepareRuledScrollBar(bar);
    // A page step moves the view by kPageCells.
    bar->setPageStep(kPageCells);
    connect(bar, &QAbstractSlider::actionTriggered, this, [this, bar, axis](int action) {
        // The editor works out the new view origin from the bar's action and, for a drag, the
        // thumb's position.
        editor_->scroll(axis, scrollRequestOf(action), bar->sliderPosition());
        // Whatever the bar did on its own, it shows the view origin.
        bar->setValue(axis == Axis::Vertical ? editor_->state.viewRow : editor_->state.viewColumn);
    });
}

// Any axis other than vertical gets the horizontal bar.
QScrollBar& MainWindow::scrollBar(Axis axis) { return axis == Axis::Vertical ? *verticalBar_ : *horizontalBar_; }

// Actions are looked up by the object name of the command id; a command without an action gives
// null.
QAction* MainWindow::commandAction(int id) const { return findChild<QAction*>(controlName(id)); }

void MainWindow::setOwnedWindow(OwnedWindow kind, QWidget* window) {
    owned_[static_cast<std::size_t>(kind)] = window;
    // Only windows with a View item get the filter, so eventFilter sees the closes of the tool
    // windows alone.
    if (window && showCommandOf(kind)) window->installEventFilter(this);
}

void MainWindow::setPaletteScrolling(PartFamily palette, PaletteScrolling* scrolling) {
    // Slot 0 holds the object palette and slot 1 the background palette; the same choice is made
    // wherever these are read.
    paletteScrolling_[palette == PartFamily::Object ? 0 : 1] = scrolling;
}

// The map is opened before the tool windows are placed, and focus goes to the map area last.
void MainWindow::start(std::string_view argumentText) {
    editor_->openStartMap(startLocation(argumentText));
    placeToolWindows();
    editor_->warnStartDisplay(screen()->depth());
    activateWindow();
    mapArea_->setFocus();
}

void MainWindow::placeToolWindows() {
    placeStartWindows(*this, owned(OwnedWindow::ObjectPalette), owned(OwnedWindow::BackgroundPalette),
                      owned(OwnedWindow::QuickView));
}

// Host

Answer MainWindow::message(std::string_view text, std::string_view caption, Buttons buttons, Owner owner) {
    QWidget* parent = this;
    // A message may be parented on the active window when one exists, so it sits over that dialog;
    // otherwise it is parented on the main window.
    if (owner == Owner::ActiveDialog && QApplication::activeWindow()) parent = QApplication::activeWindow();
    return showMessage(parent, text, caption, buttons);
}

std::string MainWindow::askPin() { return PinEntryDialog::ask(this); }

void MainWindow::closePartEditors() {
    // Each editor applies as it closes; one closed during a kind change reopens and is closed again.
    if (tools_) tools_->partEditors().closePartEditors();
    // After the part editors' own close, any owned editor windows still there are closed as well.
    for (OwnedWindow kind : {OwnedWindow::ObjectEditor, OwnedWindow::BackgroundEditor}) {
        if (QWidget* w = owned(kind)) w->close();
    }
}

bool MainWindow::partEditorsWouldChange() { return tools_ && tools_->partEditors().wouldChange(); }

void MainWindow::closeCgChoice() {
    if (QWidget* w = owned(OwnedWindow::CgChoice)) w->close();
}

void MainWindow::openPartEditor(PartFamily table, int part) { tools_->partEditors().open(table, part); }

void MainWindow::takeUndoSnapshot() {
    if (tools_) tools_->editBuffers().takeSnapshot();
}

// These forwards use `tools_` without a check, so they must not run before the constructor has
// made it.
void MainWindow::loadImageSet() { tools_->loadImageSet(); }
void MainWindow::showImageLoadingNotice() { tools_->showImageLoadingNotice(); }
void MainWindow::forgetImageSet() { tools_->images().forgetImageFile(); }
std::string MainWindow::imageFileInUse() const { return tools_->images().imageFileInUse(); }
bool MainWindow::gifMode() const { return tools_->images().gifMode(); }

void MainWindow::setMapScrollRange(int maximum) {
    for (QScrollBar* bar : {horizontalBar_, verticalBar_}) {
        // The blocker keeps a value clamped by the new range from sending signals back into the
        // editor.
        const QSignalBlocker quiet(bar);
        bar->setRange(0, maximum);
    }
}

void MainWindow::setPaletteScrollRange(PartFamily palette, int maximum) {
    if (PaletteScrolling* p = paletteScrolling_[palette == PartFamily::Object ? 0 : 1]) p->setScrollRange(maximum);
}

void MainWindow::setToolWindowsVisible(bool visible) {
    for (OwnedWindow kind : {OwnedWindow::ObjectPalette, OwnedWindow::BackgroundPalette, OwnedWindow::QuickView}) {
        if (QWidget* w = owned(kind)) w->setVisible(visible);
    }
}

void MainWindow::repaint(View view) {
    auto update = [this](OwnedWindow kind) {
        if (QWidget* w = owned(kind)) w->update();
    };
    switch (view) {
    case View::ObjectPalette: update(OwnedWindow::ObjectPalette); break;
    case View::BackgroundPalette: update(OwnedWindow::BackgroundPalette); break;
    case View::QuickView: update(OwnedWindow::QuickView); break;
    case View::PartEditors:
        update(OwnedWindow::ObjectEditor);
        update(OwnedWindow::BackgroundEditor);
        break;
    // The mode bar is only the strip of the map area kClientWidth wide and kModeBarPixels high at
    // its top.
    case View::ModeBar: mapArea_->update(0, 0, kClientWidth, kModeBarPixels); break;
    default: mapArea_->update(); break;  // the map view and the mode bar above it
    }
    // The overview shows the view's place and the parts' chips; the pointer's moves leave both.
    if (worldTools_ && view != View::ModeBar) worldTools_->viewChanged();
}

// Changed cells reach the world tools only once they exist.
void MainWindow::cellsChanged(const CellArea& area) {
    if (worldTools_) worldTools_->cellsChanged(area);
}

void MainWindow::setTitle(std::string_view utf8) {
    title_ = utf8;
    showTitle();
}

// The stored title is shown with the mark for unsaved changes added by titleWithUnsavedMark.
void MainWindow::showTitle() { setWindowTitle(fromUtf8(titleWithUnsavedMark(title_, session_->doc.unsavedChanges))); }

// EditorWindows

ActiveWindow MainWindow::activeWindow() const {
    const QWidget* active = QApplication::activeWindow();
    // With no active window, or another program's window active, the main window counts as active.
    if (!active || active == this) return ActiveWindow::MainWindow;
    if (active == owned(OwnedWindow::ObjectPalette)) return ActiveWindow::ObjectPalette;
    if (active == owned(OwnedWindow::BackgroundPalette)) return ActiveWindow::BackgroundPalette;
    if (active == owned(OwnedWindow::AppearingParts)) return ActiveWindow::AppearingParts;
    return ActiveWindow::Other;
}

void MainWindow::openBasicSettings() {
    // Each opening deletes any earlier dialog and builds a fresh one from the current session.
    delete basicSettings_;
    basicSettings_ = new BasicSettingsDialog(*session_, this);
    basicSettings_->show();
}

void MainWindow::openBattleCalculator() {
    delete battleCalculator_;
    battleCalculator_ = new BattleCalculatorDialog(this);
    battleCalculator_->show();
}

void MainWindow::openSystemMessages() {
    delete systemMessages_;
    systemMessages_ = new SystemMessagesDialog(session_->doc, this);
    systemMessages_->show();
}

std::optional<std::filesystem::path> MainWindow::chooseMapFile(FileDialog kind, const std::filesystem::path& folder) {
    const bool open = kind == FileDialog::Open;
    QFileDialog dialog(this, fromUtf8(open ? text::kOpenDialogTitle : text::kSaveDialogTitle));
    // The folder is made absolute before it is handed to the dialog.
    dialog.setDirectory(QString::fromStdString(std::filesystem::absolute(folder).string()));
    dialog.setNameFilter(fromUtf8(text::kMapFileFilter));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // No default suffix: a name typed without ".dat" is saved as typed. Replacing a file is confirmed.
    dialog.selectFile(fromUtf8(text::kMapFilePattern));
    // The loop reopens the same dialog until a real file name is chosen or it is cancelled.
    for (;;) {
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
        const QString chosen = dialog.selectedFiles().first();
        // The name field still holding the pattern is not a file name: ask again rather than
        // writing a file called "*.dat".
        if (QFileInfo(chosen).fileName().contains(QRegularExpression(QStringLiteral("[*?]")))) continue;
        return std::filesystem::path(chosen.toStdString());
    }
}

bool MainWindow::openInBrowser(const std::filesystem::path& page) {
    // The path is made absolute and normalized, for example "docs/../help/a.html" becomes the full
    // path of "help/a.html", then opened as a file URL.
    const QString path = QString::fromStdString(std::filesystem::absolute(page).lexically_normal().string());
    return QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

bool MainWindow::showToolWindow(ToolWindow window) {
    QWidget* w = owned(ownedWindowOf(window));
    if (!w) return false;
    // showNormal also brings back a minimized window; false means that window was never
    // registered.
    w->showNormal();
    return true;
}

void MainWindow::setCommandEnabled(int id, bool enabled) {
    if (QAction* a = commandAction(id)) a->setEnabled(enabled);
}

void MainWindow::setCommandChecked(int id, bool checked) {
    if (QAction* a = commandAction(id)) a->setChecked(checked);
}

void MainWindow::setMapScrollPosition(Axis axis, int value) { scrollBar(axis).setValue(value); }

void MainWindow::setPaletteScrollPosition(PartFamily palette, int row) {
    if (PaletteScrolling* p = paletteScrolling_[palette == PartFamily::Object ? 0 : 1]) p->setScrollPosition(row);
}

int MainWindow::focusedControl() const { return controlId(QApplication::focusWidget()); }

void MainWindow::focusControl(int id) {
    if (QWidget* active = QApplication::activeWindow()) {
        // The control is searched for by name only inside the active window.
        if (QWidget* control = active->findChild<QWidget*>(controlName(id))) control->setFocus();
    }
}

// Events

void MainWindow::closeEvent(QCloseEvent* event) {
    // When the editor says no, the event is ignored and the window stays; `closed` is sent only
    // for a close that goes through.
    if (!editor_->mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
    emit closed();
}

void MainWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
    // The arrow keys go to the editor; every other key goes to the base class.
    case Qt::Key_Up: editor_->arrowKey(Arrow::Up); break;
    case Qt::Key_Down: editor_->arrowKey(Arrow::Down); break;
    case Qt::Key_Left: editor_->arrowKey(Arrow::Left); break;
    case Qt::Key_Right: editor_->arrowKey(Arrow::Right); break;
    default: QMainWindow::keyPressEvent(event); return;
    }
    event->accept();
}

void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange) return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Minimizing hides every owned window, editors and dialogs as well as the tool windows.
    if (isMinimized()) {
        for (const auto& w : owned_) if (w) w->hide();
    } else if (change->oldState() & Qt::WindowMinimized) {
        // Back from the task bar: every tool window comes back, also one the author had closed.
        for (const auto& w : owned_) if (w) w->showNormal();
    }
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        // The loop looks for the owned slot holding the watched window, and acts only on slots
        // that have a View item.
        for (int i = 0; i < kOwnedWindowCount; ++i) {
            const auto kind = static_cast<OwnedWindow>(i);
            if (owned(kind) != watched || !showCommandOf(kind)) continue;
            // A tool window is only hidden, and its View item offers it again.
            event->ignore();
            owned(kind)->hide();
            setCommandEnabled(showCommandOf(kind), true);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace zeb
