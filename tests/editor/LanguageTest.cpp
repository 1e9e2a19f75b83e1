// The editor in German and Russian: the language chosen at start-up, the
// translated texts in their places, Qt's own dialogs translated too, and
// every translated label still fitting its box.
#include "EditorFixture.h"

#include <QAbstractButton>
#include <QMessageBox>
#include <QTimer>
#include <optional>

#include "editor/About_.h"
#include "editor/Languages.h"
#include "editor/QtUi.h"

namespace veldra::testing {
namespace {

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
        {"empty variables count as unset", {}, Environment({{"LANGUAGE", ""}, {"LC_ALL", ""}, {"LANG", "ru_RU"}}), {}, "ru"},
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

TEST(Translations, GermanAndRussianAreEmbedded) {
    EXPECT_EQ(TranslatedLanguages(), QStringList({"de", "ru"}));
}

TEST(Translations, EnglishInstallsNothingAndALanguageEndsWithItsObject) {
    const QString source = "Unable to load %1";
    {
        const Translations english("en");
        EXPECT_EQ(QCoreApplication::translate("BattleFile", "Unable to load %1"), source);
    }
    {
        const Translations german("de");
        EXPECT_NE(QCoreApplication::translate("BattleFile", "Unable to load %1"), source);
        EXPECT_EQ(QLocale().language(), QLocale::German);
    }
    EXPECT_EQ(QCoreApplication::translate("BattleFile", "Unable to load %1"), source);
    EXPECT_NE(QLocale().language(), QLocale::German);
}

// What a language shows where the tests look.
struct Expected {
    const char* language;
    const char* unableToLoad;  // the failed Load's message, %1 the path
    const char* cancel;        // Qt's own Cancel button
};
const Expected kLanguages[] = {
    {"de", "%1 kann nicht geladen werden\n\rDie Datei ist möglicherweise von einer anderen Anwendung gesperrt",
     "Abbrechen"},
    {"ru", "Не удалось загрузить %1\n\rВозможно, файл заблокирован другим приложением", "Отмена"},
};

class LanguageTest : public EditorTest {
protected:
    std::optional<Translations> translations;

    // The editor as started under language, its texts shown as QtUi shows them.
    void StartIn(const char* language) {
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
        ui.messages.clear();
        Load(missing);
        ASSERT_EQ(ui.messages.size(), 1u);
        EXPECT_EQ(QString::fromStdString(ui.messages[0]),
                  QString(e.unableToLoad).arg(QString::fromStdString(missing)));
        EXPECT_EQ(LoggedMessage(), "Error loading DM Map : ") << "the log stays English";
    }
}

TEST_F(LanguageTest, QtsOwnDialogTextsAreTranslatedToo) {
    for (const Expected& e : kLanguages) {
        SCOPED_TRACE(e.language);
        translations.emplace(e.language);
        QMessageBox box(QMessageBox::Information, "", "", QMessageBox::Ok | QMessageBox::Cancel);
        EXPECT_EQ(box.button(QMessageBox::Cancel)->text(), e.cancel);
    }
}

// Every label of the About dialog, in every language: the text whole inside
// its label, the label inside the panel.
TEST_F(LanguageTest, AboutLabelsFitTheirBoxesInEveryLanguage) {
    for (const char* language : {"en", "de", "ru"}) {
        SCOPED_TRACE(language);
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
