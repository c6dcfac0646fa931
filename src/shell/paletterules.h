// The object and background part palettes' rules: which part a click selects, where the selection
// frame goes, scrolling, and the edit and erase buttons.
#pragma once
#include <optional>

#include "shell/editor.h"
#include "shell/partselection.h"

namespace zeb {

// Ten chips a row, three rows shown.
inline constexpr int kPaletteColumns = 10;
inline constexpr int kPaletteRows = 3;
inline constexpr int kPaletteChipPixels = 40;

// The part a click at (x, y) of the palette's window selects. Only a coordinate within the chips
// moves the pick: x below 400 the column, y below 120 the row; the other keeps its last value.
int pickPalettePart(PalettePick& pick, int x, int y, int scrollRow);

// Top of the selected part's frame in the palette, when it is not below the three rows shown. A part
// scrolled out above gives a negative top, which draws nothing visible.
std::optional<int> paletteFrameTop(int selectedPart, int scrollRow);

// The scroll row after a request, or none when the request only repaints.
std::optional<int> paletteScrolledRow(int row, ScrollRequest request, int thumb, int capacity);

// A palette's rules over the editor and the selection. `table` tells the twins apart.
class PaletteRules {
public:
    PaletteRules(Editor& editor, PartSelection& selection) : editor_(editor), selection_(selection) {}

    // Selects the part under the click and switches to the palette's place mode.
    void leftClick(PartFamily table, int x, int y);
    // The same without repainting the quick view, then the edit command.
    void rightClick(PartFamily table, int x, int y);
    // The left double click and button 1000: the part editor on the selected part.
    void edit(PartFamily table);
    // Button 1001: clears every slot of the selected part's record.
    void erase(PartFamily table);
    void scroll(PartFamily table, ScrollRequest request, int thumb = 0);

    int& selectedPart(PartFamily table);
    int& scrollRow(PartFamily table);

private:
    void select(PartFamily table, int x, int y, bool repaintQuickView);

    Editor& editor_;
    PartSelection& selection_;
};

}  // namespace zeb
