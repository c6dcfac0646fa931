// The one level of undo: both layers and both part tables as they were before the last change.
#pragma once
#include <memory>

#include "document/mapdocument.h"

namespace zeb {

class UndoSnapshot {
public:
    // Reserves the storage for the largest world once; it starts all zero.
    UndoSnapshot();

    // Copies the used square of both layers (map size x map size) and the used records of both
    // part tables (their capacities). Cells and records beyond keep what an older snapshot had.
    void take(const MapDocument& doc);
    // The reverse copy over the ranges of the document as it is now. The snapshot stays, so a
    // second restore without a change in between gives the same state again.
    void restore(MapDocument& doc) const;

private:
    struct Storage {
        Layer backgroundLayer;
        Layer objectLayer;
        PartTable backgroundParts;
        PartTable objectParts;
    };
    std::unique_ptr<Storage> saved_;
};

}  // namespace zeb
