// The check in the editor: errors before warnings, the findings in the editor's words, and where a
// double click on each goes.
#include "shell/worldtools/checkfindings.h"

#include <gtest/gtest.h>

#include "parts/fields.h"
#include "support/smallworld.h"

namespace zeb {
namespace {

namespace ok = parts::objectKind;
using world::FindingCode;

// The world holds one case of each finding: an unused item, a seller naming empty part 9, a cell
// showing empty part 12, and a start outside the map.
TEST(CheckFindings, ErrorsComeFirstInTheEditorsWordsWithTheirTargets) {
    test::SmallWorld small;
    World& w = small.w;
    small.object(3, ok::kItem);  // placed nowhere, named nowhere: a warning
    PartRecord& seller = small.object(7, ok::kSeller);
    seller[parts::partSlot::kItemNumber] = 9;  // an empty record
    w.objectLayer[4][6] = 7;
    w.objectLayer[5][2] = 12;  // a cell showing an empty record
    w.playerStart = {25, 3};

    const std::vector<world::Finding> findings = checkWorld(w);
    ASSERT_FALSE(findings.empty());
    // Once a warning has been seen, any later error fails, so all errors must come before the
    // first warning.
    bool warnings = false;
    for (const world::Finding& f : findings) {
        EXPECT_FALSE(warnings && f.severity == world::Severity::Error) << "an error after a warning";
        warnings |= f.severity == world::Severity::Warning;
    }
    EXPECT_TRUE(warnings);

    // Returns the first finding with the code. A missing code records a failure and yields an
    // empty finding, so the remaining cases still run.
    auto find = [&](FindingCode code) {
        for (const world::Finding& f : findings)
            if (f.code == code) return f;
        ADD_FAILURE() << "no finding " << world::findingCodeName(code);
        return world::Finding{};
    };
    struct Case {
        FindingCode code;
        std::string place, text;
        FindingTarget::Kind target;
        int fieldId;
    };
    // A cell's place is written as (x, y). objectLayer[5][2] is row 5, column 2, so it reads （2,
    // 5） and its target is x 2, y 5.
    const Case cases[] = {
        {FindingCode::EmptyPartOnCell, "（2, 5）", "使われていない（空の）物体ﾊﾟｰﾂ 12 が置かれています", FindingTarget::Kind::Cell, 0},
        {FindingCode::FieldEmptyPart, "物体ﾊﾟｰﾂ 7", "「売るアイテムの物体番号」に空の物体ﾊﾟｰﾂ 9 を指定しています",
         FindingTarget::Kind::PartEditor, parts::fieldId::kItemNumber},
        {FindingCode::PositionOutside, "基本設定", "プレーヤー初期位置 （25, 3） がマップの外です",
         FindingTarget::Kind::BasicSettings, 0},
        {FindingCode::PartUnused, "物体ﾊﾟｰﾂ 3", "どこにも置かれず、どのパーツからも指定されていません",
         FindingTarget::Kind::PartEditor, 0},
    };
    for (const Case& c : cases) {
        const world::Finding f = find(c.code);
        EXPECT_EQ(findingPlaceText(f.place), c.place) << world::findingCodeName(c.code);
        EXPECT_EQ(findingText(w, f), c.text) << world::findingCodeName(c.code);
        // The target says where a double click goes: to the cell, to the part's editor at the
        // named field, or to the basic settings. The field id is 0 in the cases that name no
        // field.
        const FindingTarget target = findingTarget(w, f);
        EXPECT_EQ(target.kind, c.target) << world::findingCodeName(c.code);
        EXPECT_EQ(target.fieldId, c.fieldId) << world::findingCodeName(c.code);
    }
    const FindingTarget cell = findingTarget(w, find(FindingCode::EmptyPartOnCell));
    EXPECT_EQ(cell.cell.x, 2);
    EXPECT_EQ(cell.cell.y, 5);
    const FindingTarget editor = findingTarget(w, find(FindingCode::FieldEmptyPart));
    EXPECT_EQ(editor.table, PartFamily::Object);
    EXPECT_EQ(editor.part, 7);
}

TEST(CheckFindings, FindingsOfOnePartNameTheirFieldsApart) {
    test::SmallWorld small;
    PartRecord& choice = small.object(4, ok::kRandomChoice);
    choice[parts::partSlot::kFirstChoice] = 9;      // the first and the third field name one empty part
    choice[parts::partSlot::kFirstChoice + 2] = 9;
    small.w.objectLayer[1][1] = 4;
    std::vector<std::string> texts;
    // Only the field findings are kept. They are numbered from one, so slot kFirstChoice + 2 reads
    // as the third.
    for (const world::Finding& f : checkWorld(small.w))
        if (f.code == FindingCode::FieldEmptyPart) texts.push_back(findingText(small.w, f));
    EXPECT_EQ(texts, (std::vector<std::string>{"「選択するパーツの物体番号」（1 番目）に空の物体ﾊﾟｰﾂ 9 を指定しています",
                                               "「選択するパーツの物体番号」（3 番目）に空の物体ﾊﾟｰﾂ 9 を指定しています"}));
}

}  // namespace
}  // namespace zeb
