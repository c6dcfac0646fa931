// The ファイル menu's テストプレイ (Ctrl+R) and ここからテストプレイ (F7): opening the playtest
// window on the world as it is now and tying it to the editor (the overview, the log's cells).
#pragma once
#include <QObject>
#include <QPointer>
#include <optional>

#include "document/mapdocument.h"
#include "shell/mapmouse.h"
#include "ui/playtestwindow.h"

namespace zeb {

class MainWindow;

class PlaytestLauncher : public QObject {
    Q_OBJECT
public:
    explicit PlaytestLauncher(MainWindow& window);
    ~PlaytestLauncher() override;

    // A new playtest from `start`, in place of one still open. Gives the window, already shown.
    PlaytestWindow& play(CellPosition start);
    void playFromStart();
    void playFromHere();
    // The open playtest; nullptr when none is.
    PlaytestWindow* playtest() const { return playtest_; }

private:
    // The view cell under the mouse pointer when it is over the map view.
    std::optional<ViewCell> pointerCell() const;
    void showPlayer(std::optional<CellPosition> cell);

    MainWindow& window_;
    QPointer<PlaytestWindow> playtest_;
};

}  // namespace zeb
