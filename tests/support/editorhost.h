// A ShellHost that also notes which part editors the map view and the palettes open.
#pragma once
#include <utility>
#include <vector>

#include "support/shellhost.h"

namespace zeb::test {

class EditorHost : public ShellHost {
public:
    void openPartEditor(PartFamily table, int part) override { openedEditors.emplace_back(table, part); }
    std::vector<std::pair<PartFamily, int>> openedEditors;
};

}  // namespace zeb::test
