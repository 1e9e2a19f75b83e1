// The documents' lists agree with the programs: the keys of the user's guide
// and of the editor's man page with the window's own shortcuts, their tools
// with the tool table, and the README's, the man page's and the veldra-cli
// page's commands with veldra-cli's own help.
#include "EditorFixture.h"

#include <QFile>
#include <QKeySequence>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QShortcut>

#include "editor/compare/CompareWithBattle.h"
#include "editor/mapview/ViewMenu.h"
#include "editor/selection/SelectionActions.h"
#include "editor/toolbox/BrushSizeMenu.h"
#include "editor/toolbox/ToolTable.h"

namespace veldra::testing {
namespace {

QString Document(const char* relative) {
    QFile file(QStringLiteral(VELDRA_SOURCE_DIR "/") + relative);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << relative;
    return QString::fromUtf8(file.readAll());
}

// One entry of a list of keys: the keys it names and what it says they do.
struct KeyEntry {
    QStringList keys;
    QString does;
};

// "Ctrl++ (or Ctrl+=), Ctrl+−, Ctrl+0" -> Ctrl++, Ctrl+=, Ctrl+-, Ctrl+0; the
// words that are no key ("a right click") come along and match no shortcut.
QStringList KeysOf(QString text) {
    text.replace(QChar(0x2212), '-').replace(QStringLiteral("\\-"), QStringLiteral("-"));
    QStringList keys;
    for (QString part : text.split(QRegularExpression(QStringLiteral(",\\s*|\\s*\\(or\\s+|\\)|\\s+or\\s+")),
                                   Qt::SkipEmptyParts)) {
        part = part.trimmed();
        if (part.startsWith(QStringLiteral("or "))) part = part.mid(3);
        // The documents spell out the keys Qt abbreviates.
        if (part == QLatin1String("Escape")) part = QStringLiteral("Esc");
        if (part == QLatin1String("Delete")) part = QStringLiteral("Del");
        if (!part.isEmpty()) keys << part;
    }
    return keys;
}

// Whether a text names a key ("Ctrl+O", "F1", "Backspace"), as opposed to the
// mouse ("Ctrl+wheel over the map", "a right click").
bool IsKey(const QString& text) {
    static const QRegularExpression key(QStringLiteral("^((Ctrl|Shift|Alt)\\+)*(.|F\\d+|[A-Z][a-z]+)$"));
    return key.match(text).hasMatch();
}

// The rows of the guide's table of keys: "| keys | command |".
std::vector<KeyEntry> GuideKeys() {
    const QString guide = Document("docs/guide.md");
    const int start = guide.indexOf(QStringLiteral("| keys | command |"));
    EXPECT_GE(start, 0) << "the guide's table of keys";
    std::vector<KeyEntry> entries;
    for (const QString& line : guide.mid(start).split('\n').mid(2)) {
        if (!line.startsWith('|')) break;
        const QStringList cells = line.split('|');
        if (cells.size() >= 3) entries.push_back({KeysOf(cells[1]), cells[2].trimmed()});
    }
    return entries;
}

// The man page's KEYS section: ".TP", ".B keys", then what they do.
std::vector<KeyEntry> ManKeys() {
    const QString page = Document("packaging/man/veldra.1");
    const int start = page.indexOf(QStringLiteral("\n.SH KEYS\n"));
    EXPECT_GE(start, 0) << "the man page's KEYS section";
    const int end = page.indexOf(QStringLiteral("\n.SH "), start + 1);
    const QStringList lines = page.mid(start, end - start).split('\n');
    std::vector<KeyEntry> entries;
    for (int i = 0; i + 2 < lines.size(); ++i) {
        if (lines[i] != QLatin1String(".TP") || !lines[i + 1].startsWith(QLatin1String(".B "))) continue;
        QString keys = lines[i + 1].mid(3);
        keys.remove('"');
        entries.push_back({KeysOf(keys), lines[i + 2]});
    }
    return entries;
}

// Every key the window answers, with the features main() attaches to it:
// its menu items' shortcuts and its own.
QSet<QString> WindowKeys(const QWidget& window) {
    QSet<QString> keys;
    for (const QAction* action : window.findChildren<QAction*>())
        for (const QKeySequence& key : action->shortcuts()) keys << key.toString(QKeySequence::PortableText);
    for (const QShortcut* shortcut : window.findChildren<QShortcut*>())
        keys << shortcut->key().toString(QKeySequence::PortableText);
    keys.remove(QString());
    return keys;
}

QString MenuName(const ToolRow& row) { return QString(row.menuText).remove('&'); }

using DocumentationTest = EditorTest;

TEST_F(DocumentationTest, TheGuideAndTheManPageListTheWindowsKeysAndNoOthers) {
    const SelectionActions selection(Start());
    const BrushSizeMenu brushSizes(*window);
    const ViewMenu view(*window);
    const CompareWithBattle compare(*window, ui);
    const QSet<QString> keys = WindowKeys(*window);
    ASSERT_GT(keys.size(), 10);
    for (const auto& [name, entries] :
         {std::pair{"docs/guide.md", GuideKeys()}, std::pair{"packaging/man/veldra.1", ManKeys()}}) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(entries.empty());
        QSet<QString> listed;
        for (const KeyEntry& entry : entries)
            for (const QString& key : entry.keys)
                if (IsKey(key)) listed << key;
        for (const QString& key : keys) EXPECT_TRUE(listed.contains(key)) << key.toStdString() << " is not listed";
        for (const QString& key : listed)
            EXPECT_TRUE(keys.contains(key)) << key.toStdString() << " is listed but no key of the window";
    }
}

// Each tool's key is listed with the tool's name, in both lists.
TEST_F(DocumentationTest, EveryToolIsListedWithItsKey) {
    ASSERT_FALSE(ToolRows().empty());
    for (const auto& [name, entries] :
         {std::pair{"docs/guide.md", GuideKeys()}, std::pair{"packaging/man/veldra.1", ManKeys()}}) {
        SCOPED_TRACE(name);
        for (const ToolRow& row : ToolRows()) {
            const QString key = QKeySequence(row.key).toString(QKeySequence::PortableText);
            const bool listed = std::any_of(entries.begin(), entries.end(), [&](const KeyEntry& e) {
                return e.keys.contains(key) && e.does.contains(MenuName(row), Qt::CaseInsensitive);
            });
            EXPECT_TRUE(listed) << MenuName(row).toStdString() << " (" << key.toStdString() << ")";
        }
    }
}

// The guide's tools section tells of every tool: "- **Name** (KEY".
TEST(Documentation, TheGuideTellsOfEveryTool) {
    const QString guide = Document("docs/guide.md");
    for (const ToolRow& row : ToolRows()) {
        const QString key = QKeySequence(row.key).toString(QKeySequence::PortableText);
        const QRegularExpression paragraph(
            QStringLiteral("\\n- \\*\\*%1\\*\\* \\(%2[,)]").arg(QRegularExpression::escape(MenuName(row)), key),
            QRegularExpression::CaseInsensitiveOption);
        EXPECT_TRUE(paragraph.match(guide).hasMatch()) << MenuName(row).toStdString();
    }
}

// veldra-cli's commands, as its own help lists them.
QStringList CliCommands(QString* help = nullptr) {
    QProcess cli;
    cli.start(QStringLiteral(VELDRA_CLI), {QStringLiteral("--help")});
    EXPECT_TRUE(cli.waitForFinished(10000));
    const QString out = QString::fromUtf8(cli.readAllStandardOutput()).remove('\r');  // Windows ends lines so
    if (help) *help = out;
    QStringList commands;
    const int start = out.indexOf(QStringLiteral("\nCommands:\n"));
    EXPECT_GE(start, 0) << out.toStdString();
    for (const QString& line : out.mid(start + 11).split('\n')) {
        if (line.isEmpty()) break;
        static const QRegularExpression command(QStringLiteral("^  ([a-z]+)\\b"));
        const QRegularExpressionMatch match = command.match(line);
        if (match.hasMatch()) commands << match.captured(1);
    }
    return commands;
}

QStringList Matches(const QString& text, const QString& pattern) {
    QStringList found;
    for (auto it = QRegularExpression(pattern).globalMatch(text); it.hasNext();) found << it.next().captured(1);
    return found;
}

TEST(Documentation, TheCommandsListedAreVeldraClisOwn) {
    QString help;
    const QStringList commands = CliCommands(&help);
    ASSERT_GE(commands.size(), 6) << help.toStdString();

    // The README: "its commands are `show`, `list`, ... and `zones`".
    const QString readme = Document("README.md");
    const int sentence = readme.indexOf(QStringLiteral("its commands are "));
    ASSERT_GE(sentence, 0) << "the README's list of commands";
    const QString list = readme.mid(sentence, readme.indexOf(QStringLiteral(" ("), sentence) - sentence);
    EXPECT_EQ(Matches(list, QStringLiteral("`([a-z]+)`")), commands) << "README.md";

    // The man page: a .TP entry per command in COMMANDS, and a synopsis line each.
    const QString page = Document("packaging/man/veldra-cli.1");
    const int start = page.indexOf(QStringLiteral("\n.SH COMMANDS\n"));
    ASSERT_GE(start, 0);
    const QString section = page.mid(start, page.indexOf(QStringLiteral("\n.SH "), start + 1) - start);
    EXPECT_EQ(Matches(section, QStringLiteral("\\n\\.TP\\n\\.B ([a-z]+)\\n")), commands) << "veldra-cli.1";
    const QString synopsis = page.mid(0, page.indexOf(QStringLiteral("\n.SH DESCRIPTION")));
    QStringList synopses = Matches(synopsis, QStringLiteral("\\n\\.B veldra\\\\-cli ([a-z]+)"));
    synopses.removeDuplicates();
    EXPECT_EQ(synopses, commands) << "veldra-cli.1's synopsis";

    // The veldra-cli page shows the help as the program prints it.
    EXPECT_TRUE(Document("docs/cli.md").contains("```\n" + help + "```\n")) << "docs/cli.md's --help";
}

}  // namespace
}  // namespace veldra::testing
