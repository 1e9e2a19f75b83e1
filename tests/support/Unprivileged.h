// Runs part of a test without root's power over files: checks of file
// permissions mean nothing to root, and the test command may run as root
// (CI does).
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <exception>
#include <functional>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace veldra::testing {

// Takes from this process the capabilities that let root read, write and
// change files whatever their permission bits. It keeps its user: as root
// it still owns what it made, but a file without write permission stays
// closed to it. Unlike becoming another user, this needs no permissions on
// the folders above the test's own (a fresh system's test run may sit below
// a folder only root may enter).
inline bool DropFilePrivileges() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2] = {};
    if (syscall(SYS_capget, &header, data) != 0) return false;
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
        const unsigned bit = 1u << (capability % 32);
        __user_cap_data_struct& word = data[capability / 32];
        word.effective &= ~bit;
        word.permitted &= ~bit;
        word.inheritable &= ~bit;
    }
    return syscall(SYS_capset, &header, data) == 0;
}

// Runs body in a forked child without those capabilities when this process
// is root, and as it is otherwise. A failed assertion in the child, or an
// exception out of body, fails the test; the child's own report of it is
// printed above.
inline void RunUnprivileged(const std::function<void()>& body) {
    if (geteuid() != 0) {
        body();
        return;
    }
    std::fflush(nullptr);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (!DropFilePrivileges()) _exit(3);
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
    ASSERT_NE(WEXITSTATUS(status), 3) << "could not give up the file capabilities";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the unprivileged part failed";
}

}  // namespace veldra::testing
