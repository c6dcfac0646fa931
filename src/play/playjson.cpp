// The play state as JSON, by hand: a few numbers, one array and plain strings.
#include "play/playjson.h"

#include "document/cp932.h"
#include "document/decimal.h"

namespace zeb::play {
namespace {

// The constructor writes '{' and the destructor '}', so the object must go out of scope before the
// string is used as finished JSON.
class JsonObject {
public:
    explicit JsonObject(std::string& out) : out_(out) { out_ += '{'; }
    ~JsonObject() { out_ += '}'; }

    // name writes the separating comma, the quoted key and the colon, then hands back the string
    // for the value; keys are written without escaping.
    void number(std::string_view key, std::int64_t value) { name(key) += decimalText(value); }
    void string(std::string_view key, std::string_view utf8) {
        std::string& out = name(key);
        out += '"';
        for (const char c : utf8) {
            const auto byte = static_cast<unsigned char>(c);
            // Only the quote and the backslash get a backslash; bytes from 0x80 up pass through,
            // so the text must already be UTF-8.
            if (c == '"' || c == '\\') {
                out += '\\';
                out += c;
            } else if (byte < 0x20) {
                static constexpr char kHex[] = "0123456789abcdef";
                out += "\\u00";
                out += kHex[byte >> 4];
                out += kHex[byte & 0xF];
            } else {
                out += c;
            }
        }
        out += '"';
    }
    std::string& name(std::string_view key) {
        // first_ starts true, so only the second and later members are preceded by a comma.
        if (!first_) out_ += ',';
        first_ = false;
        out_ += '"';
        out_ += key;
        out_ += "\":";
        return out_;
    }

private:
    std::string& out_;
    bool first_ = true;
};

void writeEvent(const PlayEvent& e, std::string& out) {
    JsonObject o(out);
    o.number("step", e.step);
    o.string("kind", eventKindKey(e.kind));
    o.string("table", e.table == PartFamily::Object ? "object" : "background");
    o.number("part", e.part);
    o.number("x", e.cell.x);
    o.number("y", e.cell.y);
    o.number("turns", e.turns);
    o.number("damage", e.damage);
    o.number("score", e.score);
    o.number("life", e.life);
    o.number("attack", e.attack);
    o.number("defence", e.defence);
    o.number("gold", e.gold);
    o.number("item", e.item);
    o.number("place", e.place);
    o.number("message", e.message);
    o.number("to_x", e.to.x);
    o.number("to_y", e.to.y);
    // Event texts are held in code page 932 and converted to UTF-8 only here.
    o.string("text", cp932::toUtf8(e.text));
}

}  // namespace

std::string stateJson(const PlayState& state) {
    std::string out;
    {
        const Player& p = state.player();
        JsonObject o(out);
        o.number("x", p.cell.x);
        o.number("y", p.cell.y);
        o.number("life", p.life);
        o.number("attack", p.attack);
        o.number("defence", p.defence);
        o.number("gold", p.gold);
        // The array is written by hand after name, with commas between the numbers and none before
        // the first.
        std::string& box = o.name("box");
        box += '[';
        for (std::size_t i = 0; i < p.box.size(); ++i) {
            if (i > 0) box += ',';
            box += decimalText(p.box[i]);
        }
        box += ']';
        o.number("steps", p.steps);
        o.number("game_overs", p.gameOvers);
        // Any waiting state other than a question, a message included, is written as "none".
        o.string("waiting", state.waiting() == Waiting::Question ? "question" : "none");
        // `events` is the same string as `out`, so each event's object is appended inside this
        // array by writeEvent.
        std::string& events = o.name("events");
        events += '[';
        bool first = true;
        for (const PlayEvent& e : state.events()) {
            if (!first) events += ',';
            first = false;
            // Each event is written with all its fields, zeros included, in a fixed order.
            writeEvent(e, events);
        }
        events += ']';
    }
    return out;
}

}  // namespace zeb::play
