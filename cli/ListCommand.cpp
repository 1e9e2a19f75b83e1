/*
 * Lists the battles of a folder with their map, extent and cell counts, or with the reason why one
 * is not good. RunList settles the folder, looks the map folder up once for all battles, then
 * summarizes each file and has its map's picture made. Text lines go out as the battles are done;
 * JSON is gathered and written at the end. A battle that is not good does not stop the list, but
 * makes the exit status 1.
 */
#include "cli/ListCommand.h"

#include "catalog/BattleFolder.h"
#include "catalog/CollectingUi.h"
#include "catalog/MapPictureStore.h"
#include "cli/BattleRoad.h"
#include "cli/ConsoleUi.h"
#include "cli/Json.h"
#include "cli/OutputFile.h"
#include "cli/PrintableText.h"
#include "mappicture/MapName.h"
#include "platform/FileSystem.h"
#include "platform/TextChars.h"

namespace veldra::cli {

std::string ListLine(const BattleSummary& summary) {
    // File names and reasons pass through PrintableText here, while the JSON keeps them exact by
    // its escapes.
    const std::string file = PrintableText(fs::FileNameOf(summary.path));
    if (!summary.Good()) return file + ": error: " + PrintableText(summary.reason) + "\n";
    return file + ": map " + PrintableMapName(summary.mapName) + ", " + std::to_string(summary.columns) + " x " +
           std::to_string(summary.rows) + " cells, " + CountsText(summary.counts) + "\n";
}

std::string ListJson(const std::vector<BattleSummary>& battles) {
    std::string out = "{\"battles\": [";
    for (std::size_t b = 0; b < battles.size(); ++b) {
        const BattleSummary& summary = battles[b];
        out += b == 0 ? "\n  {" : ",\n  {";
        out += "\"file\": " + JsonString(fs::FileNameOf(summary.path), TextKind::Path);
        out += ", \"path\": " + JsonString(summary.path, TextKind::Path);
        // Read and Good are separate tests: a battle that was read but is not good has both "map"
        // and "error", and one that was not read has only the error. Extent and counts are given
        // for good battles alone.
        if (summary.Read()) out += ", \"map\": " + JsonString(summary.mapName, TextKind::Bytes);
        if (!summary.Good()) {
            out += ", \"error\": " + JsonString(summary.reason, TextKind::Path) + "}";
            continue;
        }
        out += ", \"extent\": {\"columns\": " + std::to_string(summary.columns) +
               ", \"rows\": " + std::to_string(summary.rows) + "}";
        const CellCounts& counts = summary.counts;
        out += ", \"counts\": {\"german\": " + std::to_string(counts.german) +
               ", \"russian\": " + std::to_string(counts.russian) +
               ", \"neutral\": " + std::to_string(counts.neutral) +
               ", \"other\": " + std::to_string(counts.other) + "}}";
    }
    // An empty folder gives {"battles": []}, still a complete document; as text it gives no output
    // at all.
    out += battles.empty() ? "]}\n" : "\n]}\n";
    return out;
}

int RunList(const Arguments& args) {
    ConsoleUi ui;
    std::string folder;
    if (!args.operands.empty()) {
        folder = AbsolutePath(args.operands[0]);
    } else {
        // Without an operand the game's own battles folder is listed, and the command ends here
        // when there is none to be had.
        const std::optional<std::string> battles = BattlesFolder(ui, args.game);
        if (!battles) return 1;
        folder = *battles;
    }
    if (!fs::DirectoryExists(folder)) {
        Report("Cannot list " + folder + ": it is not a folder");
        return 1;
    }

    // The map folder's trouble is told once, on standard error; each battle
    // then names its map as not found.
    MapLocator maps(args.game);
    // Looked up before the loop, so the message comes once and not for each battle. Without a map
    // folder the list still goes on, with an empty name passed to every summary.
    const std::string mapDir = maps.MapDirectory(ui).value_or("");
    const PictureCache cache(DefaultPictureCacheFolder());
    MapPictureStore pictures(cache);
    // The loop's messages go to this Ui and not to the console's; the output tells of a battle's
    // trouble through its summary's reason.
    CollectingUi english;
    std::vector<BattleSummary> battles;
    bool allGood = true;
    for (const std::string& path : BattleFilesIn(folder)) {
        BattleSummary summary = SummarizeBattle(english, path, mapDir);
        // The same test as a tile's: the map's picture must be made.
        pictures.Get(english, summary);
        allGood = allGood && summary.Good();
        if (!args.json && !WriteOutput("list", "", ListLine(summary))) return 1;
        if (args.json) {
            // The JSON needs the counts but not the cells, so they are dropped before the summary
            // is kept until the end.
            summary.cells = {};
            battles.push_back(std::move(summary));
        }
    }
    if (args.json && !WriteOutput("list", "", ListJson(battles))) return 1;
    return allGood ? 0 : 1;
}

}  // namespace veldra::cli
