/*
 * Turns a language name, a locale name or the environment into one of the window's languages, and
 * installs the translators for it. LanguageName is the one table of names: LanguageNamed searches
 * it backwards and the translation files are named from it. LocaleLanguage passes the entries of
 * the first variable that is set through LocaleNameLanguage. A Translations object records its
 * language in a static shared by the whole program, so nested objects must end in the reverse
 * order of their creation.
 */
#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QRegularExpression>
#include <QStringList>

#include <utility>

namespace reversi {

QString LanguageName(Language language)
{
    switch (language) {
    case Language::TraditionalChinese: return QStringLiteral("zh_TW");
    case Language::English: return QStringLiteral("en");
    case Language::Japanese: return QStringLiteral("ja");
    case Language::SimplifiedChinese: return QStringLiteral("zh_CN");
    case Language::Korean: return QStringLiteral("ko");
    }
    return {};
}

std::optional<Language> LanguageNamed(const QString& name)
{
    for (const Language language : Languages) {
        if (name == LanguageName(language))
            return language;
    }
    return std::nullopt;
}

std::optional<Language> LocaleNameLanguage(QStringView locale)
{
    // "language_Script_TERRITORY.codeset@modifier", or with '-' between the parts as BCP 47 writes them.
    const QString name = locale.toString().section(QRegularExpression(QStringLiteral("[.@]")), 0, 0);
    // "zh_Hant_HK.UTF-8" is cut at the dot and gives zh, Hant and HK. An empty name still gives
    // one empty part, so front() is valid and matches no language.
    const QStringList parts = name.split(QRegularExpression(QStringLiteral("[_-]")));
    const QString& code = parts.front();
    if (code == QLatin1String("en"))
        return Language::English;
    if (code == QLatin1String("ja"))
        return Language::Japanese;
    if (code == QLatin1String("ko"))
        return Language::Korean;
    if (code != QLatin1String("zh"))
        return std::nullopt;
    // A Hant script outweighs the territory: "zh-Hant-CN" is Traditional, while "zh_SG" is
    // Simplified.
    const bool simplified = !parts.contains(QLatin1String("Hant")) &&
                            (parts.contains(QLatin1String("Hans")) || parts.contains(QLatin1String("CN")) ||
                             parts.contains(QLatin1String("SG")));
    return simplified ? Language::SimplifiedChinese : Language::TraditionalChinese;
}

Language LocaleLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (value.isEmpty())
            continue;
        for (const QString& locale : value.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            if (const std::optional<Language> language = LocaleNameLanguage(locale))
                return *language;
        }
        // The first variable set decides alone: with LC_ALL=C, a LANG of ja_JP is not looked at.
        return Language::TraditionalChinese;
    }
    return Language::TraditionalChinese;
}

Translations::Translations(Language language) : previous_(std::exchange(current_, language))
{
    const QString name = LanguageName(language);
    // The window's texts are written in Traditional Chinese, Qt's own in English.
    if (language != Language::TraditionalChinese &&
        program_.load(QStringLiteral(":/i18n/reversi_") + name + QStringLiteral(".qm")))
        QCoreApplication::installTranslator(&program_);
    // A file that does not load is passed over, and those texts stay in their source language.
    if (language != Language::English &&
        qt_.load(QStringLiteral("qtbase_") + name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&qt_);
}

// Each QTranslator leaves the application in its own destructor, so only the static is put back
// here.
Translations::~Translations() { current_ = previous_; }

Language Translations::current() { return current_; }

}  // namespace reversi
