// The map data file codec: turns a world into the bytes of a version-31 file and the bytes of a
// file of any version into a world. Its buffers and scratch world are reserved once.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "document/mapdocument.h"

namespace zeb {

struct ReadOutcome {
    bool ok = false;
    int version = 0;
    std::string problem;  // what is wrong with the file, in English, for the command line
    int backgroundRecords = 0;
    int objectRecords = 0;
    // The PIN value as stored (before it is unscrambled) reads as a number other than 0: the load
    // asks for the PIN, even when the value unscrambles to 0.
    bool storedPinSet = false;
};

class MapCodec {
public:
    MapCodec();

    // Room for a file's bytes: fill it, then call read() with how many bytes it holds.
    std::span<unsigned char> fileBuffer() { return {file_.data(), file_.size()}; }
    std::span<const unsigned char> fileBytes(std::size_t length) const { return {file_.data(), length}; }

    // Decodes the first `length` bytes of the file buffer into the scratch world. Texts a file of
    // its version does not hold (the system texts of files before version 30) are taken from
    // `current`. On success the scratch world is the file's and can be swapped into the document.
    ReadOutcome read(std::size_t length, const World& current);
    std::unique_ptr<World>& scratch() { return scratch_; }

    // Builds the version-31 file of `world` in the file buffer. Recomputes the world's map size and
    // message count, whatever follows. No value when the file would reach 6,144,000 bytes.
    std::optional<std::size_t> write(World& world);

private:
    std::vector<unsigned char> file_;
    std::vector<unsigned char> image_;
    std::unique_ptr<World> scratch_;
};

}  // namespace zeb
