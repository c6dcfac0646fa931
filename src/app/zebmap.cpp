// main() of zebmap.
#include <iostream>
#include <string>
#include <vector>

#include "zebmapcommand.h"

int main(int argc, char** argv) {
    // Skips argv[0], the program name; runZebmap puts its own name back in front before parsing.
    std::vector<std::string> args(argv + 1, argv + argc);
    return zeb::runZebmap(args, std::cout, std::cerr);
}
