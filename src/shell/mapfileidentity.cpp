// Taking a session's file identity out and putting it back.
#include "shell/mapfileidentity.h"

namespace zeb {

MapFileIdentity MapFileIdentity::of(const MapSession& session) {
    return {session.folder, std::string(textOf(session.doc.mapFileName)), session.fileDetached};
}

void MapFileIdentity::applyTo(MapSession& session) const {
    session.folder = folder;
    setText(session.doc.mapFileName, name);
    session.fileDetached = detached;
}

}  // namespace zeb
