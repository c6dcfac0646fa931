// The text layout of the world's JSON form, made for diffs: two-space indents, one member or element
// a line, except that an array of plain values (a layer row) and a small object of plain values (a
// chip, an appearing part) stay on one line, so a changed row or entry is one changed line.
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "exchange/jsonvalue.h"

namespace zeb::exchange {

// Writes the layout piece by piece, so that a section too large to hold as one Json first (the layers
// of a large map) can go out row by row: open containers, add members and elements, close them again.
class LayoutWriter {
public:
    explicit LayoutWriter(std::string& out) : out_(out) {}

    void openObject(std::string_view key = {});  // key: the member this object is; empty at the top or in an array
    void openArray(std::string_view key = {});
    void add(std::string_view key, const Json& value);  // a member of the open object
    void add(const Json& value);                        // an element of the open array
    void close();                                       // the innermost open container; a newline after the last

private:
    void startItem(std::string_view key);

    std::string& out_;
    std::vector<bool> empty_;  // per open container: nothing in it yet
    std::vector<char> closing_;
};

}  // namespace zeb::exchange
