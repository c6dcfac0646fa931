// The playtest window (テストプレイ): the world played by the rules of play on a copy, the frame
// the frame composer draws, the message box's answers, and the event log ("ログ") under it.
#pragma once
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

#include "graphics/playframe.h"
#include "play/playstate.h"
#include "shell/playtestrules.h"

class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace zeb {

class ImageSet;

// What the window asks of the editor around it.
struct PlaytestHooks {
    std::function<void(CellPosition)> playerMoved;                // the overview shows the player
    std::function<void(const play::PlayEvent&)> showEvent;        // a double click on a log entry
    std::function<void()> closed;
};

class PlaytestWindow : public QWidget {
    Q_OBJECT
public:
    // A tool window of `owner`, playing a copy of `world` from `start`; the editor's world is not
    // read again until a new playtest.
    PlaytestWindow(const World& world, const ImageSet& images, CellPosition start, PlaytestHooks hooks,
                   QWidget* owner);
    ~PlaytestWindow() override;

    const play::PlayState& play() const { return *play_; }
    const PlayKeyRecord& keys() const { return keys_; }
    // The frame as the window draws it now.
    QImage frame() const;
    QWidget& frameArea() const { return *area_; }
    // The half second in which objects show their second chip.
    bool showsSecondChips() const { return secondChips_; }
    QListWidget& log() const { return *log_; }

    // The player's actions, as the keys and clicks give them.
    void step(play::Direction direction);
    void closeMessage();
    void answer(bool yes);
    void useItem(int place);
    // R: the same copy of the world from the same start, the log and the keys record emptied.
    void restart();
    // キー記録を保存: asks for a file and writes the keys played so far.
    void saveKeys();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class FrameArea;
    friend class FrameArea;

    void framePressed(QPoint at);
    // After each action: the frame, the answer buttons, the new log entries, the overview.
    void showState();
    void stepHeld();
    // A URL gate answered はい: the link opens in the browser.
    void openLink(std::string_view link);
    void showLogEntry(QListWidgetItem* item);

    PlaytestHooks hooks_;
    play::PlayWorld copy_;  // the world as the playtest started, for R
    CellPosition start_;
    std::unique_ptr<play::PlayState> play_;
    PlayFramePainter painter_;
    PlayKeyRecord keys_;
    QWidget* area_ = nullptr;  // a FrameArea
    QPushButton* yes_ = nullptr;
    QPushButton* no_ = nullptr;
    QListWidget* log_ = nullptr;
    std::size_t eventsLogged_ = 0;
    bool secondChips_ = false;
    QTimer blink_;
    QTimer repeat_;
    int heldKey_ = 0;
    // A road's waiting time holds the player until then.
    QElapsedTimer clock_;
    qint64 holdUntil_ = 0;
};

}  // namespace zeb
