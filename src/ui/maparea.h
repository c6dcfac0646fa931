// The main window's client area above the scroll bars: the 20-pixel mode bar over the 440 x 440
// map view. What it draws and what the mouse does there come from a MapAreaHandler.
#pragma once
#include <QWidget>

#include "shell/mapmouse.h"

class QMouseEvent;
class QPainter;

namespace zeb {

// The painting of the mode bar and the map view, and the mouse editing over them.
class MapAreaHandler {
public:
    virtual ~MapAreaHandler() = default;
    virtual void paint(QPainter& painter, const QRect& dirty) = 0;
    virtual void mouse(QMouseEvent& event) = 0;
};

class MapArea : public QWidget {
    Q_OBJECT
public:
    explicit MapArea(QWidget* parent);
    // Until a handler is set the area shows the window colour and ignores the mouse.
    void setHandler(MapAreaHandler* handler) { handler_ = handler; update(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    MapAreaHandler* handler_ = nullptr;
};

}  // namespace zeb
