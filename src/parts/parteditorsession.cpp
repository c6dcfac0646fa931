// Opening, kind change, 取り消し and closing of the part editors.
#include "parts/parteditorsession.h"

#include "document/mapfile.h"
#include "document/messagetable.h"
#include "parts/appearingparts.h"
#include "parts/editortexts.h"
#include "parts/editortitle.h"
#include "parts/partapply.h"
#include "parts/parttable.h"

namespace zeb::parts {
namespace {

bool isPartNumber(int part) { return part >= 0 && part < kMaxParts; }

// The record's appearing-parts table read back and the editor applied to part `part`: what closing
// the editor does to the world. Gives whether the world is then other than when the editor
// opened on the part (`backup`): the record, or the text its message number names.
bool applyClosing(World& world, PartFamily family, int part, const PartRecord& backup, const Fields& editor,
                  const Fields* appearing, Host& host) {
    PartRecord& record = partTable(world, family)[static_cast<std::size_t>(part)];
    const std::string textBefore(messageText(world, record[slot::kMessage]));
    if (appearing) readBackAppearingParts(record, *appearing, world.mapSize, host);
    applyPartEditor(world, family, part, editor, host);
    // A text goes only where the record's message number points: a new number changes the record.
    return record != backup || messageText(world, record[slot::kMessage]) != textBefore;
}

}  // namespace

std::optional<EditorOpening> PartEditors::open(PartFamily family, World& world, int selectedPart, Host& host) {
    EditorMemory& m = memory(family);
    if (!m.reopen) {
        if (!isPartNumber(selectedPart)) return std::nullopt;
        m.currentPart = selectedPart;
        m.editBackup = partTable(world, family)[static_cast<std::size_t>(selectedPart)];
    }
    m.reopen = false;
    if (m.currentPart == 0) {
        host.message(text::partZeroMessage(family), zeb::text::kCautionStrong);
        return std::nullopt;
    }
    const KindInfo* kind = findKind(family, partTable(world, family)[static_cast<std::size_t>(m.currentPart)][slot::kKind]);
    if (!kind) return std::nullopt;
    return EditorOpening{m.currentPart, kind, titleWithPart(family, m.currentPart, kind->editorTitle)};
}

bool PartEditors::changeKind(PartFamily family, World& world, int part, int row) {
    std::optional<int> code = kindCode(family, row);
    if (!code || !isPartNumber(part)) return false;
    partTable(world, family)[static_cast<std::size_t>(part)][slot::kKind] = *code;
    memory(family).reopen = true;
    return true;
}

void PartEditors::discard(PartFamily family, World& world, int part, Host& host) {
    if (isPartNumber(part)) partTable(world, family)[static_cast<std::size_t>(part)] = memory(family).editBackup;
    host.repaint(View::MainWindow);
    host.repaint(paletteView(family));
    cancel = true;
}

bool PartEditors::close(PartFamily family, MapDocument& doc, int part, const Fields& editor, const Fields* appearing,
                        Host& host) {
    if (!cancel && isPartNumber(part)) {
        // Closed as it opened (Esc on an untouched editor), it leaves the world as saved.
        if (applyClosing(*doc.world, family, part, memory(family).editBackup, editor, appearing, host)) doc.edited();
    }
    cancel = false;
    host.repaint(View::QuickView);
    return memory(family).reopen;
}

bool PartEditors::wouldChange(PartFamily family, const World& world, int part, const Fields& editor,
                              const Fields* appearing) {
    if (!isPartNumber(part)) return false;
    // Worked out on a copy, quietly: the fields' own warnings come when the editor really applies.
    auto trial = std::make_unique<World>(world);
    QuietHost quiet;
    return applyClosing(*trial, family, part, memory(family).editBackup, editor, appearing, quiet);
}

}  // namespace zeb::parts
