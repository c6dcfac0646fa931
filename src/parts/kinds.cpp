// The kind tables of both part families and their lookups.
#include "parts/kinds.h"

#include <array>

namespace zeb::parts {
namespace {

// Marks kinds with no appearing-parts window beside their editor: normal objects, URL gates, score
// displays and random choices.
constexpr std::optional<int> kNoAppearingParts = std::nullopt;

using namespace objectKind;

// Each entry's row must equal its array index, because kindCode indexes the array by row while
// kindRow returns the row member. The order follows the kind list, not the codes: rows 0-3 hold
// codes 0, 1, 6 and 4.
constexpr std::array<KindInfo, 13> kObjectKinds{{
    {0, kNormal, "通常物体", 115, "通常物体の編集", kNoAppearingParts, MessageUse::None, "通常物体", 2, "normal_object"},
    {1, kMessage, "メッセージ", 104, "メッセージキャラクタの編集", kAppearingPartsDialog, MessageUse::Text,
     "メッセージ", 2, "message"},
    {2, kMonster, "モンスター", 103, "モンスターの編集", kAppearingPartsDialog, MessageUse::Text, "モンスター", 1, "monster"},
    {3, kItem, "アイテム", 108, "アイテムの編集", kAppearingPartsDialog, MessageUse::Text, "アイテム", 2, "item"},
    {4, kDoor, "扉", 109, "扉の編集", kAppearingPartsDialog, MessageUse::Text, "扉", 5, "door"},
    {5, kStatusChange, "ステータス変化", 107, "ステータス変化アイテムの編集", kAppearingPartsDialog,
     MessageUse::Text, "ｽﾃｰﾀｽ変化", 1, "status_change"},
    {6, kSeller, "物を売る", 113, "物を売るキャラクタの編集", kAppearingPartsDialog, MessageUse::Text, "物を売る",
     2, "seller"},
    {7, kBuyer, "物を買う", 114, "物を買うキャラクタの編集", kAppearingPartsDialog, MessageUse::Text, "物を買う",
     2, "buyer"},
    {8, objectKind::kUrlGate, "ＵＲＬゲート", 112, "ＵＲＬゲートの編集", kNoAppearingParts,
     MessageUse::UrlAndTarget, "ＵＲＬｹﾞｰﾄ", 1, "url_gate"},
    {9, kScoreDisplay, "スコア表示", 110, "スコア表示キャラクタの編集", kNoAppearingParts, MessageUse::Text,
     "スコア表示", 1, "score_display"},
    {10, kRandomChoice, "ランダム選択", 126, "ランダムパーツの編集", kNoAppearingParts, MessageUse::None,
     "ﾗﾝﾀﾞﾑ選択", 2, "random_choice"},
    {11, kTwoWayChoice, "二者択一", 129, "二者択一パーツの編集", kYesNoAppearingPartsDialog, MessageUse::Text,
     "二者択一", 2, "two_way_choice"},
    {12, objectKind::kJumpGate, "ジャンプゲート", 131, "ジャンプゲートの編集", kAppearingPartsDialog,
     MessageUse::None, "ｼﾞｬﾝﾌﾟｹﾞｰﾄ", 1, "jump_gate"},
}};

// No background entry has code 3, so findKind returns nullptr for it and it counts as unassigned.
constexpr std::array<KindInfo, 5> kBackgroundKinds{{
    {0, backgroundKind::kRoad, "道", 120, "道の編集", kAppearingPartsDialog, MessageUse::Text, "道", 5, "road"},
    {1, backgroundKind::kWall, "壁", 123, "壁の編集", kAppearingPartsDialog, MessageUse::Text, "壁", 5, "wall"},
    {2, backgroundKind::kJumpGate, "ジャンプゲート", 121, "ジャンプゲートの編集", kAppearingPartsDialog,
     MessageUse::None, "ｼﾞｬﾝﾌﾟｹﾞｰﾄ", 1, "jump_gate"},
    {3, backgroundKind::kUrlGate, "ＵＲＬゲート", 122, "ＵＲＬゲートの編集", kNoAppearingParts,
     MessageUse::UrlAndTarget, "ＵＲＬｹﾞｰﾄ", 1, "url_gate"},
    {4, backgroundKind::kItemBranch, "アイテム分岐", 127, "アイテム分岐の編集", kAppearingPartsDialog,
     MessageUse::Text, "ｱｲﾃﾑ分岐", 2, "item_branch"},
}};

// U+3000 is three bytes in UTF-8, so each unit of padding adds three bytes to the string.
constexpr std::string_view kFullWidthSpace = "\u3000";

}  // namespace

std::span<const KindInfo> kinds(PartFamily family) {
    if (family == PartFamily::Object) return kObjectKinds;
    return kBackgroundKinds;
}

// A linear search over at most 13 entries. It returns a pointer into the static table, which stays
// valid for the whole run.
const KindInfo* findKind(PartFamily family, int code) {
    for (const KindInfo& kind : kinds(family))
        if (kind.code == code) return &kind;
    return nullptr;
}

std::optional<int> kindRow(PartFamily family, int code) {
    // For example, object code 6 (monster) gives row 2.
    if (const KindInfo* kind = findKind(family, code)) return kind->row;
    return std::nullopt;
}

std::optional<int> kindCode(PartFamily family, int row) {
    std::span<const KindInfo> list = kinds(family);
    // Rejects negative rows and rows at or past the list's end before indexing. Object row 13
    // gives none.
    if (row < 0 || static_cast<std::size_t>(row) >= list.size()) return std::nullopt;
    return list[static_cast<std::size_t>(row)].code;
}

std::string shortKindName(PartFamily family, int code) {
    const KindInfo* kind = findKind(family, code);
    if (!kind) return {};
    std::string text(kind->shortName);
    // For example, the door (code 5) gives 扉 followed by five full-width spaces, while the monster
    // gets one.
    for (int i = 0; i < kind->shortNamePadding; ++i) text += kFullWidthSpace;
    return text;
}

}  // namespace zeb::parts
