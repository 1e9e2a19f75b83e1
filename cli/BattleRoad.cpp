/*
 * Reads battle files and finds their maps through the core's lookup, with the folders that --game
 * and --map-dir name. FindMap runs that lookup with a HintedSearch, which asks a MapLocator for
 * the folder; the locator settles the folder on its first call and gives later callers the same
 * answer. Failures are told through the caller's Ui and come back as false or nothing.
 */
#include "cli/BattleRoad.h"

#include <filesystem>

#include "mappicture/BattleRoad.h"
#include "mappicture/Kv3Reg.h"
#include "platform/FileSystem.h"

namespace veldra::cli {

namespace {

const char* const kWhereHint = "give the game folder with --game DIR, or the maps' folder with --map-dir DIR";

// A separator is added only when the path does not end in one, so MapDirectory can promise a
// single form.
std::string AsDirectory(const std::string& path) {
    std::string dir = AbsolutePath(path);
    if (dir.empty() || dir.back() != fs::kSep) dir += fs::kSep;
    return dir;
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // On failure the path comes back as given, so it may still be relative.
    return ec ? path : absolute.string();
}

bool ReadBattle(Ui& ui, const std::string& path, Battle& battle) {
    RoadBattle read;
    // A failed read leaves battle as it was.
    if (!ReadRoadBattle(ui, path, ReadLog::Written, read)) return false;
    battle = Battle{path, std::move(read.mapName), read.bytes};
    return true;
}

std::optional<std::string> MapLocator::MapDirectory(Ui& ui) {
    // Held through the whole lookup, so a second worker waits for the first one's answer instead
    // of reading the install record itself.
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!looked_) {
        // Set before the lookup, so a failed one is not tried again and why_ keeps its reason.
        looked_ = true;
        if (!options_.mapDir.empty()) {
            mapDir_ = AsDirectory(options_.mapDir);
        } else if (!options_.gameDir.empty()) {
            const std::string game = AsDirectory(options_.gameDir);
            // The game folder fills both paths of a made-up full install, so the maps are found by
            // the same rule as for a recorded one.
            mapDir_ = DefaultMapDirectory(InstallInfo{game, game, true});
        } else {
            try {
                InstallInfo info;
                ReadInstallInfo(info);
                const std::string& base = info.FullInstall ? info.InstalledTo : info.InstalledFrom;
                // A base that is only the separator means that no record was found.
                if (base == fs::kSepStr)
                    why_ = "no install record of the game was found; " + std::string(kWhereHint);
                else
                    mapDir_ = AsDirectory(DefaultMapDirectory(info));
            } catch (const RegistryError& e) {
                why_ = "the game's install record cannot be read (" + std::string(e.what()) + "); " + kWhereHint;
            }
        }
    }
    // Told once: it holds for every battle of the command.
    if (!mapDir_ && !told_) {
        // told_ belongs to the locator, not to ui: a later caller with another Ui gets nothing
        // back and no message from here.
        told_ = true;
        ui.ShowMessage("Cannot look for maps: " + why_);
    }
    return mapDir_;
}

std::optional<std::string> BattlesFolder(Ui& ui, const GameOptions& options) {
    if (!options.gameDir.empty()) {
        const std::string game = AsDirectory(options.gameDir);
        return BattlesDirectory(InstallInfo{game, game, true});
    }
    try {
        InstallInfo info;
        ReadInstallInfo(info);
        // This goes by InstalledTo whatever FullInstall says, unlike the map lookup above.
        if (info.InstalledTo != fs::kSepStr) return AsDirectory(BattlesDirectory(info));
        ui.ShowMessage(
            "Cannot find the battles: no install record of the game was found; name the "
            "folder, or give the game folder with --game DIR");
    } catch (const RegistryError& e) {
        ui.ShowMessage("Cannot find the battles: the game's install record cannot be read (" +
                       std::string(e.what()) + "); name the folder, or give the game folder with --game DIR");
    }
    return std::nullopt;
}

namespace {

// The map folder as the locator finds it; a map not in it is told with the
// options that name another.
class HintedSearch : public MapSearch {
public:
    explicit HintedSearch(MapLocator& maps) : maps_(maps) {}
    std::optional<std::string> Folder(Ui& ui, const std::string&) override {
        std::optional<std::string> folder = maps_.MapDirectory(ui);
        // Kept for NotFound, whose message names the folder.
        if (folder) folder_ = *folder;
        return folder;
    }
    std::optional<MapFiles> NotFound(Ui& ui, const MapFiles& looked) override {
        const std::string& mapName = looked.name.Text();
        ui.ShowMessage("Cannot find the map " + mapName + ": there is no " + mapName + ".bgm in " + folder_ +
                       "; " + kWhereHint);
        return std::nullopt;
    }

private:
    MapLocator& maps_;
    std::string folder_;
};

}  // namespace

std::optional<MapExtent> FindMap(Ui& ui, MapLocator& maps, const std::string& mapName) {
    HintedSearch search(maps);
    RoadBattle battle;
    battle.mapName = mapName;
    if (FindBattleMap(ui, search, battle) != RoadFault::None) return std::nullopt;
    // Only RoadFault::None above allows battle.map to be dereferenced.
    return MapExtent{std::move(*battle.map), battle.columns, battle.rows};
}

}  // namespace veldra::cli
