#include "board/Ggf.h"

#include "board/BoardText.h"
#include "board/GameRecordError.h"
#include "board/GameText.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"

#include <algorithm>
#include <array>
#include <optional>

// A GGF record is "(;", properties NAME[value], then ";)". Only the properties of an Othello game
// record are read: GM, BO, the moves B and W, and the tags of RecordTags.

namespace reversi {

namespace {

constexpr std::string_view Start = "(;";
constexpr std::string_view End = ";)";
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
const char* const CutShort = "the record is cut short: it does not end with ';)'";

// The tags of RecordTags with their GGF names, in the order they are written.
struct TagField {
    std::string_view name;
    std::string RecordTags::*field;
};
constexpr std::array<TagField, 5> TagFields{{
    {"PC", &RecordTags::place},
    {"DT", &RecordTags::date},
    {"PB", &RecordTags::black},
    {"PW", &RecordTags::white},
    {"RE", &RecordTags::result},
}};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Where the text's first record starts once blanks and a byte order mark are passed over, or npos
// when it does not start with a record.
std::size_t RecordStart(std::string_view text)
{
    std::size_t at = text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0;
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return text.substr(at).starts_with(Start) ? at : std::string_view::npos;
}

// One property of a record, its value with the escapes taken out.
struct Property {
    std::string_view name;
    std::string value;
};

// Reads the properties of the text's first record in turn.
class RecordScanner {
public:
    explicit RecordScanner(std::string_view text) : text_(text), at_(RecordStart(text))
    {
        if (at_ == std::string_view::npos)
            throw GameRecordError("not a GGF record: the text does not start with '(;'");
        at_ += Start.size();
    }

    // The next property, or nothing at the ';)' that ends the record.
    std::optional<Property> next()
    {
        skipBlanks();
        if (rest().starts_with(End)) {
            at_ += End.size();
            return std::nullopt;
        }
        if (rest().empty() || rest() == ";")
            throw GameRecordError(CutShort);
        if (!IsAsciiLetter(text_[at_]))
            throw GameRecordError("not GGF: " + Excerpt(rest()) + " at offset " + std::to_string(at_) +
                                  ", where a property or the ';)' that ends the record should be");
        const std::size_t nameStart = at_;
        while (at_ < text_.size() && IsAsciiLetter(text_[at_]))
            ++at_;
        Property property{text_.substr(nameStart, at_ - nameStart), {}};
        skipBlanks();
        if (rest().empty())
            throw GameRecordError(CutShort);
        if (text_[at_] != '[')
            throw GameRecordError("not GGF: the property " + Excerpt(property.name) + " has no value in [ ]");
        property.value = value();
        return property;
    }

private:
    std::string_view rest() const { return text_.substr(at_); }

    void skipBlanks()
    {
        while (at_ < text_.size() && IsBlank(text_[at_]))
            ++at_;
    }

    // The value from the '[' at at_ to its closing ']'; a backslash takes the next character as
    // it stands.
    std::string value()
    {
        std::string value;
        for (++at_; at_ < text_.size(); ++at_) {
            char c = text_[at_];
            if (c == ']') {
                ++at_;
                return value;
            }
            if (c == '\\' && ++at_ < text_.size())
                c = text_[at_];
            value += c;
        }
        throw GameRecordError(CutShort);
    }

    std::string_view text_;
    std::size_t at_;
};

// The start of the game from a BO value: "n", the n x n cells row by row from the top ('*' black,
// 'O' white, '-' empty; blanks anywhere), then the side to move.
Game ReadBoard(std::string_view value)
{
    value = Trimmed(value);
    const std::size_t digits = std::find_if_not(value.begin(), value.end(), IsAsciiDigit) - value.begin();
    if (digits == 0)
        throw GameRecordError("BO does not start with the board size");
    const std::string_view sizeText = value.substr(0, digits);
    const int size = digits > 2 ? 0 : std::stoi(std::string(sizeText));
    if (size < MinBoardSize || size > MaxBoardSize)
        throw GameRecordError("board size " + Excerpt(sizeText) + " is outside 4..20");
    std::string cells;
    for (const char c : value.substr(digits))
        if (!IsBlank(c))
            cells += c;
    const std::size_t needed = static_cast<std::size_t>(size * size);
    if (cells.size() != needed + 1)
        throw GameRecordError("BO has " + std::to_string(cells.size()) + " marks where the " + std::to_string(size) + " x " +
                              std::to_string(size) + " board needs " + std::to_string(needed + 1) + ": " +
                              std::to_string(needed) + " cells, then the side to move");
    std::string boardText;
    for (const char c : std::string_view(cells).substr(0, needed)) {
        if (c != '*' && c != 'O' && c != 'o' && c != '-')
            throw GameRecordError("BO holds " + Excerpt(std::string(1, c)) + ", which is none of '*', 'O' and '-'");
        boardText += c == '*' ? 'B' : c == '-' ? '.' : 'W';
    }
    const char side = cells.back();
    if (side != '*' && side != 'O' && side != 'o')
        throw GameRecordError("BO ends with " + Excerpt(std::string(1, side)) + " where the side to move ('*' or 'O') should be");
    return Game(ParseBoardText(boardText, size), side == '*' ? Side::Black : Side::White);
}

// A move from the value of a B or W property: a cell or PA, maybe followed by "/eval/time".
Move ReadMove(char colour, std::string_view value, int size, int number)
{
    const std::string_view what = Trimmed(value.substr(0, value.find('/')));
    if (EqualsIgnoringCase(what, "PA"))
        return Move::Pass(colour);
    const Cell cell = ReadCellName(what, size, number);
    return Move{colour, cell.x, cell.y, std::nullopt};
}

void ReadTag(const Property& property, RecordTags& tags)
{
    if (property.name == "GM" && !EqualsIgnoringCase(Trimmed(property.value), "Othello"))
        throw GameRecordError("the record is a game of " + Excerpt(property.value) + ", not Othello");
    for (const TagField& tag : TagFields)
        if (property.name == tag.name)
            tags.*tag.field = property.value;
}

std::string Escaped(std::string_view value)
{
    std::string escaped;
    for (const char c : value) {
        if (c == ']' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return escaped;
}

std::string BoardValue(const Game& game)
{
    const BoardModel& start = game.startPosition();
    std::string value = std::to_string(start.BoardSize) + ' ';
    for (const char c : FormatBoardText(start))
        value += c == Black ? '*' : c == White ? 'O' : c == '/' ? ' ' : '-';
    return value + ' ' + (game.startSide() == Side::Black ? '*' : 'O');
}

std::string MoveProperty(const Move& move)
{
    return std::string(move.colour == White ? "W[" : "B[") + (move.isPass() ? "PA" : CellName(move.x, move.y)) + "]";
}

}  // namespace

GameRecord ReadGgf(std::string_view text)
{
    CheckGameText(text);
    RecordScanner scanner(text);
    std::optional<Game> game;
    RecordTags tags;
    int number = 0;
    while (const std::optional<Property> property = scanner.next()) {
        if (property->name == "B" || property->name == "W") {
            ++number;
            if (!game)
                throw GameRecordError("the move comes before the board (BO)", number);
            const char colour = property->name == "B" ? Black : White;
            PlayReadMove(*game, ReadMove(colour, property->value, game->board().BoardSize, number), number);
        } else if (property->name == "BO") {
            if (game)
                throw GameRecordError("the record has two boards (BO)");
            game = ReadBoard(property->value);
        } else {
            ReadTag(*property, tags);
        }
    }
    if (!game)
        throw GameRecordError("the record has no board (BO)");
    return {std::move(*game), std::move(tags)};
}

GameRecord ReadGgfFile(const std::filesystem::path& path)
{
    const std::string text = ReadGameFile(path);
    try {
        return ReadGgf(text);
    } catch (const GameRecordError& error) {
        throw error.in(path.string());
    }
}

GameRecord ReadPastedGame(std::string_view text, int size)
{
    if (RecordStart(text) != std::string_view::npos)
        return ReadGgf(text);
    return {ReadMoveLine(text, size), {}};
}

std::string WriteGgf(const Game& game, const RecordTags& tags)
{
    CheckWritable(game);
    std::string record = "(;GM[Othello]";
    for (const TagField& tag : TagFields) {
        const std::string value = tag.name == "RE" && tags.result.empty() ? GgfResult(game) : tags.*tag.field;
        if (!value.empty())
            record += std::string(tag.name) + '[' + Escaped(value) + ']';
    }
    record += "TY[" + std::to_string(game.startPosition().BoardSize) + "]BO[" + BoardValue(game) + ']';
    char expected = Colour(game.startSide());
    for (const Move& move : game.moves()) {
        if (move.colour != expected)
            record += MoveProperty(Move::Pass(expected));
        record += MoveProperty(move);
        expected = Opponent(move.colour);
    }
    return record + ";)\n";
}

std::string GgfResult(const Game& game)
{
    const BoardModel& end = game.positionAfter(static_cast<int>(game.moves().size()));
    if (HasLegalMove(end, Black) || HasLegalMove(end, White))
        return {};
    const StoneCount count = CountStones(end);
    const int empty = end.BoardSize * end.BoardSize - count.black - count.white;
    const int lead = count.black - count.white;
    const int result = lead > 0 ? lead + empty : lead < 0 ? lead - empty : 0;
    return (result >= 0 ? "+" : "") + std::to_string(result) + ".00";
}

std::string GgfDate(std::time_t when)
{
    std::tm utc{};
    gmtime_r(&when, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y.%m.%d_%H:%M:%S.UTC", &utc);
    return text;
}

}  // namespace reversi
