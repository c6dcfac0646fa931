// What each slot of a part record holds for the record's kind, as the kind and field tables say:
// the JSON form writes the slots a kind gives a meaning under that meaning, and the rest by number.
#pragma once
#include <array>
#include <span>
#include <string_view>

#include "document/limits.h"
#include "parts/fields.h"

namespace zeb::exchange {

enum class SlotUse {
    OwnNumber,   // slot 0
    Kind,        // slot 3
    Message,     // slot 5
    Chip,        // slots 6 and 7
    SecondChip,  // slots 8 and 9 of object parts
    Field,       // a row of the kind's field table
    Appearing,   // slots 20-59 of a kind with an appearing-parts window
    Unused,      // nothing of the kind's reads it; kept by number
};

// A run of appearing-parts entries under one name: all ten, or the two-way choice's YES and NO halves.
struct AppearingGroup {
    std::string_view key;
    int firstEntry;
    int entries;
};

struct RecordLayout {
    std::array<SlotUse, kSlotCount> use{};
    std::span<const parts::FieldRow> fields;
    std::span<const AppearingGroup> appearing;
};

RecordLayout recordLayout(PartFamily family, int kind);

inline constexpr int kAppearingEntries = 10;
inline constexpr int kSlotsPerEntry = 4;  // part number, X, Y, layer flag

}  // namespace zeb::exchange
