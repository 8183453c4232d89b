#include "FuzzCheck.h"
#include "cli/Cli.h"

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

// Any command line of reversi-cli: it ends with exit code 0, or with 2 and one line on stderr
// that names the tool.
//
// Input: the arguments, separated by newlines. The value of every --depth is replaced by one of
// a few, valid and not, so that no input starts a deep search: each input has to run in moments.
// Any option added later that makes the tool work longer needs the same treatment here.

namespace {

using reversi::fuzz::Require;

constexpr std::string_view DepthOption = "--depth";
constexpr const char* DepthValues[] = {"0", "1", "-1", "21", "x", ""};

std::string TameDepth(std::string_view value)
{
    return DepthValues[value.size() % std::size(DepthValues)];
}

std::vector<std::string> Arguments(std::string_view text)
{
    std::vector<std::string> arguments;
    bool depthFollows = false;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view argument = text.substr(start, end - start);
        start = end + 1;
        if (depthFollows)
            arguments.push_back(TameDepth(argument));
        else if (argument.starts_with(std::string(DepthOption) + "="))
            arguments.push_back(std::string(DepthOption) + "=" + TameDepth(argument.substr(DepthOption.size() + 1)));
        else
            arguments.emplace_back(argument);
        depthFollows = argument == DepthOption;
    }
    return arguments;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::vector<std::string> arguments = Arguments(std::string_view(reinterpret_cast<const char*>(data), size));
    std::ostringstream out;
    std::ostringstream err;
    const int code = reversi::RunCli(arguments, out, err);
    const std::string error = err.str();
    if (code == 0) {
        Require(error.empty(), "a run that succeeds writes no error");
    } else {
        Require(code == 2, "bad input ends with exit code 2");
        Require(error.starts_with("reversi-cli: ") && error.find('\n') == error.size() - 1,
                "bad input gets one line on stderr that names the tool");
    }
    return 0;
}
