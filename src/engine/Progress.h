#pragma once

#include <string>

namespace reversi {

// The caption shown while the computer thinks: "電腦思考 " and the share of the root's cells
// scanned so far as a whole per cent, halves rounded up (2 of 16 cells shows 13%).
std::string ProgressText(int scanned, int total);

}  // namespace reversi
