// The texts of the four drop-down lists of the part editors; a list's index is the stored value.
#pragma once
#include <array>
#include <span>
#include <string_view>

namespace zeb::parts {

enum class ListName { MoveAttribute, Passability, DoorType, UseAttribute };

// The stored values the rules of play test for: each is the index of its entry in the list below.
namespace listValue {
inline constexpr int kStandsStill = 0;    // 動作属性 "静止"
inline constexpr int kFollowsPlayer = 1;  // "プレーヤー追尾"
inline constexpr int kRunsAway = 2;       // "逃げる"
inline constexpr int kWanders = 3;        // "うろうろする"
inline constexpr int kPassable = 1;       // 通行区分 "通り抜け可"
inline constexpr int kKeyUsedUp = 0;      // 扉の種類 "鍵なくなる"
inline constexpr int kKeyKept = 1;        // "鍵なくならない"
inline constexpr int kClickToUse = 1;     // 使用属性 "クリックで使用可"
inline constexpr int kNotUsedUp = 2;      // "使用しても無くならない"
}  // namespace listValue

inline constexpr std::array<std::string_view, 4> kMoveAttributeTexts{
    "静止", "プレーヤー追尾", "逃げる", "うろうろする"};
inline constexpr std::array<std::string_view, 2> kPassabilityTexts{"通り抜け不可", "通り抜け可"};
inline constexpr std::array<std::string_view, 2> kDoorTypeTexts{"鍵なくなる", "鍵なくならない"};
inline constexpr std::array<std::string_view, 3> kUseAttributeTexts{
    "通常", "クリックで使用可", "使用しても無くならない"};

// Stable lower_snake_case English names of the same entries, as the world's JSON form writes them.
inline constexpr std::array<std::string_view, 4> kMoveAttributeKeys{"stands_still", "follows_player", "runs_away",
                                                                    "wanders"};
inline constexpr std::array<std::string_view, 2> kPassabilityKeys{"blocks", "passable"};
inline constexpr std::array<std::string_view, 2> kDoorTypeKeys{"key_used_up", "key_kept"};
inline constexpr std::array<std::string_view, 3> kUseAttributeKeys{"normal", "click_to_use", "not_used_up"};

// The entries of a list in index order, UTF-8.
constexpr std::span<const std::string_view> listTexts(ListName list) {
    switch (list) {
        case ListName::MoveAttribute: return kMoveAttributeTexts;
        case ListName::Passability: return kPassabilityTexts;
        case ListName::DoorType: return kDoorTypeTexts;
        case ListName::UseAttribute: return kUseAttributeTexts;
    }
    return {};
}

constexpr std::span<const std::string_view> listKeys(ListName list) {
    switch (list) {
        case ListName::MoveAttribute: return kMoveAttributeKeys;
        case ListName::Passability: return kPassabilityKeys;
        case ListName::DoorType: return kDoorTypeKeys;
        case ListName::UseAttribute: return kUseAttributeKeys;
    }
    return {};
}

}  // namespace zeb::parts
