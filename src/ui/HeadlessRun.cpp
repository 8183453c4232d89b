/*
 * Runs a game and its network role on the event loop, with stdout and stderr in place of a window.
 * RunHeadless first connects the printers to the game's reports, then applies the options, loads a
 * record if one is named, prints the plan and starts the chosen role. The order matters, because
 * the plan and the server both read the board that the earlier steps left in the game play.
 */
#include "ui/HeadlessRun.h"

#include "board/GameRecordError.h"
#include "board/Ggf.h"
#include "play/GamePlay.h"
#include "net/SocketComponent.h"
#include "play/NetworkMatch.h"
#include "ui/GameFiles.h"
#include "ui/MatchErrorText.h"
#include "ui/ProgramOptions.h"
#include "ui/RecordNames.h"
#include "ui/Settings.h"
#include "ui/StatusCaption.h"

#include <QCoreApplication>

#include <cstdio>
#include <memory>

namespace reversi {

namespace {

// One line in UTF-8, line breaks and all: an error text may hold a partner's NUL bytes, and the
// rest must not be lost.
void PrintLine(std::FILE* stream, const QString& text)
{
    QString line = text;
    line.replace(QLatin1Char('\n'), QLatin1Char(' '));
    const QByteArray bytes = line.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

// Fixes the stream, so that this can be handed over as a callback taking only the text.
void PrintError(const QString& text) { PrintLine(stderr, text); }

// When reading throws GameRecordError, setGame is not reached: the board in play stays, the error
// is printed and the run goes on. Other exceptions pass through to the caller.
void OpenGame(const QString& path, GamePlay& play)
{
    try {
        play.setGame(ReadGgfFile(path.toStdString()).game);
    } catch (const GameRecordError& error) {
        PrintError(QCoreApplication::translate("main", "無法開啟棋譜：%1").arg(QString::fromStdString(error.what())));
    }
}

// The first line of a headless run: what it is about to do.
QString Plan(const ProgramOptions& options, const GamePlay& play)
{
    // Both %1 take the first argument, so size 8 gives "8 x 8".
    const QString board = QCoreApplication::translate("main", "棋盤 %1 x %1，思考層數 %2，連接埠 %3")
                              .arg(play.game().board().BoardSize)
                              .arg(play.depth())
                              .arg(play.match().port());
    switch (options.role) {
    case ProgramOptions::Role::Server:
        return QCoreApplication::translate("main", "無視窗模式：Server，在 %1 上等待連線；%2")
            .arg(options.listenAddress.toString(), board);
    case ProgramOptions::Role::Client:
        // The two-argument arg() fills both places in one pass, so a "%2" inside the host text is
        // not taken for a placeholder.
        return QCoreApplication::translate("main", "無視窗模式：Client，連到 %1；%2").arg(options.serverHost, board);
    default:
        return QCoreApplication::translate("main", "無視窗模式：沒有指定 --server 或 --client，只等待結束；%1").arg(board);
    }
}

void Configure(const ProgramOptions& options, GamePlay& play)
{
    // Nobody watches the flash of a played move.
    play.setFlashPause(0);
    play.setDepth(options.depth.value_or(Settings::DefaultDepth));
    play.setSecondsPerMove(options.secondsPerMove.value_or(0));
    play.setExactEmpties(options.exactEmpties.value_or(0));
    play.setThreads(options.threads.value_or(0));
    // The cast keeps the low 16 bits: 65536 would become port 0.
    play.match().setPort(static_cast<quint16>(options.port.value_or(SocketComponent::DefaultPort)));
    play.match().setListenAddress(options.listenAddress);
    play.newBoard(options.size.value_or(Settings::DefaultBoardSize));
}

}  // namespace

int RunHeadless(const ProgramOptions& options)
{
    GamePlay play;
    StatusCaption caption(play);
    QObject::connect(&caption, &StatusCaption::statusChanged, [](const QString& status) { PrintLine(stdout, status); });
    if (options.verbose)
        QObject::connect(&caption, &StatusCaption::progressChanged,
                         [](const QString& progress) { PrintLine(stdout, progress); });
    MatchErrorText::follow(play.match(), &play, PrintError);
    if (!options.recordFile.isEmpty())
        RecordGames(play, options.recordFile, PrintError);
    Configure(options, play);
    // Comes after Configure, whose newBoard would otherwise replace the game just loaded.
    if (!options.gameFile.isEmpty())
        OpenGame(options.gameFile, play);
    PrintLine(stdout, Plan(options, play));
    // The size comes from the game in play, not from the options: with a 10 x 10 record loaded,
    // the server starts with 10 even if the options say 8.
    if (options.role == ProgramOptions::Role::Server)
        play.match().startServer(play.game().board().BoardSize);
    if (options.role == ProgramOptions::Role::Client)
        play.match().startClient(options.serverHost);
    // Blocks until the application quits; the game play and caption are locals of this function,
    // so they outlive the loop.
    return QCoreApplication::exec();
}

}  // namespace reversi
