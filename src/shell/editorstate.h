// What the editor keeps beside the world: where the view is, how clicks edit, what is drawn.
#pragma once
#include <optional>

namespace zeb {

// A cell of the map by its column (x) and row (y).
struct MapCell {
    int column = 0;
    int row = 0;
    bool operator==(const MapCell&) const = default;
};

enum class EditMode { PlaceBackground = 0, PlaceObject = 1, EditBackground = 2, EditObject = 3, DeleteObject = 4 };

struct EditorState {
    // Map column and row of the view's top-left cell. The commands keep them within
    // 0 ... map size - 11; a load or New map leaves them as they were, even beyond a smaller map.
    int viewColumn = 0;
    int viewRow = 0;
    EditMode mode = EditMode::PlaceBackground;
    bool grid = true;
    // First visible row (ten parts a row) of each part palette: 0 ... capacity / 10 - 3.
    int objectPaletteRow = 0;
    int backgroundPaletteRow = 0;
    // Colours and text offsets of the drawing follow the XP look, which every desktop here has.
    bool xpLook = true;
    // The cell Go to or a find result moved the view to, outlined until the next press in the view.
    std::optional<MapCell> outlinedCell;
    // Where the player of an open playtest stands, which the overview shows.
    std::optional<MapCell> playtestPlayer;
};

}  // namespace zeb
