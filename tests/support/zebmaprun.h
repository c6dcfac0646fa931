// Runs the zebmap command line in the test's own process and keeps what it printed.
#pragma once
#include <sstream>
#include <string>
#include <vector>

#include "zebmapcommand.h"

namespace zeb::test {

struct CommandRun {
    int status;
    std::string out;
    std::string err;
};

inline CommandRun zebmap(std::vector<std::string> args) {
    std::ostringstream out, err;
    int status = runZebmap(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace zeb::test
