/*
 * Checks the buffered file record through both its results and its insides. Most tests push a
 * computed byte pattern through gread or gwrite, then compare the bytes, the printed text and the
 * record's fields. The numbers follow from a block of 8192 bytes: whole blocks can pass straight
 * between caller and stream, and a remainder stays in the record's buffer, whose first byte stands
 * at file offset bufpos. Written data therefore waits in two places, the record's buffer and then
 * the stream's own, so a test must flush the right one before it looks at the file.
 */
#include <cstring>

#include <filesystem>

#include "ConverterSupport.h"
#include "converter/GFile.h"

namespace kv2tgatest {
namespace {

using veldra::testing::ReadBytes;
using veldra::testing::WriteBytes;

// The i / 251 term keeps blocks distinguishable. With i * 7 alone the bytes would repeat every
// 256, so each 8192-byte block would look the same and a block read twice or put in the wrong
// place would go unnoticed. With it, byte 0 is 0 while byte 8192 is 32.
Bytes Pattern(size_t n) {
    Bytes bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<std::uint8_t>(i * 7 + i / 251);
    return bytes;
}

// After a read this is how many bytes the buffer holds, whether or not the caller has had them.
int32_t Buffered(const GFile* f) { return static_cast<int32_t>(f->end - f->buf); }

// Offset of the next transfer inside the buffer. In a written file it is also the number of bytes
// waiting there, as long as writing goes on in sequence.
int32_t Cursor(const GFile* f) { return static_cast<int32_t>(f->cur - f->buf); }

class GFileTest : public ConverterTest {
protected:
    // Each call rewrites the same source.bin, so a test that needs two different sources at once
    // cannot take both from here.
    std::string Source(size_t n) {
        std::string path = dir_.file("source.bin");
        WriteBytes(path, Pattern(n));
        return path;
    }
};

TEST_F(GFileTest, ReadsWholeBlocksStraightAndTheRestThroughTheBuffer) {
    GFile* f = gropen(Source(20000).c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(gsize(f), 20000);
    Bytes got(20000);
    int32_t n = 0;
    std::string out = Printed([&] { n = gread(f, got.data(), 20000); });
    EXPECT_EQ(n, 20000);
    EXPECT_EQ(out, "");
    EXPECT_EQ(got, Pattern(20000));
    // Two whole blocks, 2 * 8192 = 16384 bytes, went straight to the caller. The other 20000 -
    // 16384 = 3616 came through the buffer, which is now used up.
    EXPECT_EQ(f->bufpos, 16384);
    EXPECT_EQ(Buffered(f), 3616);
    EXPECT_EQ(f->cur, f->end);
    EXPECT_EQ(f->pos, 20000);
    EXPECT_EQ(gclose(f), 1);
}

TEST_F(GFileTest, ReadOfExactlyOneBlockLeavesAnEmptyBuffer) {
    GFile* f = gropen(Source(8192).c_str());
    Bytes got(8192);
    EXPECT_EQ(gread(f, got.data(), 8192), 8192);
    EXPECT_EQ(got, Pattern(8192));
    // Nothing remains after the one block, so the buffer must stay empty and merely move on to
    // offset 8192.
    EXPECT_EQ(f->bufpos, 8192);
    EXPECT_EQ(Buffered(f), 0);
    EXPECT_EQ(Cursor(f), 0);
    EXPECT_EQ(gclose(f), 1);
}

TEST_F(GFileTest, ReadPastTheEndIsCutShortQuietly) {
    GFile* f = gropen(Source(50).c_str());
    Bytes got(120, 0xEE);
    ASSERT_EQ(gread(f, got.data(), 20), 20);
    int32_t n = 0;
    std::string out = Printed([&] { n = gread(f, got.data() + 20, 100); });
    // 20 of the 50 bytes are gone, so a request for 100 yields 30. The 0xEE filler right behind
    // them shows that nothing beyond the delivered bytes was touched.
    EXPECT_EQ(n, 30);
    EXPECT_EQ(out, "");
    EXPECT_EQ(Bytes(got.begin(), got.begin() + 50), Pattern(50));
    EXPECT_EQ(got[50], 0xEE);
    EXPECT_EQ(gread(f, got.data(), 10), 0);
    EXPECT_EQ(gclose(f), 1);
}

TEST_F(GFileTest, ReadsInAnyPiecesGiveTheFileExactly) {
    const size_t length = 50000;
    std::string path = Source(length);
    // The sizes lie on both sides of a block's length, and 60000 exceeds the whole file. The loop
    // ends on the 0 that gread gives at the end, and only the first n bytes of chunk count,
    // because the last piece may be short.
    for (int32_t piece : {1, 100, 8191, 8192, 8193, 30000, 60000}) {
        GFile* f = gropen(path.c_str());
        Bytes all;
        Bytes chunk(static_cast<size_t>(piece));
        int32_t n;
        while ((n = gread(f, chunk.data(), piece)) > 0) all.insert(all.end(), chunk.begin(), chunk.begin() + n);
        EXPECT_EQ(all, Pattern(length)) << "pieces of " << piece;
        EXPECT_EQ(gclose(f), 1);
    }
}

// The stream may give fewer bytes than its length promised at open (the file
// was cut while open): only bytes really read are delivered.
TEST_F(GFileTest, DeliversOnlyWhatTheStreamGave) {
    // The cuts hit different stages of the read: nothing left at all, an end inside the second
    // whole block, and an end 616 bytes into the remainder that starts at 16384. The file is cut
    // after gropen, so the 0 case also requires that no data was fetched at open.
    for (int32_t cut : {0, 10000, 17000}) {
        std::string path = Source(20000);
        GFile* f = gropen(path.c_str());
        std::filesystem::resize_file(path, static_cast<std::uintmax_t>(cut));
        Bytes got(20000, 0xEE);
        EXPECT_EQ(gread(f, got.data(), 20000), cut);
        Bytes expected = Pattern(static_cast<size_t>(cut));
        expected.resize(20000, 0xEE);
        EXPECT_EQ(got, expected) << "cut at " << cut;
        EXPECT_EQ(gread(f, got.data(), 20000), 0);
        EXPECT_EQ(gclose(f), 1);
    }
}

TEST_F(GFileTest, StreamOfUnknownLengthReportsReadingPastItsEnd) {
    GFile* f = gropen(Source(10).c_str());
    f->size = -1;  // what a console or pipe gets at open
    char c;
    int32_t n = 1;
    std::string out = Printed([&] { n = gread(f, &c, 1); });
    // A record that knows its length stops quietly at the end, as the tests above expect. Without
    // a length the end shows only when the stream runs dry, and that is reported.
    EXPECT_EQ(n, 0);
    EXPECT_EQ(out, "gread - ATTEMPT TO READ PAST END OF FILE\n");
    EXPECT_EQ(gclose(f), 1);
}

// gwriteflush drops the buffer; the next transfer must find its place again.
TEST_F(GFileTest, FlushInTheMiddleOfABlockLosesNothing) {
    GFile* in = gropen(Source(20000).c_str());
    Bytes got(20000);
    // This leaves the position at 100, inside the first block. After the flush the read must go on
    // from byte 100, not from wherever the stream had got to.
    ASSERT_EQ(gread(in, got.data(), 100), 100);
    gwriteflush(in);
    ASSERT_EQ(gread(in, got.data() + 100, 19900), 19900);
    EXPECT_EQ(got, Pattern(20000));
    EXPECT_EQ(gclose(in), 1);

    std::string path = dir_.file("out.bin");
    GFile* out = gwopen(path.c_str());
    Bytes data = Pattern(20000);
    ASSERT_EQ(gwrite(out, data.data(), 100), 100);
    gwriteflush(out);
    // The pieces start at 100 and 8300, neither of them a block boundary, so a flush that lost the
    // position would leave a gap or an overlap in the file.
    ASSERT_EQ(gwrite(out, data.data() + 100, 8200), 8200);
    gwriteflush(out);
    ASSERT_EQ(gwrite(out, data.data() + 8300, 11700), 11700);
    EXPECT_EQ(gclose(out), 1);
    EXPECT_EQ(ReadBytes(path), data);
}

// What reached the stream is in the file once the stream's own buffer is
// flushed.
TEST_F(GFileTest, FullBlockWaitsInTheBufferUntilMoreComes) {
    std::string path = dir_.file("out.bin");
    Bytes data = Pattern(8202);
    GFile* f = gwopen(path.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(gwrite(f, data.data(), 8192), 8192);
    std::fflush(f->stream);
    // The stream has just been flushed, so a size of 0 means the full block is still in the
    // record's buffer. The next 10 bytes need room and push it out.
    EXPECT_EQ(SizeOf(path), 0);
    EXPECT_EQ(gwrite(f, data.data() + 8192, 10), 10);
    std::fflush(f->stream);
    EXPECT_EQ(SizeOf(path), 8192);
    EXPECT_EQ(f->bufpos, 8192);
    EXPECT_EQ(Cursor(f), 10);
    EXPECT_EQ(f->dirty, 1);
    EXPECT_EQ(gclose(f), 1);
    EXPECT_EQ(ReadBytes(path), data);
}

TEST_F(GFileTest, LargeWriteFillsTheBufferAndPassesWholeBlocksStraight) {
    std::string path = dir_.file("out.bin");
    Bytes data = Pattern(20100);
    GFile* f = gwopen(path.c_str());
    ASSERT_EQ(gwrite(f, data.data(), 100), 100);
    int32_t n = 0;
    std::string out = Printed([&] { n = gwrite(f, data.data() + 100, 20000); });
    EXPECT_EQ(n, 20000);
    EXPECT_EQ(out, "");
    std::fflush(f->stream);
    // The first 8092 new bytes complete the block begun with 100, and the next 8192 go straight
    // out, which makes 16384 in the file. The remaining 20000 - 8092 - 8192 = 3716 wait in the
    // buffer.
    EXPECT_EQ(ReadBytes(path), Bytes(data.begin(), data.begin() + 16384));
    EXPECT_EQ(f->bufpos, 16384);
    EXPECT_EQ(Cursor(f), 3716);
    EXPECT_EQ(f->size, 20100);
    EXPECT_EQ(f->pos, 20100);
    EXPECT_EQ(gclose(f), 1);
    EXPECT_EQ(ReadBytes(path), data);
}

// A written file's blocks gather in its stream and go out in large writes:
// at gwriteflush, at the close, or when the stream's buffer is full.
TEST_F(GFileTest, WrittenBlocksGatherInTheStreamUntilFlushed) {
    std::string path = dir_.file("out.bin");
    Bytes data = Pattern(5 * 8192 + 7);
    GFile* f = gwopen(path.c_str());
    for (std::size_t at = 0; at < data.size(); at += 4096)
        ASSERT_EQ(gwrite(f, data.data() + at, static_cast<int32_t>(std::min<std::size_t>(4096, data.size() - at))),
                  static_cast<int32_t>(std::min<std::size_t>(4096, data.size() - at)));
    EXPECT_EQ(SizeOf(path), 0);
    // The data is 40967 bytes long. Five blocks, 40960 bytes, have already moved to the stream, so
    // the flush has only the last 7 to write from the record's buffer, and 7 is its result.
    EXPECT_EQ(gwriteflush(f), 7);
    EXPECT_EQ(ReadBytes(path), data);
    EXPECT_EQ(gclose(f), 1);

    // The rows of a picture 4096 pixels wide: the stream passes them on
    // when its buffer is full, and keeps the rest.
    const int32_t row = 3 * 4096;
    Bytes large = Pattern(256 * row);
    f = gwopen(path.c_str());
    for (std::size_t at = 0; at < large.size(); at += row) ASSERT_EQ(gwrite(f, large.data() + at, row), row);
    // SizeOf must run before the close, which writes out the rest. The limits are loose so that
    // the test does not depend on the size of the stream's buffer.
    const long before = SizeOf(path);
    EXPECT_GT(before, 0);
    EXPECT_LT(before, static_cast<long>(large.size()));
    EXPECT_EQ(gclose(f), 1);
    EXPECT_EQ(ReadBytes(path), large);
}

TEST_F(GFileTest, WritableFileIsTruncated) {
    std::string path = Source(5000);
    GFile* f = gwopen(path.c_str());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(gclose(f), 1);
    EXPECT_EQ(SizeOf(path), 0);
}

TEST_F(GFileTest, RefusesToWriteReadOnlyFilesAndDirectories) {
    std::string file = Source(300);
    SetWritable(file, false);
    std::string folder = dir_.file("folder");
    ASSERT_TRUE(MakeDirectory(folder));
    std::string lockedFolder = dir_.file("locked");
    ASSERT_TRUE(MakeDirectory(lockedFolder));
    SetWritable(lockedFolder, false);
    struct Case {
        std::string path;
        std::string line;
    };
    std::vector<Case> cases = {
        {file, "gwopen - ATTEMPT TO OPEN READONLY FILE FOR WRITING (" + file + ")\n"},
        {folder, "gwopen - ATTEMPT TO OPEN DIRECTORY FOR WRITING (" + folder + ")\n"},
    };
    // The read-only test comes first, wherever a directory can be read-only
    // at all (Wine keeps no read-only mark on a directory).
    if (!IsWritable(lockedFolder)) {
        cases.push_back(
            {lockedFolder, "gwopen - ATTEMPT TO OPEN READONLY FILE FOR WRITING (" + lockedFolder + ")\n"});
    }
    for (const Case& c : cases) {
        // Starting from a non-null value proves that the null comes from gwopen and is not left
        // over.
        GFile* f = reinterpret_cast<GFile*>(1);
        std::string out = Printed([&] { f = gwopen(c.path.c_str()); });
        EXPECT_EQ(f, nullptr) << c.path;
        EXPECT_EQ(out, c.line);
    }
    EXPECT_EQ(ReadBytes(file), Pattern(300));
    // Permissions are given back so that the files can be deleted afterwards, which Windows
    // refuses for read-only ones.
    SetWritable(file, true);
    SetWritable(lockedFolder, true);
}

TEST_F(GFileTest, OpenFailuresPrintNothing) {
    std::string folder = dir_.file("folder");
    ASSERT_TRUE(MakeDirectory(folder));
    // A directory is refused without a word for reading, whereas gwopen prints a line for one.
    for (std::string path : {dir_.file("missing.ovm"), folder}) {
        GFile* f = reinterpret_cast<GFile*>(1);
        std::string out = Printed([&] { f = gropen(path.c_str()); });
        EXPECT_EQ(f, nullptr) << path;
        EXPECT_EQ(out, "");
    }
    GFile* f = reinterpret_cast<GFile*>(1);
    std::string out = Printed([&] { f = gwopen(dir_.file("no/such/dir/out.tga").c_str()); });
    EXPECT_EQ(f, nullptr);
    EXPECT_EQ(out, "");
}

TEST_F(GFileTest, WriteToAReadRecordIsRefused) {
    GFile* f = gropen(Source(10).c_str());
    int32_t n = 1;
    std::string out = Printed([&] { n = gwrite(f, "abc", 3); });
    EXPECT_EQ(n, 0);
    EXPECT_EQ(out, "gwrite - ATTEMPT TO WRITE TO A READ ONLY FILE\n");
    EXPECT_EQ(gclose(f), 1);
}

TEST_F(GFileTest, NullRecordsYieldZero) {
    char c = 0;
    EXPECT_EQ(gread(nullptr, &c, 1), 0);
    EXPECT_EQ(gwrite(nullptr, &c, 1), 0);
    EXPECT_EQ(gwriteflush(nullptr), 0);
    EXPECT_EQ(gclose(nullptr), 0);
}

TEST_F(GFileTest, FullDiskIsReportedAndTheCloseFails) {
    if (!HaveFullDevice()) GTEST_SKIP() << "no full device here";
    Bytes data = Pattern(20100);

    // What the stream can hold shows its failure when it is flushed.
    GFile* f = gwopen(kFullDevice);
    ASSERT_NE(f, nullptr);
    ASSERT_EQ(gwrite(f, data.data(), 100), 100);
    // Both writes report full success although the device takes nothing, because 20100 bytes still
    // fit in the buffers. Only the flush inside gclose meets the error, so a caller must check the
    // result of gclose as well.
    ASSERT_EQ(gwrite(f, data.data() + 100, 20000), 20000);
    int closed = 1;
    std::string out = Printed([&] { closed = gclose(f); });
    EXPECT_EQ(out, "gwriteflush - OUT OF DISK SPACE\n");
    EXPECT_EQ(closed, 0);

    f = gwopen(kFullDevice);
    // Ten bytes do not even leave the record's buffer before the close, and the failure must
    // surface all the same.
    ASSERT_EQ(gwrite(f, data.data(), 10), 10);
    out = Printed([&] { closed = gclose(f); });
    EXPECT_EQ(out, "gwriteflush - OUT OF DISK SPACE\n");
    EXPECT_EQ(closed, 0);

    // More than it holds: the write that finds it cannot pass them on falls short.
    Bytes large = Pattern(3 << 20);
    f = gwopen(kFullDevice);
    int32_t n = 0;
    out = Printed([&] { n = gwrite(f, large.data(), static_cast<int32_t>(large.size())); });
    EXPECT_LT(n, static_cast<int32_t>(large.size()));
    EXPECT_EQ(out, "gwrite - OUT OF DISK SPACE\n");
    // Printed only keeps the output of this close out of the test log; its text is not checked.
    Printed([&] { closed = gclose(f); });
    EXPECT_EQ(closed, 0);
}

}  // namespace
}  // namespace kv2tgatest
