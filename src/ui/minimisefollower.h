// Tool windows that go to the task bar and come back with the main window, as the palettes do: the
// ones that were shown when it was minimised are shown again when it is restored.
#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <vector>

namespace zeb {

class MinimiseFollower : public QObject {
public:
    // `windows` names the followers as they are now (a window made later, or made anew, is found
    // again at each change; a null one is passed over). `restored` runs after a restore. `owner`,
    // whose windows these are, deletes the follower.
    MinimiseFollower(QWidget& mainWindow, QObject* owner, std::function<std::vector<QWidget*>()> windows,
                     std::function<void()> restored = {});
    ~MinimiseFollower() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget& mainWindow_;
    std::function<std::vector<QWidget*>()> windows_;
    std::function<void()> restored_;
    std::vector<QPointer<QWidget>> hidden_;  // hidden by the last minimise, to be shown again
};

}  // namespace zeb
