// The client area: hands painting and the mouse to its handler.
#include "ui/maparea.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace zeb {

MapArea::MapArea(QWidget* parent) : QWidget(parent) {
    setFixedSize(kClientWidth, kClientHeight);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    // Every paint covers the whole dirty rectangle, so Qt need not erase it first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void MapArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    if (handler_) {
        handler_->paint(painter, event->rect());
    } else {
        painter.fillRect(event->rect(), palette().window());
    }
}

void MapArea::mousePressEvent(QMouseEvent* event) { if (handler_) handler_->mouse(*event); }
void MapArea::mouseMoveEvent(QMouseEvent* event) { if (handler_) handler_->mouse(*event); }
void MapArea::mouseReleaseEvent(QMouseEvent* event) { if (handler_) handler_->mouse(*event); }

}  // namespace zeb
