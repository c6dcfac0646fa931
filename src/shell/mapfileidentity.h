// Which file the world belongs to, as one value the undo history can carry.
#pragma once
#include <filesystem>
#include <string>

#include "document/mapsession.h"

namespace zeb {

// Only a step that puts another world in place (New map, Open) carries it, so undoing an edit never
// changes where Save writes.
struct MapFileIdentity {
    std::filesystem::path folder;
    std::string name;  // code page 932, as doc.mapFileName
    bool detached = false;

    static MapFileIdentity of(const MapSession& session);
    void applyTo(MapSession& session) const;
    bool operator==(const MapFileIdentity&) const = default;
};

}  // namespace zeb
