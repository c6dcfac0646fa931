// Opening, kind change, 取り消し and closing of the part editors.
#include "parts/parteditorsession.h"

#include "document/mapfile.h"
#include "parts/appearingparts.h"
#include "parts/editortexts.h"
#include "parts/editortitle.h"
#include "parts/partapply.h"
#include "parts/parttable.h"

namespace zeb::parts {
namespace {

bool isPartNumber(int part) { return part >= 0 && part < kMaxParts; }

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
        World& world = *doc.world;
        PartRecord& record = partTable(world, family)[static_cast<std::size_t>(part)];
        if (appearing) readBackAppearingParts(record, *appearing, world.mapSize, host);
        applyPartEditor(world, family, part, editor, host);
        doc.unsavedChanges = true;
    }
    cancel = false;
    host.repaint(View::QuickView);
    return memory(family).reopen;
}

}  // namespace zeb::parts
