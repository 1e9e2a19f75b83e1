// A held file tells other programs that its holder still runs, and stops
// doing so when the holder ends, however it ends.
#include <gtest/gtest.h>

#include <filesystem>
#ifndef _WIN32
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "TempDir.h"
#include "platform/HeldFile.h"

namespace veldra {
namespace {

using testing::TempDir;

TEST(HeldFile, IsHeldWhileHeldAndGoneWhenReleased) {
    TempDir dir;
    const std::string path = dir.file("run.held");
    EXPECT_FALSE(IsHeld(path));
    {
        HeldFile held;
        ASSERT_TRUE(held.Hold(path));
        EXPECT_TRUE(IsHeld(path));
        // A second object in the same process is refused too, so the hold does not merely keep
        // other processes out.
        HeldFile second;
        EXPECT_FALSE(second.Hold(path)) << "one holder at a time";
    }
    // Leaving the block destroyed the holder, which released the hold and removed the file.
    EXPECT_FALSE(IsHeld(path));
    EXPECT_FALSE(std::filesystem::exists(path));
    HeldFile nowhere;
    EXPECT_FALSE(nowhere.Hold(dir.file("no folder/run.held")));
}

#ifndef _WIN32
TEST(HeldFile, AKilledHolderHoldsNoMore) {
    TempDir dir;
    const std::string path = dir.file("run.held");
    // Carries the child's answer to the parent, which must not look at the file before the child
    // has tried to hold it.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        HeldFile held;
        const char answer = held.Hold(path) ? 'y' : 'n';
        (void)!write(ready[1], &answer, 1);
        // The child stays here, still holding, until it is killed; it must not return into the
        // test runner.
        for (;;) pause();
    }
    char answer = 0;
    ASSERT_EQ(read(ready[0], &answer, 1), 1);
    ASSERT_EQ(answer, 'y');
    EXPECT_TRUE(IsHeld(path));
    kill(child, SIGKILL);
    // Waits until the child has really ended, since kill only sends the signal and the hold could
    // outlast it briefly.
    waitpid(child, nullptr, 0);
    EXPECT_TRUE(std::filesystem::exists(path)) << "a killed holder removes nothing";
    EXPECT_FALSE(IsHeld(path));
    close(ready[0]);
    close(ready[1]);
}
#endif

}  // namespace
}  // namespace veldra
