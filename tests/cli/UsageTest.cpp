/*
 * Checks how the program answers command lines it cannot carry out, and its help and version
 * output. Each bad line must end with status 2, nothing on standard output, and an error that
 * starts with the program's name and closes with a pointer to --help. Status 1 is what the other
 * tests expect when a well-formed command fails on its files, so the two must not be mixed up.
 */
#include "CliFixture.h"

namespace veldra::testing {
namespace {

using Usage = CliTest;

TEST_F(Usage, CommandLinesThatCannotBeCarriedOutExitWithTwo) {
    // Most operands are bare names such as "a" that the test never creates: status 2 shows that
    // the command line is judged before a file is opened. Numbers just outside a range, such as
    // zoom 0 and 9 for 1 to 8, are repeated bare in the message, while a word such as "two" is
    // quoted.
    const struct Case {
        std::vector<std::string> args;
        std::string message;
    } cases[] = {
        {{}, "no command given"},
        {{"frob", "a"}, "unknown command \"frob\""},
        {{"list", "a", "b"}, "list takes one folder"},
        {{"list", "-o", "x"}, "list takes no -o"},
        {{"show"}, "show needs a battle file"},
        {{"show", "a", "--frobnicate"}, "unknown option --frobnicate"},
        {{"show", "-x", "a"}, "unknown option -x"},
        {{"show", "--json=yes", "a"}, "option --json takes no value"},
        {{"show", "-o", "x", "a"}, "show takes no -o"},
        {{"export", "--json", "a"}, "export takes no --json"},
        {{"export", "a", "b"}, "too many files for export"},
        {{"import", "a"}, "import needs two files"},
        {{"copy", "a", "b", "c"}, "too many files for copy"},
        {{"copy", "a", "b", "--zoom", "2"}, "copy takes no --zoom"},
        {{"render", "a"}, "render needs -o PATH"},
        {{"render", "a", "-o"}, "option -o needs a value"},
        {{"render", "a", "-o", "x.png", "--zoom", "0"}, "--zoom takes a whole number from 1 to 8, not 0"},
        {{"render", "a", "-o", "x.png", "--zoom=9"}, "--zoom takes a whole number from 1 to 8, not 9"},
        {{"render", "a", "-o", "x.png", "-j", "two"}, "-j takes a whole number from 1 to 256, not \"two\""},
        {{"render", "a", "-o", "x.png", "-j0"}, "-j takes a whole number from 1 to 256, not 0"},
        {{"render", work + "/a/x", work + "/b/x.btl", "-o", work + "/out"}, "would both be drawn into"},
        {{"show", "--png", "a"}, "show takes no --png"},
        {{"diff", "a"}, "diff needs two files"},
        {{"diff", "a", "b", "-o", "x"}, "diff takes no -o"},
        {{"merge", "a", "b", "c"}, "merge needs -o PATH"},
        {{"merge", "a", "b", "-o", "x"}, "merge needs three files"},
        {{"check", "--symmetry", "mirror-lr"}, "check needs a battle file"},
        {{"show", "--symmetry", "mirror-lr", "a"}, "show takes no --symmetry"},
    };
    for (const Case& c : cases) {
        std::string shown;
        // The cases carry no name, so the joined arguments identify the failing one; the first
        // case, without arguments, leaves the trace empty.
        for (const std::string& a : c.args) shown += a + " ";
        SCOPED_TRACE(shown);
        const CliRun run = RunCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err.find("veldra-cli: "), 0u);
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("Try 'veldra-cli --help' for more information.\n"), std::string::npos);
    }
}

TEST_F(Usage, HelpAndVersionGoToStandardOutput) {
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.find("Usage: veldra-cli COMMAND"), 0u);
    for (const char* command :
         {"show", "list", "export", "import", "copy", "render", "diff", "merge", "check", "zones"}) {
        // The line feed, two spaces and trailing space make the name match only as an entry of the
        // command list, not as a word within a description.
        EXPECT_NE(help.out.find(std::string("\n  ") + command + " "), std::string::npos) << command;
        // Each command's own help, also when its operands are missing or wrong.
        const CliRun own = RunCli({command, "--help", "--zoom", "0"});
        // Zoom 0 is refused elsewhere even for render, and copy does not take the option at all,
        // so status 0 shows that --help wins over the other faults.
        EXPECT_EQ(own.status, 0) << command;
        EXPECT_EQ(own.out.find(std::string("Usage: veldra-cli ") + command), 0u) << own.out;
    }
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("veldra-cli ") + VELDRA_VERSION + "\n");
}

}  // namespace
}  // namespace veldra::testing
