// The object and background part kinds: their codes, names, editor dialogs and short names.
#pragma once
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "document/host.h"

namespace zeb::parts {

// Kind codes as slot 3 holds them. Codes not named here are unassigned.
namespace objectKind {
inline constexpr int kNormal = 0;
inline constexpr int kMessage = 1;
inline constexpr int kUrlGate = 2;
inline constexpr int kStatusChange = 3;
inline constexpr int kItem = 4;
inline constexpr int kDoor = 5;
inline constexpr int kMonster = 6;
inline constexpr int kScoreDisplay = 11;
inline constexpr int kSeller = 14;
inline constexpr int kBuyer = 15;
inline constexpr int kRandomChoice = 16;
inline constexpr int kTwoWayChoice = 17;
inline constexpr int kJumpGate = 18;
}  // namespace objectKind

namespace backgroundKind {
inline constexpr int kRoad = 0;
inline constexpr int kWall = 1;
inline constexpr int kJumpGate = 2;
inline constexpr int kUrlGate = 4;
inline constexpr int kItemBranch = 5;
}  // namespace backgroundKind

// The window that stands beside most editors to edit the appearing-parts table.
inline constexpr int kAppearingPartsDialog = 116;
// The two-way choice's variant, whose first five entries are for YES and last five for NO.
inline constexpr int kYesNoAppearingPartsDialog = 128;

// What the editor does with the message of slot 5.
enum class MessageUse {
    None,          // the kind has no message field
    Text,          // field 1009 holds the message text
    UrlAndTarget,  // the message is the URL, a CR LF and the target, split over fields 1015 and 1014
};

// One row of a kind list. Texts are UTF-8.
struct KindInfo {
    int row;                             // index in the editor's kind list
    int code;                            // the value of slot 3
    std::string_view name;               // as the kind list shows it
    int editorDialog;                    // dialog template id of the kind's editor
    std::string_view editorTitle;
    std::optional<int> appearingDialog;  // none: the kind makes no parts appear
    MessageUse message;
    std::string_view shortName;          // shown by the quick view window
    int shortNamePadding;                // full-width spaces (U+3000) that follow the short name
    std::string_view key;                // stable lower_snake_case English name, as the world's JSON form names it
};

// The kinds in the order of the editor's kind list.
std::span<const KindInfo> kinds(PartFamily family);

// The kind with this code; nullptr for an unassigned code.
const KindInfo* findKind(PartFamily family, int code);
// Where the kind list shows this code; none for an unassigned code.
std::optional<int> kindRow(PartFamily family, int code);
// The code behind a kind-list row; none for a row past the list.
std::optional<int> kindCode(PartFamily family, int row);

// The short name followed by its full-width padding, in UTF-8; empty for an unassigned code.
std::string shortKindName(PartFamily family, int code);

}  // namespace zeb::parts
