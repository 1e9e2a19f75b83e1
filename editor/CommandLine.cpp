#include "editor/CommandLine.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>

#include "editor/Languages.h"
#include "editor/QtUi.h"

namespace veldra {

namespace {

constexpr int kUsageError = 2;  // the usual status of a wrong command line

QString Text(const char* source) { return QCoreApplication::translate("CommandLine", source); }

// The options the toolkit's application object takes out of the line itself
// (QGuiApplication's, QApplication's and the X11 platform's).
bool IsToolkitOption(const QString& name) {
    static const QStringList names = {"platform",      "platformpluginpath",
                                      "platformtheme", "plugin",
                                      "qmljsdebugger", "qwindowgeometry",
                                      "qwindowicon",   "qwindowtitle",
                                      "reverse",       "session",
                                      "display",       "geometry",
                                      "title",         "name",
                                      "style",         "stylesheet",
                                      "widgetcount",   "dialogs",
                                      "fontengine",    "nograb",
                                      "dograb",        "sync",
                                      "visual",        "ncols",
                                      "cmap",          "im",
                                      "inputstyle",    "noxim"};
    return names.contains(name);
}

// Before the application object exists: does the failed line hold an option
// that the toolkit may still take out? Only then is the verdict left to the
// second reading, which needs a display; any other unknown option is
// answered at once, so that a mistyped option works without one too.
bool MayHoldToolkitOptions(const QStringList& arguments) {
    QCommandLineParser words;
    words.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    words.parse(arguments);
    const QStringList unknown = words.unknownOptionNames();
    return std::any_of(unknown.begin(), unknown.end(), IsToolkitOption);
}

// The first word of the line that names no option, as it was typed: the
// parser's own answer to "-dash" lists the letters it split it into, which
// is not what the user wrote. "" when every word names one.
QString UnknownWord(const QStringList& arguments, const QStringList& known) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& word = arguments[i];
        if (word == "--") break;  // what follows is battles only
        if (!word.startsWith('-') || word == "-") continue;
        if (word.startsWith("--")) {
            if (!known.contains(word.mid(2).section('=', 0, 0))) return word;
            continue;
        }
        // One dash: letters of one-letter options, grouped ("-hv").
        const QString letters = word.mid(1).section('=', 0, 0);
        if (!std::all_of(letters.begin(), letters.end(), [&](QChar c) { return known.contains(QString(c)); }))
            return word;
    }
    return QString();
}

}  // namespace

StartRequest ReadCommandLine(const QStringList& arguments, bool toolkitOptionsPossible) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text(QT_TRANSLATE_NOOP("CommandLine", "Veldra edits the deployment zones of Kv3 battle files.")));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption language(
        "lang",
        Text(QT_TRANSLATE_NOOP("CommandLine",
                               "The language of the editor's texts, one of: %1. Without it the "
                               "system's language counts."))
            .arg((TranslatedLanguages() << "en").join(", ")),
        Text(QT_TRANSLATE_NOOP("CommandLine", "CODE")));
    parser.addOption(language);
    const QCommandLineOption remember(
        "remember", Text(QT_TRANSLATE_NOOP("CommandLine",
                                           "With --lang: start in that language from now on. Without "
                                           "--lang: forget the language kept, so that the system's "
                                           "language counts again.")));
    parser.addOption(remember);
    const QString battle = Text(QT_TRANSLATE_NOOP("CommandLine", "BATTLE"));
    parser.addPositionalArgument(battle,
                                 Text(QT_TRANSLATE_NOOP("CommandLine", "The battle file to load at start-up.")),
                                 '[' + battle + ']');

    StartRequest request;
    const bool parsed = parser.parse(arguments);
    request.language = parser.value(language);
    request.rememberLanguage = parser.isSet(remember);
    // The usage's first line names the program as it was called; Qt's own
    // names nothing before the application object exists.
    const QString program = arguments.isEmpty() ? QString("veldra") : QFileInfo(arguments.first()).fileName();
    const QString helpText = parser.helpText();
    const QString usage = Text(QT_TRANSLATE_NOOP("CommandLine", "Usage: %1 [options] [%2]")).arg(program, battle) +
                          helpText.mid(helpText.indexOf('\n'));
    if (!parsed && toolkitOptionsPossible && MayHoldToolkitOptions(arguments)) return request;
    if (!parsed || parser.positionalArguments().size() > 1) {
        const QString unknown = parsed || parser.unknownOptionNames().isEmpty()
                                    ? QString()
                                    : UnknownWord(arguments, help.names() + version.names() + language.names() +
                                                                 QStringList{"help-all"});
        const QString problem =
            parsed              ? Text(QT_TRANSLATE_NOOP("CommandLine", "Only one battle file can be loaded."))
            : unknown.isEmpty() ? parser.errorText()
                                : Text(QT_TRANSLATE_NOOP("CommandLine", "Unknown option: %1")).arg(unknown);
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
    if (!parser.positionalArguments().isEmpty()) request.battle = PathFromQt(parser.positionalArguments().first());
    return request;
}

}  // namespace veldra
