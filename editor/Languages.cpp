/*
 * Reduces locale-style codes to one language the editor can show and installs the translators for
 * it. The embedded resource directory is listed on each query, so the files found there decide
 * which languages exist beside English. ChooseLanguage returns the first available wish as a bare
 * code, the form that a Translations object looks up; that object keeps its translators installed
 * until it is destroyed.
 */
#include "editor/Languages.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QRegularExpression>

namespace veldra {

namespace {

// Where the build embeds the translations: Veldra's as veldra_CODE.qm and,
// when the build machine has them, Qt's as qtbase_CODE.qm.
const QString kEmbedded = QStringLiteral(":/i18n");

// "de_AT.UTF-8@euro" -> "de", "pt-BR" -> "pt", "C" -> "en".
QString LanguageOf(QString code) {
    code = code.trimmed();
    const int end = code.indexOf(QRegularExpression(QStringLiteral("[_.@-]")));
    if (end >= 0) code.truncate(end);
    code = code.toLower();
    if (code == QLatin1String("c") || code == QLatin1String("posix")) return QStringLiteral("en");
    return code;
}

}  // namespace

QStringList TranslatedLanguages() {
    QStringList codes;
    const QString prefix = QStringLiteral("veldra_"), suffix = QStringLiteral(".qm");
    const QStringList files = QDir(kEmbedded).entryList({prefix + '*' + suffix}, QDir::Files, QDir::Name);
    for (const QString& file : files)
        codes << file.mid(prefix.size(), file.size() - prefix.size() - suffix.size());
    return codes;
}

bool IsAvailable(const QString& code) {
    const QString language = LanguageOf(code);
    return language == QLatin1String("en") || TranslatedLanguages().contains(language);
}

QString ChooseLanguage(const QString& option, const QProcessEnvironment& environment,
                       const QStringList& systemLanguages) {
    // A given option shuts out the environment and the system: an unknown one leads to English,
    // not on to LANG.
    QStringList wanted;
    if (!option.isEmpty()) {
        wanted << option;
    } else {
        wanted << environment.value(QStringLiteral("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
        for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
            const QString value = environment.value(QLatin1String(name));
            if (!value.isEmpty()) {
                wanted << value;
                break;
            }
        }
        // The test covers the whole list, so a set but untranslated variable, say LANG=fr_FR with
        // no French embedded, ends in English without a look at systemLanguages.
        if (wanted.isEmpty()) wanted = systemLanguages;
    }
    for (const QString& code : wanted)
        if (IsAvailable(code)) return LanguageOf(code);
    return QStringLiteral("en");
}

// previousLocale_ is constructed before this body runs, so it holds the default locale from before
// setDefault, and the destructor can put it back.
Translations::Translations(const QString& language) {
    if (!TranslatedLanguages().contains(language)) return;
    if (own_.load(kEmbedded + QStringLiteral("/veldra_") + language + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(&own_);
    // Qt's own texts: embedded when the build found them, else where Qt keeps them.
    const QString qtName = QStringLiteral("qtbase_") + language;
    if (qt_.load(qtName, kEmbedded) || qt_.load(qtName, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
    QLocale::setDefault(QLocale(language));
}

Translations::~Translations() {
    QLocale::setDefault(previousLocale_);
    QCoreApplication::removeTranslator(&qt_);
    QCoreApplication::removeTranslator(&own_);
}

}  // namespace veldra
