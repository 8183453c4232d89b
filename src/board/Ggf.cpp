#include "board/Ggf.h"

#include "board/BoardText.h"
#include "board/GameRecordError.h"
#include "board/GameText.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"

#include <algorithm>
#include <array>
#include <optional>

// A GGF record is "(;", properties NAME[value], then ";)"; a text holds one record or several, with
// the count of them before them in the servers' form for a synchronised game. Of an Othello game
// record, GM, BO and the moves B and W make the game, and the tags of RecordTags are read into
// their fields; every other property is kept as it stands, with the record or with the move it
// follows, so that the record is written back whole.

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

// The properties this program writes from the game itself rather than keeping them as read.
constexpr std::array<std::string_view, 4> GameProperties{"GM", "BO", "B", "W"};

std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

std::size_t SkipBlanks(std::string_view text, std::size_t at)
{
    while (at < text.size() && IsBlank(text[at]))
        ++at;
    return at;
}

// Whether a property of this name is kept as read: a name as the reader takes it (ASCII letters)
// that is neither a property of the game nor a tag of RecordTags.
bool IsKeptName(std::string_view name)
{
    return !name.empty() && std::ranges::all_of(name, IsAsciiLetter) &&
           std::ranges::find(GameProperties, name) == GameProperties.end() &&
           std::ranges::find(TagFields, name, &TagField::name) == TagFields.end();
}

// Where the records of a text begin: past a byte order mark, blanks, and the count of the records
// with blanks after it when the text has one.
struct TextStart {
    std::size_t firstRecord = 0;
    std::string_view count;  // the count's digits, empty when there is none
};

std::optional<TextStart> FindTextStart(std::string_view text)
{
    std::size_t at = SkipBlanks(text, text.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0);
    const std::size_t countStart = at;
    while (at < text.size() && IsAsciiDigit(text[at]))
        ++at;
    const std::string_view count = text.substr(countStart, at - countStart);
    at = SkipBlanks(text, at);
    if (!text.substr(at).starts_with(Start))
        return std::nullopt;
    return TextStart{at, count};
}

// One property of a record, its value with the escapes taken out.
struct Property {
    std::string_view name;
    std::string value;
};

// Reads the properties of the record that starts (with "(;") at an offset of a text, in turn.
class RecordScanner {
public:
    RecordScanner(std::string_view text, std::size_t start) : text_(text), at_(start + Start.size()) {}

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

    // Where the scan has come to: past the record once next() has answered nothing.
    std::size_t offset() const { return at_; }

private:
    std::string_view rest() const { return text_.substr(at_); }

    void skipBlanks() { at_ = SkipBlanks(text_, at_); }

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

// A move from the value of a B or W property: a cell or PA, maybe followed by "/eval/time", which
// the move keeps as its annotation.
Move ReadMove(char colour, std::string_view value, int size, int number)
{
    const std::size_t slash = std::min(value.find('/'), value.size());
    const std::string_view what = Trimmed(value.substr(0, slash));
    Move move = Move::Pass(colour);
    if (!EqualsIgnoringCase(what, "PA")) {
        const Cell cell = ReadCellName(what, size, number);
        move.x = cell.x;
        move.y = cell.y;
    }
    move.notes.annotation = value.substr(slash);
    return move;
}

// A tag of RecordTags into its field, or GM checked; false for any other property.
bool ReadTag(const Property& property, RecordTags& tags)
{
    if (property.name == "GM") {
        if (!EqualsIgnoringCase(Trimmed(property.value), "Othello"))
            throw GameRecordError("the record is a game of " + Excerpt(property.value) + ", not Othello");
        return true;
    }
    const auto tag = std::ranges::find(TagFields, property.name, &TagField::name);
    if (tag == TagFields.end())
        return false;
    tags.*tag->field = property.value;
    return true;
}

// The game and tags of the record the scanner is at. A move is played once the properties after
// it, which it keeps, have been read.
GameRecord ReadRecord(RecordScanner& scanner)
{
    std::optional<Game> game;
    RecordTags tags;
    std::optional<Move> last;
    int number = 0;
    while (const std::optional<Property> property = scanner.next()) {
        if (property->name == "B" || property->name == "W") {
            if (!game)
                throw GameRecordError("the move comes before the board (BO)", number + 1);
            if (last)
                PlayReadMove(*game, *last, number);
            ++number;
            last = ReadMove(property->name == "B" ? Black : White, property->value, game->board().BoardSize, number);
        } else if (property->name == "BO") {
            if (game)
                throw GameRecordError("the record has two boards (BO)");
            game = ReadBoard(property->value);
        } else if (!ReadTag(*property, tags)) {
            (last ? last->notes.tags : tags.others).push_back({std::string(property->name), property->value});
        }
    }
    if (!game)
        throw GameRecordError("the record has no board (BO)");
    if (last)
        PlayReadMove(*game, *last, number);
    // The type that is only the board's size is the one WriteGgf writes itself.
    std::erase(tags.others, RecordTag{"TY", std::to_string(game->startPosition().BoardSize)});
    return {std::move(*game), std::move(tags)};
}

// Reads the records of a GGF text in turn, and checks what lies between them.
class RecordReader {
public:
    explicit RecordReader(std::string_view text) : text_(text)
    {
        CheckGameText(text);
        const std::optional<TextStart> start = FindTextStart(text);
        if (!start)
            throw GameRecordError("not a GGF record: the text does not start with '(;' (or with a count of records and '(;')");
        at_ = start->firstRecord;
        count_ = start->count;
    }

    // Whether another record follows those read or skipped. Throws when something else follows,
    // when the count before the records does not match them, or past MaxGamesInText records.
    bool another()
    {
        at_ = SkipBlanks(text_, at_);
        const bool more = text_.substr(at_).starts_with(Start);
        if (!more && at_ < text_.size())
            throw GameRecordError("not GGF: " + Excerpt(text_.substr(at_)) + " at offset " + std::to_string(at_) +
                                  ", where another record '(;' or the end of the text should follow record " +
                                  std::to_string(records_));
        if (!count_.empty() && (more ? records_ >= counted() : records_ != counted()))
            throw GameRecordError("the count before the records says " + std::string(count_) + ", but " +
                                  (more ? "more" : std::to_string(records_)) + " follow");
        if (more && records_ == MaxGamesInText)
            throw GameRecordError("the text holds more than " + std::to_string(MaxGamesInText) + " games");
        return more;
    }

    GameRecord read()
    {
        GameRecord record;
        inNextRecord([&record](RecordScanner& scanner) { record = ReadRecord(scanner); });
        return record;
    }

    void skip()
    {
        inNextRecord([](RecordScanner& scanner) {
            while (scanner.next()) {
            }
        });
    }

    // The records read or skipped.
    std::size_t records() const { return records_; }

private:
    // The count before the records; one past the cap for a count too long to hold.
    std::size_t counted() const
    {
        return count_.size() > 9 ? MaxGamesInText + 1 : static_cast<std::size_t>(std::stoul(std::string(count_)));
    }

    // `scan` on the record that another() has found, its errors naming the record after the first.
    template <class Scan>
    void inNextRecord(Scan scan)
    {
        ++records_;
        RecordScanner scanner(text_, at_);
        try {
            scan(scanner);
            at_ = scanner.offset();
        } catch (const GameRecordError& error) {
            if (records_ == 1)
                throw;
            throw error.in("record " + std::to_string(records_));
        }
    }

    std::string_view text_;
    std::size_t at_ = 0;
    std::string_view count_;
    std::size_t records_ = 0;
};

GameSummary Summarize(const GameRecord& record)
{
    const RecordTags& tags = record.tags;
    return {tags.black,
            tags.white,
            tags.date,
            tags.result.empty() ? GgfResult(record.game) : tags.result,
            record.game.startPosition().BoardSize,
            static_cast<int>(record.game.moves().size())};
}

// `read` on the text of the file at `path`, its errors naming the file.
template <class Read>
auto FromFile(const std::filesystem::path& path, Read read)
{
    const std::string text = ReadGameFile(path);
    try {
        return read(text);
    } catch (const GameRecordError& error) {
        throw error.in(path.string());
    }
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

std::string PropertyText(std::string_view name, std::string_view value)
{
    return std::string(name) + '[' + Escaped(value) + ']';
}

// Throws unless `tags`, kept with the record or with move `moveNumber`, read back in their place.
void CheckKept(const std::vector<RecordTag>& tags, int moveNumber)
{
    for (const RecordTag& tag : tags)
        if (!IsKeptName(tag.name))
            throw GameRecordError("the tag " + Excerpt(tag.name) +
                                      " cannot be kept: a name of ASCII letters that this program does not write itself is needed",
                                  moveNumber);
}

void CheckNotes(const Game& game, const RecordTags& tags)
{
    CheckKept(tags.others, 0);
    for (std::size_t i = 0; i < game.moves().size(); ++i) {
        const MoveNotes& notes = game.moves()[i].notes;
        const int number = static_cast<int>(i) + 1;
        if (!notes.annotation.empty() && notes.annotation.front() != '/')
            throw GameRecordError("the annotation " + Excerpt(notes.annotation) + " does not start with '/'", number);
        CheckKept(notes.tags, number);
    }
}

std::string BoardValue(const Game& game)
{
    const BoardModel& start = game.startPosition();
    std::string value = std::to_string(start.BoardSize) + ' ';
    for (const char c : FormatBoardText(start))
        value += c == Black ? '*' : c == White ? 'O' : c == '/' ? ' ' : '-';
    return value + ' ' + (game.startSide() == Side::Black ? '*' : 'O');
}

// A move with its notes.
std::string MoveText(const Move& move)
{
    std::string text = PropertyText(move.colour == White ? "W" : "B",
                                    (move.isPass() ? "PA" : CellName(move.x, move.y)) + move.notes.annotation);
    for (const RecordTag& tag : move.notes.tags)
        text += PropertyText(tag.name, tag.value);
    return text;
}

bool SameMoves(const Game& a, const Game& b)
{
    return a.startPosition() == b.startPosition() && a.startSide() == b.startSide() &&
           std::ranges::equal(a.moves(), b.moves(), [](const Move& x, const Move& y) {
               return x.colour == y.colour && x.x == y.x && x.y == y.y;
           });
}

}  // namespace

GameRecord ReadGgf(std::string_view text, std::size_t index)
{
    RecordReader reader(text);
    for (std::size_t skipped = 0; skipped < index && reader.another(); ++skipped)
        reader.skip();
    if (!reader.another()) {
        const std::size_t held = reader.records();
        throw GameRecordError("there is no game " + std::to_string(index + 1) + ": the text holds " + std::to_string(held) +
                              (held == 1 ? " game" : " games"));
    }
    return reader.read();
}

std::vector<GameSummary> ListGgfGames(std::string_view text)
{
    RecordReader reader(text);
    std::vector<GameSummary> games;
    while (reader.another())
        games.push_back(Summarize(reader.read()));
    return games;
}

GameRecord ReadGgfFile(const std::filesystem::path& path, std::size_t index)
{
    return FromFile(path, [index](std::string_view text) { return ReadGgf(text, index); });
}

std::vector<GameSummary> ListGgfFile(const std::filesystem::path& path) { return FromFile(path, ListGgfGames); }

GameRecord ReadPastedGame(std::string_view text, int size)
{
    if (FindTextStart(text))
        return ReadGgf(text);
    return {ReadMoveLine(text, size), {}};
}

RecordTags TagsToSave(const GameRecord& opened, const Game& now)
{
    RecordTags tags = opened.tags;
    if (!SameMoves(opened.game, now))
        tags.result.clear();
    return tags;
}

std::string WriteGgf(const Game& game, const RecordTags& tags)
{
    CheckWritable(game);
    CheckNotes(game, tags);
    std::string record = "(;GM[Othello]";
    for (const TagField& tag : TagFields) {
        const std::string value = tag.name == "RE" && tags.result.empty() ? GgfResult(game) : tags.*tag.field;
        if (!value.empty())
            record += PropertyText(tag.name, value);
    }
    for (const RecordTag& tag : tags.others)
        record += PropertyText(tag.name, tag.value);
    if (std::ranges::find(tags.others, "TY", &RecordTag::name) == tags.others.end())
        record += PropertyText("TY", std::to_string(game.startPosition().BoardSize));
    record += PropertyText("BO", BoardValue(game));
    char expected = Colour(game.startSide());
    for (const Move& move : game.moves()) {
        if (move.colour != expected)
            record += MoveText(Move::Pass(expected));
        record += MoveText(move);
        expected = Opponent(move.colour);
    }
    return record + ";)\n";
}

std::string GgfResult(const Game& game)
{
    const BoardModel& end = game.positionAfter(static_cast<int>(game.moves().size()));
    if (HasLegalMove(end, Black) || HasLegalMove(end, White))
        return {};
    const StoneCount count = FinalCount(end);
    const int result = count.black - count.white;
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
