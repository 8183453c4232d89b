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
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace reversi {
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
        const char* lang;
        Language expected;
    } cases[] = {
        {"", "", "en_US.UTF-8", Language::English},  {"", "", "zh_TW.UTF-8", Language::Chinese},
        {"", "", "", Language::Chinese},             {"", "C", "en_GB.UTF-8", Language::Chinese},
        {"en_GB:zh_TW", "", "zh_TW.UTF-8", Language::English},
        {"", "en_US.UTF-8", "zh_TW.UTF-8", Language::English},
    };
    for (const auto& c : cases) {
        qputenv("LANGUAGE", c.language);
        qputenv("LC_ALL", c.all);
        qputenv("LC_MESSAGES", "");
        qputenv("LANG", c.lang);
        EXPECT_EQ(LocaleLanguage(), c.expected) << c.language << "|" << c.all << "|" << c.lang;
    }
    EXPECT_EQ(LanguageNamed(QStringLiteral("en")), Language::English);
    EXPECT_EQ(LanguageNamed(QStringLiteral("zh_TW")), Language::Chinese);
    EXPECT_EQ(LanguageNamed(QStringLiteral("fr")), std::nullopt);
}

TEST(TranslationsTest, QtsOwnButtonsSpeakTheLanguageToo)
{
    const auto okText = [] {
        QMessageBox box(QMessageBox::NoIcon, {}, {}, QMessageBox::Ok);
        return box.button(QMessageBox::Ok)->text();
    };
    {
        const Translations chinese(Language::Chinese);
        EXPECT_EQ(okText(), QStringLiteral("確定"));
    }
    EXPECT_EQ(okText(), QStringLiteral("OK"));
}

}  // namespace
}  // namespace reversi
