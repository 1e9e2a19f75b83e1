// export --png read back by the toolkit's own PNG reader: an indexed picture
// of the grid, one pixel per cell, each value its colour of the palette.
#include <QImage>

#include "CliFixture.h"
#include "deploy/ZonePalette.h"

namespace veldra::testing {
namespace {

using ZonePng = CliTest;

TEST_F(ZonePng, ExportWritesEveryValueAsItsPaletteColourOnePixelPerCell) {
    std::filesystem::create_directories(work);
    Bytes battle = MakeBattle("Hill");
    for (int k = 0; k < 625; ++k) battle[battle::kBlock + k] = static_cast<std::uint8_t>((k * 7 + 3) % 256);
    const std::string path = work + "/All values";
    WriteBytes(path, battle);
    const std::string png = work + "/zones.png";
    const CliRun run = RunCli({"export", "--png", path, "-o", png});
    ASSERT_EQ(run.status, 0) << run.err;

    QImage image;
    ASSERT_TRUE(image.load(QString::fromStdString(png), "PNG"));
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    ASSERT_EQ(image.width(), 25);
    ASSERT_EQ(image.height(), 25);
    ASSERT_EQ(image.colorCount(), 256);
    for (int v = 0; v < 256; ++v) {
        const ZoneColour c = ZoneColourOf(static_cast<std::uint8_t>(v));
        EXPECT_EQ(image.color(v), qRgb(c.red, c.green, c.blue)) << v;
    }
    for (int y = 0; y < 25; ++y)
        for (int x = 0; x < 25; ++x)
            ASSERT_EQ(image.pixelIndex(x, y), Cell(battle, x, y)) << x << "," << y;

    // Without -o the same bytes go to standard output.
    const Bytes written = ReadBytes(png);
    EXPECT_EQ(RunCli({"export", "--png", path}).out, std::string(written.begin(), written.end()));
}

}  // namespace
}  // namespace veldra::testing
