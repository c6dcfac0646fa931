// Moving the map view from outside its scroll bars and keys: the wheel, Go to, and a place chosen
// in the overview or a list of results. Every move keeps the scroll rules.
#pragma once
#include <optional>
#include <string_view>

#include "shell/editor.h"

namespace zeb {

// The wheel over the map view: each step is one line of the scroll bar, forward (down or right)
// for a positive count, so a step past either end leaves the origin where it is.
void scrollByWheel(Editor& editor, Axis axis, int steps);

// Moves the view so that the map cell is in it, centred where the origin's range allows.
void centreViewOn(Editor& editor, int column, int row);

// A coordinate as typed into the go-to dialog: a whole number with blanks around it allowed; none
// for anything else (empty, letters, a fraction, a number too long to be a cell).
std::optional<int> typedCoordinate(std::string_view cp932);

// Go to: a typed X and Y that name a cell of the map centre the view on it and outline it until the
// next press in the view. Otherwise the first bad one's message is shown (owned by the dialog) and
// nothing changes. True when the view moved.
bool goToCell(Editor& editor, std::string_view xText, std::string_view yText);

}  // namespace zeb
