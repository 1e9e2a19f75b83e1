/*
 * Splits a command line into arguments by the quoting rules of Microsoft's C runtime. The program
 * name comes first, with backslashes as plain characters; in later arguments they can escape a
 * quote. One position moves forward through both stages.
 */
#include "mappicture/SplitCommandLine.h"

#include "platform/TextChars.h"

namespace veldra {

std::vector<std::string> SplitCommandLine(const std::string& line) {
    std::vector<std::string> args;
    std::size_t pos = 0;
    const std::size_t end = line.size();
    while (pos < end && IsBlank(line[pos])) ++pos;
    // An empty or blank line gives no arguments, not even a program.
    if (pos == end) return args;

    std::string program;
    for (bool quoted = false; pos < end && (quoted || !IsBlank(line[pos])); ++pos) {
        if (line[pos] == '"')
            quoted = !quoted;
        else
            program.push_back(line[pos]);
    }
    args.push_back(std::move(program));

    for (;;) {
        while (pos < end && IsBlank(line[pos])) ++pos;
        if (pos == end) break;
        std::string arg;
        bool quoted = false;
        while (pos < end) {
            std::size_t slashes = 0;
            while (pos < end && line[pos] == '\\') ++slashes, ++pos;
            if (pos < end && line[pos] == '"') {
                // Two backslashes and a quote give one backslash and switch quoting; three give
                // one backslash and a literal quote.
                arg.append(slashes / 2, '\\');
                if (slashes % 2 == 1) {
                    arg.push_back('"');
                } else if (quoted && pos + 1 < end && line[pos + 1] == '"') {
                    arg.push_back('"');
                    ++pos;
                } else {
                    quoted = !quoted;
                }
                ++pos;
                continue;
            }
            arg.append(slashes, '\\');
            if (pos == end || (!quoted && IsBlank(line[pos]))) break;
            arg.push_back(line[pos++]);
        }
        // Pushed even when empty, so that "" stays an argument.
        args.push_back(std::move(arg));
    }
    return args;
}

}  // namespace veldra
