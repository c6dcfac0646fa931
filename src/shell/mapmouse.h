// The mouse over the main window's client area: choosing modes in the mode bar, placing and deleting
// parts cell by cell or over a dragged rectangle, opening the part editors, and picking a cell's parts.
#pragma once
#include <optional>

#include "shell/editor.h"
#include "shell/partselection.h"

namespace zeb {

// Where the pointer is and what a held left button is doing. Positions are in pixels, x from the
// client area's left edge, y from the top of the map view (client y - 20, so the mode bar is negative).
struct PointerState {
    int x = 0;
    int y = 0;
    int previousDragX = 0;
    int previousDragY = 0;
    int anchorX = 0;
    int anchorY = 0;
    bool dragging = false;
};

struct ViewCell {
    int column = 0;
    int row = 0;
    bool operator==(const ViewCell&) const = default;
};

inline constexpr int kModeBarPixels = 20;
inline constexpr int kCellPixels = 40;
inline constexpr int kClientWidth = 440;
inline constexpr int kClientHeight = 460;

// The view cell under a position of the map view's axes; a position outside the view counts as the
// nearest cell, and one over the mode bar as row 0.
ViewCell viewCellAt(int x, int y);
// The mode a press at x in the mode bar chooses; none in the gaps between the labels.
std::optional<EditMode> modeBarModeAt(int x);

class MapMouse {
public:
    MapMouse(Editor& editor, PartSelection& selection) : editor_(editor), selection_(selection) {}

    // Positions are client coordinates (y = 0 at the top of the mode bar). While the button is held
    // the window may report points outside the client area; they are kept at its edge.
    void move(int clientX, int clientY);
    void leftPress(int clientX, int clientY);
    void leftRelease();
    void rightPress(int clientX, int clientY);
    // A double click's second press is not passed here: only the first press acts.

    const PointerState& pointer() const { return pointer_; }

private:
    void storePointer(int clientX, int clientY);
    void pressInMapView();
    void fillDraggedRectangle();
    void openEditor(PartFamily table, int part);

    Editor& editor_;
    PartSelection& selection_;
    PointerState pointer_;
};

}  // namespace zeb
