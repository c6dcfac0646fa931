// The wheel over the map view: it scrolls the view by whole notches, rows or, with Shift or a
// sideways wheel, columns.
#pragma once
#include <QObject>
#include <array>

#include "shell/worldtools/wheelnotches.h"

class QWidget;

namespace zeb {

class Editor;

class MapWheelScroller : public QObject {
public:
    // Listens to the wheel over `mapArea` until it is deleted with its parent.
    MapWheelScroller(QWidget& mapArea, Editor& editor, QObject* parent);
    ~MapWheelScroller() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mapArea_;
    Editor& editor_;
    // The wheel's turn per axis (horizontal, vertical).
    std::array<WheelNotches, 2> wheel_{};
};

}  // namespace zeb
