// Taking the world's settings out as one value and putting them back.
#include "shell/worldsettings.h"

namespace zeb {

// The world's fields are copied one by one. The capacities are taken from the caller, because the
// world does not hold them.
WorldSettings WorldSettings::of(const World& w, std::int32_t backgroundCapacity, std::int32_t objectCapacity) {
    WorldSettings s;
    s.worldName = w.worldName;
    s.mapPin = w.mapPin;
    s.bmpImageName = w.bmpImageName;
    s.gifImageName = w.gifImageName;
    s.playerStart = w.playerStart;
    s.gameOver = w.gameOver;
    s.initialStatus = w.initialStatus;
    s.lifeLimit = w.lifeLimit;
    s.reservedHeader = w.reservedHeader;
    s.mapSize = w.mapSize;
    s.messageCount = w.messageCount;
    s.backgroundCapacity = backgroundCapacity;
    s.objectCapacity = objectCapacity;
    return s;
}

// Only these values are written. The layers and part tables are not touched, so a new mapSize does
// not move or clear any cell.
void WorldSettings::applyTo(World& w, std::int32_t& backgroundCapacity, std::int32_t& objectCapacity) const {
    w.worldName = worldName;
    w.mapPin = mapPin;
    w.bmpImageName = bmpImageName;
    w.gifImageName = gifImageName;
    w.playerStart = playerStart;
    w.gameOver = gameOver;
    w.initialStatus = initialStatus;
    w.lifeLimit = lifeLimit;
    w.reservedHeader = reservedHeader;
    w.mapSize = mapSize;
    w.messageCount = messageCount;
    // "this->" is needed here because the parameters have the same names as the members.
    backgroundCapacity = this->backgroundCapacity;
    objectCapacity = this->objectCapacity;
}

// This reads through doc.world, so the document must hold a world.
WorldSettings WorldSettings::of(const MapDocument& doc) {
    return of(*doc.world, doc.backgroundCapacity, doc.objectCapacity);
}

void WorldSettings::applyTo(MapDocument& doc) const { applyTo(*doc.world, doc.backgroundCapacity, doc.objectCapacity); }

// Names are compared by what textOf gives and not as raw arrays, positions by x and y, and the
// initial status by its four values. The other fields are compared directly.
bool WorldSettings::operator==(const WorldSettings& o) const {
    auto sameText = [](const NameText& a, const NameText& b) { return textOf(a) == textOf(b); };
    auto samePosition = [](CellPosition a, CellPosition b) { return a.x == b.x && a.y == b.y; };
    return sameText(worldName, o.worldName) && sameText(mapPin, o.mapPin) && sameText(bmpImageName, o.bmpImageName) &&
           sameText(gifImageName, o.gifImageName) && samePosition(playerStart, o.playerStart) &&
           samePosition(gameOver, o.gameOver) && initialStatus.life == o.initialStatus.life &&
           initialStatus.attack == o.initialStatus.attack && initialStatus.defence == o.initialStatus.defence &&
           initialStatus.gold == o.initialStatus.gold && lifeLimit == o.lifeLimit && reservedHeader == o.reservedHeader &&
           mapSize == o.mapSize && messageCount == o.messageCount && backgroundCapacity == o.backgroundCapacity &&
           objectCapacity == o.objectCapacity;
}

}  // namespace zeb
