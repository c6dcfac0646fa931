// Writes the code page 932 tables as the system's iconv gives them, as C++ initialisers the web
// player's build compiles in (web/cp932table.cpp): pairs of index and value, only where a value
// differs from the table's default.
#include <cstdio>
#include <fstream>
#include <iostream>

#include "document/cp932.h"

namespace {

void writePairs(std::ostream& out, const char* name, const std::uint16_t* table, std::uint16_t byDefault) {
    out << "constexpr std::uint16_t " << name << "[][2] = {\n";
    int inLine = 0;
    for (unsigned i = 0; i < 0x10000; ++i) {
        if (table[i] == byDefault) continue;
        char pair[32];
        std::snprintf(pair, sizeof pair, "{0x%04X,0x%04X},", i, table[i]);
        out << pair << (++inLine % 8 == 0 ? "\n" : "");
    }
    out << "\n};\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: makecp932table OUTPUT.inc\n";
        return 1;
    }
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out << "// Written by tools/makecp932table from the system's iconv; not edited by hand.\n";
    writePairs(out, "kToUnitPairs", zeb::cp932::toUnitTable(), u'?');
    writePairs(out, "kFromUnitPairs", zeb::cp932::fromUnitTable(), 0);
    out.close();
    if (!out) {
        std::cerr << "makecp932table: " << argv[1] << " cannot be written\n";
        return 2;
    }
    return 0;
}
