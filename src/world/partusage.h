// The part-usage index: for every part of either table, the cells of its layer that show it and the
// fields of other records that name it. find, replace and the reference check all read it.
#pragma once
#include <span>
#include <vector>

#include "document/mapdocument.h"
#include "world/partreferences.h"

namespace zeb::world {

// A snapshot of where each part is used in one world. It does not follow later edits: rebuild it
// after changing the layers or the part tables (replacePart, for one, leaves it stale).
class PartUsageIndex {
public:
    PartUsageIndex() = default;
    explicit PartUsageIndex(const World& world) { rebuild(world); }

    // Indexes the map size x map size square of both layers and every reference of the records in use.
    void rebuild(const World& world);

    // The cells of `layer` that show `part`, row by row from the top, left to right. Part 0 is
    // indexed too (the cells without an object, the erased background). Empty for a number outside
    // 0..3999 and before the first rebuild.
    std::span<const CellPosition> cells(PartFamily layer, int part) const;

    // The references that name `part` of `table`, in forEachPartReference's order. References to
    // part 0 and to numbers outside 0..3999 are not indexed (the reference check reports those).
    std::span<const PartReference> references(PartFamily table, int part) const;

    // The map size of the world the index was built from.
    int mapSize() const { return mapSize_; }

private:
    // One table's entries grouped by part number: entries [start[n], start[n + 1]) belong to part n.
    template <typename T>
    struct Grouped {
        std::vector<std::uint32_t> start;
        std::vector<T> entries;
        std::span<const T> of(int part) const;
    };

    int mapSize_ = 0;
    Grouped<CellPosition> objectCells_, backgroundCells_;
    Grouped<PartReference> objectReferences_, backgroundReferences_;
};

}  // namespace zeb::world
