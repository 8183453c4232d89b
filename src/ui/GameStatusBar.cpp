/*
 * Turns the signals of GamePlay and its network match into one line of text and a stone count.
 * follow() makes the connections, and most messages then pass through display(), which puts the
 * collected notes, such as passes, before the current state. Notes are only gathered when they
 * arrive and become visible with the next displayed state, so the order of clearing, noting and
 * displaying decides what is read. setMessage is the common end of every message and tells
 * listeners through messageChanged.
 */
#include "ui/GameStatusBar.h"

#include "board/MoveNotation.h"
#include "board/Rules.h"
#include "play/GamePlay.h"
#include "play/NetworkMatch.h"
#include "ui/ScoreText.h"

#include <QLabel>

namespace reversi {

namespace {

constexpr int TextMargin = 3;

}  // namespace

GameStatusBar::GameStatusBar(QWidget* parent) : QStatusBar(parent)
{
    setObjectName(QStringLiteral("statusBar"));
    setSizeGripEnabled(false);
    message_ = new QLabel(this);
    message_->setObjectName(QStringLiteral("statusMessage"));
    stones_ = new QLabel(this);
    stones_->setObjectName(QStringLiteral("stoneCount"));
    for (QLabel* label : {message_, stones_}) {
        // Room around the texts, so that glyphs of the 12-pixel font are not cut at the window's edge.
        label->setContentsMargins(TextMargin, TextMargin, TextMargin, TextMargin);
        // As tall from the start as with a text in the window's language: characters that the font
        // lacks (kana, hangul) come from a taller fallback font, and a bar that grew when the first
        // text showed would take a row of pixels from the column beside the board.
        label->setText(sideName(Side::Black));
        // The size hint includes the margins and the text, so both have to be set before it is
        // measured; the minimum height stays after clear().
        label->setMinimumHeight(label->sizeHint().height());
        label->clear();
    }
    // The stretch of 1 gives the message all the width that the stone count leaves.
    addWidget(message_, 1);
    addPermanentWidget(stones_);
}

// The lambdas capture `play` by reference, which holds because their connections end with `play`
// as the sender or with this bar as the receiver.
void GameStatusBar::follow(const GamePlay& play)
{
    const auto showSideToMove = [this, &play] { showTurn(play.game().sideToMove()); };
    const auto showStonesNow = [this, &play] {
        const StoneCount stones = CountStones(play.game().board());
        showStones(stones.black, stones.white);
    };
    connect(&play, &GamePlay::newGameStarted, this, [this, showSideToMove] {
        // Cleared before the turn is shown, or display() would put the last game's passes in front
        // of the new game's first turn.
        clearNotes();
        showSideToMove();
    });
    // Drops the notes only; the text on the bar stays until the next message. Looping over the
    // signals works because both have the same signature.
    for (const auto notesEnd : {&GamePlay::moveStarted, &GamePlay::pointChanged})
        connect(&play, notesEnd, this, &GameStatusBar::clearNotes);
    connect(&play, &GamePlay::gameChanged, this, showStonesNow);
    connect(&play, &GamePlay::turnShown, this, &GameStatusBar::showTurn);
    connect(&play, &GamePlay::personToAnswer, this, showSideToMove);
    connect(&play, &GamePlay::resultShown, this, [this, &play](char result) {
        const StoneCount stones = CountStones(play.game().board());
        showResult(result, stones.black, stones.white);
    });
    for (const auto thinking : {&GamePlay::thinkingStarted, &GamePlay::hintStarted})
        connect(&play, thinking, this, &GameStatusBar::showThinking);
    connect(&play, &GamePlay::passed, this, &GameStatusBar::notePass);
    connect(&play, &GamePlay::shallowChoiceMade, this, &GameStatusBar::showShallowChoice);
    connect(&play, &GamePlay::gameOverNoted, this, &GameStatusBar::showGameOver);
    // Both the result and the counts are worked out from the board at the moment the signal
    // arrives.
    connect(&play, &GamePlay::gameEnded, this, [this, &play] {
        const StoneCount stones = FinalCount(play.game().board());
        showGameEnded(FinalResult(play.game().board()), stones.black, stones.white);
    });
    connect(&play, &GamePlay::mustPass, this, &GameStatusBar::showMustPass);
    connect(&play, &GamePlay::hintFound, this, [this](int x, int y, const MoveScore& score) {
        showHint(QString::fromStdString(CellName(x, y)), score);
    });
    connect(&play, &GamePlay::noHintFound, this, &GameStatusBar::showNoHint);
    connect(&play.match(), &NetworkMatch::partnerLeft, this, &GameStatusBar::showPartnerLeft);
}

QString GameStatusBar::message() const { return message_->text(); }

QString GameStatusBar::stoneCount() const { return stones_->text(); }

void GameStatusBar::clearNotes() { notes_.clear(); }

// Shows nothing yet: the note waits for the next display().
void GameStatusBar::notePass(Side side) { notes_.append(tr("%1 PASS").arg(sideName(side))); }

void GameStatusBar::showTurn(Side side) { display(tr("輪到%1下").arg(sideName(side))); }

void GameStatusBar::showThinking() { display(tr("電腦思考中…")); }

void GameStatusBar::showResult(char result, int blackStones, int whiteStones)
{
    // Clears the notes first, so the result stands alone. showGameEnded keeps them, and the passes
    // that led to the end stay readable.
    clearNotes();
    display(resultText(result, blackStones, whiteStones));
}

void GameStatusBar::showGameEnded(char result, int blackStones, int whiteStones)
{
    display(tr("雙方都不能下，這一局結束：%1").arg(resultText(result, blackStones, whiteStones)));
}

void GameStatusBar::showMustPass(Side side) { display(tr("%1沒有可下的位置：請按 PASS。").arg(sideName(side))); }

// The winner's stones first: "白勝 29 : 7".
QString GameStatusBar::resultText(char result, int blackStones, int whiteStones)
{
    if (result == White)
        return tr("白勝 %1 : %2").arg(whiteStones).arg(blackStones);
    if (result == Black)
        return tr("黑勝 %1 : %2").arg(blackStones).arg(whiteStones);
    // Any result other than White or Black reads as a draw.
    return tr("平手 %1 : %2").arg(blackStones).arg(whiteStones);
}

void GameStatusBar::showGameOver()
{
    display(tr("這一局已經結束：請按「產生空白盤面」開始新的一局。"));
}

void GameStatusBar::showHint(const QString& cell, const MoveScore& score)
{
    // Bypasses display(), so notes are left out of the hint but stay stored for the next state
    // shown.
    const QString hint = ScoreText::hint(cell, score);
    setMessage(hint, hint);
}

void GameStatusBar::showShallowChoice()
{
    notes_.append(tr("每一步都讓對方無子可下，電腦改以一層評估選步"));
}

void GameStatusBar::showPartnerLeft() { display(tr("對方已離線")); }

void GameStatusBar::showPartnersTurn() { display(tr("請等對方下子")); }

void GameStatusBar::showNoHint()
{
    const QString none = tr("提示：電腦找不到可下的棋步。");
    setMessage(none, none);
}

void GameStatusBar::showStones(int blackStones, int whiteStones)
{
    stones_->setText(tr("黑 %1 : 白 %2").arg(blackStones).arg(whiteStones));
}

void GameStatusBar::display(const QString& text)
{
    // After a pass by Black, showTurn(Side::White) gives the message "黑 PASS；輪到白下", while state_
    // holds just "輪到白下". Without notes the two texts are equal.
    setMessage(text, (notes_ + QStringList{text}).join(tr("；")));
}

// `state` is the text without notes and `message` the one on the label. The label is set before
// the signal, so a listener that calls message() gets the new text.
void GameStatusBar::setMessage(const QString& state, const QString& message)
{
    state_ = state;
    message_->setText(message);
    emit messageChanged(message);
}

QString GameStatusBar::sideName(Side side) { return side == Side::White ? tr("白") : tr("黑"); }

}  // namespace reversi
