// Indented JSON text; nlohmann writes every value and key, this file only places them.
#include "exchange/jsonlayout.h"

#include <algorithm>

namespace zeb::exchange {
namespace {

constexpr std::size_t kMembersOnOneLine = 5;

bool isPlain(const Json& value) { return !value.is_structured(); }

bool staysOnOneLine(const Json& value) {
    if (!std::all_of(value.begin(), value.end(), isPlain)) return false;
    return value.is_array() || value.size() <= kMembersOnOneLine;
}

void dumpPlain(const Json& value, std::string& out) { out += value.dump(); }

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

std::string layOut(const Json& value) {
    std::string out;
    write(value, out, 0);
    out += '\n';
    return out;
}

}  // namespace zeb::exchange
