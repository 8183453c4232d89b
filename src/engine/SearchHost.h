#pragma once

namespace reversi {

// What a search needs from the window around it. The window implements it; tests fake it.
class SearchHost {
public:
    virtual ~SearchHost() = default;

    // The depth box as it reads now, within 0..20; read afresh at every scanned cell.
    virtual int depthSetting() = 0;
    // Whether every trial position is to be drawn.
    virtual bool traceOn() = 0;
    // Shows how far the root's scan has come, in whole per cent.
    virtual void showProgress(int percent) = 0;
    // Paints the whole board, then lets pending window events run.
    virtual void drawBoard() = 0;
    // Lets pending window events run: repaints, and whatever input the window does not hold off.
    virtual void processPendingEvents() = 0;
    // True once the program is closing: a running search gives up at once.
    virtual bool stopRequested() = 0;
    // A search by time has begun to search `depth` plies deep.
    virtual void showSearchDepth([[maybe_unused]] int depth) {}
};

}  // namespace reversi
