// The quick view's lines and message for the selected part of the place mode in use.
#include "shell/quickviewcontent.h"

#include <cstdio>

#include "document/messagetable.h"
#include "parts/kinds.h"
#include "parts/parttable.h"

namespace zeb {

std::optional<QuickViewContent> quickViewContent(const World& world, EditMode mode, const PartSelection& selection) {
    QuickViewContent content;
    // Only the two place modes have a part to show.
    if (mode == EditMode::PlaceBackground) {
        content.table = PartFamily::Background;
        content.part = selection.backgroundPart;
    } else if (mode == EditMode::PlaceObject) {
        content.table = PartFamily::Object;
        content.part = selection.objectPart;
    } else {
        return std::nullopt;
    }
    const bool object = content.table == PartFamily::Object;
    // A default-constructed record stands in when the selected number lies outside 0 … kMaxParts -
    // 1, so table is never indexed out of range.
    static const PartRecord kEmptyRecord{};
    const PartTable& table = parts::partTable(world, content.table);
    const PartRecord& record = content.part >= 0 && content.part < kMaxParts ? table[content.part] : kEmptyRecord;
    content.chipX = record[slot::kChipX];
    content.chipY = record[slot::kChipY];

    char number[64];
    // %3d pads the number to width three, so part 7 shows as "  7".
    std::snprintf(number, sizeof number, object ? "物体ﾊﾟｰﾂ番号：%3d  " : "背景ﾊﾟｰﾂ番号：%3d  ", content.part);
    content.numberLine = number;
    content.kindLine = "種類：" + parts::shortKindName(content.table, record[slot::kKind]) + " ";
    // messageText gives the code page 932 text that QuickViewContent::message holds.
    content.message = messageText(world, record[slot::kMessage]);
    return content;
}

}  // namespace zeb
