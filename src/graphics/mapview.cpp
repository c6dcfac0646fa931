// The map view's cells, grid lines and drag rectangle, and the mode bar above it.
#include "graphics/mapview.h"

#include <QPainter>
#include <algorithm>

#include "graphics/cellgrid.h"
#include "graphics/cellpainter.h"
#include "graphics/graphicstexts.h"
#include "graphics/imageset.h"
#include "graphics/linedrawing.h"
#include "graphics/systemfont.h"

namespace zeb {

namespace {

constexpr int kViewPixels = kViewCells * kCellPixels;  // 440

void drawGrid(QPainter& painter, const EditorState& state) {
    const QRect view(state.viewColumn, state.viewRow, kViewCells, kViewCells);
    drawCellGrid(painter, 0, kModeBarPixels, kCellPixels, view, view);
}

// Cell index of the far side of the dragged block on one axis: the larger index moves one on so the
// box encloses its cell; when both are the same the pointer's does.
void widenDragAxis(int& anchor, int& current) {
    if (anchor > current) ++anchor;
    else ++current;
}

void drawDragRectangle(QPainter& painter, const PointerState& pointer) {
    int ax = pointer.anchorX / kCellPixels;
    int ay = pointer.anchorY / kCellPixels;
    int cx = pointer.x / kCellPixels;
    int cy = pointer.y / kCellPixels;
    widenDragAxis(ax, cx);
    widenDragAxis(ay, cy);
    const QColor red = QColor::fromRgb(kTenCellColour);
    drawBoxBetween(painter, 40 * cx - 1, 40 * cy + 19, 40 * ax + 1, 40 * ay + 21, red);
    drawBoxBetween(painter, 40 * cx - 2, 40 * cy + 18, 40 * ax + 2, 40 * ay + 22, red);
}

// The default rectangle of a fresh surface: black one-pixel outline, white inside.
void drawPlainRectangle(QPainter& painter, int x1, int y1, int x2, int y2) {
    painter.fillRect(x1, y1, x2 - x1, y2 - y1, Qt::black);
    painter.fillRect(x1 + 1, y1 + 1, x2 - x1 - 2, y2 - y1 - 2, Qt::white);
}

// The column and row readouts: X at 4 and Y at 50 as long as they have room there. A four-digit
// value (column or row 1000) pushes Y along, and when both no longer fit before the first mode
// label they are drawn narrower rather than run into each other or into the label.
void drawReadouts(QPainter& painter, const QString& x, const QString& y) {
    constexpr int kLeft = 4;
    constexpr int kClassicY = 50;
    constexpr int kRight = 94;  // two pixels short of the first mode label
    constexpr int kGap = 4;
    const int yAt = std::max(kClassicY - kLeft, textWidth(x) + kGap);
    const int width = yAt + textWidth(y);
    painter.save();
    painter.translate(kLeft, 0);
    if (width > kRight - kLeft) painter.scale(static_cast<double>(kRight - kLeft) / width, 1.0);
    drawTextAt(painter, 0, 1, x);
    drawTextAt(painter, yAt, 1, y);
    painter.restore();
}

}  // namespace

void drawCells(QPainter& painter, const MapViewScene& scene) {
    const CellPainter cells(scene.images, kCellPixels);
    for (int r = 0; r < kViewCells; ++r)
        for (int c = 0; c < kViewCells; ++c)
            cells.drawCell(painter, kCellPixels * c, kModeBarPixels + kCellPixels * r, scene.world,
                           scene.state.viewColumn + c, scene.state.viewRow + r, CellLayers{});
}

void paintMapView(QPainter& painter, const MapViewScene& scene) {
    drawCells(painter, scene);
    if (scene.state.grid) drawGrid(painter, scene.state);
    if (scene.pointer.dragging) drawDragRectangle(painter, scene.pointer);
    drawModeBar(painter, scene);
}

void drawModeLabel(QPainter& painter, int x, int y, EditMode labelMode, EditMode current, const QString& text) {
    drawTextAt(painter, x, y, text,
               labelMode == current ? std::optional<QColor>(QColor::fromRgb(kCurrentModeColour)) : std::nullopt);
}

void drawModeBar(QPainter& painter, const MapViewScene& scene) {
    drawPlainRectangle(painter, 0, 0, kClientWidth, kModeBarPixels);
    // A pointer on the mode bar itself divides to the top view row.
    drawReadouts(painter, QString::asprintf("X=%2d", scene.pointer.x / kCellPixels + scene.state.viewColumn),
                 QString::asprintf("Y=%2d", scene.pointer.y / kCellPixels + scene.state.viewRow));
    const int labelY = scene.state.xpLook ? 1 : 2;
    constexpr int kLabelX[5] = {96, 165, 234, 303, 372};
    for (int mode = 0; mode < 5; ++mode)
        drawModeLabel(painter, kLabelX[mode], labelY, static_cast<EditMode>(mode), scene.state.mode,
                      QString::fromUtf8(text::kModeLabels[mode]));
}

void paintLoadingNotice(QPainter& painter) {
    drawPlainRectangle(painter, 0, 0, kViewPixels, kViewPixels);
    drawTextAt(painter, 80, 200, QString::fromUtf8(text::kImageLoading), QColor(Qt::white));
}

}  // namespace zeb
