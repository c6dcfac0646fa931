// storeMessage: the one way a part's text gets into the message table.
#pragma once
#include <cstdint>
#include <string>

#include "document/host.h"
#include "document/mapdocument.h"

namespace zeb {

inline constexpr int kFirstPartMessage = 10;  // numbers below are never handed out to parts

// Stores `text` (code page 932) as the message of the part whose slot 5 is `messageSlot`: replaces
// the text it names, hands out the lowest free number for a part's first text, or drops the
// reference when the text is empty. May shorten `text` and change `messageSlot`.
void storeMessage(World& world, std::int32_t& messageSlot, std::string& text, Host& host);

// The text a part's slot 5 names; empty for 0 and for a number outside the table.
std::string_view messageText(const World& world, std::int32_t number);

namespace text {
inline constexpr std::string_view kMessageTooLong =
    "メッセージが最大文字数を超えています。\n1500バイトまでで入力してください。";
inline constexpr std::string_view kTooManyMessages =
    "メッセージが最大数を超えています。\n仕様上これ以上のメッセージは作成できません。";
}  // namespace text

}  // namespace zeb
