// EditorWindows that remember what the commands asked of them.
#pragma once
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "shell/editorwindows.h"

namespace zeb::test {

// Each request is counted, stored per key or appended in call order. Every answer comes from a
// public field the test sets first, so a test can script the windows before running a command and
// check afterwards what was asked.
class RecordingWindows : public EditorWindows {
public:
    ActiveWindow activeWindow() const override { return active; }
    void closeMainWindow() override { ++closeRequests; }
    void openBasicSettings() override { ++basicSettingsOpened; }
    void openBattleCalculator() override { ++battleCalculatorsOpened; }
    void openSystemMessages() override { ++systemMessagesOpened; }
    std::optional<std::filesystem::path> chooseMapFile(FileDialog kind, const std::filesystem::path& folder) override {
        fileDialogs.push_back(kind);
        dialogFolders.push_back(folder);
        // The same chosenFile answers every dialog, whatever its kind or folder.
        return chosenFile;
    }
    bool openInBrowser(const std::filesystem::path& page) override {
        browserPages.push_back(page);
        // The page is recorded even when browserStarts is false.
        return browserStarts;
    }
    bool showToolWindow(ToolWindow window) override {
        // Only windows the test put in `existing` can be shown. Any other window returns false and
        // is not added to `shown`.
        if (!existing.count(window)) return false;
        shown.push_back(window);
        return true;
    }
    // Only the latest state per command id is kept; a later call overwrites an earlier one.
    void setCommandEnabled(int command, bool enabled) override { enabledItems[command] = enabled; }
    void setCommandChecked(int command, bool checked) override { checkedItems[command] = checked; }
    void setMapScrollPosition(Axis axis, int value) override { scrollPositions[axis] = value; }
    void setPaletteScrollPosition(PartFamily palette, int row) override { paletteRows[palette] = row; }
    int focusedControl() const override { return focused; }
    void focusControl(int id) override { focused = id; }

    ActiveWindow active = ActiveWindow::MainWindow;
    int closeRequests = 0;
    int basicSettingsOpened = 0;
    int battleCalculatorsOpened = 0;
    int systemMessagesOpened = 0;
    std::optional<std::filesystem::path> chosenFile;
    std::vector<FileDialog> fileDialogs;
    std::vector<std::filesystem::path> dialogFolders;
    bool browserStarts = true;
    std::vector<std::filesystem::path> browserPages;
    std::set<ToolWindow> existing;
    std::vector<ToolWindow> shown;
    std::map<int, bool> enabledItems;
    std::map<int, bool> checkedItems;
    std::map<Axis, int> scrollPositions;
    std::map<PartFamily, int> paletteRows;
    // Stays 0 until focusControl is called.
    int focused = 0;
};

}  // namespace zeb::test
