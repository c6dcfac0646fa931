// Parses the world's JSON text: everything into a Json, except the rows of the two layers. Those are
// up to two million small numbers, and go straight into compact rows instead of one Json value each.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "exchange/jsonvalue.h"

namespace zeb::exchange {

// What one element of a layer array was, for import to check in the order it checks a Json.
struct ParsedRow {
    std::size_t first = 0;             // its first cell in ParsedLayer::cells
    std::size_t count = 0;             // elements in the row
    std::optional<Json> notArray;      // the row was this value, not an array (containers shown as [] or {})
    std::optional<std::size_t> badColumn;  // the first element that is not a number from 0 to 65535...
    Json badValue;                     // ...and what it was
};

struct ParsedLayer {
    bool given = false;  // the layer was an array; the Json then holds an empty array in its place
    std::vector<std::uint16_t> cells;
    std::vector<ParsedRow> rows;
};

struct ParsedWorld {
    Json json;
    std::array<ParsedLayer, 2> layers;  // layers.background, layers.objects
};

inline constexpr std::size_t kBackgroundLayer = 0;
inline constexpr std::size_t kObjectLayer = 1;

// Refuses text that is not JSON with nlohmann's message, "parse error at line 3, column 5: ...".
ParsedWorld parseWorldText(std::string_view text);

}  // namespace zeb::exchange
