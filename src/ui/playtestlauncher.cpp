// Starting playtests from the menu and keeping the editor's view and overview on the player.
#include "ui/playtestlauncher.h"

#include <QAction>
#include <QCursor>
#include <QEvent>
#include <QTimer>

#include "shell/commandids.h"
#include "shell/playtestrules.h"
#include "shell/worldtools/viewnavigation.h"
#include "ui/editortools.h"
#include "ui/frameplacement.h"
#include "ui/mainwindow.h"
#include "ui/maparea.h"
#include "ui/minimisefollower.h"
#include "ui/playtestwindow.h"
#include "ui/worldtools.h"

namespace zeb {

PlaytestLauncher::PlaytestLauncher(MainWindow& window) : window_(window) {
    connect(window.commandAction(command::kPlaytest), &QAction::triggered, this, &PlaytestLauncher::playFromStart);
    connect(window.commandAction(command::kPlaytestHere), &QAction::triggered, this, &PlaytestLauncher::playFromHere);
    // Over the tool windows, which the main window shows again after this.
    new MinimiseFollower(window, this, [this] { return std::vector<QWidget*>{playtest_.data()}; },
                         [this] { QTimer::singleShot(0, playtest_, [shown = playtest_] { if (shown) shown->raise(); }); });
}

PlaytestLauncher::~PlaytestLauncher() { delete playtest_; }

PlaytestWindow& PlaytestLauncher::play(CellPosition start) {
    if (playtest_) playtest_->close();
    PlaytestHooks hooks{[this](CellPosition cell) { showPlayer(cell); },
                        [this](const play::PlayEvent& event) {
                            window_.worldTools().showCell(event.cell);
                            if (event.part > 0) window_.worldTools().openPartEditor(event.table, event.part);
                        },
                        [this] { showPlayer(std::nullopt); }};
    playtest_ = new PlaytestWindow(*window_.session().doc.world, window_.tools().images(), start, std::move(hooks),
                                   window_.toolOwner());
    playtest_->adjustSize();
    const FrameRect main = frameRectOf(window_);
    // Beside the main window, whose map view then shows the cells the log leads to.
    const Point at = besideOf(main, frameSizeOf(*playtest_), availableAreaOf(window_));
    moveFrameTo(*playtest_, at);
    playtest_->show();
    playtest_->raise();
    playtest_->activateWindow();
    QPointer<PlaytestWindow> shown = playtest_;
    placeAgainWhenFramed(playtest_, {QPointer<QWidget>(playtest_.data())}, [shown, at] {
        if (shown) moveFrameTo(*shown, at);
    });
    return *playtest_;
}

void PlaytestLauncher::playFromStart() { play(window_.session().doc.world->playerStart); }

void PlaytestLauncher::playFromHere() {
    play(playtestStartCell(window_.editor().state, window_.session().doc.world->mapSize, pointerCell()));
}

std::optional<ViewCell> PlaytestLauncher::pointerCell() const {
    const QPoint at = window_.mapArea().mapFromGlobal(QCursor::pos());
    const QRect view(0, kModeBarPixels, kClientWidth, kClientHeight - kModeBarPixels);
    if (!view.contains(at)) return std::nullopt;
    return viewCellAt(at.x(), at.y() - kModeBarPixels);
}

void PlaytestLauncher::showPlayer(std::optional<CellPosition> cell) {
    auto& player = window_.editor().state.playtestPlayer;
    if (cell) player = MapCell{cell->x, cell->y};
    else player.reset();
    // The editor's view follows the player: once the player walks out of it, it is centred on them
    // again (not at every step, so the author's view does not jump about while they watch).
    const EditorState& state = window_.editor().state;
    if (cell && (cell->x < state.viewColumn || cell->x >= state.viewColumn + kViewCells ||
                 cell->y < state.viewRow || cell->y >= state.viewRow + kViewCells))
        centreViewOn(window_.editor(), cell->x, cell->y);
    window_.worldTools().viewChanged();
}

}  // namespace zeb
