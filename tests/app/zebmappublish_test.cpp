// zebmap publish: what the folder holds, the single file, a protected map and an OUTDIR in use. The
// page itself plays in tests/web/webplayer_test.py. Skipped where the web player is not built.
#include <gtest/gtest.h>

#include <algorithm>

#include "document/mapfile.h"
#include "document/mapsession.h"
#include "shell/webplayerpage.h"
#include "support/smallworld.h"
#include "support/tempfolder.h"
#include "support/zebmaprun.h"
#include "document/inputfile.h"

namespace zeb {
namespace {

using test::zebmap;
namespace fs = std::filesystem;

// SetUp skips each test before its body runs when findWebPlayer finds no built web player;
// otherwise every test gets a fresh temporary folder to save and publish into.
class ZebmapPublish : public ::testing::Test {
protected:
    void SetUp() override {
        if (!findWebPlayer()) GTEST_SKIP() << "the web player is not built (em++ missing)";
    }

    // A tiny world naming chip.gif, saved through the editor's own save, and its picture.
    std::string saveWorld(const char* pin) {
        test::SmallWorld s;
        setText(s.w.gifImageName, "chip.gif");
        setText(s.w.mapPin, pin);
        QuietHost host;
        MapSession session(host);
        session.folder = folder.path();
        session.doc.world = std::move(s.world);
        setText(session.doc.mapFileName, "tiny.dat");
        // EXPECT rather than ASSERT, since fatal assertions only work in functions that return
        // void.
        EXPECT_TRUE(saveMapFile(session));
        // Six bytes, only a GIF header: the tests compare them byte for byte and as base64, never
        // as a picture.
        test::writeBytes(folder / "chip.gif", {'G', 'I', 'F', '8', '9', 'a'});
        return (folder / "tiny.dat").string();
    }

    std::vector<std::string> filesIn(const fs::path& path) {
        std::vector<std::string> names;
        // directory_iterator lists entries in no set order, hence the sort before comparing.
        for (const auto& entry : fs::directory_iterator(path)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

    static std::string pageIn(const fs::path& path) {
        std::error_code reason;
        // 64u << 20 caps the read at 64 MiB; a failed read yields an empty page, so the find
        // checks fail instead of the test stopping.
        return readWholeInputFile(path, 64u << 20, reason).value_or("");
    }

    test::TempFolder folder;
};

TEST_F(ZebmapPublish, WritesThePageTheEngineTheMapAndThePictureOnly) {
    const std::string map = saveWorld("");
    // publish makes the site folder itself; it does not exist before this run.
    const auto run = zebmap({"publish", map, (folder / "site").string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(filesIn(folder / "site"),
              (std::vector<std::string>{"chip.gif", "index.html", "tiny.dat", "zebplay.js", "zebplay.wasm"}));
    const std::string page = pageIn(folder / "site" / "index.html");
    // The page names the map by its file name alone, beside the page in the same folder.
    EXPECT_NE(page.find("<meta name=\"zebplay-map\" content=\"tiny.dat\">"), std::string::npos);
    EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos);
    EXPECT_EQ(test::readBytes(folder / "site" / "chip.gif"), test::readBytes(folder / "chip.gif"));

    // An OUTDIR with something in it is left alone, unless --force.
    const auto again = zebmap({"publish", map, (folder / "site").string()});
    // The second publish finds the first run's files in OUTDIR and ends with status 1.
    EXPECT_EQ(again.status, 1);
    EXPECT_NE(again.err.find("not empty; give --force"), std::string::npos);
    // With --force the same folder is written over and the run succeeds.
    EXPECT_EQ(zebmap({"publish", map, (folder / "site").string(), "--force"}).status, 0);
}

TEST_F(ZebmapPublish, SingleFileCarriesEverything) {
    const std::string map = saveWorld("");
    const auto run = zebmap({"publish", map, (folder / "one").string(), "--single-file"});
    ASSERT_EQ(run.status, 0) << run.err;
    // With --single-file the folder holds index.html and nothing else.
    EXPECT_EQ(filesIn(folder / "one"), (std::vector<std::string>{"index.html"}));
    const std::string page = pageIn(folder / "one" / "index.html");
    // The picture travels inside the page as the base64 of the six GIF bytes.
    EXPECT_NE(page.find("picture: \"" + base64("GIF89a") + "\""), std::string::npos);
    // No script src or stylesheet link may point at a separate engine file.
    EXPECT_EQ(page.find("src=\"zebplay"), std::string::npos);
    EXPECT_EQ(page.find("href=\"zebplay.css\""), std::string::npos);
}

TEST_F(ZebmapPublish, AProtectedWorldNeedsItsPinAndLosesIt) {
    const std::string map = saveWorld("2468");
    // Status 3 without the PIN, and the refusal comes before OUTDIR is made.
    EXPECT_EQ(zebmap({"publish", map, (folder / "site").string()}).status, 3);
    EXPECT_FALSE(fs::exists(folder / "site"));
    const auto run = zebmap({"publish", map, (folder / "site").string(), "--pin", "2468"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("has no PIN"), std::string::npos);
    // zebmap info on the published copy confirms it carries no PIN.
    EXPECT_NE(zebmap({"info", (folder / "site" / "tiny.dat").string()}).out.find("pin: no"), std::string::npos);
}

// Zero to three bytes cover every padding case: one byte leaves two '=', two bytes one, three
// none; 0xFF 0xFE gives 6-bit groups 63, 63, 56, that is "//4".
TEST(Base64, PadsTheLastGroup) {
    EXPECT_EQ(base64(""), "");
    EXPECT_EQ(base64("M"), "TQ==");
    EXPECT_EQ(base64("Ma"), "TWE=");
    EXPECT_EQ(base64("Man"), "TWFu");
    EXPECT_EQ(base64("\xFF\xFE"), "//4=");
}

}  // namespace
}  // namespace zeb
