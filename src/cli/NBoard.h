#pragma once

#include <iosfwd>

namespace reversi {

// The name this engine gives itself to a front end ("set myname ...").
inline constexpr const char* NBoardEngineName = "reversi-cli";

// Speaks the NBoard protocol, version 2, on an 8 x 8 board: reads commands from `in`, one a line,
// and writes each answer to `out` as one line, flushed, in the order of the commands. Returns once
// `in` has ended and the work already asked for is done.
//
// Commands: "nboard 2" (answers "set myname ..."), "set depth N", "set game GGF", "set contempt N",
// "move F5[/eval[/time]]" (or "move PA"), "go" (answers "=== F5/EVAL/TIME", or "=== PA"),
// "hint N" (up to N lines "search MOVE EVAL 0 DEPTH"), "analyze" ("analysis N EVAL" for the
// positions of the game), "learn" (answers "learned") and "ping N" (answers "pong N"). Anything
// else is ignored, as are illegal moves, games that are not 8 x 8 and lines too long to be a command.
//
// The work of go, hint and analyze runs on a thread of its own, between "status thinking" and an
// empty "status". A ping stops the work asked for before it at once: work stopped so answers nothing.
// The computer plays the program's fixed-depth search at the depth set, and once no more cells are
// empty than the depth, the exact solver. EVAL is in discs from the side to move's view: the
// exact final disc difference, or the search's weighted score divided by a plain stone's worth.
void RunNBoard(std::istream& in, std::ostream& out);

}  // namespace reversi
