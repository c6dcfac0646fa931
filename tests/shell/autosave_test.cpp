// The autosave: what it writes and leaves alone, when it goes, and the recovery question.
#include "shell/autosave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "document/mapfile.h"
#include "shell/commandids.h"
#include "support/historyhost.h"

namespace zeb {
namespace {

namespace c = command;

// Sets an environment variable (or unsets it: nullptr) for the life of the object.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1);
        else unsetenv(name);
    }
    ~ScopedVariable() {
        if (old_) setenv(name_, old_->c_str(), 1);
        else unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class AutosaveTest : public ::testing::Test, protected test::WiredEditor {
protected:
    AutosaveTest() {
        std::filesystem::create_directory(folder / "home");
        QuietHost quiet;
        auto author = std::make_unique<MapSession>(quiet);
        author->folder = folder.path();
        setText(author->doc.mapFileName, "zebmap.dat");
        author->doc.world->objectLayer[2][3] = 1;
        setText(author->doc.world->messages[10], "saved");
        EXPECT_TRUE(saveMapFile(*author));
        // The author's backup folder, made after that save so that it starts empty.
        std::filesystem::create_directory(folder / "backup");
        editor.openStartMap({folder.path().string(), "zebmap.dat"});
        mapBytes = test::readBytes(folder / "zebmap.dat");
    }
    std::filesystem::path autosaveFile() const { return folder / "backup" / "zebmap.dat.autosave"; }
    // The autosave without a "backup" folder: in the state folder, named after the map's full path.
    std::filesystem::path stateFile() const {
        std::string name;
        for (char c : std::filesystem::canonical(folder.path()).string() + "/zebmap.dat")
            name += c == '/' ? std::string("%2F") : c == '%' ? std::string("%25") : std::string(1, c);
        return folder / "state" / "zebmk" / "autosave" / (name + ".autosave");
    }
    std::vector<std::string> filesIn(const std::filesystem::path& path) const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path)) names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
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
    // No test writes into the state folder of the user running it.
    ScopedVariable stateHome{"XDG_STATE_HOME", (folder / "state").c_str()};
    ScopedVariable home{"HOME", (folder / "home").c_str()};
};

TEST_F(AutosaveTest, WritesOnlyAnUnsavedWorldAndLeavesTheMapFileFlagBackupAndWorldAlone) {
    EXPECT_FALSE(editor.autosave.writeIfUnsaved());
    EXPECT_FALSE(std::filesystem::exists(autosaveFile()));

    edit();
    const std::int32_t mapSize = world().mapSize;
    const std::int32_t messageCount = world().messageCount;
    ASSERT_TRUE(editor.autosave.writeIfUnsaved());
    EXPECT_TRUE(session->doc.unsavedChanges);
    EXPECT_EQ(world().mapSize, mapSize);
    EXPECT_EQ(world().messageCount, messageCount);
    EXPECT_EQ(test::readBytes(folder / "zebmap.dat"), mapBytes);
    EXPECT_EQ(filesIn(folder / "backup"), std::vector<std::string>{"zebmap.dat.autosave"}) << "no hourly copy";
    EXPECT_FALSE(std::filesystem::exists(folder / "state")) << "the author's backup folder has it";

    QuietHost quiet;
    auto reader = std::make_unique<MapSession>(quiet);
    ASSERT_EQ(loadMapFileFrom(*reader, autosaveFile()).result, LoadResult::Loaded);
    EXPECT_EQ(reader->doc.world->objectLayer[2][3], 9);
    EXPECT_EQ(textOf(reader->doc.world->messages[10]), "unsaved");
}

TEST_F(AutosaveTest, GoesWithASaveOrWhenTheAuthorQuitsWithoutSaving) {
    edit();
    writeAutosaveAfterTheMap();
    host.answer = Answer::Declined;
    EXPECT_FALSE(editor.mayClose());
    EXPECT_TRUE(std::filesystem::exists(autosaveFile())) << "the author stayed";
    host.answer = Answer::Accepted;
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

    // Declined: the file's world, and the autosave kept out of the way (see the test below).
    host.answer = Answer::Declined;
    windows.chosenFile = folder / "zebmap.dat";
    editor.command(c::kOpen);
    ASSERT_FALSE(host.messages.empty());
    const std::string question = host.messages.back().text;
    EXPECT_EQ(question.rfind(std::string(text::kRecoveryQuestion) + "\n", 0), 0u) << question;
    EXPECT_EQ(question.size(), text::kRecoveryQuestion.size() + 1 + std::string("2026/12/13 01:23:45").size());
    EXPECT_EQ(world().objectLayer[2][3], 1);
    EXPECT_FALSE(session->doc.unsavedChanges);
    EXPECT_EQ(filesIn(folder / "backup").size(), 1u);

    // Restored: the autosave's world under the map's own name, unsaved; Undo shows the file's.
    edit();
    writeAutosaveAfterTheMap();
    session->doc.unsavedChanges = false;
    host.answer = Answer::Accepted;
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

TEST_F(AutosaveTest, DeclinedAutosaveIsKeptUnderItsTimeUntilTheAuthorDeletesIt) {
    edit();
    writeAutosaveAfterTheMap();
    const auto declined = test::readBytes(autosaveFile());
    session->doc.unsavedChanges = false;
    host.answer = Answer::Declined;
    windows.chosenFile = folder / "zebmap.dat";
    editor.command(c::kOpen);

    // Kept beside itself under its time; the autosave's own name is free for the next one.
    const std::vector<std::string> kept = filesIn(folder / "backup");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_TRUE(kept[0].starts_with("zebmap.dat.kept-") && kept[0].ends_with(".autosave.dat")) << kept[0];
    EXPECT_EQ(kept[0].size(), std::string("zebmap.dat.kept-20261213-012345.autosave.dat").size()) << kept[0];
    const std::filesystem::path keptFile = folder / "backup" / kept[0];
    EXPECT_EQ(test::readBytes(keptFile), declined);

    // Later edits autosave, the author quits without saving, saves another time: the kept one stays.
    world().objectLayer[7][7] = 4;
    session->doc.unsavedChanges = true;
    ASSERT_TRUE(editor.autosave.writeIfUnsaved());
    host.answer = Answer::Accepted;
    EXPECT_TRUE(editor.mayClose());
    session->doc.unsavedChanges = true;
    editor.command(c::kSave);
    EXPECT_EQ(filesIn(folder / "backup").size(), 2u) << "the kept autosave and this hour's backup copy";
    EXPECT_EQ(test::readBytes(keptFile), declined);

    // It is no autosave of the map: opening the map does not offer it.
    const std::size_t shown = host.messages.size();
    editor.command(c::kOpen);
    EXPECT_EQ(host.messages.size(), shown);

    // A second one declined with the same time is kept under a name of its own.
    edit();
    writeAutosaveAfterTheMap();
    std::filesystem::last_write_time(autosaveFile(), std::filesystem::last_write_time(keptFile));
    std::filesystem::last_write_time(folder / "zebmap.dat",
                                     std::filesystem::last_write_time(keptFile) - std::chrono::seconds(2));
    session->doc.unsavedChanges = false;
    host.answer = Answer::Declined;
    editor.command(c::kOpen);
    EXPECT_TRUE(std::filesystem::exists(folder / "backup" /
                                        (kept[0].substr(0, kept[0].size() - 13) + "-2.autosave.dat")))
        << ::testing::PrintToString(filesIn(folder / "backup"));
    EXPECT_EQ(test::readBytes(keptFile), declined);
}

TEST_F(AutosaveTest, WithoutABackupFolderGoesToTheStateFolderAndNeverMakesBackup) {
    std::filesystem::remove_all(folder / "backup");
    edit();
    ASSERT_TRUE(editor.autosave.writeIfUnsaved());
    EXPECT_FALSE(std::filesystem::exists(folder / "backup")) << "the hourly backups stay off";
    ASSERT_TRUE(std::filesystem::is_regular_file(stateFile()));
    EXPECT_EQ(autosavePath(*session), stateFile());

    // Opening the map finds it there.
    std::filesystem::last_write_time(stateFile(), std::filesystem::last_write_time(folder / "zebmap.dat") +
                                                      std::chrono::seconds(2));
    session->doc.unsavedChanges = false;
    host.answer = Answer::Accepted;
    windows.chosenFile = folder / "zebmap.dat";
    editor.command(c::kOpen);
    EXPECT_EQ(world().objectLayer[2][3], 9);
    EXPECT_TRUE(session->doc.unsavedChanges);

    // A save removes it, and a save writes no backup copy either.
    editor.command(c::kSave);
    EXPECT_FALSE(std::filesystem::exists(stateFile()));
    EXPECT_FALSE(std::filesystem::exists(folder / "backup"));
}

TEST_F(AutosaveTest, StateFolderIsXdgStateHomeOrTheHomesLocalState) {
    EXPECT_EQ(autosaveStateFolder(), folder / "state" / "zebmk" / "autosave");
    {
        ScopedVariable unset("XDG_STATE_HOME", nullptr);
        EXPECT_EQ(autosaveStateFolder(), folder / "home" / ".local" / "state" / "zebmk" / "autosave");
    }
    {
        ScopedVariable relative("XDG_STATE_HOME", "state");  // not a full path: not used
        EXPECT_EQ(autosaveStateFolder(), folder / "home" / ".local" / "state" / "zebmk" / "autosave");
    }
}

TEST_F(AutosaveTest, ReplacesALinkAtItsPathNeverTheFileItNames) {
    test::writeBytes(folder / "victim.txt", {'k', 'e', 'e', 'p'});
    std::filesystem::create_symlink(folder / "victim.txt", autosaveFile());
    edit();
    ASSERT_TRUE(editor.autosave.writeIfUnsaved());
    EXPECT_EQ(test::readBytes(folder / "victim.txt"), (std::vector<unsigned char>{'k', 'e', 'e', 'p'}));
    EXPECT_FALSE(std::filesystem::is_symlink(autosaveFile()));
    EXPECT_TRUE(std::filesystem::is_regular_file(autosaveFile()));

    // The same in the state folder.
    std::filesystem::remove_all(folder / "backup");
    std::filesystem::create_directories(stateFile().parent_path());
    std::filesystem::create_symlink(folder / "victim.txt", stateFile());
    ASSERT_TRUE(editor.autosave.writeIfUnsaved());
    EXPECT_EQ(test::readBytes(folder / "victim.txt"), (std::vector<unsigned char>{'k', 'e', 'e', 'p'}));
    EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(stateFile())));
}

}  // namespace
}  // namespace zeb
