#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace reversi {

// The command-line tool: analyses positions with the computer's search. `args` excludes the
// program name. Returns the exit code: 0 on success, 2 for bad input (one line on `err`).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
// As above, with `in` for the command that reads standard input (nboard); the one above gives it none.
int RunCli(const std::vector<std::string>& args, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace reversi
