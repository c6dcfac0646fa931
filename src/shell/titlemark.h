// The window title's mark for unsaved changes.
#pragma once
#include <string>
#include <string_view>

namespace zeb {

// The title followed by " *" while the world has unsaved changes.
inline std::string titleWithUnsavedMark(std::string_view title, bool unsaved) {
    std::string shown(title);
    if (unsaved) shown += " *";
    return shown;
}

}  // namespace zeb
