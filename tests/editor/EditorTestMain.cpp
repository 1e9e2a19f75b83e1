// The editor's tests need the application object before any widget; listing
// the tests needs no display, so it makes none.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/Application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
    veldra::TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
