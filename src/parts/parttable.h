// The world's part table of one family.
#pragma once
#include "document/mapdocument.h"
#include "parts/kinds.h"

namespace zeb::parts {

inline PartTable& partTable(World& world, PartFamily family) {
    return family == PartFamily::Object ? world.objectParts : world.backgroundParts;
}

inline const PartTable& partTable(const World& world, PartFamily family) {
    return family == PartFamily::Object ? world.objectParts : world.backgroundParts;
}

}  // namespace zeb::parts
