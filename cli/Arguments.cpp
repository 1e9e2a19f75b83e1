/*
 * Turns the command-line words into an Arguments, or throws UsageError at the first fault it
 * meets. It works in two passes because options may stand before the command: the loop gathers
 * plain words and option values without regard to the command, then the first word picks a
 * CommandRow, and the gathered options and the operand count are judged by that row. Values held
 * in Seen move into the result only after those checks, with the numbers for --zoom and -j read
 * last.
 */
#include "cli/Arguments.h"

#include <optional>

#include "cli/CommandTable.h"

namespace veldra::cli {

namespace {

int WholeNumber(const std::string& option, const std::string& text, int low, int high) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    // Only digits pass, so signs and spaces are refused. The limit of four characters keeps
    // std::stoi from overflowing: for 1 to 256, "0008" gives 8, "300" passes here and fails the
    // range test, and "99999999999" is refused before it is converted.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos)
        throw UsageError(option + " takes a whole number from " + range + ", not \"" + text + "\"");
    const int value = std::stoi(text);
    if (value < low || value > high)
        throw UsageError(option + " takes a whole number from " + range + ", not " + text);
    return value;
}

// Options seen, with what they were given, checked against the command once
// it is known (options may stand before it).
struct Seen {
    // Unset means not given, which differs from given as empty: -o with an empty name has its own
    // error below.
    std::optional<std::string> output, zoom, jobs, symmetry, german, russian;
    bool json = false;
    bool png = false;
};

}  // namespace

Arguments ParseArguments(const std::vector<std::string>& args) {
    Arguments result;
    Seen seen;
    bool optionsEnd = false;
    std::vector<std::string> words;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" counts as a word, since import takes it for standard input.
        const bool option = !optionsEnd && arg.size() > 1 && arg[0] == '-';
        if (!option) {
            words.push_back(arg);
            continue;
        }
        // The first "--" is dropped; whatever follows it, even another "--", is a word.
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        // The option's name and its attached value: --name=value or -xVALUE.
        std::string name = arg;
        std::optional<std::string> attached;
        if (arg.compare(0, 2, "--") == 0) {
            // The split is at the first '=', so the value may hold more of them; "--output="
            // attaches an empty value, not none.
            const std::size_t equals = arg.find('=');
            if (equals != std::string::npos) {
                name = arg.substr(0, equals);
                attached = arg.substr(equals + 1);
            }
        } else if (arg.size() > 2) {
            // "-j4" becomes -j with "4". Short flags cannot be bundled: "-hj" is -h with a value,
            // which flag() refuses.
            name = arg.substr(0, 2);
            attached = arg.substr(2);
        }
        // Without an attached value the next argument is taken whatever it looks like ("-o --json"
        // names the output "--json"). Stepping i keeps the loop from reading it again, so call
        // this once per option.
        const auto value = [&]() -> std::string {
            if (attached) return *attached;
            if (i + 1 >= args.size()) throw UsageError("option " + name + " needs a value");
            return args[++i];
        };
        const auto flag = [&] {
            if (attached) throw UsageError("option " + name + " takes no value");
        };
        if (name == "--help" || name == "-h") {
            flag();
            result.help = true;
        } else if (name == "--version") {
            flag();
            result.version = true;
        } else if (name == "--json") {
            flag();
            seen.json = true;
        } else if (name == "-o" || name == "--output") {
            seen.output = value();
        } else if (name == "--zoom") {
            seen.zoom = value();
        } else if (name == "-j" || name == "--jobs") {
            seen.jobs = value();
        } else if (name == "--symmetry") {
            seen.symmetry = value();
        } else if (name == "--png") {
            flag();
            seen.png = true;
        } else if (name == "--german") {
            seen.german = value();
        } else if (name == "--russian") {
            seen.russian = value();
        } else if (name == "--game") {
            result.game.gameDir = value();
        } else if (name == "--map-dir") {
            result.game.mapDir = value();
        } else {
            throw UsageError("unknown option " + name);
        }
    }

    // The command is looked up before help is honoured, so an unknown one is an error even with
    // --help.
    if (!words.empty()) {
        result.command = FindCommand(words.front());
        if (!result.command) throw UsageError("unknown command \"" + words.front() + "\"");
        result.operands.assign(words.begin() + 1, words.end());
    }
    if (result.help || result.version) return result;
    if (!result.command) throw UsageError("no command given");

    const CommandRow& row = *result.command;
    const std::string command = row.name;
    // merge names only kNeedsOutput (2), so takes becomes 3 and its -o passes the check below.
    const unsigned takes = row.options | ((row.options & kNeedsOutput) ? kTakesOutput : 0u);
    // The first option given that the command does not take, in a fixed order.
    const struct {
        bool given;
        unsigned option;
        const char* name;
    } options[] = {
        {seen.output.has_value(), kTakesOutput, "-o"},
        {seen.json, kTakesJson, "--json"},
        {seen.zoom.has_value(), kTakesRender, "--zoom"},
        {seen.jobs.has_value(), kTakesRender, "-j"},
        {seen.symmetry.has_value(), kNeedsSymmetry, "--symmetry"},
        {seen.png, kTakesPng, "--png"},
        {seen.german.has_value(), kTakesSides, "--german"},
        {seen.russian.has_value(), kTakesSides, "--russian"},
    };
    for (const auto& option : options)
        if (option.given && !(takes & option.option)) throw UsageError(command + " takes no " + option.name);
    // An empty output in Arguments stands for no -o, so an empty name cannot be passed on.
    if (seen.output && seen.output->empty()) throw UsageError("-o needs a file name");
    if ((row.options & kNeedsOutput) && !seen.output) throw UsageError(command + " needs -o PATH");
    if ((row.options & kNeedsSymmetry) && !seen.symmetry)
        throw UsageError(command + " needs --symmetry mirror-lr, mirror-tb or rotate-180");
    if (result.operands.size() < row.minOperands) {
        const char* const counts[] = {"", "a battle file", "two files", "three files"};
        throw UsageError(command + " needs " + (row.minOperands < 4 ? counts[row.minOperands] : "more files"));
    }
    // A maxOperands of 0 means no upper limit.
    if (row.maxOperands != 0 && result.operands.size() > row.maxOperands)
        throw UsageError(row.tooMany ? row.tooMany : "too many files for " + command);

    result.output = seen.output.value_or("");
    result.json = seen.json;
    result.png = seen.png;
    result.symmetry = seen.symmetry.value_or("");
    result.german = seen.german.value_or("");
    result.russian = seen.russian.value_or("");
    if (seen.zoom) result.zoom = WholeNumber("--zoom", *seen.zoom, 1, kMaxZoom);
    // 0 is refused here, so a jobs of 0 in the result means that -j was not given.
    if (seen.jobs) result.jobs = WholeNumber("-j", *seen.jobs, 1, kMaxJobs);
    return result;
}

}  // namespace veldra::cli
