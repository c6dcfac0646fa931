// The event log's Japanese lines.
#include "play/playlog.h"

#include <initializer_list>

#include "document/cp932.h"
#include "document/decimal.h"
#include "parts/kinds.h"
#include "play/playtexts.h"

namespace zeb::play {
namespace {

// How much of a message's first line the log quotes.
constexpr std::size_t kQuotedBytes = 60;

// The pattern with each "{}" replaced by the next number, and each "{:+}" by it with its sign.
std::string filled(std::string_view pattern, std::initializer_list<std::int64_t> numbers) {
    // A "{}" or "{:+}" left over once the numbers run out is copied as text, and extra numbers go
    // unused.
    std::string out;
    auto next = numbers.begin();
    for (std::size_t i = 0; i < pattern.size();) {
        // For the pattern "x={} d={:+}" with numbers 4 and 2 the result is "x=4 d=+2"; with -2 it
        // is "x=4 d=-2".
        const bool plain = pattern.substr(i, 2) == "{}";
        const bool signedNumber = pattern.substr(i, 4) == "{:+}";
        if ((plain || signedNumber) && next != numbers.end()) {
            const std::int64_t n = *next++;
            if (signedNumber && n >= 0) out += '+';
            out += decimalText(n);
            i += plain ? 2 : 4;
        } else {
            out += pattern[i++];
        }
    }
    return out;
}

std::string detail(const PlayEvent& e) {
    namespace t = text;
    switch (e.kind) {
        case EventKind::Message: {
            const std::string_view text = e.text;
            // The first line ends at the first CR, or is the whole text when there is none, and is
            // then cut to at most 60 bytes.
            const std::string_view firstLine = cp932::cutToBytes(text.substr(0, text.find('\r')), kQuotedBytes);
            // Message texts are in code page 932, so the quote is converted to UTF-8 to join the
            // UTF-8 patterns; the whole line goes back to code page 932 in eventLine.
            std::string line = filled(t::kLogMessage, {e.message}) + cp932::toUtf8(firstLine);
            // The ellipsis marks a quote shorter than the message, whether it was cut at 60 bytes
            // or the message has more lines.
            if (firstLine.size() < text.size()) line += "…";
            return line.append(t::kLogMessageEnd);
        }
        case EventKind::Yes: return std::string(t::kLogYes);
        case EventKind::No: return std::string(t::kLogNo);
        case EventKind::BattleWon: return filled(t::kLogBattleWon, {e.turns, e.damage, e.gold});
        case EventKind::BattleLost: return filled(t::kLogBattleLost, {e.turns, e.damage});
        case EventKind::BattleEndless: return std::string(t::kLogBattleEndless);
        case EventKind::GameOver: return filled(t::kLogGameOver, {e.to.x, e.to.y, e.life});
        case EventKind::ItemTaken: return filled(t::kLogItemTaken, {e.place});
        case EventKind::BoxFull: return std::string(t::kLogBoxFull);
        case EventKind::ItemUsed: return filled(t::kLogItemUsed, {e.place});
        case EventKind::DoorOpened:
            // Item 0 means no key was needed; otherwise a nonzero box place means the key was used
            // up, 0 that it was kept.
            if (e.item == 0) return std::string(t::kLogDoorOpened);
            return filled(e.place != 0 ? t::kLogDoorOpenedKeyUsed : t::kLogDoorOpenedKeyKept, {e.item});
        case EventKind::DoorLocked: return filled(t::kLogDoorLocked, {e.item});
        case EventKind::StatusChanged: return filled(t::kLogStatusChanged, {e.life, e.attack, e.defence, e.gold});
        case EventKind::Bought:
            if (e.item != 0) return filled(t::kLogBought, {e.item, e.gold});
            // Item 0 is a status-only purchase, logged with its price and the three status
            // changes.
            return filled(t::kLogBoughtStatus, {e.gold, e.life, e.attack, e.defence});
        case EventKind::GoldTooLittle: return filled(t::kLogGoldTooLittle, {e.gold});
        case EventKind::Sold: return filled(t::kLogSold, {e.item, e.gold});
        case EventKind::ItemNotHeld: return filled(t::kLogItemNotHeld, {e.item});
        // With no numbers, filled copies the pattern unchanged.
        case EventKind::Link: return filled(t::kLogLink, {}) + cp932::toUtf8(e.text);
        case EventKind::Score: return filled(t::kLogScore, {e.score});
        case EventKind::RandomChoice: return filled(t::kLogRandomChoice, {e.item});
        case EventKind::Jump: return filled(t::kLogJump, {e.to.x, e.to.y});
        case EventKind::Appeared:
            // Object part 0 appearing means the object at the cell was erased, so it gets its own
            // line.
            if (e.part == 0 && e.table == PartFamily::Object) return filled(t::kLogErased, {e.cell.x, e.cell.y});
            return filled(t::kLogAppeared, {e.cell.x, e.cell.y});
    }
    // Reached only for a value outside the named kinds, giving an empty detail.
    return {};
}

}  // namespace

std::string eventLine(const PlayEvent& e, const PlayWorld& world) {
    const bool object = e.table == PartFamily::Object;
    // The line starts "o" or "m" and the part number, for example "o12", then the kind's name when
    // one is found and ": " with the detail.
    std::string line(object ? "o" : "m");
    line += decimalText(e.part);
    // Part 0 is not looked up; a kind code the kind table lacks leaves the name out.
    const parts::KindInfo* kind = e.part == 0 ? nullptr : parts::findKind(e.table, world.part(e.table, e.part)[slot::kKind]);
    if (kind) line.append(" ").append(kind->name);
    line.append(": ").append(detail(e));
    // The line is built in UTF-8 and returned in code page 932, the form the rest of the program's
    // texts take.
    return cp932::fromUtf8(line);
}

}  // namespace zeb::play
