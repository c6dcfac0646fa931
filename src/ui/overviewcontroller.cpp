// The overview window, its menu item and its first place.
#include "ui/overviewcontroller.h"

#include <QAction>
#include <algorithm>

#include "shell/placement/toolplacement.h"
#include "shell/worldtools/overviewrules.h"
#include "ui/editortools.h"
#include "ui/frameplacement.h"
#include "ui/mainwindow.h"
#include "ui/overviewwindow.h"
#include "ui/palettewindow.h"
#include "ui/quickviewwindow.h"

namespace zeb {
namespace {

// The overview first shows the map at up to this many pixels a side (more cells per pixel never).
constexpr int kOverviewFirstSide = 600;

FrameRect unite(const FrameRect& a, const FrameRect& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

OverviewController::OverviewController(MainWindow& window, QAction* item, QObject* parent)
    : QObject(parent), main_(window), item_(item) {
    overview_ = new OverviewWindow(window.editor(), window.tools().images(), window.toolOwner());
    connect(overview_, &OverviewWindow::closed, this, [this] { item_->setChecked(false); });
    item_->setCheckable(true);
    connect(item_, &QAction::toggled, this, [this](bool shown) { setShown(shown); });
}

void OverviewController::setShown(bool shown) {
    if (item_->isChecked() != shown) item_->setChecked(shown);  // toggles back here
    if (shown == overview_->isVisible()) return;
    if (!shown) {
        overview_->hide();
        return;
    }
    if (!placed_) placeFirstTime();
    overview_->show();
    overview_->viewChanged();
}

void OverviewController::placeFirstTime() {
    placed_ = true;
    // By outer frames: the main window's and those of the tool windows on screen.
    const FrameRect main = frameRectOf(main_);
    FrameRect tools = main;
    for (QWidget* w : {static_cast<QWidget*>(&main_.tools().palette(PartFamily::Object)),
                       static_cast<QWidget*>(&main_.tools().palette(PartFamily::Background)),
                       static_cast<QWidget*>(&main_.tools().quickView())})
        if (w->isVisible()) tools = unite(tools, frameRectOf(*w));
    const FrameExtents e = frameExtentsOf(*overview_);
    const int mapSize = main_.session().doc.world->mapSize;
    const int side = mapSize * fittingCellPixels(mapSize, kOverviewFirstSide, kOverviewFirstSide);
    const FrameRect placed = placeOverview(main, tools, availableAreaOf(main_),
                                           side + std::max(e.left + e.right, e.top + e.bottom));
    overview_->resize(QSize(placed.width() - e.left - e.right, placed.height() - e.top - e.bottom)
                          .expandedTo(overview_->minimumSize()));
    const Point at{placed.left, placed.top};
    moveFrameTo(*overview_, at);
    // Once the window manager has framed it, the frame goes where it was meant to be.
    placeAgainWhenFramed(overview_, {QPointer<QWidget>(overview_)}, [this, at] { moveFrameTo(*overview_, at); });
}

}  // namespace zeb
