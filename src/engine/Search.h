#pragma once

#include "board/Board.h"
#include "engine/SearchObserver.h"
#include "engine/SearchLimits.h"

namespace reversi {

// The computer's choice: the score from Black's side with its move in (x, y), or the no-move
// score with (-1, -1), and the depth it was searched to. The classic search scores in weighted
// stones; the strong one in strong::UnitsPerDisc units a disc (StrongEvaluation.h), and it
// chooses no move only when the side has no legal move.
struct SearchResult {
    int score = 0;
    int x = -1;
    int y = -1;
    int depth = 0;  // the depth completed
};

// The computer's choice for `colour` within `limits`. Classic: exactly as the full-width search
// defines it at the depth reported; the full-width search itself answers wherever the trial
// positions are to be shown or the bit boards would not follow the rules to the letter, on the
// calling thread alone. Strong: the strong search's, on any board of stones and empty cells
// (others take the classic search), on the calling thread. Only the calling thread calls the
// observer. The board is as it was on entry when it returns; when the observer asked to stop, the
// result means nothing.
SearchResult Search(BoardModel& model, SearchObserver& observer, char colour, const SearchLimits& limits);

// The computer's choice for `colour` at `depth`, on every core: the score from Black's side with
// its move in (x, y), or the no-move score with (-1, -1).
int SearchMove(BoardModel& model, SearchObserver& observer, int depth, char colour, int& x, int& y);

}  // namespace reversi
