#include <climits>
#include <cstring>

#ifndef _WIN32
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "ConverterSupport.h"
#include "converter/GMem.h"
#include "converter/RgbImage.h"

namespace kv2tgatest {
namespace {

using GMemTest = ConverterTest;

TEST_F(GMemTest, RefusesSizesBelowOne) {
    for (int32_t size : {0, -5, INT32_MIN}) {
        void* block = reinterpret_cast<void*>(1);
        std::string out = Printed([&] { block = galloc(size); });
        EXPECT_EQ(block, nullptr) << size;
        EXPECT_EQ(out, "galloc - INVALID SIZE " + std::to_string(size) + "\n");
    }
}

TEST_F(GMemTest, LaysOutMarksAroundTheCallersBytes) {
    for (int32_t size : {1, 13, 4096}) {
        unsigned char* p = nullptr;
        std::string out = Printed([&] { p = static_cast<unsigned char*>(galloc(size)); });
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(out, "");
        EXPECT_EQ(std::memcmp(p - 8, "GMEM", 4), 0);
        int32_t stored;
        std::memcpy(&stored, p - 4, 4);
        EXPECT_EQ(stored, size);
        // The tail sits right behind the last byte, whatever its alignment.
        EXPECT_EQ(std::memcmp(p + size, "GEND", 4), 0) << size;
        std::memset(p, 0xA5, static_cast<size_t>(size));  // all n bytes are the caller's
        int freed = 0;
        out = Printed([&] { freed = gfree(p); });
        EXPECT_EQ(freed, 1);
        EXPECT_EQ(out, "");
    }
}

TEST_F(GMemTest, TreatsAddressesNearZeroAsNull) {
    for (intptr_t address : {intptr_t{0}, intptr_t{16}, intptr_t{2047}, intptr_t{-2047}}) {
        int result = 1;
        std::string out = Printed([&] { result = gfree(reinterpret_cast<void*>(address)); });
        EXPECT_EQ(result, 0) << address;
        EXPECT_EQ(out, "gfree - ATTEMPT TO FREE NULL POINTER\n") << address;
    }
    int result = 1;
    std::string out = Printed([&] { result = gfreesafe(nullptr); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "");
}

TEST_F(GMemTest, GfreesafePassesRealBlocksOn) {
    void* p = galloc(8);
    EXPECT_EQ(gfreesafe(p), 1);
}

// The sanitizer build would stop here if the second release read the block's
// released memory.
TEST_F(GMemTest, RecognisesASecondRelease) {
    void* p = galloc(32);
    ASSERT_EQ(gfree(p), 1);
    int result = 1;
    std::string out = Printed([&] { result = gfree(p); });
    EXPECT_EQ(result, 0);
    EXPECT_EQ(out, "gfree - ATTEMPT TO FREE MEMORY TWICE\n");
}

TEST_F(GMemTest, RefusesADamagedBlockAndKeepsIt) {
    struct Damage {
        const char* what;
        int offset;  // from the caller's first byte; the block holds 10
        const char* bytes;
    };
    const Damage damages[] = {
        {"tail overwritten one byte past the end", 10, "X"},
        {"head mark overwritten", -8, "GMEX"},
        {"live block whose head reads released", -8, "GFRE"},
        {"size field changed", -4, "\x05"},
    };
    for (const Damage& d : damages) {
        unsigned char* p = static_cast<unsigned char*>(galloc(10));
        unsigned char marks[22];  // head, size, caller's bytes, tail
        std::memcpy(marks, p - 8, sizeof marks);
        std::memcpy(p + d.offset, d.bytes, std::strlen(d.bytes));
        int result = 1;
        std::string out = Printed([&] { result = gfree(p); });
        EXPECT_EQ(result, 0) << d.what;
        EXPECT_EQ(out, "gfree - SENTINAL CORRUPTED; PROBABLE MEMORY DATA CORRUPTION\n") << d.what;
        // Not released: once mended, the block goes back normally.
        std::memcpy(p - 8, marks, sizeof marks);
        EXPECT_EQ(gfree(p), 1) << d.what;
    }
}

// Large sound blocks are released like small ones: refusing them would report
// a valid picture's pixel area as corrupted and leak it.
TEST_F(GMemTest, ReleasesSoundBlocksOf100MiBAndMore) {
    const int32_t limit = 100 * 1048576;
    for (int32_t size : {limit - 1, limit, limit + 4096}) {
        void* block = galloc(size);
        ASSERT_NE(block, nullptr) << size;
        int result = 0;
        std::string out = Printed([&] { result = gfree(block); });
        EXPECT_EQ(result, 1) << size;
        EXPECT_EQ(out, "") << size;
    }
}

#if defined(__SANITIZE_ADDRESS__)
#define KV2TGA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KV2TGA_ASAN 1
#endif
#endif

// A heap that refuses: a child process with a small address space.
TEST_F(GMemTest, ReportsARefusedHeapAndCallersReleaseWhatTheyTook) {
#if defined(_WIN32)
    // A job object's memory limit would be the Windows way, but Wine does not enforce it.
    GTEST_SKIP() << "the refused heap comes from setrlimit, which Windows does not have";
#elif defined(KV2TGA_ASAN)
    GTEST_SKIP() << "the address sanitizer cannot run in a small address space";
#else
    int pipefd[2];
    ASSERT_EQ(pipe(pipefd), 0);
    std::fflush(stdout);
    pid_t child = fork();
    if (child == 0) {
        close(pipefd[0]);
        dup2(pipefd[1], 1);
        struct rlimit limit = {size_t{1} << 30, size_t{1} << 30};
        setrlimit(RLIMIT_AS, &limit);
        int32_t before = gmemlive();
        void* block = galloc(INT32_MAX);
        // An image of 2,040,000,000 pixel bytes: record and header are given back.
        RgbImage* image = rgbcreate(30000, 17000, 16);
        std::printf("%s %s %d\n", block ? "block" : "null", image ? "image" : "null",
                    static_cast<int>(gmemlive() - before));
        std::fflush(stdout);
        _exit(0);
    }
    close(pipefd[1]);
    std::string out;
    char chunk[256];
    ssize_t n;
    while ((n = read(pipefd[0], chunk, sizeof chunk)) > 0) out.append(chunk, static_cast<size_t>(n));
    close(pipefd[0]);
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_EQ(out,
              "galloc - FAILED. OUT OF MEMORY. SIZE REQUESTED 2147483647\n"
              "galloc - FAILED. OUT OF MEMORY. SIZE REQUESTED 2040000000\n"
              "null null 0\n");
#endif
}

}  // namespace
}  // namespace kv2tgatest
