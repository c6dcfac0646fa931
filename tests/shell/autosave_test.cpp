// The autosave: what it writes and leaves alone, when it goes, and the recovery question.
#include "shell/autosave.h"

#include <gtest/gtest.h>

#include "document/mapfile.h"
#include "shell/commandids.h"
#include "support/historyhost.h"

namespace zeb {
namespace {

namespace c = command;

class AutosaveTest : public ::testing::Test, protected test::WiredEditor {
protected:
    AutosaveTest() {
        std::filesystem::create_directory(folder / "backup");
        QuietHost quiet;
        auto author = std::make_unique<MapSession>(quiet);
        author->folder = folder.path();
        setText(author->doc.mapFileName, "zebmap.dat");
        author->doc.world->objectLayer[2][3] = 1;
        setText(author->doc.world->messages[10], "saved");
        EXPECT_TRUE(saveMapFile(*author));
        editor.openStartMap({folder.path().string(), "zebmap.dat"});
        mapBytes = test::readBytes(folder / "zebmap.dat");
    }
    std::filesystem::path autosaveFile() const { return folder / "backup" / "zebmap.dat.autosave"; }
    void edit() {
        world().objectLayer[2][3] = 9;
        setText(world().messages[10], "unsaved");
        session->doc.unsavedChanges = true;
    }
    // The autosave written a little later than the map, as it always is.
    void writeAutosaveAfterTheMap() {
        ASSERT_TRUE(editor.autosave.writeIfUnsaved());
        const auto mapTime = std::filesystem::last_write_time(folder / "zebmap.dat");
        std::filesystem::last_write_time(autosaveFile(), mapTime + std::chrono::seconds(2));
    }
    std::vector<unsigned char> mapBytes;
};

TEST_F(AutosaveTest, WritesOnlyAnUnsavedWorldAndLeavesTheMapFileFlagBackupAndWorldAlone) {
    EXPECT_FALSE(editor.autosave.writeIfUnsaved());
    EXPECT_FALSE(std::filesystem::exists(autosaveFile()));

    edit();
    const std::int32_t mapSize = world().mapSize;
    const std::int32_t messageCount = world().messageCount;
    std::filesystem::remove_all(folder / "backup");  // the folder is made when missing
    ASSERT_TRUE(editor.autosave.writeIfUnsaved());
    EXPECT_TRUE(session->doc.unsavedChanges);
    EXPECT_EQ(world().mapSize, mapSize);
    EXPECT_EQ(world().messageCount, messageCount);
    EXPECT_EQ(test::readBytes(folder / "zebmap.dat"), mapBytes);
    std::vector<std::string> backupFiles;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "backup"))
        backupFiles.push_back(entry.path().filename().string());
    EXPECT_EQ(backupFiles, std::vector<std::string>{"zebmap.dat.autosave"}) << "no hourly copy";

    QuietHost quiet;
    auto reader = std::make_unique<MapSession>(quiet);
    ASSERT_EQ(loadMapFileFrom(*reader, autosaveFile()).result, LoadResult::Loaded);
    EXPECT_EQ(reader->doc.world->objectLayer[2][3], 9);
    EXPECT_EQ(textOf(reader->doc.world->messages[10]), "unsaved");
}

TEST_F(AutosaveTest, GoesWithASaveOrWhenTheAuthorQuitsWithoutSaving) {
    edit();
    writeAutosaveAfterTheMap();
    host.answer = Answer::Cancel;
    EXPECT_FALSE(editor.mayClose());
    EXPECT_TRUE(std::filesystem::exists(autosaveFile())) << "the author stayed";
    host.answer = Answer::Ok;
    EXPECT_TRUE(editor.mayClose());
    EXPECT_FALSE(std::filesystem::exists(autosaveFile()));

    writeAutosaveAfterTheMap();
    editor.command(c::kSave);
    EXPECT_FALSE(std::filesystem::exists(autosaveFile()));
}

TEST_F(AutosaveTest, OpeningAMapWithANewerAutosaveOffersItBack) {
    edit();
    writeAutosaveAfterTheMap();
    session->doc.unsavedChanges = false;

    // Declined: the file's world, and the autosave stays for the next time.
    host.answer = Answer::Cancel;
    windows.chosenFile = folder / "zebmap.dat";
    editor.command(c::kOpen);
    ASSERT_FALSE(host.messages.empty());
    const std::string question = host.messages.back().text;
    EXPECT_EQ(question.rfind(std::string(text::kRecoveryQuestion) + "\n", 0), 0u) << question;
    EXPECT_EQ(question.size(), text::kRecoveryQuestion.size() + 1 + std::string("2026/12/13 01:23:45").size());
    EXPECT_EQ(world().objectLayer[2][3], 1);
    EXPECT_FALSE(session->doc.unsavedChanges);
    EXPECT_TRUE(std::filesystem::exists(autosaveFile()));

    // Restored: the autosave's world under the map's own name, unsaved; Undo shows the file's.
    host.answer = Answer::Ok;
    editor.command(c::kOpen);
    EXPECT_EQ(world().objectLayer[2][3], 9);
    EXPECT_EQ(textOf(world().messages[10]), "unsaved");
    EXPECT_EQ(textOf(session->doc.mapFileName), "zebmap.dat");
    EXPECT_TRUE(session->doc.unsavedChanges);
    editor.command(c::kUndo);
    EXPECT_EQ(world().objectLayer[2][3], 1);

    // An autosave older than the map file is not offered.
    std::filesystem::last_write_time(autosaveFile(), std::filesystem::last_write_time(folder / "zebmap.dat") -
                                                         std::chrono::seconds(2));
    const std::size_t shown = host.messages.size();
    editor.command(c::kOpen);
    EXPECT_EQ(host.messages.size(), shown);
}

}  // namespace
}  // namespace zeb
