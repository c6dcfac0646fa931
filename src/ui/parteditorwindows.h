// The object and background part editors as windows: at most one of each, each with its
// appearing-parts window beside it, driven by the part editor rules.
#pragma once
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <functional>

#include "document/host.h"
#include "document/mapdocument.h"
#include "parts/kinds.h"
#include "parts/parteditorsession.h"
#include "shell/placement/editorplacement.h"

class QDialog;
class QImage;
class QPainter;
class QWidget;

namespace zeb {

class AppearingPartsDialog;
class PartEditorDialog;

// Copies the 40 x 40 chip whose top-left pixel in the chip picture is (chipX, chipY) to (x, y).
using ChipPainter = std::function<void(QPainter& painter, int x, int y, int chipX, int chipY)>;
// A chip painter over a picture kept elsewhere (the picture must outlive the painter).
ChipPainter chipsFrom(const QImage& chipSurface);

// A click on an editor's chip: the CG choice window is to open for this part and slot pair
// (6: slots 6 and 7; 8: an object part's second chip, slots 8 and 9), owned by `editor` and
// opening beside it.
struct ChipRequest {
    PartFamily table = PartFamily::Object;
    int part = 0;
    int slotPair = slot::kChipX;
    QWidget* editor = nullptr;
};

// What the editors need of the rest of the program. Each may be left empty.
struct PartEditorHooks {
    ChipPainter drawChip;
    std::function<void(const ChipRequest&)> chooseChip;
    // Where the palettes are, to place an editor under them; without it the editor stays where
    // the window system puts it.
    std::function<PaletteFrames()> paletteFrames;
    // An editor of `table` and its appearing-parts window opened (null when the family has none
    // or when the editor closed), so that the main window can hide, show and route keys for them.
    std::function<void(PartFamily table, QWidget* editor, QWidget* appearing)> windowsChanged;
};

class PartEditorWindows : public QObject {
    Q_OBJECT
public:
    // The editors are created as tool windows of `owner`, the program's hidden owner window.
    PartEditorWindows(MapDocument& doc, Host& host, QWidget* owner, PartEditorHooks hooks = {});
    ~PartEditorWindows() override;

    // Opens the editor on the selected part. The caller has closed both editors and taken the undo
    // snapshot; an editor still open is closed (and applies) first all the same. Part 0 shows its
    // message and a kind the kind table lacks opens nothing; both give null.
    PartEditorDialog* openObjectEditor(int part) { return open(PartFamily::Object, part); }
    PartEditorDialog* openBackgroundEditor(int part) { return open(PartFamily::Background, part); }
    PartEditorDialog* open(PartFamily table, int part);

    // Closes both editors; each applies as it closes.
    void closePartEditors();
    // True when closing them would change the world; nothing is applied.
    bool wouldChange();

    PartEditorDialog* editor(PartFamily table) const;
    AppearingPartsDialog* appearing(PartFamily table) const;
    const parts::PartEditors& rules() const { return rules_; }

private:
    friend class PartEditorDialog;
    friend class AppearingPartsDialog;

    struct Open {
        QPointer<PartEditorDialog> editor;
        QPointer<AppearingPartsDialog> appearing;
    };
    Open& opened(PartFamily table) { return table == PartFamily::Object ? object_ : background_; }
    const Open& opened(PartFamily table) const { return table == PartFamily::Object ? object_ : background_; }

    PartEditorDialog* createEditor(PartFamily table, const parts::EditorOpening& opening);
    void createAppearing(PartFamily table, PartEditorDialog& editor, int dialogId);
    void place(PartFamily table, QWidget& editor) const;
    // The appearing-parts window beside its editor, clear of the other windows where there is room.
    void placeBeside(const QWidget& editor, QWidget& window) const;
    PartRecord& record(PartFamily table, int part);

    // From the windows.
    void paintEditor(const PartEditorDialog& editor, QPainter& painter) const;
    void chipClicked(PartEditorDialog& editor, QPoint at);
    void kindChosen(PartEditorDialog& editor, int row);
    void discard(PartEditorDialog& editor);
    void editorClosing(PartEditorDialog& editor);
    void layerClicked(AppearingPartsDialog& appearing, int entry);
    void appearingEnter(AppearingPartsDialog& appearing);

    MapDocument& doc_;
    Host& host_;
    QWidget* owner_;
    PartEditorHooks hooks_;
    parts::PartEditors rules_;
    Open object_;
    Open background_;
};

}  // namespace zeb
