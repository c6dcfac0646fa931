// The check in the editor: the core's findings, errors first, in the editor's words, and where a
// double click on each takes the author.
#pragma once
#include <string>
#include <vector>

#include "document/host.h"
#include "world/referencecheck.h"

namespace zeb {

// Checks the world as it is now; errors first, then warnings, each kind in the check's own order.
std::vector<world::Finding> checkWorld(const World& world);

// UTF-8 texts of one finding: its place ("（12, 40）", "物体ﾊﾟｰﾂ 17", "メッセージ 120", "基本設定")
// and what is wrong there.
std::string findingPlaceText(const world::FindingPlace& place);
std::string findingText(const World& world, const world::Finding& finding);

// Where a finding takes the author.
struct FindingTarget {
    enum class Kind { None, Cell, PartEditor, BasicSettings } kind = Kind::None;
    CellPosition cell;                 // Cell: the cell to show outlined
    PartFamily table = PartFamily::Object;   // PartEditor: the editor and its part,
    int part = 0;
    int fieldId = 0;                   // and the control of the field concerned (0: none in the editor)
};
FindingTarget findingTarget(const World& world, const world::Finding& finding);

}  // namespace zeb
