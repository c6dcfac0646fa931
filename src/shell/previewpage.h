// The browser preview: "user.html" beside the map, which starts the game's player on the saved map
// file, and "play.html", the web player's page that plays it in every browser of today, opened
// with the desktop's default browser.
#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "document/mapsession.h"
#include "shell/editorwindows.h"
#include "shell/webplayerpage.h"

namespace zeb {

inline constexpr std::string_view kPreviewPageName = "user.html";
inline constexpr std::string_view kPlayPageName = "play.html";

// The page's bytes: code page 932, CR LF line ends, no byte-order mark, no terminating zero.
// `mapFileName` is the bare map file name in code page 932, put in as it is.
std::string previewPage(std::string_view mapFileName);

// Writes the page into the session's folder, then beside it the web player's single-file page for
// the saved map, and has the browser open that one; user.html where the web player (in
// `webPlayer`) is not installed, the saved map cannot be read or it has a PIN (a playable copy
// beside it would carry the world unprotected). Each failure of user.html and of the browser has
// its message. The browser is asked even when the page could not be written (an older page may be
// there). True when the browser was started.
bool runBrowserPreview(MapSession& session, EditorWindows& windows,
                       const std::optional<std::filesystem::path>& webPlayer = findWebPlayer());

}  // namespace zeb
