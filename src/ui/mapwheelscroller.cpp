// Turning wheel notches over the map view into rows and columns of the view.
#include "ui/mapwheelscroller.h"

#include <QWheelEvent>
#include <QWidget>

#include "shell/worldtools/viewnavigation.h"

namespace zeb {

MapWheelScroller::MapWheelScroller(QWidget& mapArea, Editor& editor, QObject* parent)
    : QObject(parent), mapArea_(mapArea), editor_(editor) {
    mapArea_.installEventFilter(this);
}

MapWheelScroller::~MapWheelScroller() { mapArea_.removeEventFilter(this); }

bool MapWheelScroller::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &mapArea_ || event->type() != QEvent::Wheel) return QObject::eventFilter(watched, event);
    auto* wheel = static_cast<QWheelEvent*>(event);
    const QPoint delta = wheel->angleDelta();
    // Shift turns the wheel to the columns; a sideways wheel (or one a desktop turned for Shift)
    // moves them too.
    const bool columns = (wheel->modifiers() & Qt::ShiftModifier) || (delta.y() == 0 && delta.x() != 0);
    const int notches = wheel_[columns ? 0 : 1].turn(delta.y() != 0 ? delta.y() : delta.x());
    // Turned away from the author: up, or to the left.
    if (notches != 0) scrollByWheel(editor_, columns ? Axis::Horizontal : Axis::Vertical, -notches);
    wheel->accept();
    return true;
}

}  // namespace zeb
