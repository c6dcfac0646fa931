// One reader for the numbers of --region, --from and the part pairs.
#include "zebmapnumbers.h"

#include <array>
#include <charconv>

namespace zeb {
namespace {

// N numbers with `separator` between them: std::from_chars takes an optional minus and decimal
// digits only (no space, no plus, no base prefix) and refuses a number that int cannot hold.
template <std::size_t N>
std::optional<std::array<int, N>> parseNumbers(std::string_view text, char separator) {
    std::array<int, N> values{};
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (std::size_t i = 0; i < N; ++i) {
        if (i > 0) {
            if (at == end || *at != separator) return std::nullopt;
            ++at;
        }
        const auto [next, error] = std::from_chars(at, end, values[i]);
        if (error != std::errc()) return std::nullopt;
        at = next;
    }
    if (at != end) return std::nullopt;
    return values;
}

}  // namespace

std::optional<world::CellRegion> parseRegion(std::string_view text) {
    const auto v = parseNumbers<4>(text, ',');
    if (!v) return std::nullopt;
    return world::CellRegion{(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
}

std::optional<std::pair<int, int>> parseCellPair(std::string_view text) {
    const auto v = parseNumbers<2>(text, ',');
    if (!v) return std::nullopt;
    return std::pair{(*v)[0], (*v)[1]};
}

std::optional<std::pair<int, int>> parsePartPair(std::string_view text) {
    const auto v = parseNumbers<2>(text, '=');
    if (!v) return std::nullopt;
    return std::pair{(*v)[0], (*v)[1]};
}

}  // namespace zeb
