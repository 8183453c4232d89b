#pragma once

#include <QString>
#include <QStringView>
#include <QTranslator>

#include <optional>

namespace reversi {

// The languages the window speaks: Traditional Chinese, the language its texts are written in, and
// the others from the translations compiled into the program.
enum class Language { TraditionalChinese, English, Japanese, SimplifiedChinese, Korean };

// Every language the window speaks.
inline constexpr Language Languages[] = {Language::TraditionalChinese, Language::English, Language::Japanese,
                                         Language::SimplifiedChinese, Language::Korean};

// The name of `language` as `--lang` takes it and the translation files carry it: "zh_TW", "en",
// "ja", "zh_CN" or "ko".
QString LanguageName(Language language);

// The language named by `--lang`, or nothing for any other text.
std::optional<Language> LanguageNamed(const QString& name);

// The language a locale name asks for ("ja_JP.UTF-8", "zh_SG", "zh-Hans", "en"): Simplified
// Chinese for China, Singapore and the simplified script, Traditional Chinese for any other
// Chinese; nothing for a language the window does not speak.
std::optional<Language> LocaleNameLanguage(QStringView locale);

// The language of the locale: the first of LANGUAGE, LC_ALL, LC_MESSAGES and LANG that is set
// decides, with the first language of its list (LANGUAGE holds one, "ja:en") that the window
// speaks; Traditional Chinese when it names none, or when none is set.
Language LocaleLanguage();

// While it lives, the application's texts, and Qt's own (standard buttons and dialogs), speak
// `language`. Needs the application object.
class Translations {
public:
    explicit Translations(Language language);
    ~Translations();
    Translations(const Translations&) = delete;
    Translations& operator=(const Translations&) = delete;

    // The language the window's texts speak now: Traditional Chinese unless a Translations object
    // of another language lives.
    static Language current();

private:
    QTranslator program_;
    QTranslator qt_;
    Language previous_;
    static inline Language current_ = Language::TraditionalChinese;
};

}  // namespace reversi
