// The check window (整合性チェック): the reference check's findings, errors first; a double click
// goes to the cell or opens the part's editor on the field concerned; it can be run again.
#pragma once
#include <QDialog>
#include <functional>
#include <vector>

#include "shell/worldtools/checkfindings.h"
#include "shell/editor.h"

class QLabel;
class QTreeWidget;

namespace zeb {

class CheckWindow : public QDialog {
    Q_OBJECT
public:
    // A tool window of `owner` (the hidden owner window); `go` takes the author to a finding's place.
    CheckWindow(const Editor& editor, std::function<void(const FindingTarget&)> go, QWidget* owner);

    // Checks the world as it is now and lists the findings.
    void run();
    // Checks again when the world changed since the list was made (while shown; a hidden window
    // does it when it is shown again).
    void follow();

    QTreeWidget& list() const { return *list_; }
    QLabel& summary() const { return *summary_; }
    const std::vector<world::Finding>& findings() const { return findings_; }

public slots:
    void reject() override { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    const Editor& editor_;
    std::function<void(const FindingTarget&)> go_;
    std::vector<world::Finding> findings_;
    std::uint64_t listedRevision_ = 0;  // the world's revision the list shows
    QLabel* summary_ = nullptr;
    QTreeWidget* list_ = nullptr;
};

}  // namespace zeb
