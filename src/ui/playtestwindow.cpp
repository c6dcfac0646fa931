// The playtest window: keys and clicks into the rules of play, the frame and the log out of them.
#include "ui/playtestwindow.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QUrl>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

#include "document/atomicfile.h"
#include "document/fixedtext.h"
#include "graphics/playscene.h"
#include "play/playlog.h"
#include "shell/playtesttexts.h"
#include "shell/worldtools/worldtooltexts.h"
#include "ui/messagebox.h"
#include "ui/widgetfields.h"
#include "ui/utf8text.h"

namespace zeb {

namespace {

// Auto-repeat presses of an arrow key are ignored in keyPressEvent; repeat_ calls stepHeld at this
// interval instead, so the pace of a held key does not depend on the desktop's key repeat rate.
constexpr int kStepMilliseconds = 125;  // a held arrow key: 8 steps a second
// Each blink_ timeout flips secondChips_, so the first chips show for 500 ms, then the second
// chips for the next 500 ms, and so on.
constexpr int kBlinkMilliseconds = 500;
constexpr int kLogHeight = 150;
// showState puts はい and いいえ at the right end of the answer row at this width, with 8 pixels
// between them.
constexpr int kAnswerWidth = 80;

// Only the four arrow keys give a direction. keyPressEvent uses nullopt to try the other keys, and
// stepHeld does nothing when heldKey_ is 0.
std::optional<play::Direction> directionOf(int key) {
    switch (key) {
    case Qt::Key_Up: return play::Direction::Up;
    case Qt::Key_Down: return play::Direction::Down;
    case Qt::Key_Left: return play::Direction::Left;
    case Qt::Key_Right: return play::Direction::Right;
    default: return std::nullopt;
    }
}

// The letter each accepted step adds to the keys record.
char letterOf(play::Direction direction) {
    switch (direction) {
    case play::Direction::Up: return 'U';
    case play::Direction::Down: return 'D';
    case play::Direction::Left: return 'L';
    case play::Direction::Right: return 'R';
    }
    return 'U';
}

}  // namespace

// The frame, drawn straight onto the widget; a click closes a message or uses an item in the box.
class PlaytestWindow::FrameArea : public QWidget {
public:
    // The fixed size is the frame's size. The opaque attribute lets Qt skip erasing the
    // background, since each paint covers the whole area. No focus keeps every key with the
    // PlaytestWindow.
    explicit FrameArea(PlaytestWindow& window) : QWidget(&window), window_(window) {
        setFixedSize(kPlayFrameWidth, kPlayFrameHeight);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    // The scene is built from the current play state and blink phase at each paint, so any update
    // shows the latest state.
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        window_.painter_.draw(painter, playSceneOf(*window_.play_, window_.secondChips_));
    }
    // Only left presses are passed on; framePressed decides what a press means from what the play
    // is waiting for.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::LeftButton) window_.framePressed(event->position().toPoint());
    }

private:
    PlaytestWindow& window_;
};

// Members are built in declaration order (hooks_, copy_, start_, play_, painter_), so copy_ and
// start_ are ready when play_ is built from them.
PlaytestWindow::PlaytestWindow(const World& world, const ImageSet& images, CellPosition start, PlaytestHooks hooks,
                               QWidget* owner)
    : QWidget(owner, Qt::Tool),
      hooks_(std::move(hooks)),
      copy_(play::copyPlayWorld(world)),
      start_(start),
      play_(std::make_unique<play::PlayState>(copy_, start)),
      painter_(images) {
    // Closing deletes the window, and a QPointer held to it then reads null.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(fromUtf8(text::kPlaytestTitle) + toQString(textOf(world.worldName)));
    setFocusPolicy(Qt::StrongFocus);

    // The answer buttons are children of the frame area, so the geometry showState gives them is
    // in frame coordinates.
    area_ = new FrameArea(*this);
    yes_ = new QPushButton(fromUtf8(text::kYesButton), area_);
    no_ = new QPushButton(fromUtf8(text::kNoButton), area_);
    auto* save = new QPushButton(fromUtf8(text::kSaveKeysButton), this);
    log_ = new QListWidget(this);
    for (QWidget* w : {static_cast<QWidget*>(yes_), static_cast<QWidget*>(no_), static_cast<QWidget*>(save),
                       static_cast<QWidget*>(log_)})
        w->setFocusPolicy(Qt::NoFocus);  // every key is the player's
    log_->setFixedHeight(kLogHeight);
    // The buttons go through answer(), the same path as the Y and N keys, so the keys record is
    // the same either way.
    connect(yes_, &QPushButton::clicked, this, [this] { answer(true); });
    connect(no_, &QPushButton::clicked, this, [this] { answer(false); });
    connect(save, &QPushButton::clicked, this, &PlaytestWindow::saveKeys);
    connect(log_, &QListWidget::itemDoubleClicked, this, &PlaytestWindow::showLogEntry);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 4);
    layout->setSpacing(4);
    layout->addWidget(area_);
    auto* row = new QHBoxLayout;
    row->setContentsMargins(4, 0, 4, 0);
    row->addWidget(new QLabel(fromUtf8(text::kPlaytestLog), this));
    row->addStretch();
    row->addWidget(save);
    layout->addLayout(row);
    layout->addWidget(log_);
    // The window takes its layout's size and cannot be resized; the frame area's size is already
    // fixed.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // A blink repaints only the square of kPlayViewPixels at the frame's top left, not the whole
    // frame.
    connect(&blink_, &QTimer::timeout, this, [this] {
        secondChips_ = !secondChips_;
        area_->update(0, 0, kPlayViewPixels, kPlayViewPixels);
    });
    blink_.start(kBlinkMilliseconds);
    connect(&repeat_, &QTimer::timeout, this, &PlaytestWindow::stepHeld);
    // holdUntil_ is compared with the milliseconds this clock has counted since the window opened.
    clock_.start();
    // The first showState draws the start, logs any events the start already has, and reports the
    // player's cell to the editor.
    showState();
}

PlaytestWindow::~PlaytestWindow() = default;

// Draws the same scene the frame area paints, into an image.
QImage PlaytestWindow::frame() const { return painter_.frame(playSceneOf(*play_, secondChips_)); }

// A step does nothing while a hold runs or when the rules refuse it; only accepted steps are
// recorded. Example: holdTenths 3 at 1000 ms elapsed sets holdUntil_ to 1300, so every step before
// 1300 ms is dropped.
void PlaytestWindow::step(play::Direction direction) {
    if (clock_.elapsed() < holdUntil_ || !play_->step(direction)) return;
    keys_.step(letterOf(direction));
    if (const int tenths = play_->holdTenths(); tenths > 0) holdUntil_ = clock_.elapsed() + qint64(tenths) * 100;
    showState();
}

// Unlike steps, answers and items, closing a message adds nothing to the keys record.
void PlaytestWindow::closeMessage() {
    if (play_->closeMessage()) showState();
}

// Only an answer the rules accept is recorded and shown.
void PlaytestWindow::answer(bool yes) {
    if (!play_->answer(yes)) return;
    keys_.answer(yes);
    showState();
}

void PlaytestWindow::useItem(int place) {
    if (!play_->useItem(place)) return;
    keys_.useItem(place);
    showState();
}

// Replacing play_ destroys the old state. eventsLogged_ goes back to 0 so the new state's events
// are logged from the first, and holdUntil_ 0 ends any hold.
void PlaytestWindow::restart() {
    play_ = std::make_unique<play::PlayState>(copy_, start_);
    keys_.clear();
    log_->clear();
    eventsLogged_ = 0;
    holdUntil_ = 0;
    showState();
}

// Cancelling the dialog gives an empty path and writes nothing. The suffix is added only when
// missing. The record's bytes are written as they are, and a failed write shows an error message.
void PlaytestWindow::saveKeys() {
    QString path = QFileDialog::getSaveFileName(this, fromUtf8(text::kSaveKeysButton), QString(),
                                                fromUtf8(text::kKeysFileFilter));
    if (path.isEmpty()) return;
    if (!path.endsWith(fromUtf8(text::kKeysFileSuffix))) path += fromUtf8(text::kKeysFileSuffix);
    const std::string& keys = keys_.text();
    const auto* bytes = reinterpret_cast<const unsigned char*>(keys.data());
    if (!writeFileReplacing(path.toStdString(), {bytes, keys.size()}))
        showMessage(this, text::kKeysNotSaved, text::kError, Buttons::Ok);
}

// Any click closes a message. During a question a click does nothing, because the buttons answer.
// Otherwise a place of 0 counts as no item place, so a click outside the box does nothing.
void PlaytestWindow::framePressed(QPoint at) {
    switch (play_->waiting()) {
    case play::Waiting::Message: closeMessage(); break;
    case play::Waiting::Question: break;  // the buttons answer
    case play::Waiting::None:
        if (const int place = playBoxPlaceAt(at)) useItem(place);
        break;
    }
}

void PlaytestWindow::showState() {
    area_->update();
    const bool question = play_->waiting() == play::Waiting::Question;
    // The buttons are placed each time a question shows, since the row comes from the current
    // message. Example: a row whose right is 399 puts いいえ at 320–399 and はい at 400−160−8 = 232,
    // ending at 311.
    if (question) {
        const QRect row = playAnswerRowRect(playSceneOf(*play_, secondChips_).message);
        yes_->setGeometry(row.right() + 1 - 2 * kAnswerWidth - 8, row.top(), kAnswerWidth, row.height());
        no_->setGeometry(row.right() + 1 - kAnswerWidth, row.top(), kAnswerWidth, row.height());
    }
    yes_->setVisible(question);
    no_->setVisible(question);
    const auto& events = play_->events();
    // eventsLogged_ counts the events already listed, so each call adds only new ones. Each item
    // keeps its event's index for showLogEntry, and a link opens when its event is logged, so it
    // opens once.
    for (; eventsLogged_ < events.size(); ++eventsLogged_) {
        auto* item = new QListWidgetItem(toQString(play::eventLine(events[eventsLogged_], play_->world())), log_);
        item->setData(Qt::UserRole, qulonglong(eventsLogged_));
        if (events[eventsLogged_].kind == play::EventKind::Link) openLink(events[eventsLogged_].text);
    }
    // Scrolls to the newest entry whenever there are any events, even if none were added by this
    // call.
    if (!events.empty()) log_->scrollToBottom();
    // Called after every action, including closing a message, whether or not the player moved;
    // skipped when the editor gave no hook.
    if (hooks_.playerMoved) hooks_.playerMoved(play_->player().cell);
}

void PlaytestWindow::openLink(std::string_view link) {
    // The address, then the target frame after a blank, which a browser of today has no use for.
    const std::string_view address = link.substr(0, link.find(' '));
    // fromUserInput also turns a text without a scheme into a URL.
    QDesktopServices::openUrl(QUrl::fromUserInput(toQString(address)));
}

void PlaytestWindow::stepHeld() {
    // After a release heldKey_ is 0, which gives no direction, so a tick after the release does
    // nothing.
    if (const auto direction = directionOf(heldKey_)) step(*direction);
}

void PlaytestWindow::showLogEntry(QListWidgetItem* item) {
    // The stored index is checked against the current play state's events before the hook gets the
    // event.
    const auto index = std::size_t(item->data(Qt::UserRole).toULongLong());
    if (index < play_->events().size() && hooks_.showEvent) hooks_.showEvent(play_->events()[index]);
}

// Escape and arrows work with any modifiers. Other keys count only with no modifier (the keypad
// flag is masked out, so keypad Enter counts). A key not handled goes to QWidget's handler, which
// ignores it so the parent can have it.
void PlaytestWindow::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (key == Qt::Key_Escape) {
        close();
    } else if (const auto direction = directionOf(key)) {
        if (!event->isAutoRepeat()) {
            heldKey_ = key;
            step(*direction);
            // The first repeat comes 125 ms after the press; pressing another arrow restarts the
            // timer and makes that key the held one.
            repeat_.start(kStepMilliseconds);
        }
    } else if (!plain) {
        QWidget::keyPressEvent(event);
        return;
    } else if (key == Qt::Key_R) {
        // R restarts at any time, even while a message or question waits.
        restart();
    } else if (play_->waiting() == play::Waiting::Message &&
               (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        closeMessage();
    } else if (play_->waiting() == play::Waiting::Question && (key == Qt::Key_Y || key == Qt::Key_N)) {
        answer(key == Qt::Key_Y);
    } else {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void PlaytestWindow::keyReleaseEvent(QKeyEvent* event) {
    // Only the real release of the held key stops the repeat. Releasing an arrow pressed earlier,
    // after another has taken over, changes nothing.
    if (!event->isAutoRepeat() && event->key() == heldKey_) {
        heldKey_ = 0;
        repeat_.stop();
    }
    QWidget::keyReleaseEvent(event);
}

// Both timers stop before the window goes, so neither fires into a closing window. The editor's
// closed hook runs after the base handling.
void PlaytestWindow::closeEvent(QCloseEvent* event) {
    repeat_.stop();
    blink_.stop();
    QWidget::closeEvent(event);
    if (hooks_.closed) hooks_.closed();
}

}  // namespace zeb
