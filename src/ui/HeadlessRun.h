#pragma once

namespace reversi {

struct ProgramOptions;

// A run without a window (--headless): the game play and its network role on the application's
// event loop, with no widget and no platform plugin. Its first line on stdout says what it does;
// then every status line follows as a line (the computer's progress only when asked for), and
// every error goes to stderr. Needs the application object; answers the event loop's exit code.
int RunHeadless(const ProgramOptions& options);

}  // namespace reversi
