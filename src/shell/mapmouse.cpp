// Mouse editing over the map view and the mode bar.
#include "shell/mapmouse.h"

#include <algorithm>

namespace zeb {

namespace {

// The mode bar's labels, each clickable over its own span of x (bounds inclusive).
struct ModeSpan {
    int left;
    int right;
    EditMode mode;
};
constexpr ModeSpan kModeSpans[] = {
    {97, 159, EditMode::PlaceBackground}, {166, 228, EditMode::PlaceObject}, {235, 297, EditMode::EditBackground},
    {304, 366, EditMode::EditObject},     {373, 435, EditMode::DeleteObject},
};

bool startsAreaDrag(EditMode mode) {
    return mode == EditMode::PlaceBackground || mode == EditMode::PlaceObject || mode == EditMode::DeleteObject;
}

}  // namespace

ViewCell viewCellAt(int x, int y) {
    // Division truncates toward zero, so the 19 rows of the mode bar count as view row 0.
    return {std::clamp(x / kCellPixels, 0, kViewCells - 1), std::clamp(y / kCellPixels, 0, kViewCells - 1)};
}

std::optional<EditMode> modeBarModeAt(int x) {
    for (const ModeSpan& span : kModeSpans)
        if (x >= span.left && x <= span.right) return span.mode;
    return std::nullopt;
}

void MapMouse::storePointer(int clientX, int clientY) {
    pointer_.x = std::clamp(clientX, 0, kClientWidth - 1);
    pointer_.y = std::clamp(clientY, 0, kClientHeight - 1) - kModeBarPixels;
}

void MapMouse::move(int clientX, int clientY) {
    storePointer(clientX, clientY);
    Host& host = *editor_.session.host;
    host.repaint(View::ModeBar);
    if (!pointer_.dragging) return;
    if (viewCellAt(pointer_.x, pointer_.y) != viewCellAt(pointer_.previousDragX, pointer_.previousDragY))
        host.repaint(View::MainWindow);
    pointer_.previousDragX = pointer_.x;
    pointer_.previousDragY = pointer_.y;
}

void MapMouse::leftPress(int clientX, int clientY) {
    editor_.state.outlinedCell.reset();
    // A press arrives where the last movement left the pointer; storing it again keeps the drag right
    // when the window reports a press without a movement before it.
    storePointer(clientX, clientY);
    if (clientY < kModeBarPixels) {
        if (auto mode = modeBarModeAt(clientX)) editor_.setEditMode(*mode);
        editor_.session.host->repaint(View::ModeBar);
        editor_.session.host->repaint(View::MainWindow);
        return;
    }
    pressInMapView();
}

void MapMouse::openEditor(PartFamily table, int part) {
    Host& host = *editor_.session.host;
    host.closePartEditors();
    host.takeUndoSnapshot();
    host.openPartEditor(table, part);
}

void MapMouse::pressInMapView() {
    MapDocument& doc = editor_.session.doc;
    World& world = *doc.world;
    Host& host = *editor_.session.host;
    host.takeUndoSnapshot();
    pointer_.anchorX = pointer_.x;
    pointer_.anchorY = pointer_.y;
    if (startsAreaDrag(editor_.state.mode)) pointer_.dragging = true;

    const ViewCell cell = viewCellAt(pointer_.x, pointer_.y);
    const int column = editor_.state.viewColumn + cell.column;
    const int row = editor_.state.viewRow + cell.row;
    const CellArea pressedArea{column, row, column, row};
    std::int16_t& background = world.backgroundLayer[editor_.state.viewRow + cell.row][editor_.state.viewColumn + cell.column];
    std::int16_t& object = world.objectLayer[editor_.state.viewRow + cell.row][editor_.state.viewColumn + cell.column];
    switch (editor_.state.mode) {
    case EditMode::PlaceBackground:
        doc.edited();
        background = static_cast<std::int16_t>(selection_.backgroundPart);
        host.cellsChanged(pressedArea);
        host.repaint(View::MainWindow);
        break;
    case EditMode::PlaceObject:
        doc.edited();
        object = static_cast<std::int16_t>(selection_.objectPart);
        host.cellsChanged(pressedArea);
        host.repaint(View::MainWindow);
        break;
    case EditMode::EditBackground:
        selection_.backgroundPart = background;
        openEditor(PartFamily::Background, background);
        host.repaint(View::BackgroundPalette);
        host.repaint(View::MainWindow);
        break;
    case EditMode::EditObject:
        selection_.objectPart = object;
        if (object != 0) {
            openEditor(PartFamily::Object, object);
            host.repaint(View::ObjectPalette);
        }
        host.repaint(View::MainWindow);
        break;
    case EditMode::DeleteObject:
        // Deleting changes the world like placing does, so Exit must ask before losing it.
        if (object != 0) doc.edited();
        object = 0;
        host.cellsChanged(pressedArea);
        host.repaint(View::MainWindow);
        break;
    }
}

void MapMouse::leftRelease() {
    if (!pointer_.dragging) return;
    pointer_.dragging = false;
    const ViewCell a = viewCellAt(pointer_.anchorX, pointer_.anchorY);
    const ViewCell b = viewCellAt(pointer_.x, pointer_.y);
    if (a == b) {
        // The press has already changed that one cell; the redraw only takes the drag frame away,
        // which would otherwise stay on the map looking like a selection.
        editor_.session.host->repaint(View::MainWindow);
        return;
    }
    fillDraggedRectangle();
}

void MapMouse::fillDraggedRectangle() {
    const ViewCell a = viewCellAt(pointer_.anchorX, pointer_.anchorY);
    const ViewCell b = viewCellAt(pointer_.x, pointer_.y);
    MapDocument& doc = editor_.session.doc;
    World& world = *doc.world;
    const EditMode mode = editor_.state.mode;
    // The fill follows the mode at the release, which a key may have changed since the press: any
    // cell it changes marks the world unsaved, whatever the press did.
    bool changed = false;
    auto put = [&changed](std::int16_t& cell, int part) {
        if (cell != part) changed = true;
        cell = static_cast<std::int16_t>(part);
    };
    const CellArea area{editor_.state.viewColumn + std::min(a.column, b.column), editor_.state.viewRow + std::min(a.row, b.row),
                        editor_.state.viewColumn + std::max(a.column, b.column), editor_.state.viewRow + std::max(a.row, b.row)};
    for (int my = area.top; my <= area.bottom; ++my) {
        for (int mx = area.left; mx <= area.right; ++mx) {
            if (mode == EditMode::PlaceBackground) put(world.backgroundLayer[my][mx], selection_.backgroundPart);
            else if (mode == EditMode::PlaceObject) put(world.objectLayer[my][mx], selection_.objectPart);
            else if (mode == EditMode::DeleteObject) put(world.objectLayer[my][mx], 0);
        }
    }
    if (changed) doc.edited();
    editor_.session.host->cellsChanged(area);
    editor_.session.host->repaint(View::MainWindow);
}

void MapMouse::rightPress(int clientX, int clientY) {
    editor_.state.outlinedCell.reset();
    pointer_.dragging = false;
    if (clientY < kModeBarPixels) return;
    storePointer(clientX, clientY);
    const World& world = *editor_.session.doc.world;
    const ViewCell cell = viewCellAt(pointer_.x, pointer_.y);
    const int my = editor_.state.viewRow + cell.row;
    const int mx = editor_.state.viewColumn + cell.column;
    selection_.objectPart = world.objectLayer[my][mx];
    selection_.backgroundPart = world.backgroundLayer[my][mx];

    if (selection_.objectPart != 0) {
        openEditor(PartFamily::Object, selection_.objectPart);
        editor_.setEditMode(EditMode::PlaceObject);
    } else {
        openEditor(PartFamily::Background, selection_.backgroundPart);
        editor_.setEditMode(EditMode::PlaceBackground);
    }
    Host& host = *editor_.session.host;
    for (View view : {View::MainWindow, View::BackgroundPalette, View::ObjectPalette, View::QuickView}) host.repaint(view);
}

}  // namespace zeb
