// The one world the editor works on: its fixed-capacity storage and the editor's state around it.
#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "document/fixedtext.h"
#include "document/limits.h"
#include "document/unsavedflag.h"

namespace zeb {

using PartRecord = std::array<std::int32_t, kSlotCount>;
using PartTable = std::array<PartRecord, kMaxParts>;
using LayerRow = std::array<std::int16_t, kMaxMapSize>;
using Layer = std::array<LayerRow, kMaxMapSize>;  // [row y][column x]
using MessageText = TextBuffer<kMessageBytes>;
using NameText = TextBuffer<kNameBytes>;

// Slots the document itself relies on.
namespace slot {
inline constexpr int kNumber = 0;        // the part's own number; non-zero marks a record in use
inline constexpr int kKind = 3;
inline constexpr int kMessage = 5;       // index into the message table; 0 = none
inline constexpr int kChipX = 6;
inline constexpr int kChipY = 7;
inline constexpr int kAppearing = 20;    // 10 entries of part number, X, Y, layer flag
}  // namespace slot

struct CellPosition {
    std::int32_t x = 0;
    std::int32_t y = 0;
};

struct InitialStatus {
    std::int32_t life = 0;
    std::int32_t attack = 0;
    std::int32_t defence = 0;
    std::int32_t gold = 0;
};

// Everything a map data file holds.
struct World {
    Layer backgroundLayer;
    Layer objectLayer;
    PartTable backgroundParts;
    PartTable objectParts;
    std::array<MessageText, kMessageEntries> messages;
    std::array<MessageText, kSystemTextEntries> systemTexts;
    NameText worldName;
    NameText mapPin;          // decimal digits; empty = no PIN
    NameText bmpImageName;
    NameText gifImageName;
    CellPosition playerStart;
    CellPosition gameOver;
    InitialStatus initialStatus;
    std::int32_t lifeLimit;
    std::array<std::int32_t, kReservedHeaderValues> reservedHeader;  // carried through, 0-255 each
    std::int32_t mapSize;
    std::int32_t messageCount;  // entries held by the last file read or written

    // The start values: everything zero and empty, map size 501.
    void reset();
    void clearLayers();
    void clearPartTables();
    void clearMessages();
};

// The world plus the state the editor keeps about it. The world is reserved once, at construction;
// a load swaps in the world it decoded, so take `*world` afresh rather than keeping a reference.
struct MapDocument {
    MapDocument();

    std::unique_ptr<World> world;
    std::int32_t backgroundCapacity = kMinCapacity;
    std::int32_t objectCapacity = kMinCapacity;
    UnsavedFlag unsavedChanges;
    // Moves on with every change of the world: each load, New map, undo, redo and edit. What a
    // window found in the world (a list, a picture) is still true while the number is the same;
    // an address says nothing, as a load swaps in another world that may lie where an old one did.
    std::uint64_t revision = 0;
    TextBuffer<kFileNameBytes> mapFileName{};   // bare name, relative to the map's folder
    bool pinMismatch = false;
    TextBuffer<kPinEntryBytes> enteredPin{};

    // The world changed: the revision moves on.
    void changed() { ++revision; }
    // An edit of the author's: the world changed and now differs from its file.
    void edited() {
        changed();
        unsavedChanges = true;
    }
};

// The larger of 200 and the record count rounded up to a multiple of 50.
std::int32_t capacityFor(std::int32_t recordCount);

// The last row a part palette can scroll to: ten parts a row, three rows shown.
int paletteScrollMaximum(std::int32_t capacity);

}  // namespace zeb
