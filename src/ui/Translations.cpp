#include "ui/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <utility>

namespace reversi {

std::optional<Language> LanguageNamed(const QString& name)
{
    if (name == QLatin1String("zh_TW"))
        return Language::Chinese;
    if (name == QLatin1String("en"))
        return Language::English;
    return std::nullopt;
}

Language LocaleLanguage()
{
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const QString value = qEnvironmentVariable(variable);
        if (!value.isEmpty())
            return value.startsWith(QLatin1String("en")) ? Language::English : Language::Chinese;
    }
    return Language::Chinese;
}

Translations::Translations(Language language) : previous_(std::exchange(current_, language))
{
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (language == Language::English) {
        if (program_.load(QStringLiteral(":/i18n/reversi_en.qm")))
            QCoreApplication::installTranslator(&program_);
    } else if (qt_.load(QStringLiteral("qtbase_zh_TW"), qtTranslations)) {
        QCoreApplication::installTranslator(&qt_);
    }
}

Translations::~Translations() { current_ = previous_; }

Language Translations::current() { return current_; }

}  // namespace reversi
