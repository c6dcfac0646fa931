// The find and replace window: its lists, the replace form and the double clicks.
#include "ui/findpartwindow.h"

#include <QAbstractListModel>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "shell/worldtools/worldtooltexts.h"
#include "ui/widgetfields.h"
#include "ui/utf8text.h"

namespace zeb {

// The cells of a part can be a million: the list asks for the rows it shows only.
class FoundCellsModel : public QAbstractListModel {
public:
    // The model keeps a reference to the window's finder and copies nothing, so every rowCount and
    // data call reads the finder's results as they are at that moment.
    explicit FoundCellsModel(const PartFinder& finder, QObject* parent) : QAbstractListModel(parent), finder_(finder) {}
    // The begin and end pair has nothing between it because the rows live in the finder; the reset
    // only makes attached views drop their rows and ask rowCount and data again after a new find.
    void reset() {
        beginResetModel();
        endResetModel();
    }
    // A flat list: only the invisible root has children, and its row count is the finder's cell
    // count.
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(finder_.cells().size()); }
    QVariant data(const QModelIndex& index, int role) const override {
        // A view can still ask for a row from a longer, earlier result; for example, row 5 after a
        // new find left 3 cells gets an empty QVariant instead of reading past the vector.
        if (role != Qt::DisplayRole || index.row() < 0 || index.row() >= int(finder_.cells().size())) return {};
        return fromUtf8(cellText(finder_.cells()[std::size_t(index.row())]));
    }

private:
    const PartFinder& finder_;
};

// Qt::Tool makes the dialog a tool window of `owner` rather than a window of its own in the task
// bar.
FindPartWindow::FindPartWindow(Editor& editor, FindPartHooks hooks, QWidget* owner)
    : QDialog(owner, Qt::Tool), editor_(editor), hooks_(std::move(hooks)) {
    setWindowTitle(fromUtf8(text::kFindTitle));
    auto* layout = new QVBoxLayout(this);
    summary_ = new QLabel(this);
    layout->addWidget(summary_);

    auto* lists = new QGridLayout;
    cellsLabel_ = new QLabel(this);
    referencesLabel_ = new QLabel(this);
    // The model is built on `finder_` before the list view exists, so the view gets its model as
    // soon as it is made.
    model_ = new FoundCellsModel(finder_, this);
    cells_ = new QListView(this);
    cells_->setModel(model_);
    // With uniform item sizes the view lays out rows from one measured row instead of measuring
    // each of a very long list.
    cells_->setUniformItemSizes(true);
    cells_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    references_ = new QListWidget(this);
    lists->addWidget(cellsLabel_, 0, 0);
    lists->addWidget(referencesLabel_, 0, 1);
    lists->addWidget(cells_, 1, 0);
    lists->addWidget(references_, 1, 1);
    lists->setColumnStretch(1, 2);
    layout->addLayout(lists, 1);
    connect(cells_, &QListView::doubleClicked, this, [this](const QModelIndex& index) {
        // The row is checked against the current cell count because the lists may have been
        // refilled since the view last drew.
        if (index.row() < int(finder_.cells().size())) hooks_.showCell(finder_.cells()[std::size_t(index.row())]);
    });
    connect(references_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
        // Rows of the reference list are added in the order of `finder_.references()` in list(),
        // so a row number indexes that vector directly; row() gives -1 for an item not in the
        // list.
        const int row = references_->row(item);
        if (row < 0 || row >= int(finder_.references().size())) return;
        const world::PartReference& r = finder_.references()[std::size_t(row)];
        hooks_.openPartEditor(r.table, r.part);
    });

    auto* form = new QGridLayout;
    to_ = new QLineEdit(this);
    to_->setMaxLength(8);
    form->addWidget(new QLabel(fromUtf8(text::kReplaceBy), this), 0, 0);
    form->addWidget(to_, 0, 1);
    area_ = new QButtonGroup(this);
    auto* areas = new QHBoxLayout;
    // Buttons get ids 0, 1 and 2 in the order whole map, view, typed rectangle; chooseArea and
    // replace cast between these ids and ReplaceArea, so the order must match the enum.
    int id = 0;
    for (std::string_view name : {text::kReplaceWholeMap, text::kReplaceView, text::kReplaceTyped}) {
        auto* button = new QRadioButton(fromUtf8(name), this);
        area_->addButton(button, id++);
        areas->addWidget(button);
    }
    // Starting with one button checked keeps checkedId() at a real area id when replace reads it.
    area_->button(0)->setChecked(true);
    form->addLayout(areas, 1, 0, 1, 2);
    auto* region = new QHBoxLayout;
    // The four fields are filled in the order X, Y, width, height, which is the order replace
    // reads `region_[0]` to `region_[3]`.
    const std::string_view regionNames[4] = {"X", "Y", "幅", "高さ"};
    for (int i = 0; i < 4; ++i) {
        region_[i] = new QLineEdit(this);
        region_[i]->setMaxLength(8);
        region_[i]->setFixedWidth(48);
        region->addWidget(new QLabel(fromUtf8(regionNames[i]), this));
        region->addWidget(region_[i]);
    }
    region->addStretch();
    form->addLayout(region, 2, 0, 1, 2);
    alsoReferences_ = new QCheckBox(fromUtf8(text::kReplaceReferences), this);
    form->addWidget(alsoReferences_, 3, 0, 1, 2);
    layout->addLayout(form);

    auto* buttons = new QHBoxLayout;
    result_ = new QLabel(this);
    auto* replaceButton = new QPushButton(fromUtf8(text::kReplaceButton), this);
    auto* again = new QPushButton(fromUtf8(text::kFindAgainButton), this);
    buttons->addWidget(result_, 1);
    buttons->addWidget(again);
    buttons->addWidget(replaceButton);
    layout->addLayout(buttons);
    connect(replaceButton, &QPushButton::clicked, this, &FindPartWindow::replace);
    // Find again searches for the same table and part the finder last used, in the world as it is
    // now.
    connect(again, &QPushButton::clicked, this, [this] { find(finder_.table(), finder_.part()); });
    resize(520, 420);
}

FindPartWindow::~FindPartWindow() = default;

// The enum value is used as the button id, which relies on the ids 0 to 2 given in the
// constructor.
void FindPartWindow::chooseArea(ReplaceArea area) { area_->button(static_cast<int>(area))->setChecked(true); }

void FindPartWindow::find(PartFamily table, int part) {
    finder_.find(*editor_.session.doc.world, table, part);
    // Recording the revision the lists were made from lets follow() tell whether the world has
    // changed since.
    listedRevision_ = editor_.session.doc.revision;
    // A new find clears the message of the last replace so it does not stand beside fresh lists.
    result_->clear();
    list();
}

void FindPartWindow::follow() {
    // A hidden window skips the search; showEvent calls follow() again once it is shown, so it
    // catches up then.
    if (isVisible() && listedRevision_ != editor_.session.doc.revision) find(finder_.table(), finder_.part());
}

void FindPartWindow::showEvent(QShowEvent* event) {
    // The base event runs first so isVisible() is already true when follow() checks it.
    QDialog::showEvent(event);
    follow();
}

void FindPartWindow::list() {
    const std::size_t cells = finder_.cells().size(), references = finder_.references().size();
    summary_->setText(fromUtf8(japanesePartName(finder_.table(), finder_.part())));
    cellsLabel_->setText(fromUtf8(std::string(text::kFoundCells) + "：" + std::to_string(cells) + " か所"));
    referencesLabel_->setText(fromUtf8(std::string(text::kFoundReferences) + "：" + std::to_string(references) + " 件"));
    // The cell list is reset rather than refilled, as its rows come from the finder; the reference
    // list holds its own items, so it is cleared and built again.
    model_->reset();
    references_->clear();
    const World& world = *editor_.session.doc.world;
    for (const world::PartReference& r : finder_.references()) references_->addItem(fromUtf8(japaneseReferenceText(world, r)));
}

void FindPartWindow::replace() {
    ReplaceForm form;
    // The fields are handed over as CP932 text without checks here; replaceFoundPart gets them as
    // strings and decides what they mean.
    form.to = toCp932(to_->text());
    form.area = static_cast<ReplaceArea>(area_->checkedId());
    form.x = toCp932(region_[0]->text());
    form.y = toCp932(region_[1]->text());
    form.width = toCp932(region_[2]->text());
    form.height = toCp932(region_[3]->text());
    form.references = alsoReferences_->isChecked();
    // Table and part are taken before the replace so the lists can be searched again for the same
    // part afterwards.
    const PartFamily table = finder_.table();
    const int part = finder_.part();
    // Only a returned count refreshes the lists and shows the result; an empty return leaves the
    // window as it was.
    if (auto count = replaceFoundPart(editor_.session, editor_.state, table, part, form)) {
        find(table, part);  // the part's places now, which the replace has emptied
        result_->setText(fromUtf8(replacedText(*count)));
    }
}

}  // namespace zeb
