#include "ui/BoardPainter.h"

#include "board/Rules.h"
#include "play/GamePlay.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardView.h"
#include "ui/GameMenus.h"
#include "ui/ScoreText.h"

#include <QAction>

namespace reversi {

BoardPainter::BoardPainter(const GamePlay& play, const GameMenus& menus, BoardView& view, QObject* parent)
    : QObject(parent), play_(play), menus_(menus), view_(view)
{
}

// The marks a person asked for are painted only while no move runs: in the middle of one they
// would belong to no position the person can play on. A screen reader reads the same board, cell
// by cell.
void BoardPainter::paintBoard()
{
    paintPosition(play_.game().board(), !play_.moveRunning());
    if (play_.game().board().BoardSize > 0)
        view_.setCells(cells());
}

void BoardPainter::paintPosition(const BoardModel& board, bool withMarks)
{
    if (board.BoardSize == 0)
        return;  // no board before the window is first shown
    view_.setBoardSize(board.BoardSize);
    PaintGrid(view_.canvas(), board.BoardSize);
    PaintStones(view_.canvas(), board);
    const MarkStyle style = view_.markStyle();
    if (withMarks)
        PaintMarks(view_.canvas(), board.BoardSize, marks(), style);
    if (withMarks && menus_.analysis->isChecked())
        PaintValues(view_.canvas(), board.BoardSize, analysisValues(), style);
    view_.update();
}

BoardMarks BoardPainter::marks() const
{
    BoardMarks marks;
    if (menus_.legalMoves->isChecked())
        marks.legalMoves = legalCells();
    if (menus_.lastMove->isChecked())
        marks.lastMove = lastMove();
    if (const auto& hint = play_.hint())
        marks.hint = QPoint(hint->first, hint->second);
    return marks;
}

// The board with the marks whether shown or not, and the cells where the person may play now.
BoardCells BoardPainter::cells() const
{
    BoardCells cells;
    cells.board = play_.game().board();
    if (!play_.moveRunning() && play_.personsTurn())
        cells.playable = legalCells();
    cells.lastMove = lastMove();
    if (const auto& hint = play_.hint())
        cells.hint = QPoint(hint->first, hint->second);
    return cells;
}

// Where the side to move may play, on a board still undecided.
std::vector<QPoint> BoardPainter::legalCells() const
{
    std::vector<QPoint> cells;
    const BoardModel& board = play_.game().board();
    const char colour = Colour(play_.game().sideToMove());
    if (BoardResult(board) == Undecided)
        for (int x = 0; x < board.BoardSize; ++x)
            for (int y = 0; y < board.BoardSize; ++y)
                if (CanPlace(board, colour, x, y))
                    cells.emplace_back(x, y);
    return cells;
}

// The stone last put on the board, or (-1, -1).
QPoint BoardPainter::lastMove() const
{
    const Game& game = play_.game();
    for (int i = game.current() - 1; i >= 0; --i)
        if (const Move& move = game.moves()[static_cast<std::size_t>(i)]; !move.isPass())
            return {move.x, move.y};
    return {-1, -1};
}

// Every legal move's value as the analysis has it so far, from the mover's view: an exact one after
// "=", the best ones framed.
std::vector<CellValue> BoardPainter::analysisValues() const
{
    std::vector<CellValue> values;
    const std::optional<MoveAnalysis>& analysis = play_.analysis();
    if (!analysis || analysis->empty())
        return values;
    constexpr double Tie = 0.005;
    for (const MoveValue& move : analysis->moves) {
        if (move.isPass())
            continue;
        const QString text = move.exact ? QStringLiteral("=") + ScoreText::discs(move.discs).replace(QStringLiteral(".0"), QString())
                                        : ScoreText::discs(move.discs);
        values.push_back({QPoint(move.x, move.y), text, analysis->best().discs - move.discs < Tie});
    }
    return values;
}

}  // namespace reversi
