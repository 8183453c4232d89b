#include "FuzzCheck.h"
#include "cli/NBoard.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>

// Any session of reversi-cli nboard: it ends, and every answer is one line of a kind the protocol
// knows.
//
// Input: the commands, one a line. A session starts at depth 1, and the value of every "set depth"
// is replaced by one of a few, valid and not, so that no input starts a deep search or a long
// solve: each input has to run in moments. Any command added later that makes the engine work
// longer needs the same treatment here.

namespace {

using reversi::fuzz::Require;

constexpr const char* DepthValues[] = {"0", "1", "2", "-1", "x", ""};

// The line with a tame depth when the engine would read it as "set depth".
std::string Tame(const std::string& line)
{
    std::istringstream words(line);
    std::string set;
    std::string depth;
    words >> set >> depth;
    if (set != "set" || depth != "depth")
        return line;
    return std::string("set depth ") + DepthValues[line.size() % std::size(DepthValues)];
}

bool KnownAnswer(std::string_view line)
{
    for (const std::string_view kind : {"set myname ", "status", "=== ", "search ", "analysis ", "learned", "pong"})
        if (line.starts_with(kind))
            return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::istringstream text(std::string(reinterpret_cast<const char*>(data), size));
    std::string session = "set depth 1\n";
    for (std::string line; std::getline(text, line);)
        session += Tame(line) + '\n';
    std::istringstream in(session);
    std::ostringstream out;
    reversi::RunNBoard(in, out);

    const std::string answers = out.str();
    Require(answers.empty() || answers.back() == '\n', "every answer ends its line");
    std::istringstream lines(answers);
    for (std::string line; std::getline(lines, line);)
        Require(KnownAnswer(line), "every answer is one the protocol knows");
    return 0;
}
