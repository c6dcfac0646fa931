// Indented JSON text; nlohmann writes every value and key, this file only places them.
#include "exchange/jsonlayout.h"

#include <algorithm>
#include <string>

namespace zeb::exchange {
namespace {

// An object of up to five plain members stays on one line, and one of six is broken one member a
// line. An array of plain values stays on one line whatever its length.
constexpr std::size_t kMembersOnOneLine = 5;

bool isPlain(const Json& value) { return !value.is_structured(); }

// True only when no member or element is itself an array or object; the member limit applies to
// objects alone, so a long layer row still counts as one line.
bool staysOnOneLine(const Json& value) {
    if (!std::all_of(value.begin(), value.end(), isPlain)) return false;
    return value.is_array() || value.size() <= kMembersOnOneLine;
}

void dumpPlain(const Json& value, std::string& out) { out += value.dump(); }

// Depth counts the containers open around `value`: its members are indented by 2 × (depth + 1)
// spaces and its closing bracket by 2 × depth.
void write(const Json& value, std::string& out, int depth) {
    if (isPlain(value)) {
        dumpPlain(value, out);
        return;
    }
    if (value.empty()) {
        out += value.is_array() ? "[]" : "{}";
        return;
    }
    if (value.is_array() && staysOnOneLine(value)) {
        dumpPlain(value, out);  // nlohmann's compact form: "[0,12,12,0]"
        return;
    }
    // A one-line object is written here by hand because the compact dump leaves no spaces; this
    // gives, for example, {"x": 3, "y": 4}.
    if (staysOnOneLine(value)) {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            out += first ? "" : ", ";
            first = false;
            dumpPlain(Json(key), out);
            out += ": ";
            dumpPlain(member, out);
        }
        out += '}';
        return;
    }
    // For example, at depth 1 the members get four spaces and the closing bracket two.
    const std::string indent(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    out += value.is_array() ? "[\n" : "{\n";
    bool first = true;
    for (const auto& [key, member] : value.items()) {
        out += first ? "" : ",\n";
        first = false;
        out += indent;
        if (value.is_object()) {
            dumpPlain(Json(key), out);
            out += ": ";
        }
        write(member, out, depth + 1);
    }
    out += '\n';
    out += std::string(static_cast<std::size_t>(2 * depth), ' ');
    out += value.is_array() ? ']' : '}';
}

}  // namespace

// Every item but the outermost container starts on a new line, with a comma first unless it is the
// container's first item. It is indented two spaces for each open container.
void LayoutWriter::startItem(std::string_view key) {
    if (!empty_.empty()) {
        out_ += empty_.back() ? "\n" : ",\n";
        empty_.back() = false;
        out_ += std::string(2 * empty_.size(), ' ');
    }
    if (!key.empty()) {
        dumpPlain(Json(std::string(key)), out_);
        out_ += ": ";
    }
}

void LayoutWriter::openObject(std::string_view key) {
    startItem(key);
    out_ += '{';
    empty_.push_back(true);
    closing_.push_back('}');
}

void LayoutWriter::openArray(std::string_view key) {
    startItem(key);
    out_ += '[';
    empty_.push_back(true);
    closing_.push_back(']');
}

void LayoutWriter::add(std::string_view key, const Json& value) {
    startItem(key);
    // Passing the count of open containers as the depth lines up a nested value's own lines with
    // the indentation that startItem used.
    write(value, out_, static_cast<int>(empty_.size()));
}

void LayoutWriter::add(const Json& value) { add({}, value); }

// A container must be open. An empty one closes right after its bracket, as "[]" or "{}", and
// closing the outermost one ends the text with a newline.
void LayoutWriter::close() {
    const bool wasEmpty = empty_.back();
    empty_.pop_back();
    if (!wasEmpty) out_ += '\n' + std::string(2 * empty_.size(), ' ');
    out_ += closing_.back();
    closing_.pop_back();
    if (empty_.empty()) out_ += '\n';
}

}  // namespace zeb::exchange
