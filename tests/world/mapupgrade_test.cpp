// upgradeMapFile: what it writes, where the old bytes go, and what it leaves alone.
#include <gtest/gtest.h>

#include "document/mapfile.h"
#include "document/pinscramble.h"
#include "support/oldmapfile.h"
#include "support/tempfolder.h"
#include "world/mapupgrade.h"

namespace zeb::world {
namespace {

// Answers every askPin call with whatever `pin` holds at that moment, so one host can be handed
// several PINs in turn.
struct PinHost : QuietHost {
    std::string pin;
    std::string askPin() override { return pin; }
};

// What the editor writes after opening `name` from `folder` and saving it under `saved`.
std::vector<unsigned char> editorResave(const std::filesystem::path& folder, const std::string& name,
                                        const std::string& pin) {
    PinHost host;
    host.pin = pin;
    auto session = std::make_unique<MapSession>(host);
    session->folder = folder;
    setText(session->doc.mapFileName, name);
    EXPECT_EQ(loadMapFile(*session).result, LoadResult::Loaded);
    // Renaming before saveMapFile makes the save land beside the original, so the file the upgrade
    // reads stays untouched; the returned bytes are what the upgrade must reproduce.
    setText(session->doc.mapFileName, "resaved-" + name);
    EXPECT_TRUE(saveMapFile(*session));
    return test::readBytes(folder / ("resaved-" + name));
}

// The same small content for every version, so tests differ only in version and PIN; a protected
// map gets its PIN already passed through scramblePin, while the host is asked for the plain one.
std::vector<unsigned char> oldFile(int version, const std::string& pin = "") {
    test::OldMapFile f(version, 1, 2);
    f.setSlot(true, 1, 0, 1);
    f.setCell(true, 3, 4, 1);
    return f.bytes({"", "", "", "", "", "", "", "", "", "", "hello"}, "old", pin, "", "g.gif");
}

TEST(MapUpgrade, OldFileIsSavedAsTheEditorSavesWithItsOldBytesUnderBackup) {
    test::TempFolder folder;
    const auto old = oldFile(28);
    test::writeBytes(folder / "w.dat", old);
    const auto expected = editorResave(folder.path(), "w.dat", "");

    QuietHost host;
    // The third argument ends up in the backup's name: "w.dat" + "14" + ".dat", inside a backup
    // folder beside the map.
    UpgradeOutcome outcome = upgradeMapFile(folder / "w.dat", host, 14);
    EXPECT_EQ(outcome.result, UpgradeResult::Upgraded) << outcome.problem;
    // The version reported is the one read before upgrading, 28 here; once saved, the same call
    // reports 31.
    EXPECT_EQ(outcome.version, 28);
    EXPECT_EQ(outcome.backup, folder / "backup" / "w.dat14.dat");
    EXPECT_EQ(test::readBytes(folder / "w.dat"), expected);
    EXPECT_EQ(test::readBytes(folder / "backup" / "w.dat14.dat"), old);

    // Once upgraded there is nothing left to do, and the backup is not overwritten by the new bytes.
    outcome = upgradeMapFile(folder / "w.dat", host, 14);
    // An Unchanged outcome names no backup, and the old bytes are still in the backup file
    // afterwards.
    EXPECT_EQ(outcome.result, UpgradeResult::Unchanged);
    EXPECT_EQ(outcome.version, 31);
    EXPECT_TRUE(outcome.backup.empty());
    EXPECT_EQ(test::readBytes(folder / "backup" / "w.dat14.dat"), old);
}

TEST(MapUpgrade, ProtectedMapNeedsItsPin) {
    test::TempFolder folder;
    const auto old = oldFile(29, scramblePin("4321"));
    test::writeBytes(folder / "p.dat", old);
    PinHost host;
    // An empty answer and a wrong PIN are both refused before anything is touched: the map keeps
    // its bytes and no backup folder appears.
    for (std::string wrong : {"", "1234"}) {
        host.pin = wrong;
        EXPECT_EQ(upgradeMapFile(folder / "p.dat", host, 3).result, UpgradeResult::PinRefused) << wrong;
        EXPECT_EQ(test::readBytes(folder / "p.dat"), old);
        EXPECT_FALSE(std::filesystem::exists(folder / "backup"));
    }
    host.pin = "4321";
    EXPECT_EQ(upgradeMapFile(folder / "p.dat", host, 3).result, UpgradeResult::Upgraded);
    EXPECT_EQ(test::readBytes(folder / "backup" / "p.dat3.dat"), old);
}

TEST(MapUpgrade, NothingIsWrittenWhenTheFileOrItsBackupFails) {
    test::TempFolder folder;
    QuietHost host;
    // Three bytes are not a readable map, so the result is NotRead with a problem text; a missing
    // file gets NotRead too.
    test::writeBytes(folder / "broken.dat", {1, 2, 3});
    UpgradeOutcome broken = upgradeMapFile(folder / "broken.dat", host, 0);
    EXPECT_EQ(broken.result, UpgradeResult::NotRead);
    EXPECT_FALSE(broken.problem.empty());
    EXPECT_EQ(upgradeMapFile(folder / "missing.dat", host, 0).result, UpgradeResult::NotRead);
    EXPECT_FALSE(std::filesystem::exists(folder / "backup"));

    // A file named "backup" where the folder should be: no way back, so no upgrade.
    const auto old = oldFile(27);
    test::writeBytes(folder / "w.dat", old);
    // A plain file at the backup path stops the backup folder from being made, so the upgrade ends
    // with NotWritten, names the backup in its problem and leaves the map as it was.
    test::writeBytes(folder / "backup", {0});
    UpgradeOutcome blocked = upgradeMapFile(folder / "w.dat", host, 5);
    EXPECT_EQ(blocked.result, UpgradeResult::NotWritten);
    EXPECT_NE(blocked.problem.find("backup"), std::string::npos);
    EXPECT_EQ(test::readBytes(folder / "w.dat"), old);
}

}  // namespace
}  // namespace zeb::world
