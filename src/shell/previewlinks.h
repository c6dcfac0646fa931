// The game's own pages that the preview page links to. An author who hosts the game elsewhere
// changes them here; they are plain ASCII and go into the page as they are.
#pragma once
#include <string_view>

namespace zeb::previewLinks {

inline constexpr std::string_view kFaqAddress = "https://zebquest.example/faq.html";
inline constexpr std::string_view kHomeAddress = "https://zebquest.example/";
// The credit line after the applet; the game's name links to its home page (see previewpage.cpp).
inline constexpr std::string_view kCreditBefore = "<FONT SIZE=-1>Map made with the ";
inline constexpr std::string_view kCreditLinkText = "Zeb Quest";
inline constexpr std::string_view kCreditAfter = " map editor</FONT>";

}  // namespace zeb::previewLinks
