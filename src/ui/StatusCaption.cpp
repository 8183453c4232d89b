/*
 * Turns the signals of the game play and its network match into one line of text. Statuses go
 * through setStatus() and progress through showProgress(); both replace text_ but emit different
 * signals, so a listener can leave the progress out.
 */
#include "ui/StatusCaption.h"

#include "board/Board.h"
#include "play/GamePlay.h"
#include "play/NetworkMatch.h"

namespace reversi {

StatusCaption::StatusCaption(GamePlay& play, QObject* parent) : QObject(parent), text_(tr("黑白棋"))
{
    // Cleared as each move starts, so a depth reached in an earlier timed search does not show up
    // in the progress of a later one without a time.
    connect(&play, &GamePlay::moveStarted, this, [this] { searchDepth_ = 0; });
    connect(&play, &GamePlay::searchDepthReached, this, [this](int depth) { searchDepth_ = depth; });
    connect(&play, &GamePlay::progressed, this, &StatusCaption::showProgress);
    connect(&play, &GamePlay::turnShown, this, [this](Side side) { setStatus(tr("%1下").arg(sideName(side))); });
    connect(&play, &GamePlay::resultShown, this, &StatusCaption::showResult);
    connect(&play, &GamePlay::personToAnswer, this, [this] { setStatus(tr("輪到你下")); });
    connect(&play, &GamePlay::personCannotAnswer, this, [this] {
        setStatus(tr("你沒有可下的棋步：PASS 無法傳給對方，這場對戰不能再下去了。"));
    });
    // The hint's search overwrites text_ with its progress, so the line is saved first and put
    // back whether or not a hint is found.
    connect(&play, &GamePlay::hintStarted, this, [this] { beforeHint_ = text_; });
    connect(&play, &GamePlay::hintFound, this, [this] { setStatus(beforeHint_); });
    connect(&play, &GamePlay::noHintFound, this, [this] { setStatus(beforeHint_); });
    const NetworkMatch& match = play.match();
    connect(&match, &NetworkMatch::serverReady, this, [this] { setStatus(tr("電腦對戰(Server)準備好了")); });
    connect(&match, &NetworkMatch::clientConnected, this, [this] { setStatus(tr("Client連上")); });
    connect(&match, &NetworkMatch::connectedToServer, this, [this] { setStatus(tr("連上Server")); });
}

QString StatusCaption::sideName(Side side) { return side == Side::White ? tr("白") : tr("黑"); }

void StatusCaption::setStatus(const QString& status)
{
    text_ = status;
    emit statusChanged(status);
}

void StatusCaption::showProgress(int percent)
{
    // Thinking by time, the status line names the depth the search has reached.
    text_ = searchDepth_ > 0 ? tr("電腦思考 %1%（深度 %2）").arg(percent).arg(searchDepth_)
                             : tr("電腦思考 %1%").arg(percent);
    emit progressChanged(text_);
}

void StatusCaption::showResult(char result)
{
    switch (result) {
    case Black: setStatus(tr("黑勝")); break;
    case White: setStatus(tr("白勝")); break;
    // A result that is neither colour is shown as a draw.
    default: setStatus(tr("平手")); break;
    }
}

}  // namespace reversi
