// The preview page: its exact bytes, and what the author sees when writing or the browser fails.
#include "shell/previewpage.h"

#include <gtest/gtest.h>

#include "document/cp932.h"
#include "shell/previewlinks.h"
#include "shell/shelltexts.h"
#include "support/recordingwindows.h"
#include "support/shellhost.h"
#include "support/tempfolder.h"

namespace zeb {
namespace {

TEST(PreviewPage, BytesAreCodePage932WithCrLf) {
    // The expected page is written as UTF-8 and then converted, so the byte comparison checks both
    // the encoding and every CR LF. The link constants are spliced in where the page puts them.
    std::string expected = cp932::fromUtf8(
        "<HTML>\r\n<HEAD><TITLE>Zeb Quest</TITLE></HEAD>\r\n<BODY BGCOLOR=#A0A0A0>\r\n<CENTER>\r\n\r\n"
        "<APPLET CODE=\"ZEB.class\" WIDTH=560 HEIGHT=440>\r\n"
        "<PARAM NAME=paramMapName VALUE=\"竜の島.dat\">\r\n"
        "このブラウザには、Java実行環境がインストールされていません。<BR>\r\n"
        "詳細は<A HREF=\"" + std::string(previewLinks::kFaqAddress) + "\">ＺＥＢのよくある質問</A>をどうぞ。\r\n"
        "</APPLET><BR>" + std::string(previewLinks::kCreditBefore) + "<A HREF=\"" +
        std::string(previewLinks::kHomeAddress) + "\">Zeb Quest</A>" + std::string(previewLinks::kCreditAfter) +
        "\r\n\r\n</CENTER>\r\n</BODY>\r\n</HTML>\r\n");
    // The map name is passed already converted to code page 932 and appears as the applet's map
    // parameter.
    std::string page = previewPage(cp932::fromUtf8("竜の島.dat"));
    EXPECT_EQ(page, expected);
    // Every line ends in CR LF and the Japanese is in code page 932, not UTF-8.
    EXPECT_EQ(page.find("\n"), page.find("\r\n") + 1);
    EXPECT_NE(page.find("\x83\x75\x83\x89\x83\x45\x83\x55"), std::string::npos);  // ブラウザ
}

TEST(PreviewPage, WritesBesideTheMapAndOpensIt) {
    test::ShellHost host;
    MapSession session{host};
    test::TempFolder folder;
    session.folder = folder.path();
    test::RecordingWindows windows;

    // With no web player folder, only user.html is written and opened; a fresh session's page
    // names zebmap.dat.
    EXPECT_TRUE(runBrowserPreview(session, windows, std::nullopt));

    auto bytes = test::readBytes(folder / "user.html");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), previewPage("zebmap.dat"));
    EXPECT_EQ(windows.browserPages, std::vector<std::filesystem::path>{folder / "user.html"});
    EXPECT_TRUE(host.messages.empty());
}

TEST(PreviewPage, UnwritablePageStillOpensTheBrowserAndFailuresAreShown) {
    test::ShellHost host;
    MapSession session{host};
    test::TempFolder folder;
    session.folder = folder / "missing";  // nowhere to write
    test::RecordingWindows windows;
    windows.browserStarts = false;

    // Writing fails because the folder does not exist, yet the browser is still asked to open the
    // page. The false result comes with both messages, the write failure first and the browser
    // failure second.
    EXPECT_FALSE(runBrowserPreview(session, windows, std::nullopt));

    EXPECT_EQ(windows.browserPages.size(), 1u);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[0], (test::ShownMessage{std::string(text::kCannotWritePreview), std::string(text::kCaution)}));
    EXPECT_EQ(host.messages[1], (test::ShownMessage{std::string(text::kBrowserFailed), std::string(text::kStartFailed)}));
}

// A web player of a few bytes: the page's placeholders are what the preview fills in.
std::filesystem::path fakeWebPlayer(const test::TempFolder& folder) {
    const std::filesystem::path web = folder / "web";
    std::filesystem::create_directories(web);
    // Only index.html has content, carrying the map meta tag and the script tags; the other four
    // files hold a single byte, enough for them to exist.
    const std::string page =
        "<meta charset=\"utf-8\">\n<meta name=\"zebplay-map\" content=\"zebmap.dat\">\n"
        "<script src=\"zebplay.js\"></script>\n<script src=\"zebplay-page.js\"></script>\n";
    test::writeBytes(web / "index.html", {page.begin(), page.end()});
    for (const char* name : {"zebplay.css", "zebplay.js", "zebplay-page.js", "zebplay.wasm"}) test::writeBytes(web / name, {'x'});
    return web;
}

TEST(PreviewPage, OpensThePlayablePageOfTheSavedMapBesideUserHtml) {
    test::ShellHost host;
    MapSession session{host};
    test::TempFolder folder;
    session.folder = folder.path();
    setText(session.doc.world->gifImageName, "chip.gif");
    // The saved map and its picture are three bytes each, so their Base64 forms in play.html are
    // short: M a n becomes TWFu and G I F becomes R0lG.
    test::writeBytes(folder / "zebmap.dat", {'M', 'a', 'n'});
    test::writeBytes(folder / "chip.gif", {'G', 'I', 'F'});
    test::RecordingWindows windows;

    EXPECT_TRUE(runBrowserPreview(session, windows, fakeWebPlayer(folder)));

    auto bytes = test::readBytes(folder / "user.html");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), previewPage("zebmap.dat"));
    // user.html is still written, but with a saved map and its picture present, the browser opens
    // play.html instead.
    EXPECT_EQ(windows.browserPages, std::vector<std::filesystem::path>{folder / "play.html"});
    bytes = test::readBytes(folder / "play.html");
    const std::string page(bytes.begin(), bytes.end());
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_NE(page.find("map: \"TWFu\""), std::string::npos);  // the saved file's bytes
    EXPECT_NE(page.find("picture: \"R0lG\""), std::string::npos);
    EXPECT_TRUE(host.messages.empty());
}

TEST(PreviewPage, AProtectedMapOrOneNotSavedOpensUserHtml) {
    test::ShellHost host;
    MapSession session{host};
    test::TempFolder folder;
    session.folder = folder.path();
    const std::filesystem::path web = fakeWebPlayer(folder);
    test::RecordingWindows windows;

    // The first run finds no saved map file; the second has one but with a map pin set, and both
    // fall back to user.html.
    EXPECT_TRUE(runBrowserPreview(session, windows, web));  // no zebmap.dat yet
    test::writeBytes(folder / "zebmap.dat", {'M'});
    setText(session.doc.world->mapPin, "2468");
    EXPECT_TRUE(runBrowserPreview(session, windows, web));

    EXPECT_EQ(windows.browserPages, (std::vector<std::filesystem::path>{folder / "user.html", folder / "user.html"}));
    // Neither run writes play.html at all; it is not merely left unopened.
    EXPECT_FALSE(std::filesystem::exists(folder / "play.html"));
}

}  // namespace
}  // namespace zeb
