#include "board/BoardText.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardPanel.h"
#include "ui/MainWindow.h"
#include "FakePlatform.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>
#include <QTest>

#include <functional>

// The marks on a high-contrast desktop: which palettes count as one, and that every mark then
// stands out strongly from the board and from stones of either colour, each of its own shape.
namespace reversi {
namespace {

// What the strong marks must reach against what lies under them: the enhanced contrast.
constexpr double Strong = 7.0;

QPalette PaletteOf(const QColor& window, const QColor& text, const QColor& highlight = Qt::blue,
                   const QColor& highlighted = Qt::white)
{
    QPalette palette = QApplication::palette();
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    palette.setColor(QPalette::Highlight, highlight);
    palette.setColor(QPalette::HighlightedText, highlighted);
    return palette;
}

// The two high-contrast palettes desktops ship, with their highlight colours.
QPalette BlackOnWhite() { return PaletteOf(Qt::white, Qt::black, QColor(0x37, 0x00, 0x6E), Qt::white); }
QPalette WhiteOnBlack() { return PaletteOf(Qt::black, Qt::white, QColor(0x1A, 0xEB, 0xFF), Qt::black); }

TEST(HighContrastTest, OnlyABlackOrWhiteWindowWithStrongTextIsHighContrast)
{
    EXPECT_FALSE(MarkStyleFor(QApplication::palette()).highContrast) << "Qt's own palette";
    const struct {
        const char* name;
        QColor window;
        QColor text;
        bool high;
        // The marks' colour and their halo's, where high.
        QColor ink;
        QColor halo;
    } cases[] = {
        {"black on white", Qt::white, Qt::black, true, Qt::black, Qt::white},
        {"white on black", Qt::black, Qt::white, true, Qt::black, Qt::white},
        {"yellow on black", Qt::black, Qt::yellow, true, Qt::black, Qt::yellow},
        {"green on black", Qt::black, QColor(0, 255, 0), true, Qt::black, QColor(0, 255, 0)},
        {"light grey window", QColor(0xEF, 0xEF, 0xEF), Qt::black, false, {}, {}},
        {"dark grey window", QColor(0x35, 0x35, 0x35), Qt::white, false, {}, {}},
        {"grey text on white, 4.5:1", Qt::white, QColor(0x76, 0x76, 0x76), false, {}, {}},
    };
    for (const auto& c : cases) {
        const QPalette palette = PaletteOf(c.window, c.text);
        EXPECT_EQ(IsHighContrast(palette), c.high) << c.name;
        const MarkStyle style = MarkStyleFor(palette);
        EXPECT_EQ(style.highContrast, c.high) << c.name;
        if (c.high) {
            EXPECT_EQ(style.ink, c.ink) << c.name;
            EXPECT_EQ(style.halo, c.halo) << c.name;
        }
    }
    // Asked for on an ordinary palette, the marks take its text and window colours all the same.
    const MarkStyle wanted = MarkStyleFor(PaletteOf(QColor(0x35, 0x35, 0x35), Qt::white), true);
    EXPECT_TRUE(wanted.highContrast);
    EXPECT_EQ(wanted.ink, QColor(0x35, 0x35, 0x35));
    EXPECT_EQ(wanted.halo, QColor(Qt::white));
}

// The 6 x 6 start position: black stones on c3 and d4, white ones on d3 and c4.
constexpr int Cell = 83;

QImage PlainStart()
{
    BoardModel model;
    model.ResetBoard(6);
    QImage picture(500, 500, QImage::Format_RGB32);
    PaintGrid(picture, 6);
    PaintStones(picture, model);
    return picture;
}

QRect SquareOf(QPoint cell) { return {cell * Cell, QSize(Cell, Cell)}; }

// The pixels of `area` that `marked` changed from `plain`, and how many of them stand off from it by
// at least `ratio`.
struct Change {
    std::vector<bool> changed;
    int strong = 0;
};

Change ChangeIn(const QImage& plain, const QImage& marked, const QRect& area, double ratio = Strong)
{
    Change change;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor before = plain.pixelColor(x, y);
            const QColor after = marked.pixelColor(x, y);
            change.changed.push_back(before != after);
            change.strong += ContrastRatio(before, after) >= ratio ? 1 : 0;
        }
    }
    return change;
}

TEST(HighContrastTest, EveryMarkStandsOutStronglyFromTheBoardAndFromStonesOfEitherColour)
{
    const QImage plain = PlainStart();
    for (const auto& [name, palette] : {std::pair{"black on white", BlackOnWhite()}, std::pair{"white on black", WhiteOnBlack()}}) {
        const MarkStyle style = MarkStyleFor(palette);
        ASSERT_TRUE(style.highContrast) << name;
        const auto marks = [&](BoardMarks drawn) {
            return [&style, drawn](QImage& picture) { PaintMarks(picture, 6, drawn, style); };
        };
        const auto value = [&](bool best) {
            return [&style, best](QImage& picture) { PaintValues(picture, 6, {{QPoint(1, 3), QStringLiteral("+2"), best}}, style); };
        };
        const auto cursor = [&](QPoint at) {
            return [&style, at](QImage& picture) {
                QPainter painter(&picture);
                PaintCursor(painter, Cell, at, style);
            };
        };
        const struct {
            const char* mark;
            QPoint cell;
            std::function<void(QImage&)> draw;
        } cases[] = {
            {"legal move", {1, 3}, marks({{QPoint(1, 3)}})},
            {"last move on a black stone", {2, 2}, marks({{}, QPoint(2, 2)})},
            {"last move on a white stone", {3, 2}, marks({{}, QPoint(3, 2)})},
            {"hint", {1, 3}, marks({{}, {-1, -1}, QPoint(1, 3)})},
            {"value", {1, 3}, value(false)},
            {"best move's value and frame", {1, 3}, value(true)},
            {"cursor on the board", {0, 0}, cursor({0, 0})},
            {"cursor on a black stone", {3, 3}, cursor({3, 3})},
            {"cursor on a white stone", {2, 3}, cursor({2, 3})},
        };
        for (const auto& c : cases) {
            QImage marked = plain;
            c.draw(marked);
            EXPECT_GE(ChangeIn(plain, marked, SquareOf(c.cell)).strong, 20) << name << ": " << c.mark;
        }
    }
}

TEST(HighContrastTest, TheLastMoveAndTheLegalMovesAreMarkedInShapesOfTheirOwn)
{
    const QImage plain = PlainStart();
    const auto shapeOf = [&](const MarkStyle& style, const BoardMarks& marks, QPoint cell) {
        QImage marked = plain;
        PaintMarks(marked, 6, marks, style);
        return ChangeIn(plain, marked, SquareOf(cell)).changed;
    };
    // Two empty cells alike, one with a legal move's dot and one with the last move's mark.
    const QPoint dot(0, 0);
    const QPoint last(1, 0);
    const MarkStyle high = MarkStyleFor(BlackOnWhite());
    EXPECT_NE(shapeOf(high, {{dot}}, dot), shapeOf(high, {{}, last}, last));
    // The classic marks tell them apart by where they stand: the last move's on a stone.
    EXPECT_EQ(shapeOf({}, {{dot}}, dot), shapeOf({}, {{}, last}, last));
}

class HighContrastWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }
    void TearDown() override { QApplication::setPalette(desktop); }

    const QPalette desktop = QApplication::palette();
    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
};

TEST_F(HighContrastWindowTest, TheBoardFollowsTheDesktopIntoHighContrastAndBack)
{
    driver.setDepth(1);
    driver.trigger("lastMoveAction");
    driver.clickCell(1, 3);
    const Move& last = window.game().moves().back();
    const int cell = BoardPanel::StartBoardSide / 6;
    const QPoint middle(last.x * cell + cell / 2, last.y * cell + cell / 2);
    const QImage classic = driver.picture();
    ASSERT_EQ(classic.pixel(middle), qRgb(255, 0, 0));

    QApplication::setPalette(WhiteOnBlack());
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.picture() != classic; }));
    QImage plain(driver.picture().size(), QImage::Format_RGB32);
    PaintGrid(plain, 6);
    PaintStones(plain, window.game().board());
    EXPECT_GE(ChangeIn(plain, driver.picture(), QRect(last.x * cell, last.y * cell, cell, cell)).strong, 20);

    QApplication::setPalette(desktop);
    ASSERT_TRUE(QTest::qWaitFor([&] { return driver.picture() == classic; }));
}

}  // namespace
}  // namespace reversi
