#pragma once

#include <QString>
#include <QTranslator>

#include <optional>

namespace reversi {

// The languages the window speaks: Traditional Chinese, the language its texts are written in, and
// English, from the translation compiled into the program.
enum class Language { Chinese, English };

// The language named by `--lang` ("zh_TW" or "en"), or nothing for any other text.
std::optional<Language> LanguageNamed(const QString& name);

// The language of the locale: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
// decides; English when it names English, Chinese otherwise.
Language LocaleLanguage();

// While it lives, the application's texts, and Qt's own (standard buttons and dialogs), speak
// `language`. Needs the application object.
class Translations {
public:
    explicit Translations(Language language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language the window's texts speak now: Chinese unless a Translations object of another
    // language lives.
    static Language current();

private:
    QTranslator program_;
    QTranslator qt_;
    Language previous_;
    static inline Language current_ = Language::Chinese;
};

}  // namespace reversi
