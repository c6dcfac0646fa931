// One open world: the document, the file codec's working storage, the folder its files live in,
// and the host that shows what the file operations have to say.
#pragma once
#include <filesystem>
#include <functional>

#include "document/host.h"
#include "document/mapcodec.h"
#include "document/mapdocument.h"

namespace zeb {

// The local hour of the day, 0-23; the save's backup copy is named after it.
int localHourOfDay();

struct MapSession {
    explicit MapSession(Host& host) : host(&host) {}

    MapDocument doc;
    MapCodec codec;
    std::filesystem::path folder = ".";   // the map's folder: map files, "backup", pictures, "user.html"
    Host* host;
    // The world may not go over its file without the author choosing it again: it is a protected
    // map that was opened without its PIN. Save then asks for a file as Save as does.
    bool fileDetached = false;
    std::function<int()> hourOfDay = localHourOfDay;

    // Where the current map file is.
    std::filesystem::path mapPath() const;
};

}  // namespace zeb
