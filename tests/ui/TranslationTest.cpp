#include "ui/BoardPanel.h"
#include "ui/MainWindow.h"
#include "ui/StatusCaption.h"
#include "ui/Translations.h"
#include "FakePlatform.h"
#include "Mnemonics.h"
#include "MatchWindow.h"
#include "SocketTestKit.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QDockWidget>
#include <QFile>
#include <QGlyphRun>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>
#include <QTranslator>
#include <QXmlStreamReader>

#include <algorithm>
#include <ostream>
#include <utility>

namespace reversi {

// The tests over every language name each by the name --lang takes.
void PrintTo(Language language, std::ostream* out) { *out << LanguageName(language).toStdString(); }

namespace {

// A shown window that speaks English.
class EnglishWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    Translations english{Language::English};
    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
};

TEST_F(EnglishWindowTest, CaptionSelectorAndButtonsSpeakEnglish)
{
    EXPECT_EQ(driver.caption(), QStringLiteral("Reversi"));
    auto* sideBox = driver.control<QComboBox>("sideBox");
    EXPECT_EQ((QStringList{sideBox->itemText(0), sideBox->itemText(1)}),
              (QStringList{QStringLiteral("Black"), QStringLiteral("White")}));
    EXPECT_EQ(driver.sideShown(), QStringLiteral("Black"));
    EXPECT_EQ(driver.control<QPushButton>("newBoardButton")->text(), QStringLiteral("New board"));
    EXPECT_EQ(driver.evaluation(), QStringLiteral("Evaluation"));
    // The longer English text has room: the panel grows to hold it.
    const QWidget* label = driver.control("evaluationLabel");
    const QRect inPanel(label->mapTo(window.centralWidget(), QPoint(0, 0)), label->size());
    EXPECT_LE(inPanel.right(), window.centralWidget()->width());
    EXPECT_EQ(inPanel.x(), 664);
}

TEST_F(EnglishWindowTest, TheMenusMnemonicsAreTheirOwnAndTheTextsUseTheDesktopsFont)
{
    EXPECT_EQ(testing::SharedMnemonics(window), QStringList{});
    EXPECT_EQ(window.font(), QApplication::font()) << "not the Chinese font's Latin letters";
}

TEST_F(EnglishWindowTest, TurnsResultsAndTheIllegalMoveBoxSpeakEnglish)
{
    driver.clickPixel(0, 0);
    EXPECT_EQ(platform.messageBoxes, QStringList{QStringLiteral("You cannot play there.")});

    QStringList captions;
    QObject::connect(&window.caption(), &StatusCaption::progressChanged, [&](const QString& caption) { captions.append(caption); });
    driver.pressComputerMove();
    EXPECT_EQ(captions.front(), QStringLiteral("Thinking 0%"));
    EXPECT_EQ(captions.back(), QStringLiteral("Thinking 100%"));
    EXPECT_EQ(driver.caption(), QStringLiteral("White to move"));
    EXPECT_EQ(driver.evaluation(), QStringLiteral("Evaluation: 8"));

    driver.setPosition("WWWW/WWWW/WWWW/WBB.", 4, Side::White);
    driver.pressComputerMove();
    EXPECT_EQ(driver.caption(), QStringLiteral("White wins"));
}

TEST_F(EnglishWindowTest, TheInitMessageCarriesTheSideInBig5)
{
    const struct {
        QString typed;
        QByteArray sent;
    } cases[] = {
        {QStringLiteral("White"), "INIT    6 \xA5\xD5"},
        {QStringLiteral("Black"), "INIT    6 \xB6\xC2"},
        {QStringLiteral("白"), "INIT    6 \xA5\xD5"},
        {QStringLiteral("abc"), "INIT    6 abc"},
        {QStringLiteral("한é😀黑"), "INIT    6 ???\xB6\xC2"},
    };
    window.setPort(0);
    driver.pressServer();
    for (const auto& c : cases) {
        driver.typeSide(c.typed);
        const auto peer = testing::ConnectedPeer(window.serverPort());
        ASSERT_TRUE(peer);
        EXPECT_EQ(testing::Receive(*peer, c.sent.size()), c.sent) << c.typed.toStdString();
    }
}

// Puts the locale's variables back as they were.
class LocaleVariables {
public:
    LocaleVariables()
    {
        for (const char* name : Names)
            saved_.append(qgetenv(name));
    }
    ~LocaleVariables()
    {
        for (int i = 0; i < std::ssize(Names); ++i)
            qputenv(Names[i], saved_[i]);
    }

private:
    static constexpr const char* Names[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    QList<QByteArray> saved_;
};

TEST(TranslationsTest, TheLocaleChoosesTheLanguage)
{
    const LocaleVariables restored;
    const struct {
        const char* language;
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    } cases[] = {
        {"", "", "", "en_US.UTF-8", Language::English},
        {"", "", "", "zh_TW.UTF-8", Language::TraditionalChinese},
        {"", "", "", "", Language::TraditionalChinese},
        {"", "C", "", "en_GB.UTF-8", Language::TraditionalChinese},
        {"en_GB:zh_TW", "", "", "zh_TW.UTF-8", Language::English},
        {"", "en_US.UTF-8", "", "zh_TW.UTF-8", Language::English},
        {"", "", "", "ja_JP.UTF-8", Language::Japanese},
        {"", "", "", "ja_JP.eucJP", Language::Japanese},
        {"", "", "", "ko_KR.UTF-8", Language::Korean},
        {"", "", "", "zh_CN.UTF-8", Language::SimplifiedChinese},
        {"", "", "", "zh_SG.GBK", Language::SimplifiedChinese},
        {"zh_Hans", "", "", "zh_TW.UTF-8", Language::SimplifiedChinese},
        {"zh-Hans-CN", "", "", "", Language::SimplifiedChinese},
        {"zh_Hant_CN", "", "", "", Language::TraditionalChinese},
        {"", "", "", "zh_HK.UTF-8", Language::TraditionalChinese},
        {"", "", "", "zh", Language::TraditionalChinese},
        {"", "", "", "fr_FR.UTF-8", Language::TraditionalChinese},
        {"", "", "", "kok_IN.UTF-8", Language::TraditionalChinese},
        {"", "", "", "jv_ID", Language::TraditionalChinese},
        {"", "", "ko_KR.UTF-8", "ja_JP.UTF-8", Language::Korean},
        {"fr:ja:en", "", "", "en_US.UTF-8", Language::Japanese},
        {"fr:de", "", "", "en_US.UTF-8", Language::TraditionalChinese},
        {"", "sr_RS@latin", "", "ja_JP.UTF-8", Language::TraditionalChinese},
    };
    for (const auto& c : cases) {
        qputenv("LANGUAGE", c.language);
        qputenv("LC_ALL", c.all);
        qputenv("LC_MESSAGES", c.messages);
        qputenv("LANG", c.lang);
        EXPECT_EQ(LocaleLanguage(), c.expected) << c.language << "|" << c.all << "|" << c.messages << "|" << c.lang;
    }
    for (const Language language : Languages)
        EXPECT_EQ(LanguageNamed(LanguageName(language)), language) << LanguageName(language).toStdString();
    for (const char* name : {"fr", "zh", "ja_JP", "EN", ""})
        EXPECT_EQ(LanguageNamed(QString::fromUtf8(name)), std::nullopt) << name;
}

TEST(TranslationsTest, QtsOwnButtonsSpeakTheLanguageToo)
{
    const auto buttonTexts = [] {
        QMessageBox box(QMessageBox::NoIcon, {}, {}, QMessageBox::Ok | QMessageBox::Cancel);
        return QStringList{box.button(QMessageBox::Ok)->text(), box.button(QMessageBox::Cancel)->text()};
    };
    const struct {
        Language language;
        QStringList texts;
    } cases[] = {
        {Language::TraditionalChinese, {QStringLiteral("確定"), QStringLiteral("取消")}},
        {Language::SimplifiedChinese, {QStringLiteral("确定"), QStringLiteral("取消")}},
        {Language::Japanese, {QStringLiteral("OK"), QStringLiteral("キャンセル")}},
        {Language::Korean, {QStringLiteral("확인"), QStringLiteral("취소")}},
        {Language::English, {QStringLiteral("OK"), QStringLiteral("Cancel")}},
    };
    for (const auto& c : cases) {
        const Translations translations(c.language);
        EXPECT_EQ(buttonTexts(), c.texts) << LanguageName(c.language).toStdString();
    }
    EXPECT_EQ(buttonTexts(), (QStringList{QStringLiteral("OK"), QStringLiteral("Cancel")}));
}

// A text of the window as a translation file holds it.
struct WindowText {
    QString context;
    QString source;
    bool numerus = false;

    bool operator==(const WindowText&) const = default;
};

void PrintTo(const WindowText& text, std::ostream* out)
{
    *out << text.context.toStdString() << ": " << text.source.toStdString();
}

// The texts of a language's translation file, in the order of their contexts and sources.
QList<WindowText> TextsOfTranslationFile(Language language)
{
    QFile file(QStringLiteral(REVERSI_SOURCE_DIR "/translations/reversi_") + LanguageName(language) +
               QStringLiteral(".ts"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QList<WindowText> texts;
    QXmlStreamReader xml(&file);
    WindowText text;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == u"name") {
            text.context = xml.readElementText();
        } else if (xml.name() == u"message") {
            text.numerus = xml.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (xml.name() == u"source") {
            text.source = xml.readElementText();
            texts.append(text);
        }
    }
    std::ranges::sort(texts, {}, [](const WindowText& text) { return std::pair(text.context, text.source); });
    return texts;
}

// The placeholders that the program fills in, in order: "%1 %1 %2".
std::string Placeholders(const QString& text)
{
    QStringList found;
    for (const QRegularExpressionMatch& match : QRegularExpression(QStringLiteral("%(\\d+|n)")).globalMatch(text))
        found.append(match.captured());
    found.sort();
    return found.join(QLatin1Char(' ')).toStdString();
}

// The languages the program translates its texts into: all but the one they are written in.
QList<Language> TranslatedLanguages()
{
    QList<Language> languages(std::begin(Languages), std::end(Languages));
    languages.removeOne(Language::TraditionalChinese);
    return languages;
}

// The translations as compiled into the program hold every text of the window, finished, with the
// placeholders the program fills in, the mnemonic of a menu entry and the ellipsis of an entry that
// opens a dialog; every translation file has the same texts.
TEST(TranslationsTest, EveryLanguageHasAFinishedTranslationOfEveryText)
{
    const QList<WindowText> english = TextsOfTranslationFile(Language::English);
    ASSERT_GT(english.size(), 100);
    for (const Language language : TranslatedLanguages()) {
        const std::string name = LanguageName(language).toStdString();
        EXPECT_EQ(TextsOfTranslationFile(language), english) << name;
        QTranslator translation;
        ASSERT_TRUE(translation.load(QStringLiteral(":/i18n/reversi_") + LanguageName(language) + QStringLiteral(".qm")))
            << name;
        for (const WindowText& text : english) {
            const QByteArray context = text.context.toUtf8();
            const QByteArray source = text.source.toUtf8();
            for (const int count : text.numerus ? std::vector{1, 2, 5} : std::vector{-1}) {
                const QString translated = translation.translate(context, source, nullptr, count);
                const std::string where = name + " " + text.source.toStdString() + " " + std::to_string(count);
                ASSERT_FALSE(translated.isEmpty()) << where;
                EXPECT_EQ(Placeholders(translated), Placeholders(text.source)) << where;
                EXPECT_EQ(QKeySequence::mnemonic(translated).isEmpty(), QKeySequence::mnemonic(text.source).isEmpty())
                    << where;
                EXPECT_EQ(translated.endsWith(QChar(0x2026)), text.source.endsWith(QChar(0x2026))) << where;
            }
        }
    }
}

// Installs a translator for as long as it lives.
class InstalledTranslator {
public:
    explicit InstalledTranslator(QTranslator& translator) : translator_(translator)
    {
        QCoreApplication::installTranslator(&translator_);
    }
    ~InstalledTranslator() { QCoreApplication::removeTranslator(&translator_); }

private:
    QTranslator& translator_;
};

// A translation that lacks a text, or holds it unfinished and empty, leaves that text as the
// window's sources write it rather than an empty control.
TEST(TranslationsTest, ATextATranslationLacksShowsAsItIsWritten)
{
    QTranslator partial;
    ASSERT_TRUE(partial.load(QStringLiteral(":/test-i18n/reversi_partial_ja.qm")));
    const InstalledTranslator installed(partial);
    testing::FakePlatform platform;
    MainWindow window{platform};
    const testing::WindowDriver driver{window};
    EXPECT_EQ(driver.control<QPushButton>("newBoardButton")->text(), QStringLiteral("新しい盤面"));
    EXPECT_EQ(driver.control<QLabel>("sideLabel")->text(), QStringLiteral("走方"));
    EXPECT_EQ(driver.control<QPushButton>("computerMoveButton")->text(), QStringLiteral("讓電腦下子"));
}

// The side selector's names in each language, chosen from its list or typed, go out in the init
// message as the Big5 黑 and 白 they always were.
TEST(TranslationsTest, TheInitMessageCarriesTheSameBytesInEveryLanguage)
{
    const struct {
        Language language;
        QString black;
        QString white;
    } cases[] = {
        {Language::TraditionalChinese, QStringLiteral("黑"), QStringLiteral("白")},
        {Language::English, QStringLiteral("Black"), QStringLiteral("White")},
        {Language::Japanese, QStringLiteral("黒"), QStringLiteral("白")},
        {Language::SimplifiedChinese, QStringLiteral("黑"), QStringLiteral("白")},
        {Language::Korean, QStringLiteral("흑"), QStringLiteral("백")},
    };
    const QByteArray blackInit("INIT    6 \xB6\xC2");
    const QByteArray whiteInit("INIT    6 \xA5\xD5");
    for (const auto& c : cases) {
        const std::string name = LanguageName(c.language).toStdString();
        const Translations translations(c.language);
        testing::FakePlatform platform;
        MainWindow window{platform};
        testing::WindowDriver driver{window};
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        window.setPort(0);
        driver.pressServer();
        const auto initSent = [&](const QByteArray& init) {
            const auto peer = testing::ConnectedPeer(window.serverPort());
            return peer ? testing::Receive(*peer, init.size()) == init : false;
        };
        driver.chooseSide(Side::White);
        EXPECT_TRUE(initSent(whiteInit)) << name;
        driver.typeSide(c.black);
        EXPECT_TRUE(initSent(blackInit)) << name;
        driver.typeSide(c.white);
        EXPECT_TRUE(initSent(whiteInit)) << name;
        driver.chooseSide(Side::Black);
        EXPECT_TRUE(initSent(blackInit)) << name;
    }
}

// A window speaking each language the program ships.
class EveryLanguageTest : public ::testing::TestWithParam<Language> {
protected:
    Translations translations{GetParam()};
    testing::FakePlatform platform;
    MainWindow window{platform};
};

TEST_P(EveryLanguageTest, EveryMenusMnemonicsAreItsOwn)
{
    const QStringList shared = testing::SharedMnemonics(window);
    EXPECT_TRUE(shared.isEmpty()) << shared.join(QStringLiteral(", ")).toStdString();
}

// How many characters of `text` the font, with its fallbacks, draws as the box of a missing glyph.
int MissingGlyphs(const QString& text, const QFont& font)
{
    QTextLayout layout(QString(text).remove(QLatin1Char('&')), font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    int missing = 0;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        missing += static_cast<int>(std::count(glyphs.begin(), glyphs.end(), 0u));
    }
    return missing;
}

// The window's texts, each with the font it is drawn in: the menus', the controls' and the docks'.
QList<std::pair<QString, QFont>> TextsOfWindow(const QMainWindow& window)
{
    QList<std::pair<QString, QFont>> texts{{window.windowTitle(), QApplication::font()}};
    for (const QMenu* menu : window.findChildren<QMenu*>()) {
        texts.append({menu->title(), window.menuBar()->font()});
        for (const QAction* action : menu->actions())
            texts.append({action->text(), menu->font()});
    }
    for (const QLabel* label : window.findChildren<QLabel*>())
        texts.append({label->text(), label->font()});
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>())
        texts.append({button->text(), button->font()});
    for (const QComboBox* box : window.findChildren<QComboBox*>()) {
        for (int i = 0; i < box->count(); ++i)
            texts.append({box->itemText(i), box->font()});
    }
    for (const QDockWidget* dock : window.findChildren<QDockWidget*>())
        texts.append({dock->windowTitle(), dock->font()});
    return texts;
}

// No text shows a box for a missing glyph: the fonts the program depends on hold every character.
TEST_P(EveryLanguageTest, EveryTextOfTheWindowHasItsGlyphs)
{
    const QList<std::pair<QString, QFont>> texts = TextsOfWindow(window);
    ASSERT_GT(texts.size(), 50);
    for (const auto& [text, font] : texts)
        EXPECT_EQ(MissingGlyphs(text, font), 0) << text.toStdString() << " in " << font.toString().toStdString();
}

// How wide a control's text is drawn, and how wide the room it has for it; 0 for a control without
// text. A text that wraps is as wide as its room when its lines fit in its height, and wider when not.
int TextWidth(const QWidget* control)
{
    if (const auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap()) {
        const int room = label->contentsRect().width();
        return label->heightForWidth(room) <= label->contentsRect().height() ? room : room + 1;
    }
    QString text;
    if (const auto* label = qobject_cast<const QLabel*>(control))
        text = label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        text = button->text();
    return control->fontMetrics().horizontalAdvance(text.remove(QLatin1Char('&')));
}

int TextRoom(const QWidget* control)
{
    QStyleOptionButton option;
    option.initFrom(control);
    if (qobject_cast<const QPushButton*>(control))
        return control->style()->subElementRect(QStyle::SE_PushButtonContents, &option, control).width();
    if (qobject_cast<const QCheckBox*>(control))
        return control->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, control).width();
    return control->contentsRect().width();
}

// The controls beside the board hold their texts whole and stand clear of each other, the
// analysis's legend among them.
TEST_P(EveryLanguageTest, EveryControlHoldsItsTextAndOverlapsNoOther)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.findChild<QAction*>(QStringLiteral("analysisAction"))->trigger();
    const QList<QWidget*> controls =
        window.findChild<QWidget*>(QStringLiteral("controls"))->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* control : controls) {
        if (!control->isVisible())
            continue;
        const std::string name = control->objectName().toStdString();
        EXPECT_LE(TextWidth(control), TextRoom(control)) << name;
        for (const QWidget* other : controls) {
            if (other != control && other->isVisible()) {
                EXPECT_FALSE(control->geometry().intersects(other->geometry()))
                    << name << " and " << other->objectName().toStdString();
            }
        }
    }
}

// The window opens tall enough for the whole column of controls beside the board, whatever the
// height of its menu bar and status bar in the language's font.
TEST_P(EveryLanguageTest, TheWindowOpensWithRoomForTheWholeColumn)
{
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_EQ(window.centralWidget()->height(), BoardPanel::StartSize.height());
    EXPECT_EQ(window.height(), window.menuBar()->height() + BoardPanel::StartSize.height() + window.statusBar()->height());
}

// Traditional Chinese draws in the font its texts were laid out in; every other language in the
// desktop's interface font, at its size.
TEST_P(EveryLanguageTest, TheTextsUseTheFontOfTheirLanguage)
{
    if (GetParam() == Language::TraditionalChinese) {
        EXPECT_EQ(window.font().families().front(), QStringLiteral("細明體"));
        EXPECT_EQ(window.font().pixelSize(), 12);
        return;
    }
    EXPECT_EQ(window.font().family(), QApplication::font().family());
    EXPECT_EQ(window.font().pointSizeF(), QApplication::font().pointSizeF());
}

INSTANTIATE_TEST_SUITE_P(Languages, EveryLanguageTest, ::testing::ValuesIn(Languages),
                         [](const ::testing::TestParamInfo<Language>& info) { return LanguageName(info.param).toStdString(); });

}  // namespace
}  // namespace reversi
