// The one-pixel lines of the map view and the palettes. A line from one point to another leaves its
// end point unpainted, so four of them outline a box with every corner painted once.
#pragma once
#include <QColor>

class QPainter;

namespace zeb {

// The views draw only lines straight across or straight down; others go through QPainter.
void drawLine(QPainter& painter, int x1, int y1, int x2, int y2, QColor colour);
// Outlines the box with corners (x, y) and (x + w - 1, y + h - 1): top, right, bottom, left.
void drawBox(QPainter& painter, int x, int y, int w, int h, QColor colour);
// Outlines the box with corners (x1, y1) and (x2, y2) the same way.
void drawBoxBetween(QPainter& painter, int x1, int y1, int x2, int y2, QColor colour);

}  // namespace zeb
