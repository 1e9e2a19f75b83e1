// export --png read back by the toolkit's own PNG reader: an indexed picture
// of the grid, one pixel per cell, each value its colour of the palette; and
// import taking such pictures back, also as image editors save them.
#include <QImage>

#include "CliFixture.h"
#include "deploy/ZonePalette.h"

namespace veldra::testing {
namespace {

// Gives the tests two battles on the map Hill: one whose cells run through the byte values, to be
// exported, and a plain one for import to write into or to be left alone when a picture is
// refused.
class ZonePng : public CliTest {
protected:
    void SetUp() override {
        std::filesystem::create_directories(work);
        // Every value 0-255 in the cells, each at several places.
        for (int k = 0; k < 625; ++k) battle[battle::kBlock + k] = static_cast<std::uint8_t>((k * 7 + 3) % 256);
        WriteBytes(path, battle);
        WriteBytes(neutralPath, MakeBattle("Hill"));
    }

    // Uses EXPECT because the ASSERT macros need a function returning void. After a failure the
    // caller therefore still gets an image, possibly a null one. The exported file stays at png,
    // and some tests use that file and not the image.
    QImage Exported() {
        EXPECT_EQ(RunCli({"export", "--png", path, "-o", png}).status, 0);
        QImage image;
        EXPECT_TRUE(image.load(QString::fromStdString(png), "PNG"));
        return image;
    }

    Bytes battle = MakeBattle("Hill");
    std::string path = work + "/All values";
    std::string neutralPath = work + "/Neutral";
    std::string png = work + "/zones.png";
};

TEST_F(ZonePng, ExportWritesEveryValueAsItsPaletteColourOnePixelPerCell) {
    const CliRun run = RunCli({"export", "--png", path, "-o", png});
    ASSERT_EQ(run.status, 0) << run.err;

    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
    // Only an indexed image gives the stored cell values through pixelIndex, so the later
    // comparison depends on this format.
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    // Size and colour count are asserted, not expected, because the loops below would otherwise
    // read outside the image or its colour table.
    ASSERT_EQ(image.width(), 25);
    ASSERT_EQ(image.height(), 25);
    ASSERT_EQ(image.colorCount(), 256);
    for (int v = 0; v < 256; ++v) {
        const ZoneColour c = ZoneColourOf(static_cast<std::uint8_t>(v));
        // qRgb yields a fully opaque colour, so an entry with any transparency would fail as well.
        EXPECT_EQ(image.color(v), qRgb(c.red, c.green, c.blue)) << v;
    }
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x) ASSERT_EQ(image.pixelIndex(x, y), Cell(battle, x, y)) << x << "," << y;

    // Without -o the same bytes go to standard output.
    const Bytes written = ReadBytes(png);
    EXPECT_EQ(RunCli({"export", "--png", path}).out, std::string(written.begin(), written.end()));
}

TEST_F(ZonePng, ImportTakesBackTheExportAndTheFormsImageEditorsSave) {
    const QImage exported = Exported();
    // The converted images no longer hold cell values, only colours, so import has to find each
    // value by its colour. The round trip of 256 values can succeed only if no two palette entries
    // share a colour.
    const struct Case {
        const char* name;
        QImage image;
        const char* format;  // nullptr: the exported file itself
    } cases[] = {
        {"the export", exported, nullptr},
        {"true colour, compressed", exported.convertToFormat(QImage::Format_RGB32), "PNG"},
        {"with an alpha channel", exported.convertToFormat(QImage::Format_ARGB32), "PNG"},
        {"a true-colour BMP", exported.convertToFormat(QImage::Format_RGB32), "BMP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string picture = png;
        if (c.format) {
            picture = work + "/painted." + c.format;
            // The quality of 9 is near the small-file end of Qt's 0 to 100 scale for PNG, which
            // asks for strong compression; -1 leaves BMP at its default. Comparing with a
            // std::string compares the letters and not the pointers.
            ASSERT_TRUE(
                c.image.save(QString::fromStdString(picture), c.format, c.format == std::string("PNG") ? 9 : -1));
        }
        const std::string out = work + "/Taken";
        const CliRun run = RunCli({"import", neutralPath, picture, "-o", out});
        ASSERT_EQ(run.status, 0) << run.err;
        // The neutral battle's own bytes, with every cell of the painted one.
        Bytes expected = MakeBattle("Hill");
        std::copy(battle.begin() + battle::kBlock, battle.begin() + battle::kBlock + 625,
                  expected.begin() + battle::kBlock);
        EXPECT_EQ(ReadBytes(out), expected);
    }
}

TEST_F(ZonePng, APictureOfAnotherSizeOrAColourOutsideThePaletteIsRefusedAndNothingWritten) {
    const QImage exported = Exported().convertToFormat(QImage::Format_RGB32);
    // QImage shares its pixels until one copy is changed, so setPixel here leaves exported as it
    // was for the other cases.
    QImage offColour = exported;
    // Pixels count from 0 and the message from 1: (6, 2) is reported as column 7, row 3. The
    // second bad pixel lies further left but lower, so a scan by columns would name the wrong one.
    offColour.setPixel(6, 2, qRgb(1, 2, 3));
    offColour.setPixel(1, 9, qRgb(1, 2, 3));  // a later row: not the first
    // Each picture has a single kind of fault: the 16-bit one keeps the right size and the wrongly
    // sized ones are plain 8-bit colour, so one refusal cannot hide another.
    const struct Case {
        const char* name;
        QImage image;
        std::string message;
    } cases[] = {
        {"narrower", exported.copy(0, 0, 24, 25),
         "the picture is 24 x 25 pixels; a picture of the zones is 25 x 25"},
        {"taller", exported.scaled(25, 50), "the picture is 25 x 50 pixels"},
        {"a colour outside", offColour,
         "the pixel at column 7, row 3 is #010203, which is no colour of the zone palette"},
        {"16 bits a channel", exported.convertToFormat(QImage::Format_RGBX64),
         "pictures of 16 bits a channel are not read"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = work + "/bad.png";
        ASSERT_TRUE(c.image.save(QString::fromStdString(picture), "PNG"));
        const Bytes before = ReadBytes(neutralPath);
        // No -o, so the neutral battle is itself the file at risk if the import wrote before it
        // had checked the whole picture.
        const CliRun run = RunCli({"import", neutralPath, picture});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(picture + ": " + c.message), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes(neutralPath), before);
    }
}

TEST_F(ZonePng, ADamagedPictureIsRefusedAndNothingWritten) {
    // Called for the file it leaves at png; the image it returns is not needed.
    Exported();
    const Bytes good = ReadBytes(png);
    Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    // The offset counts back from the end of the file: 12 bytes of the closing IEND chunk, 4 of
    // the checksum of the chunk before it, 4 of the checksum that ends the compressed stream, then
    // 10 into the data. Flipping one bit keeps the length, so only a checksum can reveal the
    // change.
    Bytes flipped = good;
    // A pixel of the last rows, just before the checksum, which no longer holds.
    flipped[good.size() - 12 - 4 - 4 - 10] ^= 0x40;
    const struct Case {
        const char* name;
        Bytes bytes;
        std::string message;
    } cases[] = {
        {"cut short", truncated, "the file ends early"},
        {"a byte changed", flipped, "its picture data is damaged"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string picture = work + "/damaged.png";
        WriteBytes(picture, c.bytes);
        const Bytes before = ReadBytes(neutralPath);
        const CliRun run = RunCli({"import", neutralPath, picture});
        EXPECT_EQ(run.status, 1);
        EXPECT_NE(run.err.find(picture + ": " + c.message), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes(neutralPath), before);
    }
}

}  // namespace
}  // namespace veldra::testing
