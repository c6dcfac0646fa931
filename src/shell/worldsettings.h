// The world's settings as one value: everything about the world that is not a layer, a part record
// or a text entry, so that the history can keep and compare them whole.
#pragma once
#include <array>
#include <cstdint>

#include "document/mapdocument.h"

namespace zeb {

// The values of the basic settings, the map size, the part capacities and the reserved header values.
struct WorldSettings {
    NameText worldName{};
    NameText mapPin{};
    NameText bmpImageName{};
    NameText gifImageName{};
    CellPosition playerStart;
    CellPosition gameOver;
    InitialStatus initialStatus;
    std::int32_t lifeLimit = 0;
    std::array<std::int32_t, kReservedHeaderValues> reservedHeader{};
    std::int32_t mapSize = 0;
    std::int32_t messageCount = 0;
    std::int32_t backgroundCapacity = 0;
    std::int32_t objectCapacity = 0;

    static WorldSettings of(const MapDocument& doc);
    // The capacities live beside the world (in its document), so they come and go apart from it.
    static WorldSettings of(const World& world, std::int32_t backgroundCapacity, std::int32_t objectCapacity);
    void applyTo(MapDocument& doc) const;
    void applyTo(World& world, std::int32_t& backgroundCapacity, std::int32_t& objectCapacity) const;
    bool operator==(const WorldSettings& other) const;
};

}  // namespace zeb
