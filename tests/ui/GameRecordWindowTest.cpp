/*
 * Drives a real main window as a person would, through clicks and named actions, and compares what
 * it shows and writes with the Game behind it. The fixture joins the window, a driver that
 * operates it and a fake platform: a test sets the platform's answer, chosen file or chosen item
 * before triggering an action, then reads the questions and errors the platform collected. The
 * window's game changes as moves are played, so tests that need an earlier state copy the Game or
 * its move count first.
 */
#include "board/BoardText.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "ui/MainWindow.h"
#include "FakePlatform.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QDockWidget>
#include <QFile>
#include <QGuiApplication>
#include <QListWidget>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

// The game record in the window: the move list, copying and pasting, saving and opening.
namespace reversi {
namespace {

class GameRecordWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        // A fatal failure here makes GoogleTest skip the test body, so clicks and measurements are
        // not tried on a window that is not on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        // The depth also ends up in saved records: the save test expects it in the White tag.
        driver.setDepth(1);
    }

    // Plays the person's first legal cell `moves` times, the computer answering each.
    void playMoves(int moves)
    {
        // A round adds two moves when the computer replies, so three rounds normally make six. A
        // round in which no cell is legal clicks nothing.
        for (int i = 0; i < moves; ++i) {
            const BoardModel& board = window.game().board();
            // Cells are numbered column by column: on a board of 6, cell 9 has x = 9 / 6 = 1 and y
            // = 9 % 6 = 3, which move notation calls b4.
            for (int cell = 0; cell < board.CellCount; ++cell) {
                if (CanPlace(board, Colour(window.game().sideToMove()), cell / board.BoardSize,
                             cell % board.BoardSize)) {
                    driver.clickCell(cell / board.BoardSize, cell % board.BoardSize);
                    // The click may have changed the board, so scanning on could play further
                    // moves in the same round.
                    break;
                }
            }
        }
    }

    QListWidget* rows() const { return driver.control<QListWidget>("moveListRows"); }

    QStringList rowTexts() const
    {
        // Row 0 is the opening and row n the position after move n, so four moves give five texts.
        QStringList texts;
        for (int i = 0; i < rows()->count(); ++i)
            texts.append(rows()->item(i)->text());
        return texts;
    }

    QString path(const char* name) const { return folder.filePath(QLatin1String(name)); }

    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        // Flushed and closed when this local goes out of scope, so the window can open the file
        // once the helper returns.
        QFile file(path);
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // The order of these members matters: the window is built on the platform and the driver on
    // the window, and they are destroyed in reverse. Tests change the platform after the window
    // exists and rely on the window seeing it.
    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
    QTemporaryDir folder;
};

TEST_F(GameRecordWindowTest, MoveListNumbersTheMovesAndShowsThePositionAfterOne)
{
    driver.trigger("moveListAction");
    ASSERT_TRUE(driver.control<QDockWidget>("moveList")->isVisible());
    driver.clickCell(1, 3);
    driver.pressPass();
    // The computer's cells are read back from the game, so the expected rows do not depend on how
    // it chooses. Indexes start at 0: cellOf(1) is the second move, on row 2.
    const auto cellOf = [&](int index) {
        const Move& move = window.game().moves()[static_cast<std::size_t>(index)];
        return QString::fromStdString(CellName(move.x, move.y));
    };
    // The click and the pass each drew a reply, making four. This check is fatal because cellOf(3)
    // would index past the end of a shorter list.
    ASSERT_EQ(window.game().moves().size(), 4u);
    EXPECT_EQ(rowTexts(), (QStringList{QStringLiteral("開局"), QStringLiteral("1. 黑 b4"), QStringLiteral("2. 白 ") + cellOf(1),
                                       QStringLiteral("3. 黑 PASS"), QStringLiteral("4. 白 ") + cellOf(3)}));
    EXPECT_EQ(rows()->currentRow(), 4) << "the current move is highlighted";

    // Choosing a row moves the game's current position. Row 1 follows Black's b4, so White is to
    // move.
    rows()->setCurrentRow(1);
    EXPECT_EQ(window.game().current(), 1);
    EXPECT_EQ(driver.board(), FormatBoardText(window.game().positionAfter(1)));
    EXPECT_EQ(driver.sideShown(), QStringLiteral("白"));
    EXPECT_EQ(rowTexts().size(), 5) << "the later moves stay until a move is played";
}

TEST_F(GameRecordWindowTest, TheMoveListOpensWideEnoughForItsRowsAndKeepsTheWidthGiven)
{
    const int windowWidth = window.width();
    driver.trigger("moveListAction");
    auto* dock = driver.control<QDockWidget>("moveList");
    // A visible dock may not be laid out yet, so measuring waits until the viewport has some
    // width.
    ASSERT_TRUE(QTest::qWaitFor([&] { return dock->isVisible() && rows()->viewport()->width() > 0; }));
    QTest::qWait(20);
    EXPECT_GE(rows()->viewport()->width(), rows()->fontMetrics().horizontalAdvance(QStringLiteral("2000. 白 t20")));
    EXPECT_GT(window.width(), windowWidth) << "the window grows for it, as far as the screen has room";

    window.resizeDocks({dock}, {dock->width() + 80}, Qt::Horizontal);
    QTest::qWait(20);
    // Read back after the resize, since the layout may grant a width other than the one asked for.
    const int given = dock->width();
    // The first trigger hides the dock and the second shows it again.
    driver.trigger("moveListAction");
    driver.trigger("moveListAction");
    QTest::qWait(20);
    EXPECT_EQ(dock->width(), given);
}

TEST_F(GameRecordWindowTest, PlayingOnFromAnEarlierPositionAsksBeforeDroppingTheLaterMoves)
{
    playMoves(3);
    const std::size_t moves = window.game().moves().size();
    driver.trigger("moveListAction");
    // After two moves it is the person's turn again, so playMoves can click a legal cell from
    // here.
    rows()->setCurrentRow(2);

    platform.answer = false;
    driver.clickPixel(499, 0);  // beyond the last cell: refused before anything is asked
    EXPECT_TRUE(platform.questions.isEmpty());
    playMoves(1);
    ASSERT_EQ(platform.questions.size(), 1);
    // With six moves recorded and position 2 current, the question names 6 - 2 = 4 moves.
    EXPECT_EQ(platform.questions.front(), QStringLiteral("從這個局面下棋，會刪掉後面的 %1 手棋。要繼續嗎？").arg(moves - 2));
    EXPECT_EQ(window.game().moves().size(), moves) << "no: nothing is dropped";
    EXPECT_EQ(window.game().current(), 2);

    platform.answer = true;
    playMoves(1);
    // The two moves kept, the person's new one and the computer's reply make four, however many
    // there were before.
    EXPECT_EQ(window.game().moves().size(), 4u);
    EXPECT_EQ(window.game().current(), 4);
}

TEST_F(GameRecordWindowTest, CopyGivesTheMoveLineAndPasteStartsThatGame)
{
    playMoves(3);
    // A copy, since the window's own game is replaced below.
    const Game played = window.game();
    driver.trigger("copyAction");
    const QString line = QGuiApplication::clipboard()->text();
    EXPECT_EQ(line.toStdString(), WriteMoveLine(played));
    EXPECT_TRUE(line.startsWith(QStringLiteral("b4"))) << line.toStdString();

    driver.pressNewBoard();
    driver.trigger("pasteAction");
    EXPECT_EQ(window.game().moves().size(), played.moves().size());
    EXPECT_EQ(window.game().board(), played.board());
    EXPECT_EQ(driver.sideShown(), QStringLiteral("黑"));

    const std::string before = driver.board();
    // b4 can be played and z9 is off the board, so the error names move 2, and the good first move
    // must not be applied either.
    QGuiApplication::clipboard()->setText(QStringLiteral("b4 z9"));
    driver.trigger("pasteAction");
    ASSERT_EQ(platform.errors.size(), 1);
    EXPECT_TRUE(platform.errors.front().startsWith(QStringLiteral("無法貼上棋譜：move 2"))) << platform.errors.front().toStdString();
    EXPECT_EQ(driver.board(), before);

    QGuiApplication::clipboard()->setText(QString::fromStdString(WriteGgf(played, {})));
    driver.trigger("pasteAction");
    EXPECT_EQ(window.game().board(), played.board()) << "a GGF record pastes too";
}

TEST_F(GameRecordWindowTest, SavedGameOpensAsItWasWithItsPlayers)
{
    playMoves(4);
    const Game played = window.game();
    // The chosen name has no suffix, yet the record is read from game.ggf below, so saving has to
    // add it.
    platform.fileChosen = path("game");
    driver.trigger("saveAction");
    ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
    const GameRecord record = ReadGgfFile(path("game.ggf").toStdString());
    EXPECT_EQ(record.tags.black, "玩家");
    EXPECT_EQ(record.tags.white, "電腦，深度 1");
    EXPECT_EQ(record.tags.place, "reversi");

    driver.pressNewBoard();
    platform.fileChosen = path("game.ggf");
    driver.trigger("openAction");
    EXPECT_EQ(window.game().moves().size(), played.moves().size());
    EXPECT_EQ(window.game().board(), played.board());
    EXPECT_EQ(driver.caption(), QStringLiteral("黑下"));

    // Save now writes the file it came from, without asking.
    playMoves(1);
    // With no file on offer, a save that asked for one could not update game.ggf, and the move
    // counts below would differ.
    platform.fileChosen.clear();
    driver.trigger("saveAction");
    EXPECT_EQ(ReadGgfFile(path("game.ggf").toStdString()).game.moves().size(), window.game().moves().size());
}

TEST_F(GameRecordWindowTest, BadFilesAreNamedWithWhatIsWrongAndLeaveTheGame)
{
    // On these 4 x 4 boards a1 flips nothing and e1 lies in a fifth column that does not exist. c1
    // would be legal, with White on c2 and Black on c3, so cut.ggf fails for its missing end. The
    // binary case gives its length because its first byte is NUL, where a C string would stop.
    const struct {
        const char* name;
        QByteArray bytes;
        const char* problem;
    } cases[] = {
        {"text.ggf", "hello", ""},
        {"illegal.ggf", "(;GM[Othello]BO[4 ---- -*O- -O*- ---- *]B[a1];)", "move 1"},
        {"off.ggf", "(;GM[Othello]BO[4 ---- -*O- -O*- ---- *]B[e1];)", "move 1"},
        {"size.ggf", "(;GM[Othello]BO[3 --- -*O --- *];)", ""},
        {"cut.ggf", "(;GM[Othello]BO[4 ---- -*O- -O*- ---- *]B[c1", ""},
        {"binary.ggf", QByteArray("\x00\x01\x02\xFF", 4), ""},
    };
    playMoves(2);
    const Game before = window.game();
    for (const auto& c : cases) {
        writeFile(path(c.name), c.bytes);
        // Cleared for each file, so that the count below covers this one alone.
        platform.errors.clear();
        EXPECT_FALSE(window.openGame(path(c.name)));
        ASSERT_EQ(platform.errors.size(), 1) << c.name;
        EXPECT_TRUE(platform.errors.front().contains(path(c.name))) << platform.errors.front().toStdString();
        EXPECT_TRUE(platform.errors.front().contains(QLatin1String(c.problem))) << platform.errors.front().toStdString();
        EXPECT_EQ(window.game().board(), before.board());
        EXPECT_EQ(window.game().moves().size(), before.moves().size());
    }
    EXPECT_FALSE(window.openGame(path("missing.ggf")));
}

TEST_F(GameRecordWindowTest, AGameNotSavedIsDroppedOnlyAfterAsking)
{
    playMoves(1);
    const std::size_t moves = window.game().moves().size();
    platform.answer = false;
    for (const char* action : {"newBoardAction", "pasteAction", "openAction"}) {
        driver.trigger(action);
        EXPECT_EQ(window.game().moves().size(), moves) << action;
    }
    window.close();
    QTest::qWait(10);
    EXPECT_TRUE(window.isVisible()) << "no: the window stays";
    // Three refused actions and one refused close make four questions.
    ASSERT_EQ(platform.questions.size(), 4);
    EXPECT_EQ(platform.questions.front(), QStringLiteral("這一局還沒有存檔。要放棄它嗎？"));

    platform.answer = true;
    driver.pressNewBoard();
    EXPECT_TRUE(window.game().moves().empty());

    // A saved game, or one of no moves, goes without a question; so does any with the setting off.
    playMoves(1);
    platform.fileChosen = path("saved.ggf");
    driver.trigger("saveAction");
    // Three new boards follow without adding to this count: one drops the saved game, one an empty
    // game, and one an unsaved game after the setting is switched off.
    const qsizetype asked = platform.questions.size();
    driver.pressNewBoard();
    driver.pressNewBoard();
    playMoves(1);
    driver.trigger("askBeforeDroppingAction");
    driver.pressNewBoard();
    EXPECT_EQ(platform.questions.size(), asked);
    EXPECT_TRUE(window.game().moves().empty());
}

// A game server's record of a synchronised game: two games of one match, after their count.
const QByteArray ServerMatch =
    "2 (;GM[Othello]PC[server]PB[anna]PW[bert]RB[1800.0]RW[1750.0]TI[05:00//02:00]TY[8]"
    "BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *]"
    "B[f5/1.50/2.31]W[d6/-0.50/1.02];)"
    "(;GM[Othello]PC[server]PB[bert]PW[anna]TY[8]"
    "BO[8 -------- -------- -------- ---O*--- ---*O--- -------- -------- -------- *]B[f5];)";

TEST_F(GameRecordWindowTest, AFileOfSeveralGamesOpensItsFirstAndOffersTheOthers)
{
    writeFile(path("match.ggf"), ServerMatch);
    platform.fileChosen = path("match.ggf");
    driver.trigger("openAction");
    ASSERT_TRUE(platform.errors.isEmpty()) << platform.errors.join('\n').toStdString();
    // The first game has two moves and the second has one, so the move count tells which is open.
    EXPECT_EQ(window.game().moves().size(), 2u);
    EXPECT_TRUE(window.statusBar()->currentMessage().contains(QStringLiteral("2 局"))) << window.statusBar()->currentMessage().toStdString();
    ASSERT_TRUE(driver.action("chooseGameAction")->isEnabled());

    // Items count from 0, so this picks the second game.
    platform.itemChosen = 1;
    driver.trigger("chooseGameAction");
    ASSERT_EQ(platform.itemQuestions.size(), 1u);
    const QStringList& items = platform.itemQuestions.front().items;
    ASSERT_EQ(items.size(), 2);
    EXPECT_TRUE(items[0].contains(QStringLiteral("anna")) && items[1].contains(QStringLiteral("bert")))
        << items.join('\n').toStdString();
    EXPECT_EQ(window.game().moves().size(), 1u);
    EXPECT_TRUE(driver.action("chooseGameAction")->isEnabled()) << "the other games stay on offer";
}

TEST_F(GameRecordWindowTest, ARecordOpenedAndSavedKeepsItsTagsAndTheNotesOfItsMoves)
{
    writeFile(path("match.ggf"), ServerMatch);
    ASSERT_TRUE(window.openGame(path("match.ggf")));
    // Plays on from the opened game: its two moves, the person's and the computer's make the four
    // counted below.
    playMoves(1);
    platform.fileChosen = path("kept.ggf");
    driver.trigger("saveAsAction");
    QFile file(path("kept.ggf"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray saved = file.readAll();
    for (const char* kept : {"PB[anna]", "PW[bert]", "RB[1800.0]", "RW[1750.0]", "TI[05:00//02:00]", "PC[server]",
                             "B[f5/1.50/2.31]", "W[d6/-0.50/1.02]"})
        EXPECT_TRUE(saved.contains(kept)) << kept << " in " << saved.toStdString();
    const GameRecord record = ReadGgf(saved.toStdString());
    ASSERT_EQ(record.game.moves().size(), 4u);
    // Index 2 is the first move added after opening; indexes 0 and 1 came from the file with their
    // notes.
    EXPECT_TRUE(record.game.moves()[2].notes.annotation.empty()) << "a move played since has no notes";
}

}  // namespace
}  // namespace reversi
