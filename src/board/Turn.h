#pragma once

#include "board/Board.h"
#include "board/Rules.h"
#include "board/Texts.h"

#include <string_view>

// The side to move lives as the text of the side selector; the outcome of a match as a caption.
namespace reversi {

// Exactly "白" means White; any other text, "黑" included, means Black.
constexpr char SideColour(std::string_view sideText) { return sideText == texts::WhiteSide ? White : Black; }

// Handing the turn over: "白" becomes "黑", any other text becomes "白".
constexpr std::string_view FlippedSide(std::string_view sideText)
{
    return sideText == texts::WhiteSide ? texts::BlackSide : texts::WhiteSide;
}

// The caption for a decided board ("黑勝", "白勝", "平手"); empty while undecided.
constexpr std::string_view ResultText(char result)
{
    switch (result) {
    case Black: return texts::BlackWins;
    case White: return texts::WhiteWins;
    case Draw: return texts::Drawn;
    default: return {};
    }
}

}  // namespace reversi
