/*
 * Turns text into a board and back. Parsing collects the cells in reading order and builds the
 * model only once their number fits the size, so refused text yields no board. Formatting walks
 * the same row order, so its text parses back at the same size when the cells are letters or
 * empty.
 */
#include "board/BoardText.h"

#include <stdexcept>
#include <vector>

namespace reversi {

namespace {

bool IsSeparator(char c) { return c == '/' || c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string Describe(char c)
{
    if (c >= 0x21 && c <= 0x7E)
        return std::string("'") + c + "'";
    static constexpr char Hex[] = "0123456789ABCDEF";
    // Where char is signed, a byte such as 0xE7 is negative and would index before the table;
    // unsigned, it gives 14 and 7, so "E7".
    const auto byte = static_cast<unsigned char>(c);
    return std::string("byte 0x") + Hex[byte >> 4] + Hex[byte & 0xF];
}

}  // namespace

BoardModel ParseBoardText(std::string_view text, int size)
{
    // Checked first, so that size * size stays within 400 and ResetBoard within the store.
    if (size < MinBoardSize || size > MaxBoardSize)
        throw std::invalid_argument("board size " + std::to_string(size) + " is outside 4..20");
    std::vector<char> cells;
    for (const char c : text) {
        if (IsSeparator(c))
            continue;
        if (c != '.' && !IsAsciiLetter(c))
            throw std::invalid_argument("board holds " + Describe(c) +
                                        ", which is no cell (use '.', 'B', 'W' or another letter)");
        cells.push_back(c == '.' ? Empty : c);
    }
    const auto expected = static_cast<std::size_t>(size * size);
    // Only the total counts: 16 cells without any "/" make a 4 x 4 board too.
    if (cells.size() != expected)
        throw std::invalid_argument("board holds " + std::to_string(cells.size()) + " cells, but a " +
                                    std::to_string(size) + " x " + std::to_string(size) +
                                    " board needs " + std::to_string(expected));
    BoardModel model;
    // Sets the size and cell count; the loop below overwrites its start stones.
    model.ResetBoard(size);
    model.InitDirections();
    // The text runs by rows, the store by columns: at size 4, cells[6] is row 1, column 2, so
    // at(2, 1).
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
            model.board.at(column, row) = cells[static_cast<std::size_t>(row * size + column)];
    return model;
}

std::string FormatBoardText(const BoardModel& model)
{
    std::string text;
    for (int row = 0; row < model.BoardSize; ++row) {
        if (row > 0)
            text += '/';
        for (int column = 0; column < model.BoardSize; ++column) {
            const char cell = model.board.at(column, row);
            text += cell == Empty ? '.' : cell;
        }
    }
    return text;
}

}  // namespace reversi
