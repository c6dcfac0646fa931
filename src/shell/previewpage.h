// The browser preview: "user.html" beside the map, which starts the game's player on the saved map
// file, opened with the desktop's default browser.
#pragma once
#include <filesystem>
#include <string>
#include <string_view>

#include "document/mapsession.h"
#include "shell/editorwindows.h"

namespace zeb {

inline constexpr std::string_view kPreviewPageName = "user.html";

// The page's bytes: code page 932, CR LF line ends, no byte-order mark, no terminating zero.
// `mapFileName` is the bare map file name in code page 932, put in as it is.
std::string previewPage(std::string_view mapFileName);

// Writes the page into the session's folder and has the browser open it; each failure has its
// message. The browser is asked even when the page could not be written (an older page may be there).
// True when the browser was started.
bool runBrowserPreview(MapSession& session, EditorWindows& windows);

}  // namespace zeb
