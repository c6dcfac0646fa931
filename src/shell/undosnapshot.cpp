// Copying the used part of the world into the snapshot and back.
#include "shell/undosnapshot.h"

#include <algorithm>
#include <cstring>

namespace zeb {
namespace {

int clampTo(int value, int limit) { return std::clamp(value, 0, limit); }

// The used square: whole rows at once when the map fills the layer, else row by row.
void copySquare(Layer& to, const Layer& from, int size) {
    // When the map fills the whole layer, one copy of the entire array does the work of every row.
    if (size == kMaxMapSize) {
        std::memcpy(to.data(), from.data(), sizeof(Layer));
        return;
    }
    // Each row copies only its first size cells of 16 bits; for a 100-cell map that is 200 bytes a
    // row, and the rest of each row is left as it is.
    const std::size_t rowBytes = static_cast<std::size_t>(size) * sizeof(std::int16_t);
    for (int y = 0; y < size; ++y)
        std::memcpy(to[static_cast<std::size_t>(y)].data(), from[static_cast<std::size_t>(y)].data(), rowBytes);
}

void copyRecords(PartTable& to, const PartTable& from, int count) {
    // The count is the number of records to copy; a count of 0 copies nothing.
    std::memcpy(to.data(), from.data(), static_cast<std::size_t>(count) * sizeof(PartRecord));
}

}  // namespace

// The empty parentheses value-initialise the storage, which is where its zero start comes from.
UndoSnapshot::UndoSnapshot() : saved_(std::make_unique<Storage>()) {}

void UndoSnapshot::take(const MapDocument& doc) {
    const World& w = *doc.world;
    // The clamp keeps a damaged or negative map size within the storage: a negative size gives 0
    // and copies no cells, and anything above kMaxMapSize copies the whole layer.
    const int size = clampTo(w.mapSize, kMaxMapSize);
    copySquare(saved_->backgroundLayer, w.backgroundLayer, size);
    copySquare(saved_->objectLayer, w.objectLayer, size);
    // The capacities come from the document, not the world, and are clamped the same way to 0 ...
    // kMaxParts.
    copyRecords(saved_->backgroundParts, w.backgroundParts, clampTo(doc.backgroundCapacity, kMaxParts));
    copyRecords(saved_->objectParts, w.objectParts, clampTo(doc.objectCapacity, kMaxParts));
}

void UndoSnapshot::restore(MapDocument& doc) const {
    World& w = *doc.world;
    // The ranges are those of the document now. If the map grew from 50 to 100 cells after take,
    // all 100 x 100 cells come back from the snapshot, the outer ones from an older snapshot or
    // zero.
    const int size = clampTo(w.mapSize, kMaxMapSize);
    copySquare(w.backgroundLayer, saved_->backgroundLayer, size);
    copySquare(w.objectLayer, saved_->objectLayer, size);
    copyRecords(w.backgroundParts, saved_->backgroundParts, clampTo(doc.backgroundCapacity, kMaxParts));
    copyRecords(w.objectParts, saved_->objectParts, clampTo(doc.objectCapacity, kMaxParts));
}

}  // namespace zeb
