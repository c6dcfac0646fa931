// The PIN rules of the basic settings, first matching rule decides.
#include "settings/pinrules.h"

#include "document/decimal.h"
#include "settings/settingstexts.h"

namespace zeb {

// The refusal checks run in a fixed order and the first that holds wins, so a text whose number is
// not positive always gets the not-positive message, whatever else is wrong with it.
void applyPinRules(NameText& pin, std::string_view typed, Host& host) {
    if (typed.empty()) {
        clearText(pin);
        return;
    }
    const std::int64_t n = leadingInteger64(typed);
    std::string_view refusal;
    if (n <= 0) {
        refusal = text::kPinNotPositive;
    } else if (n >= 1000000) {
        refusal = text::kPinTooLong;
    } else if (typed.front() == '0') {
        refusal = text::kPinLeadingZero;
    } else if (n == 9999) {
        refusal = text::kPinReserved;
    }
    if (!refusal.empty()) {
        host.message(refusal, text::kWarning, Buttons::Ok, Owner::ActiveDialog);
        clearText(pin);
        return;
    }
    // The advice is only a message: a PIN of 1 to 999 is still stored.
    if (n <= 999) host.message(text::kPinShortAdvice, text::kRecommendation, Buttons::Ok, Owner::ActiveDialog);
    // The stored text is n rewritten in decimal, not the typed text itself.
    setText(pin, decimalText(n));
}

}  // namespace zeb
