// The main of the Qt-free tests: gtest's own, and the child halves of two-process tests.
#include <gtest/gtest.h>

#include "support/childtests.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    zeb::test::registerChildTestFromEnvironment();
    return RUN_ALL_TESTS();
}
