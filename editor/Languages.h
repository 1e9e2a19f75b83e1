// The editor's language: English, or one of the translations embedded in the
// program, chosen once at start-up. English is the texts as written in the
// code; a translation covers the editor's texts, the core's messages and
// Qt's own dialog texts. The error log stays English whatever the language.
#pragma once

#include <QLocale>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTranslator>

namespace veldra {

// The language codes that have a translation embedded ("de", "ru").
QStringList TranslatedLanguages();

// Whether a code ("de_AT.UTF-8", "C") names English or a translated language.
bool IsAvailable(const QString& code);

// The language to show, as a code of TranslatedLanguages() or "en". Tried in
// order, the first that is English or translated wins: the --lang option's
// code when given; else the LANGUAGE list (codes separated by ':'), then the
// first set of LC_ALL, LC_MESSAGES and LANG, as gettext reads them; when none
// of these is set, the system's own languages. A code may carry a country,
// a code set and a modifier ("de_AT.UTF-8@euro"); "C" and "POSIX" are
// English. Nothing that fits: English.
QString ChooseLanguage(const QString& option, const QProcessEnvironment& environment,
                       const QStringList& systemLanguages);

// Puts the translations of one language in place for the application while
// it lives: Veldra's own and Qt's. For "en" it installs nothing.
class Translations {
public:
    explicit Translations(const QString& language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

private:
    QTranslator own_;
    QTranslator qt_;
    QLocale previousLocale_;
};

}  // namespace veldra
