// The command line of veldra-cli: the command, its operands and options.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace veldra::cli {

enum class Command { None, Show, List, Export, Import, Copy, Render };

// Where the game and its maps are, when the install record is not to be used.
struct GameOptions {
    std::string gameDir;  // --game: the game folder itself
    std::string mapDir;   // --map-dir: the folder that holds the maps
};

struct Arguments {
    Command command = Command::None;
    std::vector<std::string> operands;
    std::string output;       // -o; empty when not given
    bool json = false;        // --json
    int zoom = 1;             // --zoom
    int jobs = 0;             // -j; 0: the machine's cores
    GameOptions game;
    bool help = false;        // --help, for the command when one is named
    bool version = false;     // --version
};

// A command line that cannot be carried out as written.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

constexpr int kMaxZoom = 8;
constexpr int kMaxJobs = 256;

// Reads argv[1..]. Throws UsageError for unknown commands and options,
// options the command does not take, missing or bad values and operand
// counts that do not fit the command (except with --help or --version).
Arguments ParseArguments(const std::vector<std::string>& args);

const char* CommandName(Command command);

}  // namespace veldra::cli
