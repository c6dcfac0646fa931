// The message table's numbering: a number is taken while any record of either table names it.
#include "document/messagetable.h"

#include <bitset>

#include "document/cp932.h"
#include "document/mapfile.h"

namespace zeb {
namespace {

// The lowest number from 10 that no record's slot 5 holds, or 0 when all are taken. One pass over
// the records marks what is taken, so a nearly full table costs no more than an empty one.
std::int32_t lowestFreeNumber(const World& w) {
    std::bitset<kMessageEntries> taken;
    for (const PartTable* table : {&w.objectParts, &w.backgroundParts})
        for (const PartRecord& r : *table) {
            std::int32_t n = r[slot::kMessage];
            if (n >= 0 && n < kMessageEntries) taken.set(static_cast<std::size_t>(n));
        }
    for (std::int32_t i = kFirstPartMessage; i < kMessageEntries; ++i)
        if (!taken.test(static_cast<std::size_t>(i))) return i;
    return 0;
}

}  // namespace

std::string_view messageText(const World& w, std::int32_t number) {
    if (number <= 0 || number >= kMessageEntries) return {};
    return textOf(w.messages[static_cast<std::size_t>(number)]);
}

void storeMessage(World& w, std::int32_t& messageSlot, std::string& text, Host& host) {
    if (text.size() >= kStoredMessageBytes) {
        host.message(text::kMessageTooLong, text::kCaution, Buttons::Ok, Owner::ActiveDialog);
        text.resize(cp932::cutToBytes(text, kStoredMessageBytes).size());  // never half a character
    }
    if (text.empty()) {
        messageSlot = 0;
        return;
    }
    // A number outside the table (only a damaged file holds one) counts as no message.
    if (messageSlot <= 0 || messageSlot >= kMessageEntries) {
        std::int32_t free = lowestFreeNumber(w);
        if (free == 0) {
            host.message(text::kTooManyMessages, text::kCaution, Buttons::Ok, Owner::ActiveDialog);
            messageSlot = 0;
            return;
        }
        messageSlot = free;
    }
    setText(w.messages[messageSlot], text);
}

}  // namespace zeb
