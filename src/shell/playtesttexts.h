// The playtest window's texts, in UTF-8.
#pragma once
#include <string_view>

namespace zeb::text {

inline constexpr std::string_view kPlaytestTitle = "テストプレイ - ";
inline constexpr std::string_view kPlaytestLog = "ログ";
// kKeysFileFilter's pattern and kKeysFileSuffix both name .keys; a change to one should be made to
// the other.
inline constexpr std::string_view kSaveKeysButton = "キー記録を保存";
inline constexpr std::string_view kYesButton = "はい";
inline constexpr std::string_view kNoButton = "いいえ";
inline constexpr std::string_view kKeysFileFilter = "キー記録 (*.keys)";
inline constexpr std::string_view kKeysFileSuffix = ".keys";
inline constexpr std::string_view kKeysNotSaved = "キー記録のファイルが作成または書き込みできません。";

}  // namespace zeb::text
