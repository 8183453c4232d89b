/*
 * Checks how settings pass between a file, a Settings object and the main window. Tests fill the
 * file through the setters or with raw bytes, then open a new Settings on the same path, so the
 * values compared don't come from the object that was set. Unusable values or files must give the
 * defaults. A window takes its starting state from the Settings it is handed and leaves its last
 * state there, so Settings must outlive the window.
 */
#include "ui/MainWindow.h"
#include "ui/Settings.h"
#include "FakePlatform.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace reversi {
namespace {

class SettingsTest : public ::testing::Test {
protected:
    QString path() const { return folder.filePath(QStringLiteral("reversi.conf")); }

    // Replaces the whole file, so each call starts from the given bytes alone. A failed open is
    // recorded but ends only this helper, not the calling test. The file is closed on return,
    // before the caller opens it as settings.
    void writeFile(const QByteArray& bytes) const
    {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Each test has its own fixture, hence its own folder, which is deleted with its contents when
    // the test ends.
    QTemporaryDir folder;
};

TEST_F(SettingsTest, WhatIsSetReadsBackFromTheFile)
{
    {
        // Each value set here differs from the default expected in the next test, for example size
        // 9 against 6 and port 10000 against 1000, so a setter that stored nothing would be
        // noticed.
        Settings settings(path());
        settings.setBoardSize(9);
        settings.setDepth(7);
        settings.setTrace(true);
        settings.setPartnerAddress(QStringLiteral("::1"));
        settings.setPort(10000);
        settings.setShowLegalMoves(true);
        settings.setMarkLastMove(true);
        settings.setSecondsPerMove(2.5);
        settings.setExactEmpties(14);
        settings.setWindowPosition({40, 50});
        settings.sync();
    }
    const Settings settings(path());
    EXPECT_EQ(settings.boardSize(), 9);
    EXPECT_EQ(settings.depth(), 7);
    EXPECT_TRUE(settings.trace());
    EXPECT_EQ(settings.partnerAddress(), QStringLiteral("::1"));
    EXPECT_EQ(settings.port(), 10000);
    EXPECT_TRUE(settings.showLegalMoves());
    EXPECT_TRUE(settings.markLastMove());
    EXPECT_EQ(settings.secondsPerMove(), 2.5);
    EXPECT_EQ(settings.exactEmpties(), 14);
    EXPECT_EQ(settings.windowPosition(), QPoint(40, 50));
}

TEST_F(SettingsTest, DamagedOrOutOfRangeValuesReadAsTheDefaults)
{
    // The first file has values just past a limit or of the wrong kind, and a window position
    // whose x is unusable though its y is 5: half a position counts as none. The second has a size
    // too large for a 64-bit integer, and leaves some keys out. The garbage needs its length of 24
    // given, since its leading zero byte would otherwise end the string. The last file is empty.
    const QByteArray files[] = {
        "[board]\nsize=3\n[computer]\ndepth=21\ntrace=maybe\nsecondsPerMove=-1\nexactEmpties=41\n[network]\nport=70000\npartner=\n"
        "[view]\nlegalMoves=2\nlastMove=\n[window]\nx=abc\ny=5\n",
        "[board]\nsize=99999999999999999999\n[computer]\ndepth=-1\nsecondsPerMove=nan\nexactEmpties=x\n[network]\nport=0\n",
        QByteArray("\x00\xFF\xFE garbage [[[ = = =\n\n[", 24),
        QByteArray(),
    };
    for (const QByteArray& bytes : files) {
        writeFile(bytes);
        const Settings settings(path());
        EXPECT_EQ(settings.boardSize(), 6);
        EXPECT_EQ(settings.depth(), 4);
        EXPECT_FALSE(settings.trace());
        EXPECT_EQ(settings.partnerAddress(), QStringLiteral("127.0.0.1"));
        EXPECT_EQ(settings.port(), 1000);
        EXPECT_FALSE(settings.showLegalMoves());
        EXPECT_FALSE(settings.markLastMove());
        EXPECT_EQ(settings.secondsPerMove(), 0);
        EXPECT_EQ(settings.exactEmpties(), 0);
        EXPECT_EQ(settings.windowPosition(), std::nullopt);
    }
}

TEST_F(SettingsTest, SettingsThatCannotBeReadGiveTheDefaults)
{
    // A folder where the file should be: no user reads it as settings, root included.
    ASSERT_TRUE(QDir(folder.path()).mkpath(QStringLiteral("reversi.conf/board")));
    const Settings settings(path());
    EXPECT_EQ(settings.boardSize(), 6);
    EXPECT_EQ(settings.depth(), 4);
}

TEST_F(SettingsTest, SettingsThatCannotBeWrittenAreReportedOnceInTheStatusBar)
{
    // The settings file would lie inside a plain file: nobody can create it, root included.
    writeFile("not a folder");
    // path() is now a plain file, so a path that treats it as a folder can't be created.
    Settings settings(path() + QStringLiteral("/reversi.conf"));
    ASSERT_FALSE(settings.writable());
    testing::FakePlatform platform;
    MainWindow window(platform, &settings);
    window.show();
    const QString message = window.statusBar()->currentMessage();
    EXPECT_TRUE(message.contains(path())) << message.toStdString();
    // The failure belongs in the status bar alone; the platform must have been given no error to
    // show.
    EXPECT_TRUE(platform.errors.isEmpty());

    // The counterpart: with a file that can be written, the status bar stays empty.
    Settings good(folder.filePath(QStringLiteral("good.conf")));
    MainWindow quiet(platform, &good);
    quiet.show();
    EXPECT_TRUE(quiet.statusBar()->currentMessage().isEmpty());
}

TEST_F(SettingsTest, TheWindowStartsFromWhatItRemembersAndRemembersWhatItIsLeftWith)
{
    writeFile("[board]\nsize=8\n[computer]\ndepth=2\ntrace=true\nsecondsPerMove=1.5\nexactEmpties=10\n[network]\npartner=192.0.2.7\nport=10001\n"
              "[view]\nlegalMoves=true\n");
    {
        // Declared before the window and so destroyed after it. The block ends both before the
        // file is read again.
        Settings settings(path());
        testing::FakePlatform platform;
        MainWindow window(platform, &settings);
        testing::WindowDriver driver(window);
        window.show();
        EXPECT_EQ(window.game().board().BoardSize, 8);
        EXPECT_EQ(window.depth(), 2);
        EXPECT_TRUE(driver.control<QCheckBox>("traceBox")->isChecked());
        EXPECT_EQ(driver.control<QLineEdit>("partnerAddressBox")->text(), QStringLiteral("192.0.2.7"));
        EXPECT_EQ(window.port(), 10001);
        EXPECT_TRUE(driver.action("legalMovesAction")->isChecked());
        EXPECT_FALSE(driver.action("lastMoveAction")->isChecked());
        // The dialogs start from what is remembered; a cancelled one changes nothing.
        platform.numberTyped = std::nullopt;
        // With no number typed, both dialogs count as cancelled, yet their questions are recorded
        // in order: 1.5 seconds first, then 10 empties.
        driver.trigger("timePerMoveAction");
        driver.trigger("exactEndgameAction");
        ASSERT_EQ(platform.numberQuestions.size(), 2u);
        EXPECT_EQ(platform.numberQuestions[0].value, 1.5);
        EXPECT_EQ(platform.numberQuestions[1].value, 10);
        platform.numberTyped = 2;
        driver.trigger("timePerMoveAction");
        platform.numberTyped = 12;
        driver.trigger("exactEndgameAction");

        driver.typeSize(QStringLiteral("10"));
        driver.setDepth(5);
        driver.setTrace(false);
        driver.trigger("lastMoveAction");
        window.move(30, 40);
        window.close();
    }
    // What was changed reads back changed, such as size 8 to 10 and time 1.5 to 2; the partner,
    // port and legal moves, left alone, read back as the file first had them.
    const Settings settings(path());
    EXPECT_EQ(settings.boardSize(), 10);
    EXPECT_EQ(settings.depth(), 5);
    EXPECT_FALSE(settings.trace());
    EXPECT_EQ(settings.partnerAddress(), QStringLiteral("192.0.2.7"));
    EXPECT_EQ(settings.port(), 10001);
    EXPECT_TRUE(settings.showLegalMoves());
    EXPECT_TRUE(settings.markLastMove());
    EXPECT_EQ(settings.secondsPerMove(), 2);
    EXPECT_EQ(settings.exactEmpties(), 12);
    EXPECT_EQ(settings.windowPosition(), QPoint(30, 40));
}

}  // namespace
}  // namespace reversi
