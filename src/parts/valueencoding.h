// How typed numbers become slot values and back: bounded numbers, signed amounts and coordinates.
// Slots travel in the map data file as unsigned 16-bit numbers, so negative amounts and relative
// offsets are biased into that range.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace zeb::parts {

inline constexpr int kMinAmount = -30000;
inline constexpr int kAmountBias = 30000;          // a negative amount v is stored as 30000 - v
inline constexpr int kRelativeBase = 10000;        // a relative offset d is stored as 10000 + d
inline constexpr int kMaxOffset = 100;             // relative offsets run from -100 to +100
inline constexpr int kPMarker = 9000;              // appearing parts only: the cell marked "P"
inline constexpr int kLastPlainCoordinate = 9000;  // stored coordinates up to this show as they are

// Why a typed value was not stored. Each editor words its own message for it.
enum class Refusal {
    None,
    BelowAmountMinimum,  // a signed amount below -30000
    OutsideBound,        // a number below 0 or above the field's bound
    BeyondMapSize,       // a coordinate at or past the map's edge
    OffsetOutOfRange,    // a relative offset outside -100..+100
};

struct ParsedValue {
    std::optional<int> stored;        // the slot value; none when the text was refused
    Refusal refusal = Refusal::None;  // why, when refused
};

// Every parse reads the text's leading decimal integer (code page 932 bytes, as the field holds
// them); where a leading "+", "-" or "P" matters it must be the text's first character.

// A number field: 0 to bound, or anything at all when there is no bound.
ParsedValue parseNumber(std::string_view text, std::optional<int> bound);

// Signed amount: -30000 to -1 is stored as 30000 - v, 0 to bound as is.
int encodeSignedAmount(int amount);
int shownSignedAmount(int stored);
std::string signedAmountText(int stored);
ParsedValue parseSignedAmount(std::string_view text, int bound);

// Coordinate: an absolute cell below mapSize as is; a signed offset d from -100 to +100 as 10000 + d.
std::string coordinateText(int stored);
// A signed offset as a coordinate field shows it: "+3", "+0", "-12".
std::string offsetText(int offset);
ParsedValue parseCoordinate(std::string_view text, int mapSize);

// An appearing part's X or Y: a coordinate, or the P marker, shown and typed as "P" (or "p").
// An empty text means the triggering cell (+0) for an entry that names a part, else 0.
std::string appearingCoordinateText(int stored);
ParsedValue parseAppearingCoordinate(std::string_view text, int mapSize, bool entryHasNumber);

}  // namespace zeb::parts
