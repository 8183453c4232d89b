/*
 * Turns the moves of a game into one line of text and back, and holds the checks that reading and
 * writing a game rest on. ReadMoveLine cuts the line into cells and passes and hands each to
 * PlayReadMove, which tests it against the game so far before playing it. WriteMoveLine runs
 * CheckWritable first, then leaves out just those passes that reading puts back, so a change to
 * the pass rule on one side needs the same change on the other. Problems leave as GameRecordError,
 * with the move's number where one move is to blame.
 */
#include "board/MoveNotation.h"

#include "board/BoardText.h"
#include "board/GameRecordError.h"
#include "board/GameText.h"
#include "board/Rules.h"

#include <algorithm>

namespace reversi {

namespace {

std::string SideName(char colour) { return colour == White ? "White" : "Black"; }

std::string Describe(const Move& move)
{
    return SideName(move.colour) + (move.isPass() ? " passes" : " plays " + CellName(move.x, move.y));
}

// Tests how the text begins, not the whole of it, so the caller can pass the rest of a line. A
// text of one character is no pass, since substr then yields just that character.
bool IsPassWord(std::string_view text)
{
    return text.starts_with(PassToken) || EqualsIgnoringCase(text.substr(0, 2), "pa");
}

// Whether ReadMoveLine puts back the pass at `index` by itself: a pass of a side without a legal
// move, followed by the other side's stone.
bool PassLeftOut(const Game& game, std::size_t index)
{
    // A pass at the end of the game or before another pass is written out, because no stone
    // follows from which a reader could infer it. positionAfter(index) is the board the pass was
    // made on, the moves before it played.
    const std::vector<Move>& moves = game.moves();
    const Move& pass = moves[index];
    if (index + 1 >= moves.size() || moves[index + 1].isPass() || moves[index + 1].colour != Opponent(pass.colour))
        return false;
    return !HasLegalMove(game.positionAfter(static_cast<int>(index)), pass.colour);
}

}  // namespace

std::string CellName(int x, int y) { return ColumnName(x) + RowName(y); }

std::string ColumnName(int x) { return std::string(1, static_cast<char>('a' + x)); }

std::string RowName(int y) { return std::to_string(y + 1); }

Cell ReadCellName(std::string_view name, int size, int moveNumber)
{
    // The size test comes first: on an empty name, begin() + 1 would step past the end.
    const bool hasRow = name.size() >= 2 && std::all_of(name.begin() + 1, name.end(), IsAsciiDigit);
    // Refusing a leading zero rules out "d0" as well as "d03", so the row is at least 1 and y
    // cannot become negative.
    if (!hasRow || !IsAsciiLetter(name[0]) || name[1] == '0')
        throw GameRecordError(Excerpt(name) + " is no cell (a column letter and a row number, as d3)", moveNumber);
    // The cap keeps a long run of digits from overflowing int. "d99999" goes 9, 99, 999, 1000,
    // 1000, which is still off the largest board.
    int row = 0;
    for (const char digit : name.substr(1))
        row = std::min(row * 10 + (digit - '0'), 1000);
    // "D3" gives x = 3 and y = 2. Both are zero or more here, so only the upper bounds need a
    // test.
    const Cell cell{AsciiLower(name[0]) - 'a', row - 1};
    if (cell.x >= size || cell.y >= size) {
        const std::string side = std::to_string(size);
        throw GameRecordError(Excerpt(name) + " is off the " + side + " x " + side + " board", moveNumber);
    }
    return cell;
}

void PlayReadMove(Game& game, const Move& move, int moveNumber)
{
    if (game.moves().size() >= static_cast<std::size_t>(MaxReadMoves))
        throw GameRecordError("the game goes on past " + std::to_string(MaxReadMoves) + " moves", moveNumber);
    const char toMove = Colour(game.sideToMove());
    if (move.colour != toMove) {
        if (HasLegalMove(game.board(), toMove))
            throw GameRecordError(Describe(move) + ", but " + SideName(toMove) + " is to move", moveNumber);
        // The omitted pass is played as a real move, so the game's own list holds it and the turn
        // reaches move.colour before the move itself is judged.
        game.play(Move::Pass(toMove));
    }
    if (!move.isPass() && !CanPlace(game.board(), move.colour, move.x, move.y))
        throw GameRecordError(Describe(move) + ", which is not a legal move", moveNumber);
    game.play(move);
}

void CheckWritable(const Game& game)
{
    const BoardModel& start = game.startPosition();
    if (start.BoardSize < MinBoardSize)
        throw GameRecordError("the game has no board");
    for (int x = 0; x < start.BoardSize; ++x) {
        for (int y = 0; y < start.BoardSize; ++y) {
            const char cell = start.board.at(x, y);
            if (cell != Black && cell != White && cell != Empty)
                throw GameRecordError("the start position holds a stone '" + std::string(1, cell) +
                                      "', which is neither Black nor White");
        }
    }
    // positionAfter(i) is the board before move i, the one its stone was put on. A pass has just
    // its colour tested.
    for (std::size_t i = 0; i < game.moves().size(); ++i) {
        const Move& move = game.moves()[i];
        const int number = static_cast<int>(i) + 1;
        if (move.colour != Black && move.colour != White)
            throw GameRecordError("a stone '" + std::string(1, move.colour) + "', which is neither Black nor White", number);
        if (!move.isPass() && !CanPlace(game.positionAfter(static_cast<int>(i)), move.colour, move.x, move.y))
            throw GameRecordError(Describe(move) + ", which is not a legal move", number);
    }
}

std::string WriteMoveLine(const Game& game)
{
    CheckWritable(game);
    const BoardModel& start = game.startPosition();
    if (FormatBoardText(start) != FormatBoardText(Game::NewGame(start.BoardSize).startPosition()))
        throw GameRecordError("the game begins at a set-up position, which a move line cannot hold");
    std::string line;
    // Reading starts with Black to move, so a game opened by White gets "--" in front of its first
    // cell.
    char expected = Black;
    for (std::size_t i = 0; i < game.moves().size(); ++i) {
        const Move& move = game.moves()[i];
        if (move.colour != expected)
            line += PassToken;
        if (!move.isPass())
            line += CellName(move.x, move.y);
        else if (!PassLeftOut(game, i))
            line += PassToken;
        expected = Opponent(move.colour);
    }
    return line;
}

Game ReadMoveLine(std::string_view line, int size)
{
    CheckGameText(line);
    if (size < MinBoardSize || size > MaxBoardSize)
        throw GameRecordError("board size " + std::to_string(size) + " is outside 4..20");
    Game game = Game::NewGame(size);
    // Counts the cells and passes written in the line. A pass that PlayReadMove adds has no
    // number, so this can fall behind game.moves().size().
    int number = 0;
    for (std::size_t i = 0; i < line.size();) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        ++number;
        const char toMove = Colour(game.sideToMove());
        const std::string_view rest = line.substr(i);
        // Passes are looked for before cells because "pa" also starts with a letter. Both pass
        // words are two characters long, hence the step of 2 below.
        if (IsPassWord(rest)) {
            PlayReadMove(game, Move::Pass(toMove), number);
            i += 2;
            continue;
        }
        // The first character is taken whatever it is, so "d3c5" yields "d3" and a stray "?"
        // yields "?", which ReadCellName refuses with its number.
        const std::size_t end = std::find_if_not(rest.begin() + 1, rest.end(), IsAsciiDigit) - rest.begin();
        const Cell cell = ReadCellName(rest.substr(0, end), size, number);
        // Naming the opponent here makes PlayReadMove add the missing pass. When neither side can
        // move, the cell is still refused as not legal.
        const char colour = HasLegalMove(game.board(), toMove) ? toMove : Opponent(toMove);
        PlayReadMove(game, Move{colour, cell.x, cell.y, std::nullopt}, number);
        i += end;
    }
    return game;
}

}  // namespace reversi
