// Joining and splitting a URL gate's message.
#include "parts/urlmessage.h"

#include "document/cp932.h"

namespace zeb::parts {
namespace {

constexpr std::string_view kLineBreak = "\r\n";
constexpr std::string_view kExpand = "EXPAND";

bool namesExpand(std::string_view target) {
    // Converted once to code page 932 so it compares with the target's bytes; the ASCII search is
    // case-sensitive, so "Expand" does not match.
    static const std::string fullWidth = cp932::fromUtf8("ＥＸＰＡＮＤ");
    return target.find("expand") != std::string_view::npos || target.find(fullWidth) != std::string_view::npos;
}

}  // namespace

UrlMessage splitUrlMessage(std::string_view message) {
    std::size_t at = message.find(kLineBreak);
    if (at == std::string_view::npos) return {message, {}};
    // The target starts after the two bytes of the first CR LF; any later CR LF stays inside the
    // target.
    return {message.substr(0, at), message.substr(at + kLineBreak.size())};
}

std::string joinUrlMessage(std::string_view url, std::string_view target) {
    std::string message(url);
    // For example "_expand" or "myexpand1" is replaced whole by "EXPAND".
    if (namesExpand(target)) target = kExpand;
    if (!target.empty()) message.append(kLineBreak).append(target);
    return message;
}

}  // namespace zeb::parts
