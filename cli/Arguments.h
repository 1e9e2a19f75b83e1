// The command line of veldra-cli: the command, its operands and options.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

namespace veldra::cli {

struct CommandRow;

// Where the game and its maps are, when the install record is not to be used.
struct GameOptions {
    std::string gameDir;  // --game: the game folder itself
    std::string mapDir;   // --map-dir: the folder that holds the maps
};

// The options a command may take beyond --help, --game and --map-dir, which
// every command accepts. A command's row names its own.
enum CommandOption : unsigned {
    kTakesOutput = 1u << 0,    // -o
    kNeedsOutput = 1u << 1,    // -o is required (implies kTakesOutput)
    kTakesJson = 1u << 2,      // --json
    kTakesRender = 1u << 3,    // --zoom and -j
    kNeedsSymmetry = 1u << 4,  // --symmetry NAME, required
    kTakesPng = 1u << 5,       // --png
    kTakesSides = 1u << 6,     // --german EDGE:DEPTH and --russian EDGE:DEPTH
};

struct Arguments {
    const CommandRow* command = nullptr;  // nothing when none was named
    std::vector<std::string> operands;
    std::string output;    // -o; empty when not given
    bool json = false;     // --json
    int zoom = 1;          // --zoom
    int jobs = 0;          // -j; 0: the machine's cores
    std::string symmetry;  // --symmetry, as given
    bool png = false;      // --png
    std::string german;    // --german, as given
    std::string russian;   // --russian, as given
    GameOptions game;
    bool help = false;     // --help, for the command when one is named
    bool version = false;  // --version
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

}  // namespace veldra::cli
