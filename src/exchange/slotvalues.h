// One slot value in the JSON form: numbers as the author typed them in the editor (signed amounts
// negative, relative coordinates "+5"/"-3", the P marker "P", list entries by name), and back.
// Every value a 16-bit slot can hold has a form, so whatever a file holds comes back unchanged.
#pragma once
#include <cstdint>
#include <string>

#include "exchange/jsonvalue.h"
#include "parts/fields.h"

namespace zeb::exchange {

inline constexpr std::int64_t kLargestSlotValue = 0xFFFF;  // the file keeps each slot in 16 bits

// What the file keeps of a slot: its low 16 bits, unsigned.
constexpr std::int32_t fileValue(std::int32_t slotValue) { return slotValue & 0xFFFF; }

Json fieldJson(const parts::FieldRow& row, std::int32_t stored);
std::int32_t fieldValue(const parts::FieldRow& row, const Json& value, const std::string& place);

// An appearing part's X or Y: a coordinate, or the P marker.
Json appearingCoordinateJson(std::int32_t stored);
std::int32_t appearingCoordinateValue(const Json& value, const std::string& place);

// A plain slot: 0 to 65535.
std::int32_t slotValue(const Json& value, const std::string& place);

}  // namespace zeb::exchange
