#include "cli/Arguments.h"

#include <optional>

namespace veldra::cli {

namespace {

struct CommandInfo {
    Command command;
    const char* name;
    std::size_t minOperands;
    std::size_t maxOperands;  // 0: no limit
    bool output;              // takes -o
    bool outputRequired;
    bool json;
    bool render;              // takes --zoom and -j
};

const CommandInfo kCommands[] = {
    {Command::Show, "show", 1, 0, false, false, true, false},
    {Command::List, "list", 0, 1, false, false, true, false},
    {Command::Export, "export", 1, 1, true, false, false, false},
    {Command::Import, "import", 2, 2, true, false, false, false},
    {Command::Copy, "copy", 2, 2, true, false, false, false},
    {Command::Render, "render", 1, 0, true, true, false, true},
};

const CommandInfo* FindCommand(const std::string& name) {
    for (const CommandInfo& info : kCommands)
        if (name == info.name) return &info;
    return nullptr;
}

const CommandInfo& InfoOf(Command command) {
    for (const CommandInfo& info : kCommands)
        if (info.command == command) return info;
    throw std::logic_error("no such command");
}

int WholeNumber(const std::string& option, const std::string& text, int low, int high) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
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
    std::optional<std::string> output, zoom, jobs;
    bool json = false;
};

}  // namespace

const char* CommandName(Command command) {
    return command == Command::None ? "" : InfoOf(command).name;
}

Arguments ParseArguments(const std::vector<std::string>& args) {
    Arguments result;
    Seen seen;
    bool optionsEnd = false;
    std::vector<std::string> words;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        const bool option = !optionsEnd && arg.size() > 1 && arg[0] == '-';
        if (!option) {
            words.push_back(arg);
            continue;
        }
        if (arg == "--") {
            optionsEnd = true;
            continue;
        }
        // The option's name and its attached value: --name=value or -xVALUE.
        std::string name = arg;
        std::optional<std::string> attached;
        if (arg.compare(0, 2, "--") == 0) {
            const std::size_t equals = arg.find('=');
            if (equals != std::string::npos) {
                name = arg.substr(0, equals);
                attached = arg.substr(equals + 1);
            }
        } else if (arg.size() > 2) {
            name = arg.substr(0, 2);
            attached = arg.substr(2);
        }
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
        } else if (name == "--game") {
            result.game.gameDir = value();
        } else if (name == "--map-dir") {
            result.game.mapDir = value();
        } else {
            throw UsageError("unknown option " + name);
        }
    }

    if (!words.empty()) {
        const CommandInfo* info = FindCommand(words.front());
        if (!info) throw UsageError("unknown command \"" + words.front() + "\"");
        result.command = info->command;
        result.operands.assign(words.begin() + 1, words.end());
    }
    if (result.help || result.version) return result;
    if (result.command == Command::None) throw UsageError("no command given");

    const CommandInfo& info = InfoOf(result.command);
    const std::string command = info.name;
    if (seen.output && !info.output) throw UsageError(command + " takes no -o");
    if (seen.json && !info.json) throw UsageError(command + " takes no --json");
    if ((seen.zoom || seen.jobs) && !info.render)
        throw UsageError(command + " takes no " + std::string(seen.zoom ? "--zoom" : "-j"));
    if (seen.output && seen.output->empty()) throw UsageError("-o needs a file name");
    if (info.outputRequired && !seen.output) throw UsageError(command + " needs -o PATH");
    if (result.operands.size() < info.minOperands)
        throw UsageError(command + (info.minOperands == 1 ? " needs a battle file"
                                                          : " needs two files"));
    if (info.maxOperands != 0 && result.operands.size() > info.maxOperands)
        throw UsageError(result.command == Command::List ? "list takes one folder"
                                                         : "too many files for " + command);

    result.output = seen.output.value_or("");
    result.json = seen.json;
    if (seen.zoom) result.zoom = WholeNumber("--zoom", *seen.zoom, 1, kMaxZoom);
    if (seen.jobs) result.jobs = WholeNumber("-j", *seen.jobs, 1, kMaxJobs);
    return result;
}

}  // namespace veldra::cli
