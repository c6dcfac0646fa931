// The texts of the rules of play, in UTF-8: the engine's standard texts the player reads, and the
// event log's words for the author. The engine turns them into code page 932 where it uses them.
#pragma once
#include <string_view>

namespace zeb::text {

// Standard texts shown where the world's system message is empty.
inline constexpr std::string_view kPlayLinkConfirmation = "リンク先のページを開きます。よろしいですか？";
inline constexpr std::string_view kPlayGoldTooLittle = "所持金が足りません。";
inline constexpr std::string_view kPlayItemNotHeld = "そのアイテムを持っていません。";
inline constexpr std::string_view kPlayItemUseConfirmation = "このアイテムを使用しますか？";
inline constexpr std::string_view kPlayClickItemTaken =
    "このアイテムは、アイテムボックスのアイテムをクリックすると使用できます。";
inline constexpr std::string_view kPlayItemsFull = "アイテムがこれ以上持てません。";
// The word a system text holds to show nothing at all.
inline constexpr std::string_view kPlayBlank = "BLANK";

// The engine's own texts for the player.
inline constexpr std::string_view kPlayBuyQuestion = "買いますか？";
inline constexpr std::string_view kPlaySellQuestion = "売りますか？";
inline constexpr std::string_view kPlayEndlessBattle = "この相手とは決着がつきません。";
inline constexpr std::string_view kPlayDoorNeedsKey = "この扉を開けるには、物体番号 {} のアイテム（鍵）が必要です。";
inline constexpr std::string_view kPlayScore = "スコア：{}";
inline constexpr std::string_view kPlayGameOver = "ゲームオーバー";

// The event log (one line per event, after the part's "o12 モンスター: ").
inline constexpr std::string_view kLogMessage = "メッセージ {}「";  // then the first line of the text
inline constexpr std::string_view kLogMessageEnd = "」";
inline constexpr std::string_view kLogYes = "はい";
inline constexpr std::string_view kLogNo = "いいえ";
inline constexpr std::string_view kLogBattleWon = "{} ターンで勝利 (受けたダメージ {}, 所持金 {:+})";
inline constexpr std::string_view kLogBattleLost = "{} ターンで敗北 (受けたダメージ {})";
inline constexpr std::string_view kLogBattleEndless = "決着がつかない";
inline constexpr std::string_view kLogGameOver = "ゲームオーバー: ({}, {}) へ戻る (生命力 {})";
inline constexpr std::string_view kLogItemTaken = "ボックスの {} 番目に入れた";
inline constexpr std::string_view kLogBoxFull = "ボックスが一杯で取れない";
inline constexpr std::string_view kLogItemUsed = "ボックスの {} 番目から使用";
inline constexpr std::string_view kLogDoorOpened = "開いた";
inline constexpr std::string_view kLogDoorOpenedKeyUsed = "開いた (鍵 o{} を使用)";
inline constexpr std::string_view kLogDoorOpenedKeyKept = "開いた (鍵 o{} はそのまま)";
inline constexpr std::string_view kLogDoorLocked = "鍵 o{} がないので開かない";
inline constexpr std::string_view kLogStatusChanged = "生命力 {:+}, 攻撃力 {:+}, 防御力 {:+}, 所持金 {:+}";
inline constexpr std::string_view kLogBought = "o{} を買った (所持金 {:+})";
inline constexpr std::string_view kLogBoughtStatus = "買った (所持金 {:+}, 生命力 {:+}, 攻撃力 {:+}, 防御力 {:+})";
inline constexpr std::string_view kLogGoldTooLittle = "所持金が足りない (価格 {})";
inline constexpr std::string_view kLogSold = "o{} を売った (所持金 {:+})";
inline constexpr std::string_view kLogItemNotHeld = "o{} を持っていない";
inline constexpr std::string_view kLogLink = "リンク ";
inline constexpr std::string_view kLogScore = "スコア {}";
inline constexpr std::string_view kLogRandomChoice = "o{} に決まった";
inline constexpr std::string_view kLogJump = "({}, {}) へジャンプ";
inline constexpr std::string_view kLogAppeared = "({}, {}) に出現";
inline constexpr std::string_view kLogErased = "({}, {}) の物体を消去";

}  // namespace zeb::text
