/*
 * Runs one command of the command-line program: it reads the arguments, gets a position or a game,
 * calls the search, the solver or the record reader, and prints the result as plain fields. RunCli
 * declares the commands with CLI11, binds their options to its own local variables, parses, and
 * then calls the one function that belongs to the command given. Commands on a position get it
 * through ReadPosition or GamePosition, from a game file or from the options. The command
 * functions write results to `out` and report wrong input by throwing; RunCli turns those
 * exceptions into a line on `err` and an exit code.
 */
#include "cli/Cli.h"

#include "board/BoardText.h"
#include "board/GameRecordError.h"
#include "board/GameText.h"
#include "board/Ggf.h"
#include "board/MoveNotation.h"
#include "cli/NBoard.h"
#include "engine/BitPosition.h"
#include "engine/ExactSolver.h"
#include "engine/FullWidthSearch.h"
#include "engine/MoveAnalysis.h"
#include "engine/Search.h"
#include "engine/SearchLimits.h"
#include "engine/StrongEvaluation.h"
#include "engine/TrialCounter.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>
#include <istream>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace reversi {

namespace {

// The exit code for wrong arguments and for a game file that cannot be read as asked. Success and
// a request for help give 0.
constexpr int UsageError = 2;
// More threads than this only wait for one another.
constexpr int MaxThreads = 256;

// Shown below the help of analyze and below that of the program itself, so it has to make sense
// without the option list of analyze beside it.
constexpr const char* ScoreHelp =
    "analyze prints 'SCORE X Y'. X Y is the chosen move: its column and row counted from 0 at the top "
    "left (0 0 is a1, 3 2 is d3). SCORE is the search's judgement of the move, always from Black's side "
    "whoever moves: above 0 good for Black, below 0 good for White; a weighted stone count, at most "
    "2276 either way. '-99999 -1 -1' (Black to move) and '99999 -1 -1' (White to move) mean the "
    "computer has no move to play and passes: the side has no legal move, or none of its moves counts. "
    "A move counts when it fills the board, when the depth ends with it, or when the opponent has a "
    "counted reply; so a move after which the opponent must pass does not count. With --strength strong "
    "SCORE is the strong evaluation's expected final disc difference from Black's side, with two "
    "decimals (-3.50: White ends about three and a half discs ahead), and X Y is -1 -1 only when the "
    "side to move has no legal move.";

// Shared by the help of analyze and of review, whose values are given on the same scale.
constexpr const char* AllMovesHelp =
    "With --all-moves, analyze prints a line 'X Y SCORE DEPTH' for every legal move, best first (among "
    "equals in scan order: lowest column, then lowest row). SCORE is the move's value in discs from the "
    "side to move's view, with two decimals: the final disc difference the strong evaluation expects, or "
    "the classic search's score divided by 3, the worth of a plain stone. A move's value at depth D is the "
    "value of the position after it searched at D - 1 for the opponent, negated. DEPTH is the depth "
    "searched, or the word 'exact' when SCORE is the final disc difference with perfect play (the move "
    "ends the game, or --exact had the position solved). A side without a legal move gets the one line "
    "'-1 -1 SCORE DEPTH', the value of its pass.";

constexpr const char* ReviewHelp =
    "review prints a line 'N SIDE MOVE BEST BEST-SCORE MOVE-SCORE LOSS DEPTH' for every move of the game: "
    "its number from 1, the side that made it (B or W), the move and the best move of its position (as "
    "d3, or PA for a pass), the values of the best move and of the move from the mover's view in discs "
    "(as analyze --all-moves gives them), and the discs the move gave away against the best one, 0.00 "
    "for a best move. DEPTH is the depth searched, or 'exact' where --exact had the position solved.";

// Any name but "strong" means Classic. Misspelt names do not get this far, since AddStrengthOption
// accepts just the two words.
Strength ReadStrength(const std::string& name) { return name == "strong" ? Strength::Strong : Strength::Classic; }

// A game of a file, from --game and --game-number.
struct GameChoice {
    // Empty when --game was not given; ReadPosition tells by this where the position comes from.
    std::string file;
    // Counted from 1 as the user types it, while ReadGgfFile counts from 0, so each use subtracts
    // one.
    int number = 1;
};

// A position and its side to move, from --game or from --size, --colour and --board.
struct PositionOptions {
    GameChoice game;
    // 0 means not given, which cannot be mistaken for a real size because the option accepts
    // 4..20.
    int size = 0;
    int depth = -1;  // -1: not given
    std::string colour;
    std::string board;
    int threads = 0;
    // Kept as text because the option is checked against a list of words; ReadStrength translates
    // it after parsing.
    std::string strength = "classic";
};

struct Position {
    BoardModel model;
    char colour = Black;
};

// Returns the option so that the caller can make it required or set it against others.
CLI::Option* AddGameFileOption(CLI::App& command, std::string& file, const std::string& use)
{
    return command.add_option("--game", file, "a GGF game file: " + use)->type_name("FILE");
}

// The option returned is --game, not --game-number, because that is the one callers require or
// exclude. Through needs(game), a number without a file is an error of parsing.
CLI::Option* AddGameOptions(CLI::App& command, GameChoice& choice, const std::string& use)
{
    CLI::Option* game = AddGameFileOption(command, choice.file, use);
    command
        .add_option("--game-number", choice.number,
                    "which game of the --game file: 1, the default, for the first (see the list command); a "
                    "file holds one GGF record, records one after another, or the count of its records before "
                    "them, as the game servers write a synchronised game")
        ->type_name("N")
        ->check(CLI::Range(1, static_cast<int>(MaxGamesInText)))
        ->needs(game);
    return game;
}

// Each of the three options is refused beside --game, but none is marked required here: whether
// they are needed depends on --game being absent, which ReadPosition tests after parsing.
void AddPositionOptions(CLI::App& command, PositionOptions& options)
{
    CLI::Option* game = AddGameOptions(command, options.game,
                                       "the position at the end of its game (the first, or the one of "
                                       "--game-number), with its side to move, in place of --size, --colour "
                                       "and --board");
    command.add_option("--size", options.size, "side length of the board, 4..20")
        ->check(CLI::Range(MinBoardSize, MaxBoardSize))
        ->excludes(game);
    command.add_option("--colour", options.colour, "side to move: B (Black) or W (White)")
        ->check(CLI::IsMember({"B", "W"}))
        ->excludes(game);
    command.add_option("--board", options.board,
                       "the cells row by row from the top, each row from the left: '.' empty, 'B' and "
                       "'W' stones, any other letter stands for itself; '/' and spaces are ignored")
        ->excludes(game);
}

// count requires a depth outright. analyze and review pass false because --time can take its
// place, and then find the depth still at -1 when it was left out.
CLI::Option* AddDepthOption(CLI::App& command, PositionOptions& options, bool required)
{
    return command.add_option("--depth", options.depth, "search depth in plies below the root, 0..20")
        ->required(required)
        ->check(CLI::Range(0, MaxSearchDepth));
}

void AddThreadsOption(CLI::App& command, int& threads)
{
    command.add_option("--threads", threads, "how many threads work at once; 0, the default, for every core")
        ->check(CLI::Range(0, MaxThreads));
}

// Zero and negative times are refused, which leaves 0 free to mean that no time was given.
CLI::Option* AddTimeOption(CLI::App& command, double& seconds)
{
    return command
        .add_option("--time", seconds,
                    "think for about this many seconds instead of to a fixed depth: deepen one ply at a time, "
                    "up to 20, and answer with the deepest depth completed in time (depth 1 always completes)")
        ->type_name("SECONDS")
        ->check(CLI::PositiveNumber);
}

// The upper limit is 20 * 20 = 400, every cell of the largest board, so the solver can be asked
// for from the first move on.
CLI::Option* AddExactOption(CLI::App& command, int& exactEmpties)
{
    return command
        .add_option("--exact", exactEmpties,
                    "from this many empty cells on, every value is the exact solver's final disc difference; "
                    "0, the default: never")
        ->type_name("N")
        ->check(CLI::Range(0, MaxBoardSize * MaxBoardSize));
}

// The default is the value the variable already holds when the option is absent, so callers must
// initialise it with one of the two words.
CLI::Option* AddStrengthOption(CLI::App& command, std::string& strength, const std::string& help)
{
    return command.add_option("--strength", strength, help)
        ->check(CLI::IsMember({"classic", "strong"}))
        ->type_name("classic|strong");
}

// snprintf is bounded by the buffer, so an unexpectedly large value would be cut short rather than
// written past the end. 6 gives "6.00" and -3.5 gives "-3.50".
std::string TwoDecimals(double discs)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", discs);
    return text;
}

// A strong score from Black's side, in discs with two decimals.
std::string StrongDiscs(int units) { return TwoDecimals(static_cast<double>(units) / strong::UnitsPerDisc); }

// How far analyze --all-moves and review judge the moves.
struct AnalysisOptions {
    // 0 when no time was given; the depth of PositionOptions then decides.
    double seconds = 0;
    int exactEmpties = 0;
};

// Joins options kept in two structures into the limits that AnalyzeMoves and ReviewGame take.
AnalysisLimits ReadAnalysisLimits(const PositionOptions& position, const AnalysisOptions& analysis)
{
    // The parser can forbid --depth together with --time, but that one of them must be there is
    // tested here.
    if (analysis.seconds <= 0 && position.depth < 0)
        throw std::invalid_argument("--depth is required without --time");
    // With --time 5 alone, the depth is still -1 and goes in as 0, beside 5 seconds. The values
    // follow the order of the fields of AnalysisLimits.
    return {std::max(position.depth, 0), analysis.seconds, position.threads, ReadStrength(position.strength),
            analysis.exactEmpties};
}

// The depth a value was judged at, or "exact".
std::string DepthField(bool exact, int depth) { return exact ? "exact" : std::to_string(depth); }

// "PA" is the word GGF uses for a pass, so a move reads here as it does in the record.
std::string MoveField(const MoveValue& move) { return move.isPass() ? "PA" : CellName(move.x, move.y); }

// A game just read stands at its last move, so board() and sideToMove() describe its end. The
// moves themselves are dropped with the game.
Position GamePosition(const GameChoice& choice)
{
    const Game game = ReadGgfFile(choice.file, static_cast<std::size_t>(choice.number - 1)).game;
    return {game.board(), Colour(game.sideToMove())};
}

Position ReadPosition(const PositionOptions& options)
{
    // Nothing given by hand is lost here, since the parser has already refused --size, --colour
    // and --board beside --game.
    if (!options.game.file.empty())
        return GamePosition(options.game);
    // Stops at the first option missing, in the order size, colour, board. An empty --board text
    // counts as missing too.
    for (const auto& [given, name] : {std::pair{options.size != 0, "--size"}, {!options.colour.empty(), "--colour"},
                                      {!options.board.empty(), "--board"}})
        if (!given)
            throw std::invalid_argument(std::string(name) + " is required without --game");
    // front() needs a text that is not empty, which the loop above has made sure of.
    return {ParseBoardText(options.board, options.size), options.colour.front()};
}

// A board text may hold letters other than B and W as stones, and the strong evaluation does not
// take them. Testing before the search turns such a board into a plain error message; the classic
// search goes without the test.
void RequireStones(const Position& position, Strength strength)
{
    if (strength == Strength::Strong && !BitRulesApply(position.model, position.colour))
        throw std::invalid_argument("--strength strong takes boards of B, W and empty cells only");
}

void AnalyzeAllMoves(const PositionOptions& options, const AnalysisOptions& analysis, std::ostream& out)
{
    // The limits are read before the position, so a missing --depth is reported without opening
    // the game file.
    const AnalysisLimits limits = ReadAnalysisLimits(options, analysis);
    const Position position = ReadPosition(options);
    RequireStones(position, limits.strength);
    SearchObserver quiet;
    // The moves are printed in the order AnalyzeMoves returns them. The line for a side without a
    // legal move comes from the same loop, as an entry at -1 -1.
    for (const MoveValue& move : AnalyzeMoves(position.model, position.colour, limits, quiet).moves)
        out << move.x << ' ' << move.y << ' ' << TwoDecimals(move.discs) << ' ' << DepthField(move.exact, move.depth)
            << '\n';
}

// Prints one line for the chosen move, either from the plain reference search or from the fast
// engine. Both branches keep the order score, column, row, so their output can be compared as
// text.
void Analyze(const PositionOptions& options, bool reference, double seconds, std::ostream& out)
{
    if (seconds <= 0 && options.depth < 0)
        throw std::invalid_argument("--depth is required without --time");
    Position position = ReadPosition(options);
    SearchObserver quiet;
    // The parser refuses --time and --strength beside --reference, so the test above has made sure
    // of a depth, and no strong score needs converting.
    if (reference) {
        FullWidthSearch search(position.model, quiet);
        // The search hands its move back through x and y. They start as -1 -1, the pair that
        // stands for no move.
        int x = -1;
        int y = -1;
        const int score = search.SearchMove(options.depth, position.colour, x, y);
        out << score << ' ' << x << ' ' << y << '\n';
        return;
    }
    const Strength strength = ReadStrength(options.strength);
    RequireStones(position, strength);
    // Under --time the depth is left at -1 here, unlike in ReadAnalysisLimits, which raises it to
    // 0.
    const SearchResult result = Search(position.model, quiet, position.colour,
                                       SearchLimits{options.depth, seconds, options.threads, strength});
    // A strong score comes in units of the evaluation and is divided down to discs, while a
    // classic score is a whole number and is printed as it is.
    if (strength == Strength::Strong)
        out << StrongDiscs(result.score);
    else
        out << result.score;
    out << ' ' << result.x << ' ' << result.y;
    // The depth reached is news to the caller only when time set it, so a search to a fixed depth
    // keeps to three fields.
    if (seconds > 0)
        out << ' ' << result.depth;
    out << '\n';
}

// The game comes from `choice`. `options` supplies just the depth, threads and strength, and its
// own game and board fields stay unused.
void Review(const GameChoice& choice, const PositionOptions& options, const AnalysisOptions& analysis,
            std::ostream& out)
{
    const AnalysisLimits limits = ReadAnalysisLimits(options, analysis);
    const Game game = ReadGgfFile(choice.file, static_cast<std::size_t>(choice.number - 1)).game;
    SearchObserver quiet;
    // The lines are written from inside the callback, so each comes out when ReviewGame hands over
    // its move. The lambda captures `out` by reference and must not be kept beyond this call.
    ReviewGame(game, limits, quiet, [&](const MoveReview& review) {
        out << review.number << ' ' << review.colour << ' ' << MoveField(review.played) << ' '
            << MoveField(review.best) << ' ' << TwoDecimals(review.best.discs) << ' '
            << TwoDecimals(review.played.discs) << ' ' << TwoDecimals(review.loss()) << ' '
            << DepthField(review.solved, review.depth) << '\n';
    });
}

// `options` arrives complete, with the thread count and the move ordering already set by RunCli.
void Solve(const PositionOptions& position, const SolveOptions& options, std::ostream& out)
{
    const Position p = ReadPosition(position);
    // The test holds for either strength, unlike RequireStones: the solver itself needs a board of
    // two colours, however its moves are ordered.
    if (!BitRulesApply(p.model, p.colour))
        throw std::invalid_argument("solve takes boards of B, W and empty cells only");
    SearchObserver quiet;
    const ExactResult result = SolveExactly(p.model, p.colour, quiet, options);
    out << result.score << ' ' << result.x << ' ' << result.y << ' ' << result.nodes << '\n';
}

// The depth cannot be -1 here, because count declares --depth as required.
void Count(const PositionOptions& options, std::ostream& out)
{
    const Position position = ReadPosition(options);
    out << CountTrialMoves(position.model, options.depth, position.colour, options.threads) << '\n';
}

// The two fields are in the form that --board and --colour take, so the output can be fed back to
// another command once --size is added.
void Show(const GameChoice& choice, std::ostream& out)
{
    const Position position = GamePosition(choice);
    out << FormatBoardText(position.model) << ' ' << position.colour << '\n';
}

// A tag as a field of list's lines: on one line, without tabs, "-" when empty.
std::string Field(std::string text)
{
    // A tab or a line break inside a name would shift the columns for whoever splits the line. The
    // blanks are replaced, not removed, so a tag of blanks alone does not turn into "-".
    std::replace_if(text.begin(), text.end(), IsBlank, ' ');
    return text.empty() ? "-" : text;
}

void List(const std::string& file, std::ostream& out)
{
    // The whole file is read and checked before the first line is printed, so a broken record
    // gives an error and no partial list.
    const std::vector<GameSummary> games = ListGgfFile(file);
    for (std::size_t i = 0; i < games.size(); ++i) {
        const GameSummary& game = games[i];
        // i + 1 is the number that --game-number expects for this game.
        out << i + 1 << '\t' << Field(game.black) << '\t' << Field(game.white) << '\t' << Field(game.result) << '\t'
            << game.size << '\t' << game.moves << '\n';
    }
}

// Makes an exception's message fit one line of `err`. A line break at the end first becomes a
// blank and is then trimmed, so "bad value" followed by one comes out as "bad value".
std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

// For callers that have no input to offer: nboard then meets the end of its input at once, and the
// other commands do not read any.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    std::istringstream noInput;
    return RunCli(args, noInput, out, err);
}

// The option variables below are locals that CLI11 writes to while parsing, so they have to be
// declared before the parse and stay alive until the command has run. Exceptions other than those
// caught at the end pass on to the caller.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err)
{
    CLI::App app{"Analyses Reversi positions with the computer player's search, solves them exactly, or "
                 "plays as an NBoard engine.",
                 "reversi-cli"};
    // No command at all is let through here, so that the last branch below can answer with a
    // message naming the commands.
    app.require_subcommand(0, 1);

    PositionOptions analyzeOptions;
    CLI::App* analyze = app.add_subcommand(
        "analyze", "Prints 'SCORE X Y': the computer's score (from Black's side) and chosen move; "
                   "X Y is -1 -1 when it chooses none (see below). With --time it prints 'SCORE X Y DEPTH', "
                   "DEPTH the depth searched to. With --all-moves it prints the value of every legal move instead.");
    AddPositionOptions(*analyze, analyzeOptions);
    CLI::Option* depth = AddDepthOption(*analyze, analyzeOptions, false);
    AddThreadsOption(*analyze, analyzeOptions.threads);
    CLI::Option* strength = AddStrengthOption(*analyze, analyzeOptions.strength,
                                              "classic (the default): the weighted stone count and its exact "
                                              "search; strong: the learned evaluation and its search (SCORE in discs)");
    // Held apart from AnalysisOptions because analyze has two forms: Analyze takes the seconds as
    // an argument, and AnalyzeAllMoves gets them copied into its options.
    double seconds = 0;
    CLI::Option* time = AddTimeOption(*analyze, seconds)->excludes(depth);
    analyze->footer(std::string(ScoreHelp) + "\n\n" + AllMovesHelp);
    bool reference = false;
    // The plain search works to a fixed depth and has one way of judging, hence the exclusion of
    // --time and --strength.
    CLI::Option* referenceOption =
        analyze
            ->add_flag("--reference", reference,
                       "search with the plain full-width search, which defines the result, instead of "
                       "the fast engine; both print the same line")
            ->excludes(time)
            ->excludes(strength);
    bool allMoves = false;
    CLI::Option* allMovesOption =
        analyze
            ->add_flag("--all-moves", allMoves,
                       "print the value of every legal move, one line 'X Y SCORE DEPTH' each, best first "
                       "(see below)")
            ->excludes(referenceOption);
    AnalysisOptions analyzeAnalysis;
    // --exact has a meaning just for the table of all moves; Analyze has no parameter for it, so
    // without --all-moves it is refused rather than ignored.
    AddExactOption(*analyze, analyzeAnalysis.exactEmpties)->needs(allMovesOption);

    PositionOptions countOptions;
    CLI::App* count = app.add_subcommand(
        "count", "Prints the number of trial moves (stones put down) that the full-width search makes "
                 "on the position, counted by a fast move generator.");
    AddPositionOptions(*count, countOptions);
    AddDepthOption(*count, countOptions, true);
    AddThreadsOption(*count, countOptions.threads);

    PositionOptions solvePosition;
    // Filled partly by the parser, which writes the win-loss-draw flag and the threads straight
    // into it, and partly after parsing, when the strength is known.
    SolveOptions solveOptions;
    CLI::App* solve = app.add_subcommand(
        "solve", "Prints 'SCORE X Y NODES': the final disc difference from the side to move's view when "
                 "both sides play perfectly to the end (a side without a move passes, empty cells go to "
                 "the winner), the best move (the first in scan order among equals; -1 -1 when the side "
                 "to move must pass) and the positions searched.");
    AddPositionOptions(*solve, solvePosition);
    solve->add_flag("--wld", solveOptions.winLossDraw,
                    "prove only win, draw or loss: SCORE is then 1, 0 or -1; faster");
    // Bound to the solver's own options, so the thread count in solvePosition keeps its default
    // and is not read.
    AddThreadsOption(*solve, solveOptions.threads);
    // SolveOptions holds a yes or no for the ordering, while the option is a word, so the word
    // waits here until it is translated after the parse.
    std::string solveStrength = "classic";
    AddStrengthOption(*solve, solveStrength,
                      "strong: order the moves far from the end by the strong evaluation too (the same "
                      "result, found sooner); classic, the default: by the replies they leave alone");

    GameChoice shown;
    CLI::App* show = app.add_subcommand(
        "show", "Prints the position at the end of a game of a file as the board text of --board, a blank "
                "and the side to move (B or W).");
    // Required because show has no --board or --size to fall back on.
    AddGameOptions(*show, shown, "its first game, or the one of --game-number")->required();

    std::string listFile;
    CLI::App* list = app.add_subcommand(
        "list", "Prints a line for each game of a file, fields separated by tabs: its number (for "
                "--game-number), the players of Black and White, the result (Black's stones less White's, as "
                "the record has it or as the end of the game gives it), the side of the board and the number "
                "of moves, passes included; '-' for a field the record leaves empty.");
    // Takes the file alone, without --game-number, since it reports on all the games.
    AddGameFileOption(*list, listFile, "every game of it")->required();

    GameChoice reviewed;
    // Its options for a position are not offered; the structure is reused for the depth, threads
    // and strength that ReadAnalysisLimits reads.
    PositionOptions reviewOptions;
    AnalysisOptions reviewAnalysis;
    CLI::App* review = app.add_subcommand(
        "review", "Prints a line for every move of a game of a file: the move, the best move of its position, "
                  "the values of both from the mover's view and the discs the move gave away (see below).");
    AddGameOptions(*review, reviewed, "its first game, or the one of --game-number")->required();
    CLI::Option* reviewDepth = AddDepthOption(*review, reviewOptions, false);
    AddTimeOption(*review, reviewAnalysis.seconds)->excludes(reviewDepth);
    AddThreadsOption(*review, reviewOptions.threads);
    AddStrengthOption(*review, reviewOptions.strength,
                      "classic (the default): the weighted stone count and its exact search; strong: the "
                      "learned evaluation and its search");
    // Needs no other option here, unlike in analyze, since review always judges the moves one by
    // one.
    AddExactOption(*review, reviewAnalysis.exactEmpties);
    review->footer(std::string(ReviewHelp) + "\n\n" + AllMovesHelp);

    CLI::App* nboard = app.add_subcommand(
        "nboard", "Plays as an engine of an Othello front end over the NBoard protocol (version 2, 8 x 8): "
                  "commands on standard input, answers on standard output, until the input ends.");
    app.footer(ScoreHelp);

    // CLI11 takes a vector of arguments from its back, so they must be given last first: "show",
    // "--game", "a.ggf" is passed as "a.ggf", "--game", "show". The program's name is not among
    // them.
    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
        // Tested before plain analyze, whose condition is also true when --all-moves is given.
        if (analyze->parsed() && allMoves) {
            analyzeAnalysis.seconds = seconds;
            AnalyzeAllMoves(analyzeOptions, analyzeAnalysis, out);
        } else if (analyze->parsed())
            Analyze(analyzeOptions, reference, seconds, out);
        else if (count->parsed())
            Count(countOptions, out);
        else if (solve->parsed()) {
            // Done before the call because Solve sees just the finished SolveOptions, not the word
            // typed.
            solveOptions.strongOrdering = ReadStrength(solveStrength) == Strength::Strong;
            Solve(solvePosition, solveOptions, out);
        }
        else if (show->parsed())
            Show(shown, out);
        else if (list->parsed())
            List(listFile, out);
        else if (review->parsed())
            Review(reviewed, reviewOptions, reviewAnalysis, out);
        else if (nboard->parsed())
            RunNBoard(in, out);
        else
            throw std::invalid_argument("name a command (analyze, count, solve, show, list, review or nboard); see --help");
    } catch (const CLI::CallForHelp&) {
        // CLI11 derives the exception for help from ParseError, so its handler has to come first;
        // otherwise asking for help would end as a usage error.
        out << app.help();  // the chosen command's help when one was named
    } catch (const CLI::ParseError& error) {
        err << "reversi-cli: " << OneLine(error.what()) << '\n';
        return UsageError;
    } catch (const std::invalid_argument& error) {
        err << "reversi-cli: " << error.what() << '\n';
        return UsageError;
    } catch (const GameRecordError& error) {
        // These messages can quote the record and name the file, so they are put on one line as
        // those of the parser are.
        err << "reversi-cli: " << OneLine(error.what()) << '\n';
        return UsageError;
    }
    return 0;
}

}  // namespace reversi
