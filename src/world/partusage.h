// The part-usage index: for every part of either table, the cells of its layer that show it (as runs
// along the rows) and the fields of other records that name it. find, replace and the reference
// check all read it.
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "document/mapdocument.h"
#include "world/partreferences.h"

namespace zeb::world {

// Cells x .. x + length - 1 of row y. Maps are drawn in stretches of one part, so the index keeps
// runs rather than cells: fewer entries to sort, and a replace fills a run at a time.
struct CellRun {
    std::uint16_t x;
    std::uint16_t y;
    std::uint16_t length;
};

// A snapshot of where each part is used in one world. It does not follow later edits: rebuild it
// after changing the layers or the part tables (replacePart, for one, leaves it stale).
class PartUsageIndex {
public:
    PartUsageIndex() = default;
    explicit PartUsageIndex(const World& world) { rebuild(world); }

    // Indexes the map size x map size square of both layers and every reference of the records in use.
    void rebuild(const World& world);

    // The cells of `layer` that show `part`, as the longest runs along each row, row by row from the
    // top, left to right. Part 0 is indexed too (the cells without an object, the erased
    // background). Empty for a number outside 0..3999 and before the first rebuild.
    std::span<const CellRun> runs(PartFamily layer, int part) const;
    // How many cells those runs hold.
    std::size_t cellCount(PartFamily layer, int part) const;

    // The references that name `part` of `table`, in forEachPartReference's order. References to
    // part 0 and to numbers outside 0..3999 are not indexed (the reference check reports those).
    std::span<const PartReference> references(PartFamily table, int part) const;

    // The map size of the world the index was built from.
    int mapSize() const { return mapSize_; }

private:
    // One table's entries grouped by part number: entries [start[n], start[n + 1]) belong to part n.
    // The storage is kept from one rebuild to the next and never zeroed, as every entry is written.
    template <typename T>
    struct Grouped {
        std::vector<std::uint32_t> start;
        std::unique_ptr<T[]> entries;
        std::size_t capacity = 0;
        T* reserve(std::size_t n);
        std::span<const T> of(int part) const;
    };

    int mapSize_ = 0;
    Grouped<CellRun> objectRuns_, backgroundRuns_;
    Grouped<PartReference> objectReferences_, backgroundReferences_;
};

}  // namespace zeb::world
