// A small world built in code for the world tools' tests: map size 20, nothing placed.
#pragma once
#include <memory>

#include "document/mapdocument.h"
#include "parts/kinds.h"
#include "parts/parttable.h"

namespace zeb::test {

struct SmallWorld {
    std::unique_ptr<World> world = std::make_unique<World>();
    World& w = *world;

    SmallWorld() {
        w.reset();
        w.mapSize = 20;
    }

    PartRecord& part(PartFamily family, int number, int kind) {
        PartRecord& r = parts::partTable(w, family)[number];
        r[slot::kNumber] = number;
        r[slot::kKind] = kind;
        return r;
    }
    PartRecord& object(int number, int kind) { return part(PartFamily::Object, number, kind); }
    PartRecord& background(int number, int kind) { return part(PartFamily::Background, number, kind); }

    // Appearing entry i of a record: part number, X, Y, layer flag.
    static void appear(PartRecord& r, int i, int number, int x, int y, int layer = 0) {
        r[slot::kAppearing + 4 * i] = number;
        r[slot::kAppearing + 4 * i + 1] = x;
        r[slot::kAppearing + 4 * i + 2] = y;
        r[slot::kAppearing + 4 * i + 3] = layer;
    }
};

}  // namespace zeb::test
