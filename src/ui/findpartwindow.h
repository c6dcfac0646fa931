// The results window of find and replace: every cell showing a part and every part naming it, with
// their counts; a double click goes to the cell or opens the naming part's editor; 置換 replaces.
#pragma once
#include <QDialog>
#include <functional>

#include "shell/editor.h"
#include "shell/worldtools/partfinder.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;

namespace zeb {

class FoundCellsModel;

// What the window asks of the editor around it.
struct FindPartHooks {
    std::function<void(CellPosition)> showCell;           // centre the view on the cell and outline it
    std::function<void(PartFamily, int part)> openPartEditor;  // closes the editors first, as a palette does
};

class FindPartWindow : public QDialog {
    Q_OBJECT
public:
    // A tool window of `owner` (the hidden owner window).
    FindPartWindow(Editor& editor, FindPartHooks hooks, QWidget* owner);
    ~FindPartWindow() override;

    // Finds the part in the world as it is now and lists the results.
    void find(PartFamily table, int part);
    // Finds the part again when the world changed since the lists were made (while shown; a
    // hidden window does it when it is shown again).
    void follow();

    QListView& cellList() const { return *cells_; }
    QListWidget& referenceList() const { return *references_; }
    QLineEdit& replaceBy() const { return *to_; }
    QCheckBox& replaceReferences() const { return *alsoReferences_; }
    // 0 whole map, 1 the view, 2 the typed rectangle; its four fields X, Y, width, height.
    void chooseArea(ReplaceArea area);
    QLineEdit& regionField(int i) const { return *region_[i]; }
    QLabel& summary() const { return *summary_; }
    // The 置換 button.
    void replace();

public slots:
    void reject() override { close(); }

protected:
    void showEvent(QShowEvent* event) override;

private:
    void list();

    Editor& editor_;
    FindPartHooks hooks_;
    PartFinder finder_;
    std::uint64_t listedRevision_ = 0;  // the world's revision the lists show
    FoundCellsModel* model_ = nullptr;
    QLabel* summary_ = nullptr;
    QLabel* cellsLabel_ = nullptr;
    QLabel* referencesLabel_ = nullptr;
    QListView* cells_ = nullptr;
    QListWidget* references_ = nullptr;
    QLineEdit* to_ = nullptr;
    QButtonGroup* area_ = nullptr;
    QLineEdit* region_[4] = {};
    QCheckBox* alsoReferences_ = nullptr;
    QLabel* result_ = nullptr;
};

}  // namespace zeb
