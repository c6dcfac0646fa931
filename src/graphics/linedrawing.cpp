// Straight lines as one-pixel-wide rectangles, so every painted pixel is where the view expects it.
#include "graphics/linedrawing.h"

#include <QPainter>

#include <algorithm>

namespace zeb {

void drawLine(QPainter& painter, int x1, int y1, int x2, int y2, QColor colour) {
    if (x1 == x2 && y1 == y2) return;
    if (y1 == y2) {
        // From x1 toward x2, x2 itself left out.
        const int from = x1 < x2 ? x1 : x2 + 1;
        painter.fillRect(from, y1, std::abs(x2 - x1), 1, colour);
    } else if (x1 == x2) {
        const int from = y1 < y2 ? y1 : y2 + 1;
        painter.fillRect(x1, from, 1, std::abs(y2 - y1), colour);
    } else {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(colour, 0));
        painter.drawLine(x1, y1, x2, y2);
        painter.restore();
    }
}

void drawBoxBetween(QPainter& painter, int x1, int y1, int x2, int y2, QColor colour) {
    drawLine(painter, x1, y1, x2, y1, colour);
    drawLine(painter, x2, y1, x2, y2, colour);
    drawLine(painter, x2, y2, x1, y2, colour);
    drawLine(painter, x1, y2, x1, y1, colour);
}

void drawBox(QPainter& painter, int x, int y, int w, int h, QColor colour) {
    drawBoxBetween(painter, x, y, x + w - 1, y + h - 1, colour);
}

}  // namespace zeb
