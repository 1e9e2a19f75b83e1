/*
 * Checks the whole command line first, bands, target names and clashes with the inputs, and only
 * then works through the battles one by one. Each battle is read, its map's extent looked up, the
 * bands laid within that extent and the result saved in the target folder. A wrong call ends the
 * command before any battle is written, while a battle that fails is counted and the rest still
 * run.
 */
#include "cli/ZonesCommand.h"

#include <filesystem>
#include <map>

#include "cli/BattleRoad.h"
#include "cli/CommandSteps.h"
#include "cli/Commands.h"
#include "cli/OutputFile.h"
#include "platform/FileSystem.h"

namespace veldra::cli {

namespace {

namespace stdfs = std::filesystem;

std::string BandText(EdgeBand band) {
    return std::string(MapEdgeName(band.edge)) + ":" + std::to_string(band.depth);
}

// The battles' targets in the folder, named after the battle files; the
// folder created when missing.
std::vector<std::string> Targets(const std::vector<std::string>& battles, const std::string& folder) {
    std::error_code ec;
    if (stdfs::exists(folder, ec) && !stdfs::is_directory(folder, ec))
        throw UsageError("zones writes into a folder, and " + folder + " is a file");
    std::map<std::string, std::string> taken;
    std::vector<std::string> targets;
    for (const std::string& battle : battles) {
        const std::string name = fs::FileNameOf(battle);
        // The file name alone decides the target, so a/x and b/x clash. A failed emplace leaves
        // the first entry in place, which lets the message name both battles.
        const auto [at, fresh] = taken.emplace(name, battle);
        if (!fresh) throw UsageError(at->second + " and " + battle + " would both be written to " + name);
        targets.push_back((stdfs::path(folder) / name).string());
    }
    // Made only after all names proved distinct, so a call refused for a clash creates no folder.
    stdfs::create_directories(folder, ec);
    if (ec) throw std::runtime_error("zones: cannot make the folder " + folder + ": " + ec.message());
    return targets;
}

}  // namespace

// Splits at the first colon and checks both halves before converting. west:4 gives a depth of 4,
// and so does west:04; west:4:1 fails because its depth text is too long.
EdgeBand ParseEdgeBand(const std::string& option, const std::string& text) {
    const std::size_t colon = text.find(':');
    const std::string fault =
        option + " takes EDGE:DEPTH (west, east, north or south, and 1 to 25 cells), not \"" + text + "\"";
    if (colon == std::string::npos) throw UsageError(fault);
    const std::optional<MapEdge> edge = MapEdgeNamed(text.substr(0, colon));
    const std::string depth = text.substr(colon + 1);
    // At most two characters, all digits: with that, stoi can neither throw nor overflow.
    if (!edge || depth.empty() || depth.size() > 2 || depth.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError(fault);
    const int cells = std::stoi(depth);
    // Two digits still allow 0 and 26 to 99, which are refused here.
    if (cells < 1 || cells > kGridSize) throw UsageError(fault);
    return EdgeBand{*edge, cells};
}

int RunZones(const Arguments& args) {
    std::optional<EdgeBand> german, russian;
    if (!args.german.empty()) german = ParseEdgeBand("--german", args.german);
    if (!args.russian.empty()) russian = ParseEdgeBand("--russian", args.russian);
    if (!german && !russian) throw UsageError("zones needs --german EDGE:DEPTH or --russian EDGE:DEPTH");
    std::vector<NamedInput> inputs;
    for (const std::string& battle : args.operands) inputs.push_back({"battle", battle});
    const std::vector<std::string> targets = Targets(args.operands, args.output);
    // All targets are compared with all inputs before the first save, since one battle's target
    // could be another battle's source.
    for (const std::string& target : targets)
        if (!OutputIsNoInput("zones", target, inputs)) return kUsageStatus;

    MapLocator maps(args.game);
    bool allDone = true;
    for (std::size_t i = 0; i < args.operands.size(); ++i) {
        const std::string& file = args.operands[i];
        // Guarded stands left of && so that it runs for every battle; with allDone first, one
        // failure would skip all that follow.
        allDone = Guarded([&] {
                      ConsoleUi ui;
                      Battle battle;
                      if (!ReadBattle(ui, file, battle)) return false;
                      const std::optional<MapExtent> extent = FindMap(ui, maps, battle.mapName);
                      if (!extent) return false;
                      GridCell overlap;
                      const std::optional<DeploymentBytes> cells = DeployFromEdges(
                          battle.cells, GridExtent::Of(extent->columns, extent->rows), german, russian, &overlap);
                      if (!cells) {
                          // Both bands are dereferenced, which relies on DeployFromEdges giving no
                          // cells only when two bands were passed and overlap.
                          Report(file + ": the German band " + BandText(*german) + " and the Russian band " +
                                 BandText(*russian) + " overlap at " + CellName(overlap.column, overlap.row) +
                                 " within the map's " + std::to_string(extent->columns) + " x " +
                                 std::to_string(extent->rows) + " cells");
                          return false;
                      }
                      return SaveBattle("zones", targets[i], file, *cells);
                  }) &&
                  allDone;
    }
    return allDone ? 0 : 1;
}

}  // namespace veldra::cli
