// The editor in German and Russian: the language chosen at start-up, the
// translated texts in their places, Qt's own dialogs translated too, and
// every translated label still fitting its box.
#include "EditorFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMap>
#include <QMenu>
#include <QTemporaryDir>
#include <QThread>
#include <QMessageBox>
#include <QProcess>
#include <QStyle>
#include <QToolButton>
#include <QTimer>
#include <optional>
#include <tuple>

#include "editor/About_.h"
#include "editor/Languages.h"
#include "editor/QtUi.h"
#include "mappicture/Kv3Reg.h"

namespace veldra::testing {
namespace {

// The result holds the given variables and nothing else, because a default-made
// QProcessEnvironment starts empty. The language settings of the machine running the tests
// therefore can't reach a case, and {} stands for an environment with no variables at all.
QProcessEnvironment Environment(std::initializer_list<std::pair<const char*, const char*>> vars) {
    QProcessEnvironment environment;
    for (const auto& [name, value] : vars) environment.insert(name, value);
    return environment;
}

TEST(ChooseLanguage, OptionThenVariablesThenTheSystemDecide) {
    const QStringList german = {"de-DE", "en-US"};
    struct Case {
        const char* name;
        QString option;
        QProcessEnvironment environment;
        QStringList system;
        const char* language;
    };
    const Case cases[] = {
        {"option first", "ru", Environment({{"LANGUAGE", "de"}, {"LANG", "de_DE.UTF-8"}}), german, "ru"},
        {"option with country", "de_CH", {}, {}, "de"},
        {"option English", "en", Environment({{"LANG", "ru_RU.UTF-8"}}), german, "en"},
        {"option untranslated", "fr", Environment({{"LANG", "ru_RU.UTF-8"}}), german, "en"},
        {"LANGUAGE list, first translated", {}, Environment({{"LANGUAGE", "fr:ru_UA:de"}}), {}, "ru"},
        {"LANGUAGE before LANG", {}, Environment({{"LANGUAGE", "de"}, {"LANG", "ru_RU.UTF-8"}}), {}, "de"},
        {"LC_ALL before LANG", {}, Environment({{"LC_ALL", "ru_RU.KOI8-R"}, {"LANG", "de_DE"}}), {}, "ru"},
        {"LC_MESSAGES before LANG", {}, Environment({{"LC_MESSAGES", "de_AT@euro"}, {"LANG", "C"}}), {}, "de"},
        {"LANG alone", {}, Environment({{"LANG", "de_DE.UTF-8"}}), {}, "de"},
        {"C locale", {}, Environment({{"LANG", "C"}}), german, "en"},
        {"POSIX locale", {}, Environment({{"LC_ALL", "POSIX"}}), german, "en"},
        {"empty variables count as unset",
         {},
         Environment({{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "ru_RU"}}),
         {},
         "ru"},
        {"untranslated locale", {}, Environment({{"LANG", "fr_FR.UTF-8"}}), german, "en"},
        {"no variables: the system", {}, {}, german, "de"},
        {"system untranslated", {}, {}, {"fr-FR", "ru-RU"}, "ru"},
        {"nothing at all", {}, {}, {}, "en"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ChooseLanguage(c.option, c.environment, c.system), c.language);
    }
}

// English, then every language the program holds a translation of: the
// languages the tests of every language loop over.
QStringList EveryLanguage() { return QStringList{"en"} + TranslatedLanguages(); }

// Each translation source of the tree is in the program, and only those, so
// that the loops over EveryLanguage() see a new language with no list to edit.
TEST(Translations, EveryTranslationSourceIsEmbedded) {
    QStringList sources;
    for (const QString& file : QDir(VELDRA_TS_DIR).entryList({"veldra_*.ts"}, QDir::Files, QDir::Name))
        sources << file.mid(7, file.size() - 7 - 3);
    EXPECT_GE(sources.size(), 2) << "German and Russian at least";
    EXPECT_EQ(TranslatedLanguages(), sources);
}

// The inner blocks bound the life of each Translations object, and the checks depend on where they
// end. A lookup without a translation returns its source text, so equality with source means
// English and inequality means a translation was found.
TEST(Translations, EnglishInstallsNothingAndALanguageEndsWithItsObject) {
    const QString source = "Unable to load %1";
    {
        const Translations english("en");
        EXPECT_EQ(QCoreApplication::translate("BattleFile", "Unable to load %1"), source);
    }
    {
        const Translations german("de");
        EXPECT_NE(QCoreApplication::translate("BattleFile", "Unable to load %1"), source);
        // A QLocale made without arguments is the process default, so the object must change that
        // along with the texts.
        EXPECT_EQ(QLocale().language(), QLocale::German);
    }
    // The German object died with the block above; its texts and its locale must both be gone.
    EXPECT_EQ(QCoreApplication::translate("BattleFile", "Unable to load %1"), source);
    EXPECT_NE(QLocale().language(), QLocale::German);
}

// What a language shows where the tests look.
struct Expected {
    const char* language;
    // The path opens the German sentence but ends the first Russian line, so a message glued
    // together from fixed pieces would fail in one of them.
    const char* unableToLoad;  // the failed Load's message, %1 the path
    const char* cancel;        // Qt's own Cancel button
    QStringList menus;         // the menu bar's titles
    const char* undoPaint;     // Edit > Undo after a painted cell
    const char* usage;         // the first line of --help
};
const Expected kLanguages[] = {
    {"de",
     "%1 kann nicht geladen werden\n\rDie Datei ist möglicherweise von einer anderen Anwendung "
     "gesperrt\n\rNicht gefunden",
     "Abbrechen",
     {"&Datei", "&Bearbeiten", "&Werkzeuge", "&Ansicht", "&Hilfe"},
     "&Rückgängig: Malen",
     "Aufruf: veldra [Optionen] [GEFECHT]"},
    {"ru",
     "Не удалось загрузить %1\n\rВозможно, файл заблокирован другим приложением\n\rНе найдено",
     "Отмена",
     {"&Файл", "&Правка", "&Инструменты", "&Вид", "&Справка"},
     "&Отменить: Рисование",
     "Использование: veldra [параметры] [СРАЖЕНИЕ]"},
};

// The titles come in menu bar order and keep the & that marks the shortcut letter, so the expected
// lists carry it too.
QStringList MenuTitles(const TfrmMapEdit& window) {
    QStringList titles;
    for (const QAction* menu : window.Main->actions()) titles << menu->text();
    return titles;
}

class LanguageTest : public EditorTest {
protected:
    // Optional, so that one test can go through several languages: emplace destroys the held
    // object before it makes the next, and two languages are never installed at once.
    std::optional<Translations> translations;

    // The editor as started under language, its texts shown as QtUi shows them.
    void StartIn(const QString& language) {
        translations.emplace(language);
        ui.translate = TranslatedText;
        Start();
    }
    void TearDown() override {
        EditorTest::TearDown();
        translations.reset();
    }
};

TEST_F(LanguageTest, FailedLoadSaysSoInTheLanguageWithThePathInPlace) {
    for (const Expected& e : kLanguages) {
        SCOPED_TRACE(e.language);
        StartIn(e.language);
        const std::string missing = root.file("no such battle");
        // The ui object serves every round, and a message left from German would make the count
        // for Russian two.
        ui.messages.clear();
        Load(missing);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(QString::fromStdString(ui.messages[0]),
                  QString(e.unableToLoad).arg(QString::fromStdString(missing)));
        // The line ends after the colon because no battle was loaded before, so there is no map
        // name to log.
        EXPECT_EQ(LoggedMessage(), "Error loading DM Map : ") << "the log stays English";
    }
}

TEST_F(LanguageTest, MenusAndTheUndoStepsNameAreInTheLanguage) {
    for (const Expected& e : kLanguages) {
        SCOPED_TRACE(e.language);
        StartIn(e.language);
        EXPECT_EQ(MenuTitles(*window), e.menus);
        Load(Battle("Village Raid").path);
        QTest::mouseClick(window->PaintBox, Qt::LeftButton, {}, CellCentre(5, 0));  // was not German
        EXPECT_EQ(window->MenuUndo->text(), e.undoPaint);
    }
    // Only the translations go; the translate hook from StartIn isn't cleared here. With nothing
    // installed, the lookups fall back to the English source texts.
    translations.reset();
    Start();
    EXPECT_EQ(MenuTitles(*window), QStringList({"&Files", "&Edit", "&Tools", "&View", "&Help"}))
        << "English again once the translations are gone";
}

// Alt and a letter must reach one entry only: two entries of a menu with the
// same underlined letter make the second unreachable from the keyboard.
TEST_F(LanguageTest, EveryMenusAccessKeysAreDistinctInEveryLanguage) {
    const auto accessKey = [](const QString& text) -> QChar {
        for (int i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != u'&') continue;
            if (text[i + 1] == u'&') {
                ++i;
                continue;
            }
            return text[i + 1].toLower();
        }
        return {};
    };
    for (const QString& language : EveryLanguage()) {
        SCOPED_TRACE(language.toStdString());
        if (language == "en")
            translations.reset();
        else
            translations.emplace(language);
        ui.translate = TranslatedText;
        Start();
        Load(Battle("Village Raid").path);  // entries that a Load fills in, with their final texts
        QList<const QMenu*> menus;
        for (const QAction* title : window->Main->actions())
            if (title->menu()) menus << title->menu();
        for (int m = 0; m < menus.size(); ++m)
            for (const QAction* entry : menus[m]->actions())
                if (entry->menu()) menus << entry->menu();
        for (const QMenu* menu : menus) {
            QMap<QChar, QString> taken;
            for (const QAction* entry : menu->actions()) {
                const QChar key = accessKey(entry->text());
                if (key.isNull() || !entry->isVisible()) continue;
                EXPECT_FALSE(taken.contains(key))
                    << menu->title().toStdString() << ": " << entry->text().toStdString() << " and "
                    << taken.value(key).toStdString();
                taken.insert(key, entry->text());
            }
        }
    }
}

// The program itself: --lang and the variables choose, --help shows it.
TEST(LanguageProgram, HelpIsInTheLanguageTheLineOrTheEnvironmentChose) {
    struct Case {
        QStringList arguments;
        std::vector<std::pair<const char*, const char*>> environment;
        QString printed;  // what the output holds
    };
    const Case cases[] = {
        {{"--lang", "de", "--help"}, {{"LANG", "ru_RU.UTF-8"}}, kLanguages[0].usage},
        {{"--lang", "de", "--help"}, {}, "Optionen:"},  // Qt's own text
        {{"--help"}, {{"LANG", "ru_RU.UTF-8"}}, kLanguages[1].usage},
        {{"--help"}, {{"LANGUAGE", "fr:de"}, {"LANG", "ru_RU.UTF-8"}}, kLanguages[0].usage},
        {{"--help"}, {{"LANG", "C"}}, "Usage: veldra [options] [BATTLE]"},
        {{"--lang", "fr", "--version"},
         {{"LANG", "de_DE.UTF-8"}},
         "veldra: no translation for the language fr; the texts stay English\nVeldra " VELDRA_VERSION},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) environment.remove(name);
        for (const auto& [name, value] : c.environment) environment.insert(name, value);
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(VELDRA_PROGRAM, c.arguments);
        ASSERT_TRUE(program.waitForFinished(10000));
        EXPECT_EQ(program.exitCode(), 0);
        const QString printed = QString::fromUtf8(program.readAll());
        EXPECT_TRUE(printed.contains(c.printed)) << printed.toStdString();
    }
}

// --lang CODE --remember keeps the language for the starts to come, after
// the line's own choice and before the environment's; --remember alone
// forgets it.
TEST(LanguageProgram, RememberKeepsTheLanguageForLaterStarts) {
    const QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES"}) environment.remove(name);
    environment.insert("LANG", "C");
    environment.insert("XDG_CONFIG_HOME", config.path());
    const QString settings = config.path() + "/Veldra/Veldra.conf";
    // Generous waits: a machine busy with other work may be slow to start the editor.
    const auto run = [&](const QStringList& arguments) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::MergedChannels);
        program.start(VELDRA_PROGRAM, arguments);
        EXPECT_TRUE(program.waitForFinished(30000));
        return QString::fromUtf8(program.readAll());
    };
    // The window's run: until the settings say what it was asked to keep.
    const auto start = [&](const QStringList& arguments, const QString& kept) {
        QProcess program;
        program.setProcessEnvironment(environment);
        program.start(VELDRA_PROGRAM, arguments);
        ASSERT_TRUE(program.waitForStarted(30000));
        QElapsedTimer waited;
        waited.start();
        const auto holds = [&] {
            QFile file(settings);
            const bool open = file.open(QIODevice::ReadOnly);
            return kept.isEmpty() ? open && !file.readAll().contains("language=")
                                  : open && file.readAll().contains(kept.toUtf8());
        };
        while (!holds() && waited.elapsed() < 30000) QThread::msleep(20);
        EXPECT_TRUE(holds()) << kept.toStdString();
        program.kill();
        program.waitForFinished();
    };

    start({"--lang", "de", "--remember"}, "language=de");
    // A program that only prints reads no settings, so the kept language is
    // not its own: the environment's counts.
    EXPECT_TRUE(run({"--help"}).contains("Usage: veldra [options] [BATTLE]"));
    EXPECT_TRUE(run({"--lang", "ru", "--help"}).contains(kLanguages[1].usage));
    start({"--remember"}, "");
    EXPECT_TRUE(run({"--help"}).contains("Usage: veldra [options] [BATTLE]"));
}

// Every toolbar caption, in every language, whole inside its button.
TEST_F(LanguageTest, ToolbarCaptionsFitTheirButtonsInEveryLanguage) {
    for (const QString& language : EveryLanguage()) {
        SCOPED_TRACE(language.toStdString());
        StartIn(language);
        window->TextLabels->trigger();
        const auto buttons = window->ToolBar->findChildren<QToolButton*>();
        ASSERT_GE(buttons.size(), 9);
        for (const QToolButton* b : buttons) {
            if (b->text().isEmpty()) continue;
            const int frame = b->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            EXPECT_LE(b->fontMetrics().horizontalAdvance(b->text()), b->width() - 2 * frame)
                << b->text().toStdString();
        }
    }
}

// The progress panel's caption names the map (Kursk2 here, a typical name)
// in a label of fixed width.
TEST_F(LanguageTest, ProgressCaptionsFitTheirLabelInEveryLanguage) {
    for (const QString& language : EveryLanguage()) {
        SCOPED_TRACE(language.toStdString());
        StartIn(language);
        const QLabel& caption = *window->FileCaption;
        for (const auto& [context, source, value] :
             {std::tuple{"SessionCommands", "Executing Kv2Tga with %1", "Kursk2"},
              std::tuple{"MapConv", "Loading %1", "Kursk2.tga"}}) {
            const QString shown = QString::fromStdString(ui.Translate(context, source)).arg(value);
            EXPECT_LE(caption.fontMetrics().horizontalAdvance(shown), caption.width()) << shown.toStdString();
        }
    }
}

// A core error that reaches the general error report, such as a broken
// install record at start-up, in the language with its value in place.
TEST_F(LanguageTest, GeneralErrorReportShowsACoreErrorInTheLanguage) {
    // The error carries context, source text and values separately, so the report can translate
    // the sentence first and then fill in the name.
    const RegistryError error("Kv3Reg", "Invalid data type for '%1'", {"InstalledTo"});
    const std::pair<const char*, const char*> shown[] = {
        {"en", "Invalid data type for 'InstalledTo'"},
        {"de", "Ungültiger Datentyp für „InstalledTo“"},
        {"ru", "Недопустимый тип данных для «InstalledTo»"},
    };
    for (const auto& [language, text] : shown) {
        SCOPED_TRACE(language);
        translations.emplace(language);
        ui.messages.clear();
        // make_exception_ptr copies the error, so the original is still there for the check of
        // what() after the loop, while Russian is installed.
        ReportError(std::make_exception_ptr(error));
        EXPECT_EQ(ui.messages, std::vector<std::string>{text});
    }
    EXPECT_STREQ(error.what(), "Invalid data type for 'InstalledTo'") << "the English text stays";
}

TEST_F(LanguageTest, QtsOwnDialogTextsAreTranslatedToo) {
    for (const Expected& e : kLanguages) {
        SCOPED_TRACE(e.language);
        // The language must be in place before the box is made, as its standard buttons get their
        // texts then. The box is never shown.
        translations.emplace(e.language);
        QMessageBox box(QMessageBox::Information, "", "", QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), e.cancel);
    }
}

// Every label of the About dialog, in every language: the text whole inside
// its label, the label inside the panel.
TEST_F(LanguageTest, AboutLabelsFitTheirBoxesInEveryLanguage) {
    for (const QString& language : EveryLanguage()) {
        SCOPED_TRACE(language.toStdString());
        StartIn(language);
        bool shown = false;
        QTimer::singleShot(0, [&] {
            auto* about = dynamic_cast<TfrmAbout*>(QApplication::activeModalWidget());
            ASSERT_NE(about, nullptr);
            shown = true;
            for (QLabel* label : about->Panel1->findChildren<QLabel*>()) {
                SCOPED_TRACE(label->objectName().toStdString());
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width())
                    << label->text().toStdString();
                EXPECT_LE(label->geometry().right(), about->Panel1->contentsRect().right());
            }
            about->close();
        });
        window->MenuAboutClick();
        EXPECT_TRUE(shown);
    }
}

}  // namespace
}  // namespace veldra::testing
