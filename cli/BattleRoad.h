// The battle road for the command line: the core's road (a battle file read,
// its map found and the map's extent read, as the editor's Load does), with
// the map folder taken from --map-dir or --game and the hints that name them.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "cli/Arguments.h"
#include "deploy/DeploymentText.h"
#include "mappicture/MapFiles.h"
#include "platform/Ui.h"

namespace veldra::cli {

struct Battle {
    std::string path;
    std::string mapName;
    DeploymentBytes cells{};
};

// Reads the battle file at path. False when it cannot be read (the core has
// told the user why).
bool ReadBattle(Ui& ui, const std::string& path, Battle& battle);

// The folder that holds the maps: --map-dir, else the game folder's Maps
// (--game), else where the install record says, as the editor finds it.
class MapLocator {
public:
    explicit MapLocator(GameOptions options) : options_(std::move(options)) {}

    // The folder, absolute and ending with the separator; nothing (after
    // telling the user why) when it is not known. The install record is read
    // once. Safe to call from several threads: render's workers share one.
    std::optional<std::string> MapDirectory(Ui& ui);

private:
    std::mutex mutex_;
    GameOptions options_;
    bool looked_ = false;
    bool told_ = false;
    std::optional<std::string> mapDir_;
    std::string why_;
};

// The install's battles folder, as the editor's Load opens it: the game
// folder's (--game), else the install record's. Nothing, after telling the
// user why, when there is no install record.
std::optional<std::string> BattlesFolder(Ui& ui, const GameOptions& options);

struct MapExtent {
    MapFiles files;  // the map's files, found by the editor's lookup
    int columns = 0;
    int rows = 0;
};

// The battle's map: its name checked as the editor checks it, its ".bgm"
// present in the map folder, its descriptor's extent read. Nothing, after
// telling the user why, when the map is not found or has no extent.
std::optional<MapExtent> FindMap(Ui& ui, MapLocator& maps, const std::string& mapName);

// The path made absolute, so that no later change of the current folder
// (a conversion run makes its own folder current) changes what it names.
std::string AbsolutePath(const std::string& path);

}  // namespace veldra::cli
