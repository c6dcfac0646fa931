// The editor that the autosave recovery test starts in a process of its own and kills: the test
// program again, started with the map in an environment variable, which runs this instead of the
// tests (so it is no test of its own in the list).
#pragma once

namespace zeb::test {

// Set only in the child: the map it edits until it is killed.
inline constexpr const char* kAutosaveChildMapVariable = "ZEB_TEST_AUTOSAVE_CHILD_MAP";

// Opens the map, places object part 3 on the cell (5, 5) with the mouse and waits for the autosave
// timer, never saving. Returns only when something went wrong (non-zero).
int editUntilKilled(const char* map);

}  // namespace zeb::test
