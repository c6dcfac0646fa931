// Building, writing and opening the preview page.
#include "shell/previewpage.h"

#include <fstream>

#include "document/atomicfile.h"
#include "document/inputfile.h"
#include "document/limits.h"

#include "document/cp932.h"
#include "shell/previewlinks.h"
#include "shell/shelltexts.h"

namespace zeb {

std::string previewPage(std::string_view mapFileName) {
    namespace link = previewLinks;
    // Every line ends in CR LF, as the header states for the whole page.
    std::string page =
        "<HTML>\r\n<HEAD><TITLE>Zeb Quest</TITLE></HEAD>\r\n<BODY BGCOLOR=#A0A0A0>\r\n<CENTER>\r\n\r\n"
        "<APPLET CODE=\"ZEB.class\" WIDTH=560 HEIGHT=440>\r\n"
        "<PARAM NAME=paramMapName VALUE=\"";
    // The name goes in unescaped and stays in code page 932.
    page += mapFileName;
    page += "\">\r\n";
    // The Japanese literals are converted because the whole page is code page 932; the ASCII link
    // texts are appended as they are.
    page += cp932::fromUtf8("このブラウザには、Java実行環境がインストールされていません。<BR>\r\n");
    page += cp932::fromUtf8("詳細は<A HREF=\"");
    page += link::kFaqAddress;
    page += cp932::fromUtf8("\">ＺＥＢのよくある質問</A>をどうぞ。\r\n");
    page += "</APPLET><BR>";
    page += link::kCreditBefore;
    page += "<A HREF=\"";
    page += link::kHomeAddress;
    page += "\">";
    page += link::kCreditLinkText;
    page += "</A>";
    page += link::kCreditAfter;
    page += "\r\n\r\n</CENTER>\r\n</BODY>\r\n</HTML>\r\n";
    return page;
}

namespace {

std::optional<std::string> fileBytes(const std::filesystem::path& path, std::uintmax_t maxBytes) {
    std::error_code reason;
    // The reason is discarded; callers only test whether bytes came back.
    return readWholeInputFile(path, maxBytes, reason);
}

// play.html for the saved map; none where it cannot or may not be written. A picture that cannot
// be read still gives the page, which then says so.
std::optional<std::filesystem::path> writePlayPage(const MapSession& s,
                                                   const std::optional<std::filesystem::path>& webPlayer) {
    // No page is made without a web player or when the world has a PIN.
    if (!webPlayer || !isEmpty(s.doc.world->mapPin)) return std::nullopt;
    const auto player = readWebPlayer(*webPlayer);
    // The saved map, not the document in memory, is read, with at most kCodecBufferBytes.
    const auto map = fileBytes(s.mapPath(), kCodecBufferBytes);
    if (!player || !map) return std::nullopt;
    // The picture name is converted to UTF-8 for the path. A picture that is missing or too large
    // becomes an empty string, and the page is still built.
    const std::string picture = fileBytes(s.folder / cp932::toUtf8(textOf(s.doc.world->gifImageName)), kLargestPictureBytes).value_or("");
    const std::string mapName = cp932::toUtf8(textOf(s.doc.mapFileName));
    const std::string page = singleFilePage(*player, mapName, {map->begin(), map->end()}, picture);
    const std::filesystem::path path = s.folder / kPlayPageName;
    // Where this write fails, the caller opens user.html instead.
    if (!writeFileReplacing(path, {reinterpret_cast<const unsigned char*>(page.data()), page.size()})) return std::nullopt;
    return path;
}

}  // namespace

bool runBrowserPreview(MapSession& s, EditorWindows& windows, const std::optional<std::filesystem::path>& webPlayer) {
    const std::filesystem::path pagePath = s.folder / kPreviewPageName;
    const std::string page = previewPage(textOf(s.doc.mapFileName));
    // trunc replaces an older user.html rather than appending to it.
    std::ofstream out(pagePath, std::ios::binary | std::ios::trunc);
    // written covers opening, writing and flushing the stream.
    bool written = static_cast<bool>(out) && out.write(page.data(), static_cast<std::streamsize>(page.size())) && out.flush();
    out.close();
    // fail() is tested again after close(), since closing can fail too. A failure only shows a
    // message, and the browser is still asked.
    if (!written || out.fail()) s.host->message(text::kCannotWritePreview, text::kCaution);

    // play.html when it was written, otherwise user.html.
    const std::filesystem::path opened = writePlayPage(s, webPlayer).value_or(pagePath);
    if (!windows.openInBrowser(opened)) {
        s.host->message(text::kBrowserFailed, text::kStartFailed);
        return false;
    }
    return true;
}

}  // namespace zeb
