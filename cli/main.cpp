// veldra-cli: deployments of battle files on the command line.
#include <cstdio>
#include <exception>
#include <new>
#include <string>
#include <vector>

#include "cli/Arguments.h"
#include "cli/CommandTable.h"
#include "cli/Commands.h"
#include "cli/ConsoleUi.h"
#include "cli/Help.h"

namespace {

using veldra::cli::kUsageStatus;

// Returns the status so that main can pass it straight on; the text goes to stderr, leaving stdout
// to the command's own output.
int UsageFailure(const std::string& message) {
    std::fprintf(stderr, "veldra-cli: %s\nTry 'veldra-cli --help' for more information.\n", message.c_str());
    return kUsageStatus;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace veldra::cli;
    try {
        const Arguments args = ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
        // Handled before the command is run. When both are set, help wins.
        if (args.help || args.version) {
            const std::string text = args.help ? HelpText(args.command) : VersionText();
            std::fputs(text.c_str(), stdout);
            return 0;
        }
        // The command's own status becomes the exit status; exceptions that escape it are turned
        // into one by the handlers below, whose order matters because bad_alloc is itself a
        // std::exception.
        return args.command->run(args);
    } catch (const UsageError& e) {
        return UsageFailure(e.what());
    } catch (const std::bad_alloc&) {
        // The library's own text ("std::bad_alloc") tells a user nothing.
        Report("there was not enough memory to finish the command");
        return 1;
    } catch (const std::exception& e) {
        Report(e.what());
        return 1;
    }
}
