// The editor killed (SIGKILL) with unsaved edits: its autosave is on disk, the map file is as it
// was, and the next start of build/zebmk asks whether to restore it.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "document/mapfile.h"
#include "shell/autosave.h"
#include "shell/mapmouse.h"
#include "support/childtests.h"
#include "support/spawn.h"
#include "support/tempfolder.h"
#include "ui/editortools.h"
#include "ui/maparea.h"
#include "ui/mainwindow.h"
#include "uitestsupport.h"

namespace zeb {
namespace {

using namespace std::chrono_literals;

// Set only in the child this test starts: the map the child edits until it is killed.
constexpr const char* kChildMapVariable = "ZEB_TEST_AUTOSAVE_CHILD_MAP";


// Waits for the process to end by itself; kills it when it takes longer than `limit`.
bool endsWithin(pid_t pid, std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (std::chrono::steady_clock::now() < until) {
        if (waitpid(pid, &status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(50ms);
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return false;
}

std::string fileText(const std::filesystem::path& path) {
    const auto bytes = test::readBytes(path);
    return {bytes.begin(), bytes.end()};
}

TEST(AutosaveRecovery, EditorKilledWithUnsavedEditsOffersItsAutosaveAtTheNextStart) {
    test::TempFolder folder;
    const std::filesystem::path samples = std::filesystem::path(ZEB_SOURCE_DIR) / "mapdata";
    for (const char* name : {"zebmap.dat", "zebchip.gif", "zebchip.bmp"})
        std::filesystem::copy_file(samples / name, folder / name);
    const auto mapBytes = test::readBytes(folder / "zebmap.dat");
    // Without a "backup" folder the autosave goes to the user's state folder, here one of the test's.
    const std::string stateHome = "XDG_STATE_HOME=" + (folder / "state").string();
    const std::filesystem::path autosaves = folder / "state" / "zebmk" / "autosave";
    std::filesystem::path autosave;
    auto findAutosave = [&] {
        std::error_code error;
        for (std::filesystem::directory_iterator it(autosaves, error), end; !error && it != end; it.increment(error))
            if (it->path().extension() == ".autosave") autosave = it->path();
        return !autosave.empty();
    };

    // The editor, in a process of its own: this test program again, running the child half below.
    const pid_t editor = test::spawn({"/proc/self/exe"},
                                     {std::string(kChildMapVariable) + "=" + (folder / "zebmap.dat").string(),
                                      "ZEBMK_AUTOSAVE_SECONDS=1", "QT_QPA_PLATFORM=offscreen", stateHome},
                               folder / "editor.err");
    ASSERT_GT(editor, 0);
    const auto until = std::chrono::steady_clock::now() + 60s;
    while (!findAutosave() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(50ms);
    kill(editor, SIGKILL);
    int status = 0;
    waitpid(editor, &status, 0);
    ASSERT_TRUE(findAutosave()) << fileText(folder / "editor.err");
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "killed, not ended";
    EXPECT_EQ(test::readBytes(folder / "zebmap.dat"), mapBytes) << "the map file is as it was";
    EXPECT_FALSE(std::filesystem::exists(folder / "backup")) << "the autosave never makes the backup folder";

    QuietHost quiet;
    auto written = std::make_unique<MapSession>(quiet);
    ASSERT_EQ(loadMapFileFrom(*written, autosave).result, LoadResult::Loaded);
    EXPECT_EQ(written->doc.world->objectLayer[5][5], 3) << "the unsaved edit is in the autosave";

    // The next start, in the screenshot run, where messages are lines on standard error.
    const pid_t again = test::spawn({ZEB_ZEBMK, "--screenshot", (folder / "shot.png").string(), (folder / "zebmap.dat").string()},
                              {stateHome}, folder / "zebmk.err");
    ASSERT_GT(again, 0);
    ASSERT_TRUE(endsWithin(again, 60s));
    const std::string said = fileText(folder / "zebmk.err");
    EXPECT_NE(said.find(std::string(text::kRecoveryQuestion)), std::string::npos) << said;
    EXPECT_TRUE(std::filesystem::exists(folder / "shot.png"));
}

// Not a test of its own: the editor the test above kills. It opens the map, places object part 3 on
// the cell (5, 5) with the mouse and waits for the autosave timer, never saving.
void editUntilKilled(const char* map) {
    MainWindow window;
    test::activate(&window);
    window.start(map);
    window.editor().setEditMode(EditMode::PlaceObject);
    window.tools().selection().objectPart = 3;
    window.editor().state.viewColumn = 0;
    window.editor().state.viewRow = 0;
    QTest::mouseClick(&window.mapArea(), Qt::LeftButton, {}, QPoint(5 * kCellPixels + 20, kModeBarPixels + 5 * kCellPixels + 20));
    ASSERT_TRUE(window.session().doc.unsavedChanges);
    QTest::qWait(120000);  // the test above kills this process long before
}
const test::ChildTest kEditUntilKilled(kChildMapVariable, "EditUntilKilled", editUntilKilled);

}  // namespace
}  // namespace zeb
