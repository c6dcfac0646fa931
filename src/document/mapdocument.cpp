// Start values of the world and the capacity rule.
#include "document/mapdocument.h"

#include <algorithm>
#include <cstring>

namespace zeb {

void World::clearLayers() {
    std::memset(backgroundLayer.data(), 0, sizeof backgroundLayer);
    std::memset(objectLayer.data(), 0, sizeof objectLayer);
}

void World::clearPartTables() {
    std::memset(backgroundParts.data(), 0, sizeof backgroundParts);
    std::memset(objectParts.data(), 0, sizeof objectParts);
}

// Only the first byte of each text is cleared, which leaves it empty; reset below zeroes every
// byte of the table instead.
void World::clearMessages() {
    for (auto& m : messages) m[0] = '\0';
}

void World::reset() {
    clearLayers();
    clearPartTables();
    std::memset(messages.data(), 0, sizeof messages);
    std::memset(systemTexts.data(), 0, sizeof systemTexts);
    clearText(worldName);
    clearText(mapPin);
    clearText(bmpImageName);
    clearText(gifImageName);
    playerStart = {};
    gameOver = {};
    initialStatus = {};
    lifeLimit = 0;
    reservedHeader.fill(0);
    // Reset puts the map size back to kStartMapSize rather than zero, unlike the other values.
    mapSize = kStartMapSize;
    messageCount = 0;
}

MapDocument::MapDocument() : world(std::make_unique<World>()) {
    world->reset();
    setText(mapFileName, "zebmap.dat");
}

std::int32_t capacityFor(std::int32_t recordCount) {
    // Rounds up by integer division, e.g. 230 records with step 50 give (230 + 49) / 50 * 50 =
    // 250; 0 records give 0 and the minimum of 200 applies.
    std::int32_t rounded = (recordCount + kCapacityStep - 1) / kCapacityStep * kCapacityStep;
    return std::max(kMinCapacity, rounded);
}

// Capacity 200 gives 200 / 10 - 3 = 17, the top row once the last three rows are on screen.
int paletteScrollMaximum(std::int32_t capacity) { return capacity / 10 - 3; }

}  // namespace zeb
