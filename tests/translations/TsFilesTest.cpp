// Every .ts file of the editor: each entry translated, and each translation
// keeps its English text's placeholders and its one shortcut letter.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>
#include <string>
#include <vector>

namespace {

// A message with the context it stands in; type holds the translation element's type attribute,
// which is empty for a finished entry.
struct Entry {
    QString context, source, translation, type;
};

struct TsFile {
    QString language;  // the file's own language attribute
    std::vector<Entry> entries;
    QString error;  // empty when the file reads as XML
};

// Walks the start tags in file order and fills one Entry as it goes: name sets the context for the
// messages after it, message starts afresh, source adds the English, and translation completes the
// entry and stores it. A message without a translation element is therefore not stored.
TsFile Read(const QString& path) {
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = "cannot open";
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Entry entry;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        const auto name = xml.name();
        if (name == QLatin1String("TS")) {
            ts.language = xml.attributes().value("language").toString();
        } else if (name == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = Entry{context, {}, {}, {}};
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            // The attribute has to be read first: readElementText moves the reader on to the end
            // tag, which has no attributes.
            entry.type = xml.attributes().value("type").toString();
            // Plural translations hold child elements, which the default mode reports as an error;
            // here their texts are joined into one.
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            ts.entries.push_back(entry);
        }
    }
    // The loop ends at a fault as well as at the end of the file, and only this tells the two
    // apart. Entries read before the fault stay in the list.
    if (xml.hasError()) ts.error = xml.errorString();
    return ts;
}

// The %1 … %99 that a text holds.
QSet<QString> Placeholders(const QString& text) {
    QSet<QString> found;
    // The second digit is taken when there is one, so %10 is one placeholder and not %1 before a
    // 0.
    static const QRegularExpression placeholder(QStringLiteral("%[1-9][0-9]?"));
    for (auto it = placeholder.globalMatch(text); it.hasNext();) found.insert(it.next().captured());
    return found;
}

// The shortcut marks: '&' not doubled.
int Shortcuts(const QString& text) {
    int marks = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('&')) continue;
        if (i + 1 < text.size() && text[i + 1] == QLatin1Char('&')) {
            // Steps over the second of the pair, so that &&&Open counts one mark: the first two
            // make a literal ampersand, the third marks the O.
            ++i;
            continue;
        }
        ++marks;
    }
    return marks;
}

QStringList TsFiles() {
    // Bare file names, without the folder. A missing folder gives an empty list, and loops over it
    // check nothing; the test for German and Russian is the one that fails then.
    return QDir(QStringLiteral(VELDRA_TS_DIR)).entryList({QStringLiteral("veldra_*.ts")}, QDir::Files);
}

std::string Where(const Entry& e) { return (e.context + " / " + e.source).toStdString(); }

// Whatever languages come later, these two stay.
TEST(TsFiles, GermanAndRussianAreThere) {
    const QStringList files = TsFiles();
    EXPECT_TRUE(files.contains("veldra_de.ts") && files.contains("veldra_ru.ts")) << files.join(' ').toStdString();
}

// An unreadable file comes back empty, which the callers' isEmpty checks turn into a failure.
QString ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// A language is its .ts file and its lines in the two desktop files: the
// menu's entry and the software centre's summary speak it too.
TEST(TsFiles, EveryLanguageSpeaksInTheDesktopEntryAndTheMetadata) {
    const QString entry = ReadAll(QStringLiteral(VELDRA_PACKAGING_DIR "/org.example.Veldra.desktop"));
    const QString metadata = ReadAll(QStringLiteral(VELDRA_PACKAGING_DIR "/org.example.Veldra.metainfo.xml.in"));
    ASSERT_FALSE(entry.isEmpty());
    ASSERT_FALSE(metadata.isEmpty());
    for (const QString& name : TsFiles()) {
        // Cuts off "veldra_" (7) and ".ts" (3): veldra_de.ts has 12 characters, which leaves 2
        // from position 7, de.
        const QString language = name.mid(7, name.size() - 7 - 3);
        SCOPED_TRACE(language.toStdString());
        for (const char* key : {"GenericName", "Comment", "Keywords"})
            EXPECT_TRUE(entry.contains(QStringLiteral("\n%1[%2]=").arg(key, language))) << key;
        EXPECT_TRUE(metadata.contains(QStringLiteral("<summary xml:lang=\"%1\">").arg(language)));
    }
}

TEST(TsFiles, EveryEntryIsFinishedAndKeepsPlaceholdersAndShortcuts) {
    for (const QString& name : TsFiles()) {
        SCOPED_TRACE(name.toStdString());
        const TsFile ts = Read(QStringLiteral(VELDRA_TS_DIR "/") + name);
        ASSERT_TRUE(ts.error.isEmpty()) << ts.error.toStdString();
        EXPECT_EQ("veldra_" + ts.language + ".ts", name) << "the language attribute names the file's";
        EXPECT_FALSE(ts.entries.empty());
        for (const Entry& e : ts.entries) {
            // Any type at all fails, be it unfinished, vanished or obsolete.
            EXPECT_TRUE(e.type.isEmpty())
                << Where(e) << " is " << e.type.toStdString() << ": update the .ts files and translate it";
            EXPECT_FALSE(e.translation.trimmed().isEmpty()) << Where(e) << " has no translation";
            // These are sets, so a translation may reorder its placeholders but not drop or add
            // one.
            EXPECT_EQ(Placeholders(e.translation), Placeholders(e.source)) << Where(e);
            EXPECT_EQ(Shortcuts(e.translation), Shortcuts(e.source)) << Where(e);
        }
    }
}

// The checks themselves, on texts with known faults.
TEST(TsFiles, PlaceholderAndShortcutCountsSeeWhatTheyShould) {
    EXPECT_EQ(Placeholders("%2 nach %1, 100%"), QSet<QString>({"%1", "%2"}));
    EXPECT_EQ(Placeholders("%10 and %1"), QSet<QString>({"%10", "%1"}));
    EXPECT_NE(Placeholders("Unable to load %1"), Placeholders("Laden nicht möglich"));
    EXPECT_EQ(Shortcuts("&Save BM"), 1);
    EXPECT_EQ(Shortcuts("Fish && Chips"), 0);
    EXPECT_EQ(Shortcuts("Load BM"), 0);
}

}  // namespace
