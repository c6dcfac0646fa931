// Building, writing and opening the preview page.
#include "shell/previewpage.h"

#include <fstream>

#include "document/cp932.h"
#include "shell/previewlinks.h"
#include "shell/shelltexts.h"

namespace zeb {

std::string previewPage(std::string_view mapFileName) {
    namespace link = previewLinks;
    std::string page =
        "<HTML>\r\n<HEAD><TITLE>Zeb Quest</TITLE></HEAD>\r\n<BODY BGCOLOR=#A0A0A0>\r\n<CENTER>\r\n\r\n"
        "<APPLET CODE=\"ZEB.class\" WIDTH=560 HEIGHT=440>\r\n"
        "<PARAM NAME=paramMapName VALUE=\"";
    page += mapFileName;
    page += "\">\r\n";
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

bool runBrowserPreview(MapSession& s, EditorWindows& windows) {
    const std::filesystem::path pagePath = s.folder / kPreviewPageName;
    const std::string page = previewPage(textOf(s.doc.mapFileName));
    std::ofstream out(pagePath, std::ios::binary | std::ios::trunc);
    bool written = static_cast<bool>(out) && out.write(page.data(), static_cast<std::streamsize>(page.size())) && out.flush();
    out.close();
    if (!written || out.fail()) s.host->message(text::kCannotWritePreview, text::kCaution);

    if (!windows.openInBrowser(pagePath)) {
        s.host->message(text::kBrowserFailed, text::kStartFailed);
        return false;
    }
    return true;
}

}  // namespace zeb
