// What is wrong with a JSON world, and where: thrown while it is read, caught before import returns.
#pragma once
#include <string>
#include <utility>

namespace zeb::exchange {

struct ImportProblem {
    std::string place;    // e.g. parts.objects[12].kind; empty until the reader knows it
    std::string message;  // e.g. unknown kind "dragon"
};

[[noreturn]] inline void refuse(std::string place, std::string message) {
    throw ImportProblem{std::move(place), std::move(message)};
}

}  // namespace zeb::exchange
