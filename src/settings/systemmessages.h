// The system messages dialog (132): the seven standard texts of the player that a map may replace.
#pragma once
#include <span>
#include <string_view>

#include "document/mapdocument.h"
#include "document/fields.h"

namespace zeb {

namespace systemMessagesId {
inline constexpr int kOk = 1;
inline constexpr int kCancel = 2;
inline constexpr int kLinkConfirmation = 1084;   // message-table entry 5
inline constexpr int kGoldTooLittle = 1082;      // entry 6
inline constexpr int kItemNotHeld = 1083;        // entry 7
inline constexpr int kItemUseConfirmation = 1085;  // entry 8
inline constexpr int kClickItemTaken = 1088;     // system-text entry 0
inline constexpr int kItemsFull = 1090;          // system-text entry 1
inline constexpr int kSoundQuestion = 1089;      // system-text entry 2
}  // namespace systemMessagesId

// Where each of the seven texts is kept, in the dialog's order.
struct SystemMessageStorage {
    int control;
    bool inMessageTable;   // else the system text table
    int entry;
    std::string_view key;  // stable lower_snake_case English name, as the world's JSON form names it
};
std::span<const SystemMessageStorage> systemMessageStorage();

// Message-table entries the BLANK rule covers; entry 9 has no field but is covered all the same.
inline constexpr int kFirstBlankRuleEntry = 5;
inline constexpr int kLastBlankRuleEntry = 9;

// True when the text holds "blank", "ＢＬＡＮＫ" or "BLANK" as whole characters (code page 932).
bool mentionsBlank(std::string_view cp932);

void fillSystemMessages(const World& world, Fields& fields);

// 決定: stores the seven fields (1509 bytes at most each), then turns each of message-table entries
// 5-9 that mentions BLANK into "BLANK" alone. Marks the world unsaved when any of its texts changed.
void confirmSystemMessages(MapDocument& doc, Fields& fields);

}  // namespace zeb
