// The numbers zebmap's options carry, read one way: whole decimal numbers of int's range, each
// separated by its one character and nothing around them. A number past that range is no number.
#pragma once
#include <optional>
#include <string_view>
#include <utility>

#include "world/partreplace.h"

namespace zeb {

// "X,Y,W,H": the left column, the top row, the width and the height, as given (the caller checks
// them against its map).
std::optional<world::CellRegion> parseRegion(std::string_view text);

// "X,Y": a cell's column and row, as given (the caller checks them against its map).
std::optional<std::pair<int, int>> parseCellPair(std::string_view text);

// "A=B": two part numbers, as given (the caller checks their range).
std::optional<std::pair<int, int>> parsePartPair(std::string_view text);

}  // namespace zeb
