/*
 * Tries each legal move on the shared board, scores what it leaves by recursing with the colours
 * swapped, then puts the board back. Once set, the stop flag is not cleared here, so it unwinds
 * every level and later calls return at once with no move. Tracing can set it too.
 */
#include "engine/FullWidthSearch.h"

#include "board/Rules.h"
#include "engine/Evaluate.h"
#include "engine/Progress.h"

namespace reversi {

int FullWidthSearch::SearchMove(int depth, char colour, int& x, int& y)
{
    x = -1;
    y = -1;
    const bool maximising = colour == Black;
    int best = NoMoveScore(colour);
    const char opponent = maximising ? White : Black;
    ScanProgress progress(observer_, depth, model_.BoardSize * model_.BoardSize);
    stopped_ = stopped_ || pump_.tick();

    for (int cx = 0; cx < model_.BoardSize && !stopped_; ++cx) {
        for (int cy = 0; cy < model_.BoardSize && !stopped_; ++cy) {
            stopped_ = !progress.step();
            if (stopped_ || !CanPlace(model_, colour, cx, cy))
                continue;
            const Board saved = model_.board;
            PlaceStone(model_, colour, cx, cy);
            ++trialMoves_;
            traceStep();

            int score = 0;
            bool counts = true;
            if (depth <= 0 || BoardResult(model_) != Undecided) {
                score = Evaluate(model_);
            } else {
                // Stays -1 when no reply counted. White's search then returns 99999, which would
                // beat every real score for Black if the move were kept.
                int replyX = -1;
                int replyY = -1;
                score = SearchMove(depth - 1, opponent, replyX, replyY);
                counts = replyX != -1;
            }
            // The strict comparison keeps the first of equal moves in scan order.
            if (counts && !stopped_ && (maximising ? score > best : score < best)) {
                best = score;
                x = cx;
                y = cy;
            }
            // Runs after a stop as well, so each level hands back the board it was given.
            model_.board = saved;
            traceStep();
        }
    }
    return best;
}

void FullWidthSearch::traceStep()
{
    if (!observer_.traceOn())
        return;
    observer_.showTrial(model_);
    stopped_ = stopped_ || observer_.stopRequested();
}

}  // namespace reversi
