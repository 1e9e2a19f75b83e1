#include "cli/BattleRoad.h"

#include <filesystem>

#include "deploy/BattleFile.h"
#include "deploy/MapDescriptor.h"
#include "session/SessionCommands.h"
#include "mappicture/Kv3Reg.h"
#include "mappicture/MapName.h"
#include "platform/FileSystem.h"

namespace veldra::cli {

namespace {

const char* const kWhereHint =
    "give the game folder with --game DIR, or the maps' folder with --map-dir DIR";

std::string AsDirectory(const std::string& path) {
    std::string dir = AbsolutePath(path);
    if (dir.empty() || dir.back() != fs::kSep) dir += fs::kSep;
    return dir;
}

}  // namespace

std::string AbsolutePath(const std::string& path) {
    std::error_code ec;
    const std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    return ec ? path : absolute.string();
}

bool ReadBattle(Ui& ui, const std::string& path, Battle& battle) {
    DeployCells cells;
    std::string mapName;
    if (!LoadDeployment(ui, path, mapName, cells)) return false;
    Battle read{path, mapName, {}};
    // LoadDeployment yields 625 decimal texts of bytes; anything else is a fault of ours.
    if (!CellsToBytes(cells, read.cells)) {
        ui.ShowMessage("Unable to load " + path + ": its cells do not read as bytes");
        return false;
    }
    battle = std::move(read);
    return true;
}

std::optional<std::string> MapLocator::MapDirectory(Ui& ui) {
    const std::lock_guard<std::mutex> lock(mutex_);
    if (!looked_) {
        looked_ = true;
        if (!options_.mapDir.empty()) {
            mapDir_ = AsDirectory(options_.mapDir);
        } else if (!options_.gameDir.empty()) {
            const std::string game = AsDirectory(options_.gameDir);
            mapDir_ = DefaultMapDirectory(InstallInfo{game, game, true});
        } else {
            try {
                InstallInfo info;
                ReadInstallInfo(info);
                const std::string& base = info.FullInstall ? info.InstalledTo : info.InstalledFrom;
                if (base == fs::kSepStr)
                    why_ = "no install record of the game was found; " + std::string(kWhereHint);
                else
                    mapDir_ = AsDirectory(DefaultMapDirectory(info));
            } catch (const RegistryError& e) {
                why_ = "the game's install record cannot be read (" + std::string(e.what()) +
                       "); " + kWhereHint;
            }
        }
    }
    // Told once: it holds for every battle of the command.
    if (!mapDir_ && !told_) {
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
        if (info.InstalledTo != fs::kSepStr) return AsDirectory(BattlesDirectory(info));
        ui.ShowMessage("Cannot find the battles: no install record of the game was found; name the "
                       "folder, or give the game folder with --game DIR");
    } catch (const RegistryError& e) {
        ui.ShowMessage("Cannot find the battles: the game's install record cannot be read (" +
                       std::string(e.what()) + "); name the folder, or give the game folder with --game DIR");
    }
    return std::nullopt;
}

std::optional<MapExtent> FindMap(Ui& ui, MapLocator& maps, const std::string& mapName) {
    // The name comes from the battle file: refused before any path is built from it.
    const std::optional<CheckedMapName> name = CheckMapName(ui, mapName);
    if (!name) return std::nullopt;
    const std::optional<std::string> mapDir = maps.MapDirectory(ui);
    if (!mapDir) return std::nullopt;
    MapExtent found{FindMapFiles(*name, *mapDir), 0, 0};
    // The map file is only looked for, never read.
    if (!fs::FileExists(found.files.bgm)) {
        ui.ShowMessage("Cannot find the map " + mapName + ": there is no " + mapName + ".bgm in " +
                       *mapDir + "; " + kWhereHint);
        return std::nullopt;
    }
    if (!GetDepSize(ui, found.files.txt, found.columns, found.rows)) return std::nullopt;
    return found;
}

}  // namespace veldra::cli
