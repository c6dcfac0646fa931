// Find and replace a part in the editor: where a part stands and which parts name it, the lines the
// results window lists, and the replace the author asks for there, as one step Undo takes back.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/mapsession.h"
#include "shell/editorstate.h"
#include "world/partreplace.h"
#include "world/partusage.h"

namespace zeb {

class PartFinder {
public:
    // Where `part` of `table` is used in the world as it is now.
    void find(const World& world, PartFamily table, int part);

    PartFamily table() const { return table_; }
    int part() const { return part_; }
    // Cell by cell, row by row from the top, left to right.
    std::span<const CellPosition> cells() const { return cells_; }
    std::span<const world::PartReference> references() const { return index_.references(table_, part_); }

private:
    world::PartUsageIndex index_;
    std::vector<CellPosition> cells_;  // the index's runs, one entry a cell for the list
    PartFamily table_ = PartFamily::Object;
    int part_ = 0;
};

// Lines of the results window, UTF-8: "物体ﾊﾟｰﾂ 12", "（34, 7）", "物体ﾊﾟｰﾂ 40 の出現パーツ 3 番目",
// "物体ﾊﾟｰﾂ 41 の「アイテムの物体番号」".
std::string japanesePartName(PartFamily table, int part);
std::string cellText(CellPosition cell);
std::string japaneseReferenceText(const World& world, const world::PartReference& reference);
// A field of a part as the author knows it: "「アイテムの物体番号」", or where the part's kind has
// several fields of that label (the random choice's ten), "「選択するパーツの物体番号」（3 番目）";
// "スロット 12" for a slot that is no field of the kind.
std::string fieldText(const World& world, PartFamily table, int part, int slot);

// Where the replace acts on the layer: the whole map, the 11 x 11 view, or a typed rectangle.
enum class ReplaceArea { WholeMap, View, Typed };

// The replace part of the results window as typed (code page 932 texts).
struct ReplaceForm {
    std::string to;
    ReplaceArea area = ReplaceArea::WholeMap;
    std::string x, y, width, height;  // the typed rectangle's left, top and size in cells
    bool references = false;          // also the appearing entries and part-number fields
};

// Replaces `from` of `table` by the form's number. A number outside 0..3999, the same number, or a
// typed rectangle that is not on the map gets its message and changes nothing. Otherwise the open
// part editors close (applying), the undo snapshot is taken, the part is replaced, and when anything
// changed the world is marked unsaved and every view redrawn. A part not in use that the places
// now show gets a warning. The counts, or none when refused.
std::optional<world::ReplaceCount> replaceFoundPart(MapSession& session, const EditorState& state, PartFamily table,
                                                    int from, const ReplaceForm& form);

// "マス 34 か所、指定欄 2 か所を置換しました。"
std::string replacedText(const world::ReplaceCount& count);

// "置換後の物体ﾊﾟｰﾂ 12 は使われていない（空の）パーツです。"
std::string emptyReplacementText(PartFamily table, int part);

}  // namespace zeb
