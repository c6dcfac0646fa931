// A URL gate keeps its URL and its target window in one message: the URL, CR LF, the target.
#pragma once
#include <string>
#include <string_view>

namespace zeb::parts {

inline constexpr std::size_t kUrlBytes = 1509;    // what the URL field gives
inline constexpr std::size_t kTargetBytes = 49;   // what the target field gives

struct UrlMessage {
    std::string_view url;
    std::string_view target;
};

// Split at the first CR LF; a message without one is all URL.
UrlMessage splitUrlMessage(std::string_view message);

// The message for a URL and a target (code page 932). A target that names "expand" or
// "ＥＸＰＡＮＤ" anywhere becomes "EXPAND", the player's word for opening the page full size;
// an empty target leaves the URL alone, without a line break.
std::string joinUrlMessage(std::string_view url, std::string_view target);

}  // namespace zeb::parts
