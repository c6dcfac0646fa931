// The session's clock and paths.
#include "document/mapsession.h"

#include <ctime>

#include "document/cp932.h"

namespace zeb {

int localHourOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the local struct rather than a shared static one.
    localtime_r(&now, &local);
    return local.tm_hour;
}

std::filesystem::path MapSession::mapPath() const {
    // The stored name is in code page 932, so it is converted to UTF-8 before it joins the folder.
    return folder / cp932::toUtf8(textOf(doc.mapFileName));
}

}  // namespace zeb
