#include "cli/NBoard.h"

#include "board/Game.h"
#include "board/GameRecordError.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "engine/ComputerChoice.h"
#include "engine/Evaluate.h"
#include "engine/ExactSolver.h"
#include "engine/MoveAnalysis.h"
#include "engine/Search.h"
#include "engine/StrongEvaluation.h"
#include "engine/StrongSearch.h"
#include "engine/SearchLimits.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <istream>
#include <mutex>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace reversi {

namespace {

// Front ends speak of 8 x 8 Othello alone.
constexpr int BoardSide = 8;
// A game record of 8 x 8 with an evaluation and a time on every move stays well under this; a longer
// line is no command and is dropped as it is read, so a flood without line breaks fills no memory.
constexpr std::size_t MaxLineLength = 64 * 1024;
// Until a "set game", the Othello start: d5 and e4 black, d4 and e5 white, Black to move (the
// program's own start position has the colours the other way round).
constexpr const char* OthelloStart =
    "(;GM[Othello]BO[8 ---------------------------O*------*O--------------------------- *];)";
// Before any "set depth" the computer looks this far ahead.
constexpr int DefaultDepth = 6;
// Every cell empty: a depth above it solves exactly from the start, so larger values mean nothing more.
constexpr int MaxDepth = BoardSide * BoardSide;
// The search's weighted score counts a plain stone as StoneWorth; dividing by it gives discs. The
// whole-board bonus would give far more than a board holds, so the discs are held to the board.
constexpr double MaxDiscs = BoardSide * BoardSide;

// Reads one line without its line break (and a carriage return before it). False at the end of
// input. A line longer than MaxLineLength comes back empty.
bool ReadLine(std::istream& in, std::string& line)
{
    using Traits = std::istream::traits_type;
    line.clear();
    std::streambuf& buffer = *in.rdbuf();
    bool readAny = false;
    bool tooLong = false;
    for (Traits::int_type c = buffer.sbumpc(); c != Traits::to_int_type('\n'); c = buffer.sbumpc()) {
        if (Traits::eq_int_type(c, Traits::eof()))
            return readAny;
        readAny = true;
        if (line.size() < MaxLineLength)
            line += Traits::to_char_type(c);
        else
            tooLong = true;
    }
    if (tooLong)
        line.clear();
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return true;
}

std::string FirstWord(const std::string& line)
{
    std::istringstream words(line);
    std::string word;
    words >> word;
    return word;
}

// The lines read, waiting for the worker. A ping stops all work before it: it counts as pending from
// the moment it is read until the worker reaches it.
class CommandQueue {
public:
    void push(std::string line)
    {
        const bool ping = FirstWord(line) == "ping";
        std::lock_guard lock(mutex_);
        if (ping)
            ++pendingPings_;
        lines_.push_back(std::move(line));
        ready_.notify_one();
    }

    void close()
    {
        std::lock_guard lock(mutex_);
        closed_ = true;
        ready_.notify_one();
    }

    // The next line; nothing once the input has ended and every line is taken.
    std::optional<std::string> pop()
    {
        std::unique_lock lock(mutex_);
        ready_.wait(lock, [this] { return closed_ || !lines_.empty(); });
        if (lines_.empty())
            return std::nullopt;
        std::string line = std::move(lines_.front());
        lines_.pop_front();
        return line;
    }

    void pingAnswered() { --pendingPings_; }
    bool stopRequested() const { return pendingPings_ > 0; }

private:
    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<std::string> lines_;
    bool closed_ = false;
    std::atomic<int> pendingPings_ = 0;
};

// The search and the solver as the worker runs them: they stop as soon as a ping is waiting.
class NBoardObserver final : public SearchObserver {
public:
    explicit NBoardObserver(const CommandQueue& queue) : queue_(queue) {}

    bool stopRequested() override { return queue_.stopRequested(); }

private:
    const CommandQueue& queue_;
};

// A move with its value from the mover's view: the final disc difference when the solver worked it
// out, else the search's score, a weighted stone count or the strong evaluation's units.
struct JudgedMove {
    int x = -1;
    int y = -1;
    int value = 0;
    bool exact = false;
    Strength strength = Strength::Classic;
};

// A score of the search, from Black's side, as the mover sees it.
int MoverScore(int blackScore, char colour) { return colour == White ? -blackScore : blackScore; }

std::string MoveName(int x, int y)
{
    if (x < 0)
        return "PA";
    std::string name = CellName(x, y);
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// An exact result as a whole number, a search's score with two decimals.
std::string FormatDiscs(double discs, bool exact)
{
    char text[32];
    std::snprintf(text, sizeof text, exact ? "%.0f" : "%.2f", discs);
    return text;
}

std::string FormatDiscs(const JudgedMove& move)
{
    if (move.exact)
        return FormatDiscs(move.value, true);
    const double unitsPerDisc = move.strength == Strength::Strong ? strong::UnitsPerDisc : StoneWorth;
    return FormatDiscs(std::clamp(move.value / unitsPerDisc, -MaxDiscs, MaxDiscs), false);
}

std::string FormatSeconds(std::chrono::steady_clock::duration elapsed)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", std::chrono::duration<double>(elapsed).count());
    return text;
}

// "PA", the pass of GGF and of front ends, in either case.
bool IsPass(const std::string& name)
{
    return name.size() == 2 && std::tolower(static_cast<unsigned char>(name[0])) == 'p' &&
           std::tolower(static_cast<unsigned char>(name[1])) == 'a';
}

std::optional<int> ReadNumber(const std::string& word)
{
    int value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    if (error != std::errc() || end != word.data() + word.size())
        return std::nullopt;
    return value;
}

// What the computer makes of one position: its move and value, as "go" and "analyze" need it.
class Judge {
public:
    // The search goes no deeper than MaxSearchDepth; the solver takes over from `depth` empty
    // cells on.
    Judge(int depth, Strength strength, NBoardObserver& observer)
        : depth_(depth), searchDepth_(std::min(depth, MaxSearchDepth)), strength_(strength), observer_(observer)
    {
    }

    bool solves(const BoardModel& model) const { return EmptyCells(model) <= depth_; }
    int searchDepth() const { return searchDepth_; }

    // The computer's move for `colour`, which must have a legal move: the solver's once few enough
    // cells are empty, else the search's with its depth-0 choice when it counts no move. Nothing
    // when a ping stopped it.
    std::optional<JudgedMove> choose(const BoardModel& model, char colour)
    {
        if (solves(model)) {
            const ExactResult result = SolveExactly(model, colour, observer_, solveOptions());
            if (result.stopped)
                return std::nullopt;
            return JudgedMove{result.x, result.y, result.score, true};
        }
        BoardModel scratch = model;
        const ComputerChoice choice =
            ChooseComputerMove(scratch, observer_, colour, ComputerSettings{.depth = searchDepth_, .strength = strength_});
        if (observer_.stopRequested())
            return std::nullopt;
        return JudgedMove{choice.x, choice.y, MoverScore(choice.score.value, colour), false, strength_};
    }

    // Every legal move of `colour` with its own value, best first, as the tool's analyze --all-moves
    // gives them at this depth and strength; nothing when a ping stopped it.
    std::optional<MoveAnalysis> rank(const BoardModel& model, char colour)
    {
        const MoveAnalysis analysis = AnalyzeMoves(
            model, colour,
            AnalysisLimits{.depth = searchDepth_, .strength = strength_, .exactEmpties = depth_}, observer_);
        if (observer_.stopRequested())
            return std::nullopt;
        return analysis;
    }

private:
    // Every core; the strong setting orders the solver's moves by its evaluation too.
    SolveOptions solveOptions() const { return {false, 0, strength_ == Strength::Strong}; }

    int depth_;
    int searchDepth_;
    Strength strength_;
    NBoardObserver& observer_;
};

// The engine's side of a session: the game, the settings, and every command in turn.
class Session {
public:
    Session(std::ostream& out, CommandQueue& queue) : out_(out), queue_(queue) {}

    void run()
    {
        while (const std::optional<std::string> line = queue_.pop()) {
            try {
                handle(*line);
            } catch (const std::exception&) {
                // A command that cannot be carried out is ignored, as one not known is.
            }
        }
    }

private:
    void handle(const std::string& line)
    {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "nboard")
            say(std::string("set myname ") + NBoardEngineName);
        else if (command == "set")
            set(words);
        else if (command == "move")
            play(words);
        else if (command == "go")
            work([this] { go(); });
        else if (command == "hint")
            hint(words);
        else if (command == "analyze")
            work([this] { analyze(); });
        else if (command == "learn")
            say("learned");
        else if (command == "ping")
            pong(words);
    }

    void set(std::istringstream& words)
    {
        std::string what;
        words >> what;
        if (what == "depth") {
            std::string value;
            words >> value;
            if (const std::optional<int> depth = ReadNumber(value); depth && *depth >= 0)
                depth_ = std::min(*depth, MaxDepth);
        } else if (what == "strength") {
            std::string value;
            words >> value;
            if (value == "classic" || value == "strong")
                strength_ = value == "strong" ? Strength::Strong : Strength::Classic;
        } else if (what == "game") {
            std::string record;
            std::getline(words >> std::ws, record);
            setGame(record);
        }
        // "set contempt" and the rest change nothing here.
    }

    void setGame(const std::string& record)
    {
        try {
            GameRecord read = ReadGgf(record);
            if (read.game.board().BoardSize == BoardSide)
                game_ = std::move(read.game);
        } catch (const GameRecordError&) {
            // The game stays as it was.
        }
    }

    // "move F5/eval/time": a cell or PA; a side without a legal move may be skipped, its pass implied.
    void play(std::istringstream& words)
    {
        std::string text;
        words >> text;
        const std::string name = text.substr(0, text.find('/'));
        const char toMove = Colour(game_.sideToMove());
        Move move = Move::Pass(toMove);
        if (!IsPass(name)) {
            const Cell cell = ReadCellName(name, BoardSide);
            const char colour = HasLegalMove(game_.board(), toMove) ? toMove : Opponent(toMove);
            move = Move{colour, cell.x, cell.y, std::nullopt};
        }
        Game next = game_;
        PlayReadMove(next, move, static_cast<int>(next.moves().size()) + 1);
        game_ = std::move(next);
    }

    void go()
    {
        const auto start = std::chrono::steady_clock::now();
        const char colour = Colour(game_.sideToMove());
        if (!HasLegalMove(game_.board(), colour)) {
            say("=== PA");
            return;
        }
        NBoardObserver observer(queue_);
        const std::optional<JudgedMove> move = Judge(depth_, strength_, observer).choose(game_.board(), colour);
        if (move)
            say("=== " + MoveName(move->x, move->y) + '/' + FormatDiscs(*move) + '/' +
                FormatSeconds(std::chrono::steady_clock::now() - start));
    }

    void hint(std::istringstream& words)
    {
        std::string value;
        words >> value;
        const std::optional<int> count = ReadNumber(value);
        if (!count || *count <= 0)
            return;
        work([this, count] {
            NBoardObserver observer(queue_);
            Judge judge(depth_, strength_, observer);
            const std::optional<MoveAnalysis> analysis = judge.rank(game_.board(), Colour(game_.sideToMove()));
            if (!analysis)
                return;
            const std::string depth = analysis->solved ? "100%" : std::to_string(analysis->depth);
            for (std::size_t i = 0; i < analysis->moves.size() && i < static_cast<std::size_t>(*count); ++i) {
                const MoveValue& move = analysis->moves[i];
                // A side without a legal move has no move to hint.
                if (!move.isPass())
                    say("search " + MoveName(move.x, move.y) + ' ' + FormatDiscs(move.discs, move.exact) + " 0 " + depth);
            }
        });
    }

    // "analysis N EVAL" for the position after N moves, from the end of the game back to its start,
    // EVAL from the view of the side to move there; positions where that side must pass are left out.
    void analyze()
    {
        NBoardObserver observer(queue_);
        Judge judge(depth_, strength_, observer);
        for (int count = game_.current(); count >= 0; --count) {
            const BoardModel& position = game_.positionAfter(count);
            const char colour = Colour(game_.sideToMoveAfter(count));
            if (!HasLegalMove(position, colour))
                continue;
            const std::optional<JudgedMove> move = judge.choose(position, colour);
            if (!move)
                return;
            say("analysis " + std::to_string(count) + ' ' + FormatDiscs(*move));
        }
    }

    void pong(std::istringstream& words)
    {
        std::string number;
        words >> number;
        queue_.pingAnswered();
        say(number.empty() ? "pong" : "pong " + number);
    }

    template <class Work>
    void work(Work&& task)
    {
        say("status thinking");
        task();
        say("status");
    }

    void say(const std::string& line) { out_ << line << '\n' << std::flush; }

    std::ostream& out_;
    CommandQueue& queue_;
    Game game_ = ReadGgf(OthelloStart).game;
    int depth_ = DefaultDepth;
    // Front ends want the strongest play; "set strength classic" brings back the weighted count.
    Strength strength_ = Strength::Strong;
};

}  // namespace

void RunNBoard(std::istream& in, std::ostream& out)
{
    CommandQueue queue;
    std::thread worker([&] { Session(out, queue).run(); });
    std::string line;
    while (ReadLine(in, line))
        queue.push(std::move(line));
    queue.close();
    worker.join();
}

}  // namespace reversi
