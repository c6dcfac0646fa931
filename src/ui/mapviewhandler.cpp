// Painting the client area through one off-screen frame, and the mouse over it.
#include "ui/mapviewhandler.h"

#include <QMouseEvent>
#include <QPainter>

#include "graphics/mapview.h"
#include "graphics/viewmarks.h"

namespace zeb {

MapViewHandler::MapViewHandler(Editor& editor, PartSelection& selection, const ImageSet& images)
    : editor_(editor), images_(images), mouse_(editor, selection),
      frame_(QSize(kClientWidth, kClientHeight), Qt::white) {}

void MapViewHandler::paint(QPainter& painter, const QRect& dirty) {
    const bool whole = frame_.fitTo(painter);
    {
        QPainter off(&frame_.image());
        // The world is looked up at each paint: a load replaces it.
        const MapViewScene scene{*editor_.session.doc.world, images_, editor_.state, mouse_.pointer()};
        if (loadingNotice_) {
            paintLoadingNotice(off);
            loadingNotice_ = false;
        } else if (dirty.bottom() < kModeBarPixels && !whole) {
            drawModeBar(off, scene);
        } else {
            paintMapView(off, scene);
            drawOutlinedCell(off, editor_.state);
        }
    }
    frame_.drawTo(painter, dirty);
}

void MapViewHandler::mouse(QMouseEvent& event) {
    const QPoint at = event.position().toPoint();
    switch (event.type()) {
    case QEvent::MouseMove: mouse_.move(at.x(), at.y()); break;
    case QEvent::MouseButtonPress:
        // A double click's second press comes as its own event type and is left out: only the
        // first press acts.
        if (event.button() == Qt::LeftButton) mouse_.leftPress(at.x(), at.y());
        else if (event.button() == Qt::RightButton) mouse_.rightPress(at.x(), at.y());
        break;
    case QEvent::MouseButtonRelease:
        if (event.button() == Qt::LeftButton) mouse_.leftRelease();
        break;
    default: break;
    }
    event.accept();
}

}  // namespace zeb
