// The overview window: painting its frame and marks, clicks and drags, the wheel's zoom.
#include "ui/overviewwindow.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include "graphics/viewmarks.h"
#include "shell/worldtools/overviewrules.h"
#include "shell/worldtools/viewnavigation.h"
#include "shell/worldtools/worldtooltexts.h"

namespace zeb {
namespace {

// The smallest width and height of the whole window in pixels.
constexpr int kMinimumSide = 120;

}  // namespace

OverviewWindow::OverviewWindow(Editor& editor, const ImageSet& images, QWidget* owner)
    : QAbstractScrollArea(owner), editor_(editor), picture_(images) {
    setWindowFlags(Qt::Tool);
    setWindowTitle(QString::fromUtf8(text::kOverviewTitle.data(), qsizetype(text::kOverviewTitle.size())));
    setMinimumSize(kMinimumSide, kMinimumSide);
    setFrameShape(QFrame::NoFrame);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    viewport()->setCursor(Qt::CrossCursor);
    // Cells are fitted to the viewport's size now; resizeEvent fits them again while the author
    // has not zoomed.
    fitCellPixels();
}

// The scroll bar values are the map picture's pixel at the viewport's top-left corner.
QPoint OverviewWindow::origin() const { return {horizontalScrollBar()->value(), verticalScrollBar()->value()}; }

// The fitted map size is kept so that viewChanged can fit anew when a load brings a map of another
// size.
void OverviewWindow::fitCellPixels() {
    fittedMapSize_ = mapSize();
    zoomed_ = false;
    cellPixels_ = fittingCellPixels(fittedMapSize_, viewport()->width(), viewport()->height());
    updateScrollBars();
}

void OverviewWindow::updateScrollBars() {
    // Example: a 100-cell map at 4 pixels is 400 pixels; with a viewport 300 wide the range is 0
    // to 100, the page 300 and one step 16 pixels, four cells.
    const int side = mapSize() * cellPixels_;
    for (auto [bar, shown] : {std::pair{horizontalScrollBar(), viewport()->width()}, std::pair{verticalScrollBar(), viewport()->height()}}) {
        bar->setRange(0, std::max(0, side - shown));
        bar->setPageStep(std::max(1, shown));
        bar->setSingleStep(std::max(1, cellPixels_ * 4));
    }
}

void OverviewWindow::viewChanged() {
    // A different map size is refitted even while hidden, so the window is right when it is next
    // shown.
    if (mapSize() != fittedMapSize_) fitCellPixels();
    if (!isVisible()) return;
    keepViewShown();
    viewport()->update();
}

void OverviewWindow::cellsChanged(const CellArea& area) {
    // Hidden, the picture is only invalidated, so the next frame is built again in full rather
    // than tracking each change.
    if (!isVisible()) {
        picture_.invalidate();
        return;
    }
    const QRect changed = picture_.cellsChanged(*editor_.session.doc.world, editor_.session.doc.revision, area);
    // Only the returned rectangle is repainted; an empty one needs no repaint.
    if (!changed.isEmpty()) viewport()->update(changed);
}

void OverviewWindow::keepViewShown() {
    const PixelRect view = viewRectangle(editor_.state.viewColumn, editor_.state.viewRow, mapSize(), cellPixels_);
    const QRect shown(origin(), viewport()->size());
    const QRect rect(view.x, view.y, view.width, view.height);
    // The overview scrolls only when the view rectangle is wholly out of sight, then centres it: a
    // centre at x 250 in a viewport 100 wide sets the bar to 200, clamped to its range.
    if (rect.isEmpty() || shown.intersects(rect)) return;
    horizontalScrollBar()->setValue(rect.center().x() - shown.width() / 2);
    verticalScrollBar()->setValue(rect.center().y() - shown.height() / 2);
}

void OverviewWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(viewport());
    const World& world = *editor_.session.doc.world;
    const QImage& frame = picture_.frame(world, editor_.session.doc.revision, cellPixels_, origin(), viewport()->size());
    // The frame is in viewport coordinates, so the dirty part is copied to the same place; the
    // marks are drawn over it.
    painter.drawImage(event->rect().topLeft(), frame, event->rect());
    drawOverviewMarks(painter, editor_.state, world.mapSize, cellPixels_, origin());
}

void OverviewWindow::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // Zoomed, the cell size stays and only the scroll ranges follow the new size.
    if (zoomed_) updateScrollBars();
    else fitCellPixels();
}

// The whole viewport is repainted because the frame depends on the origin.
void OverviewWindow::scrollContentsBy(int, int) { viewport()->update(); }

void OverviewWindow::moveViewTo(QPoint at) {
    // A viewport point plus the origin is a map pixel, turned into the column and row the view is
    // centred on.
    const QPoint pixel = at + origin();
    centreViewOn(editor_, overviewCellAt(pixel.x(), cellPixels_, mapSize()), overviewCellAt(pixel.y(), cellPixels_, mapSize()));
}

void OverviewWindow::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) moveViewTo(event->position().toPoint());
}

void OverviewWindow::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) moveViewTo(event->position().toPoint());
}

void OverviewWindow::setCellPixels(int cellPixels, QPoint keepAt) {
    if (cellPixels == cellPixels_) return;
    // The map point under the pointer stays under it.
    const QPoint pixel = keepAt + origin();
    // Example: at 4 pixels, origin 40 and pointer 60 give pixel 100, column 25.0; at 8 pixels the
    // bar goes to 200 − 60 = 140, keeping column 25 under the pointer.
    const double column = double(pixel.x()) / cellPixels_, row = double(pixel.y()) / cellPixels_;
    cellPixels_ = cellPixels;
    // Zooming back to the fitting size counts as unzoomed, so resizing fits the cells again.
    zoomed_ = cellPixels != fittingCellPixels(mapSize(), viewport()->width(), viewport()->height());
    // The ranges are set first so the new values are not clamped to the old ones.
    updateScrollBars();
    horizontalScrollBar()->setValue(int(column * cellPixels) - keepAt.x());
    verticalScrollBar()->setValue(int(row * cellPixels) - keepAt.y());
    viewport()->update();
}

void OverviewWindow::wheelEvent(QWheelEvent* event) {
    // Partial turns add up until a whole notch zooms; the event is always accepted, so the wheel
    // never scrolls the area itself.
    const int notches = wheel_.turn(event->angleDelta().y());
    if (notches != 0) setCellPixels(zoomedCellPixels(cellPixels_, notches), event->position().toPoint());
    event->accept();
}

void OverviewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QAbstractScrollArea::keyPressEvent(event);
}

void OverviewWindow::closeEvent(QCloseEvent* event) {
    QAbstractScrollArea::closeEvent(event);
    // The overview controller unchecks its menu item on this signal.
    emit closed();
}

}  // namespace zeb
