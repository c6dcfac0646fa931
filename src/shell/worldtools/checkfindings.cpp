// The findings in Japanese and their targets.
#include "shell/worldtools/checkfindings.h"

#include <algorithm>

#include "parts/appearingparts.h"
#include "parts/fields.h"
#include "parts/parttable.h"
#include "parts/valueencoding.h"
#include "shell/worldtools/partfinder.h"

namespace zeb {
namespace {

using world::FindingCode;

// Gives null for a part outside the table or a slot that is no field of the part's kind. The kind
// is read from the record's kind slot.
const parts::FieldRow* fieldOf(const World& world, PartFamily table, int part, int slotNumber) {
    if (part < 0 || part >= kMaxParts) return nullptr;
    const int kind = parts::partTable(world, table)[part][slot::kKind];
    for (const parts::FieldRow& row : parts::fieldRows(table, kind))
        if (row.slot == slotNumber) return &row;
    return nullptr;
}

// "出現パーツ 3 番目", for any slot of an appearing entry.
std::string appearingEntryName(int slotNumber) {
    // Every slot of an entry gives the same number through the integer division: the slots from
    // kAppearing + 2 * kSlotsPerEntry onwards read "3 番目".
    return "出現パーツ " + std::to_string((slotNumber - slot::kAppearing) / parts::kSlotsPerEntry + 1) + " 番目";
}

// "出現パーツ 3 番目のＸ座標" or "ジャンプ先のＹ座標", for a coordinate slot.
std::string coordinateName(int slotNumber) {
    if (slotNumber >= slot::kAppearing) {
        // Within an entry, only offset 1 is the X coordinate, and any other offset reads as Y.
        const bool x = (slotNumber - slot::kAppearing) % parts::kSlotsPerEntry == 1;
        return appearingEntryName(slotNumber) + "の" + (x ? "Ｘ座標" : "Ｙ座標");
    }
    // Outside the appearing entries, only kDestinationX reads as X, and every other slot reads as
    // Y.
    return std::string("ジャンプ先の") + (slotNumber == parts::partSlot::kDestinationX ? "Ｘ座標" : "Ｙ座標");
}

}  // namespace

std::vector<world::Finding> checkWorld(const World& world) {
    // A fresh usage index is built on every check, so the findings match the world as it is now.
    std::vector<world::Finding> findings = world::checkReferences(world, world::PartUsageIndex(world));
    // stable_partition keeps the check's order within the errors and within the rest.
    std::stable_partition(findings.begin(), findings.end(),
                          [](const world::Finding& f) { return f.severity == world::Severity::Error; });
    return findings;
}

std::string findingPlaceText(const world::FindingPlace& place) {
    switch (place.kind) {
    case world::PlaceKind::Cell: return cellText(place.cell);
    case world::PlaceKind::Part: return japanesePartName(place.table, place.part);
    case world::PlaceKind::Message: return "メッセージ " + std::to_string(place.message);
    case world::PlaceKind::Setting: return "基本設定";
    }
    // This is reached only for a kind value that no case names.
    return {};
}

std::string findingText(const World& world, const world::Finding& finding) {
    const world::FindingPlace& p = finding.place;
    // value is 0 when the place is no part, the part lies outside the table or the slot lies
    // outside the record, and the texts then show 0.
    const bool inTable = p.part >= 0 && p.part < kMaxParts;
    const PartRecord* record = p.kind == world::PlaceKind::Part && inTable ? &parts::partTable(world, p.table)[p.part] : nullptr;
    const int value = record && p.slot >= 0 && p.slot < kSlotCount ? (*record)[p.slot] : 0;
    // The label is made for every finding. For a part outside the table, fieldText falls back to
    // "スロット n".
    const std::string label = fieldText(world, p.table, p.part, p.slot);
    switch (finding.code) {
    case FindingCode::EmptyPartOnCell: return "使われていない（空の）" + japanesePartName(p.table, p.part) + " が置かれています";
    case FindingCode::PartOutsideTable:
        // On a cell the out-of-range number is the place's own part, since there is no record to
        // read.
        if (p.kind == world::PlaceKind::Cell) return "パーツ番号 " + std::to_string(p.part) + " は 0～3999 の範囲外です";
        if (p.slot >= slot::kAppearing)
            return appearingEntryName(p.slot) + "のパーツ番号 " + std::to_string(value) + " は 0～3999 の範囲外です";
        return label + "のパーツ番号 " + std::to_string(value) + " は 0～3999 の範囲外です";
    case FindingCode::UnknownKind: return "種類コード " + std::to_string(value) + " はどの種類にも当たりません";
    case FindingCode::AppearingEmptyPart: {
        // The record value three slots after p.slot decides the family: a nonzero value names the
        // part as background, and zero names it as object.
        const bool background = record && (*record)[p.slot + 3] != 0;
        return appearingEntryName(p.slot) + "に空の" + japanesePartName(background ? PartFamily::Background : PartFamily::Object, value) + " を指定しています";
    }
    case FindingCode::CoordinateOutside:
        return coordinateName(p.slot) + " " + std::to_string(value) + " はマップの外です";
    case FindingCode::OffsetLeadsOutside:
        // The offset is shown relative to kRelativeBase: a value of kRelativeBase + 3 is written
        // as offsetText(3).
        return coordinateName(p.slot) + " " + parts::offsetText(value - parts::kRelativeBase) + " が " + cellText(p.cell) +
               " からマップの外を指します";
    case FindingCode::CoordinateUnreadable:
        return coordinateName(p.slot) + "の値 " + std::to_string(value) + " は座標として読めません";
    case FindingCode::PositionOutside: {
        // Any setting other than PlayerStart is taken to be the game-over position.
        const bool start = p.setting == world::Setting::PlayerStart;
        const CellPosition at = start ? world.playerStart : world.gameOver;
        return std::string(start ? "プレーヤー初期位置 " : "ゲームオーバー位置 ") + cellText(at) + " がマップの外です";
    }
    case FindingCode::FieldEmptyPart: return label + "に空の物体ﾊﾟｰﾂ " + std::to_string(value) + " を指定しています";
    case FindingCode::FieldNotItem:
        return label + "に指定した物体ﾊﾟｰﾂ " + std::to_string(value) + " はアイテムではありません";
    case FindingCode::MessageEmpty: return "メッセージ " + std::to_string(value) + " を指定していますが、空です";
    case FindingCode::MessageShared:
        return "メッセージ " + std::to_string(value) + " をほかのパーツと共有しています（片方を編集するともう片方も変わります）";
    case FindingCode::MessageReserved: return "10 未満のメッセージ " + std::to_string(value) + " を指定しています";
    case FindingCode::UrlEmpty: return "URLが空のURLゲートです";
    case FindingCode::MessageUnused: return "どのパーツも指定していないメッセージです";
    case FindingCode::PartUnused: return "どこにも置かれず、どのパーツからも指定されていません";
    }
    return {};
}

FindingTarget findingTarget(const World& world, const world::Finding& finding) {
    const world::FindingPlace& p = finding.place;
    FindingTarget target;
    switch (p.kind) {
    case world::PlaceKind::Cell:
        target.kind = FindingTarget::Kind::Cell;
        target.cell = p.cell;
        break;
    case world::PlaceKind::Part:
        // Part 0 and any number outside the table leave the target as None, so the double click
        // goes nowhere.
        if (p.part <= 0 || p.part >= kMaxParts) break;
        target.kind = FindingTarget::Kind::PartEditor;
        target.table = p.table;
        target.part = p.part;
        // The message slot is looked up through the kind's message use: a URL gate leads to its
        // URL control, and an unknown kind leads to the message control.
        if (p.slot == slot::kMessage) {
            const parts::KindInfo* kind = parts::findKind(p.table, parts::partTable(world, p.table)[p.part][slot::kKind]);
            const bool url = kind && kind->message == parts::MessageUse::UrlAndTarget;
            target.fieldId = url ? parts::fieldId::kUrl : parts::fieldId::kMessage;
        } else if (const parts::FieldRow* row = fieldOf(world, p.table, p.part, p.slot)) {
            target.fieldId = row->fieldId;
        }
        break;
    case world::PlaceKind::Setting: target.kind = FindingTarget::Kind::BasicSettings; break;
    // Message findings have no target.
    case world::PlaceKind::Message: break;
    }
    return target;
}

}  // namespace zeb
