// The check window's list and its double click.
#include "ui/checkwindow.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "shell/worldtools/worldtooltexts.h"
#include "ui/utf8text.h"

namespace zeb {

CheckWindow::CheckWindow(const Editor& editor, std::function<void(const FindingTarget&)> go, QWidget* owner)
    : QDialog(owner, Qt::Tool), editor_(editor), go_(std::move(go)) {
    setWindowTitle(fromUtf8(text::kCheckTitle));
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    summary_ = new QLabel(this);
    auto* again = new QPushButton(fromUtf8(text::kCheckAgainButton), this);
    top->addWidget(summary_, 1);
    top->addWidget(again);
    layout->addLayout(top);
    list_ = new QTreeWidget(this);
    list_->setColumnCount(3);
    list_->setHeaderLabels({fromUtf8("種別"), fromUtf8("場所"), fromUtf8("内容")});
    list_->setRootIsDecorated(false);
    list_->setUniformRowHeights(true);
    list_->header()->setStretchLastSection(true);
    layout->addWidget(list_, 1);
    connect(again, &QPushButton::clicked, this, &CheckWindow::run);
    // The tree's rows are added in the order of findings_, so a row number is also an index into
    // findings_; the bounds check drops anything else.
    connect(list_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        const int row = list_->indexOfTopLevelItem(item);
        if (row < 0 || row >= int(findings_.size())) return;
        go_(findingTarget(*editor_.session.doc.world, findings_[std::size_t(row)]));
    });
    resize(640, 360);
}

void CheckWindow::follow() {
    // listedRevision_ starts at 0, and a hidden window does nothing; it catches up when it is next
    // shown.
    if (isVisible() && listedRevision_ != editor_.session.doc.revision) run();
}

void CheckWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // The base show runs first, so follow() sees the window as visible and can refresh it.
    follow();
}

void CheckWindow::run() {
    const World& world = *editor_.session.doc.world;
    findings_ = checkWorld(world);
    // The revision is taken together with the findings, so follow() reruns only after a later
    // change.
    listedRevision_ = editor_.session.doc.revision;
    list_->clear();
    int errors = 0;
    QList<QTreeWidgetItem*> items;
    for (const world::Finding& f : findings_) {
        const bool error = f.severity == world::Severity::Error;
        // A true adds one, so errors counts the findings of Error severity.
        errors += error;
        auto* item = new QTreeWidgetItem({fromUtf8(error ? text::kError : text::kWarningLabel),
                                          fromUtf8(findingPlaceText(f.place)), fromUtf8(findingText(world, f))});
        if (error) item->setForeground(0, QColor(Qt::red));
        items.append(item);
    }
    list_->addTopLevelItems(items);
    list_->resizeColumnToContents(0);
    list_->resizeColumnToContents(1);
    // Warnings are every finding that is not an error: five findings with two errors read "エラー 2
    // 件、警告 3 件".
    summary_->setText(fromUtf8(std::string(text::kError) + " " + std::to_string(errors) + " 件、" +
                               std::string(text::kWarningLabel) + " " + std::to_string(findings_.size() - errors) + " 件"));
}

}  // namespace zeb
