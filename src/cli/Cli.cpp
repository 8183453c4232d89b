#include "cli/Cli.h"

#include "board/BoardText.h"
#include "engine/FullWidthSearch.h"
#include "engine/QuietHost.h"
#include "engine/Search.h"
#include "engine/TrialCounter.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <ostream>
#include <stdexcept>

namespace reversi {

namespace {

constexpr int UsageError = 2;

struct PositionOptions {
    int size = 0;
    int depth = 0;
    std::string colour;
    std::string board;
};

void AddPositionOptions(CLI::App& command, PositionOptions& options)
{
    command.add_option("--size", options.size, "side length of the board, 4..20")
        ->required()
        ->check(CLI::Range(MinBoardSize, MaxBoardSize));
    command.add_option("--depth", options.depth, "search depth in plies below the root, 0..20")
        ->required()
        ->check(CLI::Range(0, MaxBoardSize));
    command.add_option("--colour", options.colour, "side to move: B (Black) or W (White)")
        ->required()
        ->check(CLI::IsMember({"B", "W"}));
    command.add_option("--board", options.board,
                       "the cells row by row from the top, each row from the left: '.' empty, 'B' and "
                       "'W' stones, any other letter stands for itself; '/' and spaces are ignored")
        ->required();
}

void Analyze(const PositionOptions& options, bool reference, std::ostream& out)
{
    BoardModel model = ParseBoardText(options.board, options.size);
    QuietHost host;
    int x = -1;
    int y = -1;
    const char colour = options.colour.front();
    int score = 0;
    if (reference) {
        FullWidthSearch search(model, host);
        score = search.SearchMove(options.depth, colour, x, y);
    } else {
        score = SearchMove(model, host, options.depth, colour, x, y);
    }
    out << score << ' ' << x << ' ' << y << '\n';
}

void Count(const PositionOptions& options, std::ostream& out)
{
    const BoardModel model = ParseBoardText(options.board, options.size);
    out << CountTrialMoves(model, options.depth, options.colour.front()) << '\n';
}

std::string OneLine(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    return text;
}

}  // namespace

int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err)
{
    CLI::App app{"Analyses Reversi positions with the computer player's fixed-depth search.",
                 "reversi-cli"};
    app.require_subcommand(0, 1);

    PositionOptions analyzeOptions;
    CLI::App* analyze = app.add_subcommand(
        "analyze", "Prints 'SCORE X Y': the computer's score (from Black's side) and chosen move; "
                   "X Y is -1 -1 when it chooses none.");
    AddPositionOptions(*analyze, analyzeOptions);
    bool reference = false;
    analyze->add_flag("--reference", reference,
                      "search with the plain full-width search, which defines the result, instead of "
                      "the fast engine; both print the same line");

    PositionOptions countOptions;
    CLI::App* count = app.add_subcommand(
        "count", "Prints the number of trial moves (stones put down) that the full-width search makes "
                 "on the position, counted by a fast move generator.");
    AddPositionOptions(*count, countOptions);

    std::vector<std::string> reversed(args.rbegin(), args.rend());
    try {
        app.parse(reversed);
        if (analyze->parsed())
            Analyze(analyzeOptions, reference, out);
        else if (count->parsed())
            Count(countOptions, out);
        else
            throw std::invalid_argument("name a command (analyze or count); see --help");
    } catch (const CLI::CallForHelp&) {
        out << app.help();  // the chosen command's help when one was named
    } catch (const CLI::ParseError& error) {
        err << "reversi-cli: " << OneLine(error.what()) << '\n';
        return UsageError;
    } catch (const std::invalid_argument& error) {
        err << "reversi-cli: " << error.what() << '\n';
        return UsageError;
    }
    return 0;
}

}  // namespace reversi
