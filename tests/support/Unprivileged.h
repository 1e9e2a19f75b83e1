// Runs part of a test as an ordinary user: checks of file permissions mean
// nothing to root, and the test command may run as root (CI does).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <functional>

#include <grp.h>
#include <pwd.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veldra::testing {

// Runs body as the user "nobody" in a forked child when this process is
// root, and as the user itself otherwise. Whatever body needs to write must
// be writable by everybody, and what it reads readable, whatever the umask.
// A failed assertion in the child fails the test;
// the child's own report of it is printed above.
inline void RunUnprivileged(const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const passwd* nobody = getpwnam("nobody");
        const uid_t uid = nobody ? nobody->pw_uid : 65534;
        const gid_t gid = nobody ? nobody->pw_gid : 65534;
        if (setgroups(0, nullptr) != 0 || setgid(gid) != 0 || setuid(uid) != 0 || geteuid() == 0)
            _exit(3);
        // Nothing may unwind out of the child into the test runner's own frames.
        try {
            body();
        } catch (const std::exception& e) {
            ADD_FAILURE() << "the unprivileged part threw: " << e.what();
        } catch (...) {
            ADD_FAILURE() << "the unprivileged part threw";
        }
        std::fflush(nullptr);
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
    }
    ASSERT_TRUE(WIFEXITED(status)) << "the unprivileged part ended by a signal";
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not become the user nobody";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed";
}

}  // namespace veldra::testing
