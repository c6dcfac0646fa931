// The world a playtest plays on: a copy of the used part of the editor's world, which playing
// changes (appearing parts, emptied cells, moved objects) while the edited world stays as it was.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "document/mapdocument.h"
#include "parts/kinds.h"

namespace zeb::play {

// Only the map's square of each layer, the part records up to the last one in use and the texts
// those records (and the system messages) name are copied: the rest of the world's storage is
// empty space that starting a playtest would otherwise copy for nothing.
struct PlayWorld {
    std::int32_t mapSize = 0;
    std::vector<std::int16_t> backgroundLayer;  // mapSize × mapSize, row after row
    std::vector<std::int16_t> objectLayer;
    std::vector<PartRecord> objectParts;      // records 0 … the last in use
    std::vector<PartRecord> backgroundParts;
    std::vector<std::string> messages;        // code page 932 with CR LF; empty where nothing names it
    std::array<std::string, kSystemTextEntries> systemTexts;
    CellPosition playerStart;
    CellPosition gameOver;
    InitialStatus initialStatus;
    std::int32_t lifeLimit = 0;

    bool onMap(int x, int y) const { return x >= 0 && y >= 0 && x < mapSize && y < mapSize; }
    std::size_t cellIndex(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(mapSize) + static_cast<std::size_t>(x);
    }
    // Cells of the map; callers check onMap first.
    std::int16_t object(int x, int y) const { return objectLayer[cellIndex(x, y)]; }
    std::int16_t background(int x, int y) const { return backgroundLayer[cellIndex(x, y)]; }

    // A part's record; an all-zero record for a number past the copied ones.
    const PartRecord& part(PartFamily family, int number) const;
    // True when the object layer's number names a record in use (slot 0 non-zero).
    bool objectInUse(int number) const;
    // A message-table entry; empty for one the copy left out.
    std::string_view message(int number) const;
};

// Copies what a playtest needs of the world.
PlayWorld copyPlayWorld(const World& world);

// The bytes copyPlayWorld copies: the yardstick that starting a playtest is measured against.
std::size_t usedBytes(const World& world);

}  // namespace zeb::play
