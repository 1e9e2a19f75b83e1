// The editor's tests need the application object before any widget; listing
// the tests needs no display, so it makes none. They see the fonts of a fresh
// machine, whatever this one has installed, and English.
#include <gtest/gtest.h>

#include <cstring>

#include "editor/Application.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (::testing::GTEST_FLAG(list_tests)) return RUN_ALL_TESTS();
#ifdef VELDRA_TEST_FONTCONFIG  // programs that share this main may leave the fonts as they are
    qputenv("FONTCONFIG_FILE", VELDRA_TEST_FONTCONFIG);
#endif
    // The editor programs the tests start read their language from the
    // environment; the tests read English, whatever this machine speaks.
    qputenv("LANGUAGE", "en");
    veldra::TApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
