#include "editor/CommandLine.h"

#include <QCommandLineParser>
#include <QFileInfo>

#include "editor/QtUi.h"

namespace veldra {

namespace {

constexpr int kUsageError = 2;  // the usual status of a wrong command line

}  // namespace

StartRequest ReadCommandLine(const QStringList& arguments, bool toolkitOptionsPossible) {
    QCommandLineParser parser;
    parser.setApplicationDescription("Veldra edits the deployment zones of Kv3 battle files.");
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument("BATTLE", "The battle file to load at start-up.", "[BATTLE]");

    StartRequest request;
    const bool parsed = parser.parse(arguments);
    // The usage's first line names the program as it was called; Qt's own
    // names nothing before the application object exists.
    const QString program = arguments.isEmpty() ? QString("veldra") : QFileInfo(arguments.first()).fileName();
    const QString helpText = parser.helpText();
    const QString usage = QString("Usage: %1 [options] [BATTLE]").arg(program) + helpText.mid(helpText.indexOf('\n'));
    if (!parsed && toolkitOptionsPossible) return request;
    if (!parsed || parser.positionalArguments().size() > 1) {
        const QString problem = parsed ? QString("Only one battle file can be loaded.") : parser.errorText();
        request.errors = problem + "\n\n" + usage;
        request.exitStatus = kUsageError;
        return request;
    }
    if (parser.isSet(help) || parser.isSet("help-all")) {
        request.output = usage;
        request.exitStatus = 0;
        return request;
    }
    if (parser.isSet(version)) {
        request.output = QString("Veldra %1\n").arg(VELDRA_VERSION);  // the application's name and version
        request.exitStatus = 0;
        return request;
    }
    if (!parser.positionalArguments().isEmpty())
        request.battle = PathFromQt(parser.positionalArguments().first());
    return request;
}

}  // namespace veldra
