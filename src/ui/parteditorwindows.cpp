// Opening, painting, kind change, 取り消し and closing of the part editor windows.
#include "ui/parteditorwindows.h"

#include <QComboBox>
#include <QImage>
#include <QPainter>

#include "graphics/chipdrawing.h"
#include "parts/appearingparts.h"
#include "parts/editorcontrols.h"
#include "parts/editortexts.h"
#include "parts/editortitle.h"
#include "parts/partfill.h"
#include "parts/parttable.h"
#include "ui/appearingpartsdialog.h"
#include "ui/frameplacement.h"
#include "ui/parteditordialog.h"
#include "ui/utf8text.h"

namespace zeb {
namespace {

// Where the chips are painted, and the part number beside them.
constexpr QPoint kFirstChipAt(5, 4);
constexpr QPoint kSecondChipAt(50, 4);  // object parts only
constexpr QPoint kCaptionAt(96, 27);
// What a click must hit to choose a chip: a pixel inside the painted square.
constexpr QRect kFirstChipClick(QPoint(6, 5), QPoint(44, 43));
constexpr QRect kSecondChipClick(QPoint(51, 5), QPoint(89, 43));
constexpr int kSecondChipSlots = 8;


bool isPartNumber(int part) { return part > 0 && part < kMaxParts; }

}  // namespace

ChipPainter chipsFrom(const QImage& chipSurface) {
    const QImage* surface = &chipSurface;
    return [surface](QPainter& painter, int x, int y, int chipX, int chipY) {
        drawChip(painter, *surface, x, y, chipX, chipY);
    };
}

PartEditorWindows::PartEditorWindows(MapDocument& doc, Host& host, QWidget* owner, PartEditorHooks hooks)
    : doc_(doc), host_(host), owner_(owner), hooks_(std::move(hooks)) {}

PartEditorWindows::~PartEditorWindows() {
    // The windows refer to this controller; at the end of the program they go without applying.
    for (Open* o : {&object_, &background_}) {
        delete o->appearing.data();
        delete o->editor.data();
    }
}

PartEditorDialog* PartEditorWindows::editor(PartFamily table) const { return opened(table).editor.data(); }

AppearingPartsDialog* PartEditorWindows::appearing(PartFamily table) const { return opened(table).appearing.data(); }

PartRecord& PartEditorWindows::record(PartFamily table, int part) {
    return parts::partTable(*doc_.world, table)[static_cast<std::size_t>(part)];
}

PartEditorDialog* PartEditorWindows::open(PartFamily table, int part) {
    closePartEditors();
    std::optional<parts::EditorOpening> opening = rules_.open(table, *doc_.world, part, host_);
    if (!opening) return nullptr;
    return createEditor(table, *opening);
}

void PartEditorWindows::closePartEditors() {
    // An editor closed in the middle of a kind change opens again as it closes; the second round
    // closes that one for good.
    for (int round = 0; round < 2; ++round) {
        for (PartFamily table : {PartFamily::Object, PartFamily::Background}) {
            if (PartEditorDialog* e = editor(table)) e->close();
        }
    }
}

bool PartEditorWindows::wouldChange() {
    for (PartFamily table : {PartFamily::Object, PartFamily::Background}) {
        PartEditorDialog* e = editor(table);
        AppearingPartsDialog* window = appearing(table);
        if (e && rules_.wouldChange(table, *doc_.world, e->part(), e->fields(), window ? &window->fields() : nullptr))
            return true;
    }
    return false;
}

PartEditorDialog* PartEditorWindows::createEditor(PartFamily table, const parts::EditorOpening& opening) {
    const PartFamily family = table;
    auto* editor = new PartEditorDialog(*this, table, opening.kind->editorDialog, owner_);
    if (!editor->isBuilt()) {
        delete editor;
        return nullptr;
    }
    editor->setWindowTitle(fromUtf8(opening.title));
    parts::fillPartEditor(*doc_.world, family, opening.part, editor->fields());
    // Connected after the fill, so that only the author's choice counts as a kind change.
    if (auto* kindList = editor->findChild<QComboBox*>(controlName(parts::control::kindList(family))))
        connect(kindList, &QComboBox::currentIndexChanged, editor, [this, editor](int row) { kindChosen(*editor, row); });

    place(table, *editor);
    opened(table).editor = editor;
    editor->show();
    if (opening.kind->appearingDialog) createAppearing(table, *editor, *opening.kind->appearingDialog);
    // Placed with the frames they are expected to get; again once the window manager has framed them.
    QPointer<PartEditorDialog> placedEditor(editor);
    QPointer<AppearingPartsDialog> placedAppearing(appearing(table));
    placeAgainWhenFramed(editor, {QPointer<QWidget>(editor), QPointer<QWidget>(placedAppearing.data())}, [this, table, placedEditor, placedAppearing] {
        if (!placedEditor) return;
        place(table, *placedEditor);
        if (placedAppearing) placeBeside(*placedEditor, *placedAppearing);
    });
    editor->raise();
    editor->activateWindow();
    if (hooks_.windowsChanged) hooks_.windowsChanged(table, editor, appearing(table));
    return editor;
}

void PartEditorWindows::createAppearing(PartFamily table, PartEditorDialog& editor, int dialogId) {
    // A window of its own rather than a child of the editor: the editor finds its fields by id
    // among its descendants, and some of its ids are the appearing-parts window's too.
    auto* window = new AppearingPartsDialog(*this, table, dialogId, owner_);
    if (!window->isBuilt()) {
        delete window;
        return;
    }
    const int part = editor.part();
    window->setWindowTitle(fromUtf8(parts::titleWithPart(table, part, window->windowTitle().toStdString())));
    parts::fillAppearingParts(record(table, part), window->fields());
    placeBeside(editor, *window);
    window->show();
    opened(table).appearing = window;
}

void PartEditorWindows::place(PartFamily table, QWidget& editor) const {
    if (!hooks_.paletteFrames) return;
    moveFrameTo(editor, partEditorPosition(table, hooks_.paletteFrames(), frameSizeOf(editor)));
}

void PartEditorWindows::placeBeside(const QWidget& editor, QWidget& window) const {
    const FrameRect anchor = frameRectOf(editor);
    moveFrameTo(window, hooks_.paletteFrames
                            ? appearingPartsPosition(anchor, frameSizeOf(window), hooks_.paletteFrames())
                            : besideOf(anchor, frameSizeOf(window), availableAreaOf(editor)));
}

void PartEditorWindows::paintEditor(const PartEditorDialog& editor, QPainter& painter) const {
    const int part = editor.part();
    if (!isPartNumber(part)) return;
    const PartFamily family = editor.table();
    const PartRecord& r = parts::partTable(*doc_.world, family)[static_cast<std::size_t>(part)];
    if (hooks_.drawChip) {
        hooks_.drawChip(painter, kFirstChipAt.x(), kFirstChipAt.y(), r[slot::kChipX], r[slot::kChipY]);
        if (family == PartFamily::Object)
            hooks_.drawChip(painter, kSecondChipAt.x(), kSecondChipAt.y(), r[kSecondChipSlots], r[kSecondChipSlots + 1]);
    }
    painter.setBackgroundMode(Qt::TransparentMode);
    painter.setPen(editor.palette().color(QPalette::WindowText));
    painter.setFont(editor.font());
    const QRect captionBox(kCaptionAt, QPoint(editor.width() - 1, kCaptionAt.y() + painter.fontMetrics().height()));
    painter.drawText(captionBox, Qt::AlignLeft | Qt::AlignTop, fromUtf8(parts::text::partNumberCaption(family, part)));
}

void PartEditorWindows::chipClicked(PartEditorDialog& editor, QPoint at) {
    int slotPair = 0;
    if (kFirstChipClick.contains(at)) slotPair = slot::kChipX;
    else if (editor.table() == PartFamily::Object && kSecondChipClick.contains(at)) slotPair = kSecondChipSlots;
    if (slotPair == 0) return;
    host_.closeCgChoice();
    if (hooks_.chooseChip) hooks_.chooseChip(ChipRequest{editor.table(), editor.part(), slotPair, &editor});
}

void PartEditorWindows::kindChosen(PartEditorDialog& editor, int row) {
    if (!rules_.changeKind(editor.table(), *doc_.world, editor.part(), row)) return;
    // Closed from the event loop rather than from inside the list's own signal; the closing
    // applies under the new kind and opens the editor again.
    QMetaObject::invokeMethod(&editor, &QWidget::close, Qt::QueuedConnection);
}

void PartEditorWindows::discard(PartEditorDialog& editor) {
    rules_.discard(editor.table(), *doc_.world, editor.part(), host_);
    editor.close();
}

void PartEditorWindows::editorClosing(PartEditorDialog& editor) {
    const PartFamily table = editor.table();
    const int part = editor.part();
    Open& o = opened(table);
    const bool current = o.editor == &editor;
    AppearingPartsDialog* window = current ? o.appearing.data() : nullptr;

    // The windows the editor owns close first; the appearing-parts table is read back before the
    // editor applies.
    host_.closeCgChoice();
    if (window) window->hide();
    const bool reopen = rules_.close(table, doc_, part, editor.fields(), window ? &window->fields() : nullptr, host_);
    if (window) window->dismiss();
    if (current) {
        o = Open{};
        if (hooks_.windowsChanged) hooks_.windowsChanged(table, nullptr, nullptr);
    }
    if (reopen) open(table, part);
}

void PartEditorWindows::layerClicked(AppearingPartsDialog& window, int entry) {
    const int part = window.part();
    if (isPartNumber(part)) parts::toggleAppearingLayer(record(window.table(), part), entry, window.fields());
}

void PartEditorWindows::appearingEnter(AppearingPartsDialog& window) {
    if (PartEditorDialog* e = editor(window.table())) e->close();
}

}  // namespace zeb
