// Painting the main window's client area: the map view's 11 x 11 cells with the grid, the drag
// rectangle and the mode bar. Everything is drawn onto an off-screen 440 x 460 frame, which the
// window then shows with one copy, so moving the pointer never flickers.
#pragma once
#include <QColor>

#include "document/mapdocument.h"
#include "graphics/cellgrid.h"
#include "graphics/cellpainter.h"
#include "shell/editorstate.h"
#include "shell/mapmouse.h"

class QPainter;

namespace zeb {

class ImageSet;

// Colours of the view besides the grid's.
inline constexpr QRgb kCurrentModeColour = 0xFFFF8080u;

struct MapViewScene {
    const World& world;
    const ImageSet& images;
    const EditorState& state;
    const PointerState& pointer;
};

// The whole client area in client coordinates: cells, grid, drag rectangle, then the mode bar.
void paintMapView(QPainter& painter, const MapViewScene& scene);
// The 121 cells: background, object and player marker with transparency.
void drawCells(QPainter& painter, const MapViewScene& scene);
// The mode bar over (0, 0)-(440, 20): the pointer's map column and row and the five mode labels.
void drawModeBar(QPainter& painter, const MapViewScene& scene);
void drawModeLabel(QPainter& painter, int x, int y, EditMode labelMode, EditMode current, const QString& text);
// The notice painted over the view while a picture is being read.
void paintLoadingNotice(QPainter& painter);

}  // namespace zeb
