// Halves of tests that run in a process of their own (an editor to kill, a run as another user). A
// child half is registered as a test only in the process started for it, named by an environment
// variable, so a normal run of the test program neither lists nor skips it.
#pragma once

namespace zeb::test {

using ChildBody = void (*)(const char* value);

// Declares a child half at namespace scope: `body` runs as the test "Child.<name>" when the variable
// is set, with its value. Use gtest's assertions in it as in any test.
struct ChildTest {
    ChildTest(const char* variable, const char* name, ChildBody body);
};

// Called by the test program's main after InitGoogleTest: where a child's variable is set, registers
// that child half alone and runs only it.
void registerChildTestFromEnvironment();

}  // namespace zeb::test
