// The web player's page for one world, as `zebmap publish` writes it and the editor's preview opens
// it: the page of web/ with the world's map named in it, as a folder for a web server or as one
// HTML file that carries everything.
#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zeb {

// The largest chip picture a page carries, as large as the editor reads one.
inline constexpr std::uintmax_t kLargestPictureBytes = 256u << 20;

// The web player's files, as the build gathers them (web/ beside zebmap) or as they are installed.
struct WebPlayerFiles {
    std::string page;     // index.html
    std::string styles;   // zebplay.css
    std::string engine;   // zebplay.js: the engine's loader
    std::string script;   // zebplay-page.js
    std::string wasm;     // zebplay.wasm
};

// Where the web player is: "web" beside the running program (a build), or its installed place
// "../share/zebmk/web"; none when neither holds it.
std::optional<std::filesystem::path> findWebPlayer();
// Reads the files from `folder`; none when one of them is missing or unreadable.
std::optional<WebPlayerFiles> readWebPlayer(const std::filesystem::path& folder);

// The name of the script a published folder holds beside its page: the loader and the page's
// script in one.
inline constexpr std::string_view kPublishedScript = "zebplay.js";
inline constexpr std::string_view kPublishedWasm = "zebplay.wasm";

// The published folder's index.html: the styles inside, the one script beside it, the map
// `mapFileName` (UTF-8, beside the page) named for the script to fetch.
std::string folderPage(const WebPlayerFiles& files, std::string_view mapFileName);
// The folder's script: the engine's loader followed by the page's script.
std::string folderScript(const WebPlayerFiles& files);

// One HTML file holding the page, its scripts, the engine, the map and the chip picture; a browser
// opens it from the disk too, where a page may not fetch files.
std::string singleFilePage(const WebPlayerFiles& files, std::string_view mapFileName,
                           const std::vector<std::uint8_t>& map, const std::string& picture);

std::string base64(std::string_view bytes);

}  // namespace zeb
