/*
 * Runs the show command and checks the grid, map extent and cell counts it prints, as text and as
 * JSON. Before each test the fixture writes two battles, one whose map is in the maps folder and
 * one whose map is not, and the tests pass them in different mixes, some with a path that does not
 * exist. The counts cover the map's extent when it is known and the whole 25 x 25 grid otherwise,
 * while the grid itself is shown in full either way. A battle that cannot be read makes the status
 * 1 but does not keep the others from being shown.
 */
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include "CliFixture.h"

namespace veldra::testing {
namespace {

class Show : public CliTest {
protected:
    void SetUp() override {
        // The extent of 4 x 3 holds 12 cells. Four of them are painted below, two German, one
        // Russian and one 7, which leaves the 8 neutral cells the tests expect. The cell {3, 2} is
        // the extent's last corner, so a limit one too small would lose a German cell.
        WriteMap(maps, "Hill", 4, 3);
        Bytes hill = MakeBattle("Hill");
        Cell(hill, 0, 0) = 1;
        Cell(hill, 1, 0) = 0;
        Cell(hill, 2, 1) = 7;
        Cell(hill, 3, 2) = 1;
        Cell(hill, 10, 10) = 0;  // outside the extent
        // The last cell of the grid with the largest value a byte can hold.
        Cell(hill, 24, 24) = 255;
        // Both battles are written into this folder, so it has to exist first.
        std::filesystem::create_directories(work);
        WriteBytes(hillPath, hill);
        // The hex escape ends at the t, which is no hex digit, so the name is three bytes. A lone
        // E9 is not valid UTF-8, which makes this name a test of how the bytes are carried
        // through.
        Bytes gone = MakeBattle("\xE9t\xE9", 2);  // a map the folder lacks, named in high bytes
        // One Russian cell in the bottom left corner and one cell of value 205 leave 623 of the
        // 625 cells neutral.
        Cell(gone, 0, 24) = 0;
        Cell(gone, 5, 5) = 205;
        WriteBytes(gonePath, gone);
    }

    std::string maps = root.file("maps");
    std::string hillPath = work + "/Hill battle";
    std::string gonePath = work + "/Gone battle";
};

TEST_F(Show, TextGivesMapExtentGridAndCountsInsideTheExtent) {
    // The output is compared whole. The R at {10, 10} and the 255 in the last corner are printed,
    // yet the counts leave them out because they lie outside the 4 x 3 extent. Values of several
    // digits are not padded, so the columns need not line up.
    const CliRun run = RunCli({"show", "--map-dir", maps, hillPath});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, "file: " + hillPath +
                           "\n"
                           "map: Hill\n"
                           "extent: 4 columns x 3 rows\n"
                           // the deployment text's own rows, so that the grid pastes into one
                           "G R . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . 7 . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . G . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . R . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . .\n"
                           ". . . . . . . . . . . . . . . . . . . . . . . . 255\n"
                           "inside the extent: German 2, Russian 1, neutral 8, other 1\n");
}

TEST_F(Show, MapNotFoundCountsTheWholeGridAndAnUnreadableBattleFailsAlone) {
    const std::string missing = work + "/Missing";
    const CliRun run = RunCli({"show", "--map-dir", maps, gonePath, missing, hillPath});
    EXPECT_EQ(run.status, 1);
    // Battles are separated by an empty line, so this cuts out the first one's block, without its
    // final newline.
    const std::string gone = run.out.substr(0, run.out.find("\n\nfile: "));
    // The heading ends where the first grid row starts with a dot, which holds because this
    // battle's cell {0, 0} is unpainted.
    EXPECT_EQ(gone.substr(0, gone.find("\n.")),
              "file: " + gonePath + "\nmap: \xE9t\xE9\nextent: unknown, the map was not found");
    EXPECT_NE(gone.find("\n. . . . . 205 . . . . . . . . . . . . . . . . . . .\n"), std::string::npos);
    // The R row is the grid's last, since the counts follow it directly. Without an extent the
    // counts cover all 625 cells, 0 + 1 + 623 + 1, and the line says so.
    EXPECT_NE(gone.find("\nR . . . . . . . . . . . . . . . . . . . . . . . .\n"
                        "in the whole grid: German 0, Russian 1, neutral 623, other 1"),
              std::string::npos);
    EXPECT_NE(run.out.find("\n\nfile: " + hillPath + "\n"), std::string::npos);  // still shown
    // In text an unreadable battle is told on the error stream only; in JSON it has an entry of
    // its own, as the next test shows.
    EXPECT_EQ(run.out.find(missing), std::string::npos);
    EXPECT_NE(run.err.find("veldra-cli: Cannot find the map \xE9t\xE9: there is no \xE9t\xE9.bgm in " + maps),
              std::string::npos);
    EXPECT_NE(run.err.find("veldra-cli: Unable to load " + missing +
                           "\n  File may be locked by another application\n  Not found\n"),
              std::string::npos);
}

TEST_F(Show, JsonHoldsEveryCellAsItsNumber) {
    const std::string missing = work + "/Missing";
    const CliRun run = RunCli({"show", "--json", "--map-dir", maps, hillPath, gonePath, missing});
    EXPECT_EQ(run.status, 1);
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(QByteArray::fromStdString(run.out), &error);
    ASSERT_EQ(error.error, QJsonParseError::NoError) << run.out;
    const QJsonArray battles = document.object()["battles"].toArray();
    // The unreadable battle takes a place in the array too, in the order of the arguments.
    ASSERT_EQ(battles.size(), 3);

    const QJsonObject hill = battles[0].toObject();
    EXPECT_EQ(hill["file"].toString().toStdString(), hillPath);
    EXPECT_EQ(hill["map"].toString(), "Hill");
    EXPECT_EQ(hill["extent"].toObject()["columns"].toInt(), 4);
    EXPECT_EQ(hill["extent"].toObject()["rows"].toInt(), 3);
    const QJsonObject counts = hill["counts"].toObject();
    // The scope says what the counts cover, so a reader need not work it out from the extent.
    EXPECT_EQ(counts["scope"].toString(), "extent");
    EXPECT_EQ(counts["german"].toInt(), 2);
    EXPECT_EQ(counts["russian"].toInt(), 1);
    EXPECT_EQ(counts["neutral"].toInt(), 8);
    EXPECT_EQ(counts["other"].toInt(), 1);
    const QJsonArray rows = hill["cells"].toArray();
    // The cells cover the full grid whatever the extent, so {10, 10} and {24, 24} below can be
    // read although the map is only 4 x 3.
    ASSERT_EQ(rows.size(), 25);
    for (const QJsonValue row : rows) EXPECT_EQ(row.toArray().size(), 25);
    EXPECT_EQ(rows[0].toArray()[0].toInt(), 1);  // cells[row][column]
    EXPECT_EQ(rows[0].toArray()[1].toInt(), 0);
    EXPECT_EQ(rows[1].toArray()[2].toInt(), 7);
    EXPECT_EQ(rows[10].toArray()[10].toInt(), 0);
    EXPECT_EQ(rows[24].toArray()[24].toInt(), 255);
    // An unpainted cell is the number 2, where the text prints a dot.
    EXPECT_EQ(rows[24].toArray()[23].toInt(), 2);

    const QJsonObject gone = battles[1].toObject();
    // JSON strings hold characters, not bytes. Each high byte has to become the character of the
    // same number, E9 to U+00E9, for toLatin1 to give back the original name.
    EXPECT_EQ(gone["map"].toString().toLatin1().toStdString(), "\xE9t\xE9");  // byte for byte
    // The key is present with a null value: a key left out would read as undefined, for which
    // isNull is false.
    EXPECT_TRUE(gone["extent"].isNull());
    EXPECT_EQ(gone["counts"].toObject()["scope"].toString(), "grid");
    EXPECT_EQ(gone["cells"].toArray()[5].toArray()[5].toInt(), 205);

    const QJsonObject failed = battles[2].toObject();
    EXPECT_EQ(failed["file"].toString().toStdString(), missing);
    // A failed battle carries its reason in place of the cells, so the presence of "error" tells
    // the two kinds of entry apart.
    EXPECT_TRUE(failed["error"].toString().startsWith("Unable to load "));
    EXPECT_FALSE(failed.contains("cells"));
}

TEST_F(Show, ExtentComesFromTheGameFolderOrTheInstallRecord) {
    // --game: the maps in the game folder's Maps, found whatever their case.
    const std::string game = root.file("Game");
    // Both the folder and the map differ in case from what is looked for. The size of 2 x 5
    // differs from the fixture's 4 x 3, so the extent printed shows which map was read.
    WriteMap(game + "/MAPS", "HILL", 2, 5);
    CliRun run = RunCli({"show", "--game", game, hillPath});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("extent: 2 columns x 5 rows\n"), std::string::npos) << run.out;

    // No install record and no folder given: unknown extent, said why, still success.
    run = RunCli({"show", hillPath});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("extent: unknown"), std::string::npos);
    EXPECT_NE(run.err.find("no install record of the game was found"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace veldra::testing
