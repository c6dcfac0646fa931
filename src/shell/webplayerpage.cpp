// Putting the web player's page together for one world.
#include "shell/webplayerpage.h"

#include <system_error>

#include "document/inputfile.h"

namespace zeb {
namespace {

// These exact tags are what replaceOnce looks for in index.html. If the page spells one
// differently, it stays untouched and the page keeps its outside link or script.
constexpr std::string_view kStylesLink = "<link rel=\"stylesheet\" href=\"zebplay.css\">";
constexpr std::string_view kScripts = "<script src=\"zebplay.js\"></script>\n<script src=\"zebplay-page.js\"></script>";
constexpr std::string_view kMapMeta = "<meta name=\"zebplay-map\" content=\"zebmap.dat\">";

// The player's files are a few hundred kilobytes; far more is no player.
constexpr std::uintmax_t kLargestPlayerFileBytes = 64u << 20;

// Only the first occurrence is replaced. When `what` is absent the text is left unchanged, with no
// sign of it.
void replaceOnce(std::string& text, std::string_view what, std::string_view with) {
    if (const auto at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

// Used for a double-quoted attribute value: the four characters that could end the value or open a
// tag become entities, and every other byte, UTF-8 included, passes through.
std::string htmlEscaped(std::string_view text) {
    std::string out;
    for (const char c : text) {
        switch (c) {
            case '&': out += "&amp;"; break;
            case '<': out += "&lt;"; break;
            case '>': out += "&gt;"; break;
            case '"': out += "&quot;"; break;
            default: out += c;
        }
    }
    return out;
}

// A script or styles put inside the page may not end the element early.
std::string inlined(std::string_view code, std::string_view element) {
    std::string out(code);
    const std::string end = "</" + std::string(element);
    // Each "</element" becomes "<\/element", so "a</script>" turns into "a<\/script>". The search
    // goes on two characters past the change, beyond the inserted backslash, so the same spot is
    // not found again.
    for (auto at = out.find(end); at != std::string::npos; at = out.find(end, at + 2)) out.replace(at, 2, "<\\/");
    return out;
}

std::string withStylesAndMap(const WebPlayerFiles& files, std::string_view mapFileName) {
    std::string page = files.page;
    // The styles link is replaced by the styles themselves, so the page needs no stylesheet file
    // beside it.
    replaceOnce(page, kStylesLink, "<style>\n" + inlined(files.styles, "style") + "</style>");
    replaceOnce(page, kMapMeta, "<meta name=\"zebplay-map\" content=\"" + htmlEscaped(mapFileName) + "\">");
    return page;
}

// A JavaScript string literal of plain ASCII text.
std::string asciiLiteral(std::string_view ascii) {
    std::string out;
    // The text is put between quotes with no escaping, so it suits only text without quotes or
    // backslashes, such as base64 output.
    out.reserve(ascii.size() + 2);
    out.append(1, '"').append(ascii).append(1, '"');
    return out;
}

// A JavaScript string literal of any UTF-8 text.
std::string textLiteral(std::string_view text) {
    std::string out = "\"";
    for (const char c : text) {
        // A quote or backslash gets a backslash before it and is then written itself by the else
        // branch below.
        if (c == '"' || c == '\\') out += '\\';
        // "<" is written as an escape so that the inline script never holds "</script". Control
        // bytes below 0x20 become spaces so that a line break cannot end the literal. Bytes from
        // 0x80 up are kept, which keeps UTF-8 whole.
        if (c == '<') out += "\\u003C";
        else if (static_cast<unsigned char>(c) < 0x20) out += ' ';
        else out += c;
    }
    return out + "\"";
}

}  // namespace

std::optional<std::filesystem::path> findWebPlayer() {
    std::error_code ignored;
    // The running program's path comes from the Linux /proc link. On any error it is empty and no
    // place is found.
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
    if (program.empty()) return std::nullopt;
    // The build's folder is tried before the installed one. Only zebplay.wasm is tested here, and
    // readWebPlayer later finds out whether the other files are there.
    for (const std::filesystem::path& folder :
         {program.parent_path() / "web", program.parent_path().parent_path() / "share" / "zebmk" / "web"}) {
        if (std::filesystem::is_regular_file(folder / "zebplay.wasm", ignored)) return folder;
    }
    return std::nullopt;
}

std::optional<WebPlayerFiles> readWebPlayer(const std::filesystem::path& folder) {
    WebPlayerFiles files;
    const std::pair<std::string*, const char*> parts[] = {{&files.page, "index.html"},
                                                          {&files.styles, "zebplay.css"},
                                                          {&files.engine, "zebplay.js"},
                                                          {&files.script, "zebplay-page.js"},
                                                          {&files.wasm, "zebplay.wasm"}};
    for (const auto& [into, name] : parts) {
        std::error_code reason;
        // Each file is limited to kLargestPlayerFileBytes; the error reason is not used.
        auto bytes = readWholeInputFile(folder / name, kLargestPlayerFileBytes, reason);
        // A single missing or oversized file gives no files at all, never a partial set.
        if (!bytes) return std::nullopt;
        *into = std::move(*bytes);
    }
    return files;
}

std::string folderPage(const WebPlayerFiles& files, std::string_view mapFileName) {
    std::string page = withStylesAndMap(files, mapFileName);
    // The loader and the page script tags become one tag naming kPublishedScript, the file that
    // holds folderScript's text.
    replaceOnce(page, kScripts, "<script src=\"" + std::string(kPublishedScript) + "\"></script>");
    return page;
}

// The line break keeps the loader's last line from running into the page script's first.
std::string folderScript(const WebPlayerFiles& files) { return files.engine + "\n" + files.script; }

std::string singleFilePage(const WebPlayerFiles& files, std::string_view mapFileName,
                           const std::vector<std::uint8_t>& map, const std::string& picture) {
    std::string page = withStylesAndMap(files, mapFileName);
    // The map name is the one UTF-8 value, so it goes through textLiteral. The map, the picture
    // and the wasm become base64, which needs no escaping.
    const std::string data = "window.zebplayData = {mapName: " + textLiteral(mapFileName) + ", map: " +
                             asciiLiteral(base64({reinterpret_cast<const char*>(map.data()), map.size()})) +
                             ", picture: " + asciiLiteral(base64(picture)) + ", wasm: " + asciiLiteral(base64(files.wasm)) + "};";
    // The data script comes before the code, so window.zebplayData is set by the time the player's
    // scripts run. The code is inlined against an early "</script".
    replaceOnce(page, kScripts,
                "<script>\n" + data + "\n</script>\n<script>\n" + inlined(folderScript(files), "script") + "\n</script>");
    return page;
}

std::string base64(std::string_view bytes) {
    // This is the standard base64 alphabet, and the output is padded with '='.
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    // The reserve is four characters for every started group of three bytes: 5 bytes give 8
    // characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    // "i + 2 < size" takes only whole triples and cannot wrap around when there are fewer than
    // three bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = unsigned(std::uint8_t(bytes[i])) << 16 | unsigned(std::uint8_t(bytes[i + 1])) << 8 |
                           std::uint8_t(bytes[i + 2]);
        out += {kDigits[v >> 18], kDigits[(v >> 12) & 63], kDigits[(v >> 6) & 63], kDigits[v & 63]};
    }
    if (const std::size_t left = bytes.size() - i; left > 0) {
        // One or two bytes are left over. For "Ma" (0x4D, 0x61), v is 0x4D6100, which gives
        // "TWE=". A single byte gives two digits and "==".
        const unsigned v = unsigned(std::uint8_t(bytes[i])) << 16 | (left == 2 ? unsigned(std::uint8_t(bytes[i + 1])) << 8 : 0);
        out += {kDigits[v >> 18], kDigits[(v >> 12) & 63], left == 2 ? kDigits[(v >> 6) & 63] : '=', '='};
    }
    return out;
}

}  // namespace zeb
