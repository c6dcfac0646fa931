// The child halves of tests (see childtests.h).
#include "support/childtests.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace zeb::test {
namespace {

// One declared child half: the environment variable that selects it, its test name and its body.
// The two strings are kept as pointers, so they must outlive the registry, as string literals do.
struct Declared {
    const char* variable;
    const char* name;
    ChildBody body;
};

// A function-local static, so a ChildTest defined at namespace scope in another file finds the
// vector built, whatever order static initialization takes.
std::vector<Declared>& declared() {
    static std::vector<Declared> all;
    return all;
}

class ChildHalf : public ::testing::Test {
public:
    ChildHalf(ChildBody body, const char* value) : body_(body), value_(value) {}
    void TestBody() override { body_(value_); }

private:
    ChildBody body_;
    const char* value_;
};

}  // namespace

ChildTest::ChildTest(const char* variable, const char* name, ChildBody body) {
    declared().push_back({variable, name, body});
}

// Only the first declared child whose variable is set is registered, with the variable's value.
// The filter set after InitGoogleTest narrows the run to that one test, so no other test runs in
// the child.
void registerChildTestFromEnvironment() {
    for (const Declared& child : declared()) {
        const char* value = std::getenv(child.variable);
        if (!value) continue;
        ::testing::RegisterTest("Child", child.name, nullptr, nullptr, __FILE__, __LINE__,
                                [body = child.body, value]() -> ::testing::Test* { return new ChildHalf(body, value); });
        GTEST_FLAG_SET(filter, std::string("Child.") + child.name);
        return;
    }
}

}  // namespace zeb::test
