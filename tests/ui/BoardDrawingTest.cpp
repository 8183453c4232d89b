/*
 * Checks pixel by pixel how a board is drawn into a 500 x 500 picture. DrawnStart takes the usual
 * path: a reset model, PaintGrid for cells, lines and frame, then PaintStones on top. The tests
 * then read single pixels at places worked out from the cell width, which is 500 divided by the
 * board size and rounded down.
 */
#include "board/BoardText.h"
#include "ui/BoardDrawing.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

namespace reversi {
namespace {

const QRgb Yellow = qRgb(255, 255, 0);
const QRgb BlackPixel = qRgb(0, 0, 0);
const QRgb WhitePixel = qRgb(255, 255, 255);
const QRgb Blue = qRgb(0, 0, 255);

QImage Picture()
{
    // Red is none of the colours the tests expect, so a spot that the painting leaves out fails
    // instead of passing by chance.
    QImage picture(500, 500, QImage::Format_RGB32);
    picture.fill(Qt::red);
    return picture;
}

QImage DrawnStart(int size)
{
    BoardModel model;
    model.ResetBoard(size);
    QImage picture = Picture();
    // The grid has to come first: it paints the cells yellow and would cover stones drawn before
    // it.
    PaintGrid(picture, model.BoardSize);
    PaintStones(picture, model);
    return picture;
}

TEST(BoardDrawingTest, SixBySixGridLinesLieEvery83Pixels)
{
    const QImage picture = DrawnStart(6);
    // 500 / 6 rounds down to 83, so line n lies at n * 83. Each is one pixel wide, with yellow
    // right beside it on both sides.
    for (int line : {83, 166, 249, 332, 415}) {
        EXPECT_EQ(picture.pixel(line, 40), BlackPixel) << "vertical " << line;
        EXPECT_EQ(picture.pixel(40, line), BlackPixel) << "horizontal " << line;
        EXPECT_EQ(picture.pixel(line + 1, 40), Yellow) << line;
        EXPECT_EQ(picture.pixel(line - 1, 40), Yellow) << line;
    }
    // The lines run the whole grid, whose last lines at 498 lie under the frame.
    EXPECT_EQ(picture.pixel(83, 497), BlackPixel);
    // The frame takes pixels 498 and 499, so 497 is the last one that still shows the grid.
    EXPECT_EQ(picture.pixel(497, 83), BlackPixel);
    EXPECT_EQ(picture.pixel(497, 40), Yellow);
}

TEST(BoardDrawingTest, FrameLiesOverTheFirstGridLinesAlongThePictureEdges)
{
    const QImage picture = DrawnStart(6);
    for (const QPoint at : {QPoint(0, 250), QPoint(1, 250), QPoint(250, 0), QPoint(250, 1), QPoint(499, 250),
                            QPoint(498, 250), QPoint(250, 499), QPoint(250, 498), QPoint(0, 0), QPoint(499, 499)})
        EXPECT_EQ(picture.pixel(at), Blue) << at.x() << "," << at.y();
    EXPECT_EQ(picture.pixel(2, 250), Yellow);
    EXPECT_EQ(picture.pixel(250, 2), Yellow);
}

TEST(BoardDrawingTest, StonesFillTheirCellsTwoPixelsInsideTheGrid)
{
    const QImage picture = DrawnStart(6);
    // The start stones stand in cells 2 and 3, whose lines lie at 166 and 249; two pixels further
    // in gives 168 and 251.
    const struct {
        int left;
        int top;
        QRgb fill;
    } stones[] = {{168, 168, BlackPixel}, {251, 168, WhitePixel}, {168, 251, WhitePixel}, {251, 251, BlackPixel}};
    for (const auto& stone : stones) {
        // Bounding square from (left, top) up to (left + 79, top + 79), not included.
        const int middle = stone.left + 39;
        const int centre = stone.top + 39;
        EXPECT_EQ(picture.pixel(middle, centre), stone.fill);
        EXPECT_EQ(picture.pixel(stone.left, centre), BlackPixel) << "outline, left";
        // From 168 the outline ends at 246; 247 and 248 stay yellow before the line at 249.
        EXPECT_EQ(picture.pixel(stone.left + 78, centre), BlackPixel) << "outline, right";
        EXPECT_EQ(picture.pixel(middle, stone.top), BlackPixel) << "outline, top";
        EXPECT_EQ(picture.pixel(middle, stone.top + 78), BlackPixel) << "outline, bottom";
        EXPECT_EQ(picture.pixel(stone.left - 1, centre), Yellow);
        EXPECT_EQ(picture.pixel(stone.left + 79, centre), Yellow);
        EXPECT_EQ(picture.pixel(middle, stone.top - 1), Yellow);
        EXPECT_EQ(picture.pixel(middle, stone.top + 79), Yellow);
        EXPECT_EQ(picture.pixel(stone.left + 2, stone.top + 2), Yellow) << "corner of the bounding square";
    }
    EXPECT_EQ(picture.pixel(40, 40), Yellow);  // an empty cell
}

TEST(BoardDrawingTest, EighteenByEighteenLeavesA14PixelStripOfBackground)
{
    const QImage picture = DrawnStart(18);
    // 500 / 18 rounds down to 27, and 18 * 27 = 486 is the last line. The loop stops at 497
    // because the frame covers the two pixels after it.
    EXPECT_EQ(picture.pixel(486, 10), BlackPixel);
    EXPECT_EQ(picture.pixel(10, 486), BlackPixel);
    for (int x = 487; x <= 497; ++x) {
        EXPECT_EQ(picture.pixel(x, 10), Yellow) << x;
        EXPECT_EQ(picture.pixel(10, x), Yellow) << x;
    }
}

TEST(BoardDrawingTest, TwentyByTwentyGridFillsThePicture)
{
    const QImage picture = DrawnStart(20);
    EXPECT_EQ(picture.pixel(25, 110), BlackPixel);
    EXPECT_EQ(picture.pixel(475, 110), BlackPixel);
    EXPECT_EQ(picture.pixel(476, 110), Yellow);
    EXPECT_EQ(picture.pixel(110, 475), BlackPixel);
    EXPECT_EQ(picture.pixel(9 * 25 + 12, 9 * 25 + 12), BlackPixel);
    EXPECT_EQ(picture.pixel(10 * 25 + 12, 9 * 25 + 12), WhitePixel);
}

TEST(BoardDrawingTest, GridAloneShowsNoStonesAndForeignLettersDrawBlack)
{
    BoardModel model = ParseBoardText("Q...../....../..BW../..WB../....../......", 6);
    QImage picture = Picture();
    PaintGrid(picture, model.BoardSize);
    // 207 = 2 * 83 + 41 is the middle of a cell holding B, still yellow because only the grid is
    // painted.
    EXPECT_EQ(picture.pixel(207, 207), Yellow);
    PaintStones(picture, model);
    EXPECT_EQ(picture.pixel(41, 41), BlackPixel);
}

}  // namespace
}  // namespace reversi
