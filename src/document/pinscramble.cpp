// PIN scrambling: S = 10 * (B * (n + K) + A) + (n mod M); the last digit is a check digit only.
#include "document/pinscramble.h"

#include "document/decimal.h"

namespace zeb {
namespace {
// The format's constants: A and K of four digits, B of two, M of one. Changing them makes every
// protected map already written unreadable.
constexpr std::int64_t kA = 4721;
constexpr std::int64_t kB = 37;
constexpr std::int64_t kK = 3187;
constexpr std::int64_t kM = 7;
}  // namespace

std::string scramblePin(std::string_view mapPin) {
    std::int64_t n = leadingInteger(mapPin);
    if (n == 0) return {};
    std::int64_t check = ((n % kM) + kM) % kM;  // one digit, whatever the sign of n
    std::int64_t s = 10 * (kB * (n + kK) + kA) + check;
    return decimalText(s);
}

std::string unscramblePin(std::string_view stored) {
    std::int64_t s = leadingInteger64(stored);
    if (s == 0) return std::string(stored);
    // S div 10 rounds down, so that the check digit falls away for a negative S too (a negative PIN
    // text, as an old file may hold, gives one): truncating would give n + 1 back, and each save
    // would move the PIN by one.
    const std::int64_t q = s / 10 - (s % 10 < 0 ? 1 : 0);
    return decimalText((q - kA) / kB - kK);
}

}  // namespace zeb
