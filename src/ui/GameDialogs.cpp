#include "ui/GameDialogs.h"

#include "play/GamePlay.h"
#include "ui/Platform.h"
#include "ui/Settings.h"

namespace reversi {

// The thinking time per move: 0 leaves the depth box in charge.
void GameDialogs::askTimePerMove(QWidget& window, Platform& platform, GamePlay& play)
{
    platform.askNumber(&window,
                       {tr("思考時間"), tr("電腦每一步思考的秒數（0：依搜尋深度）："),
                        play.computerSettings().secondsPerMove, 0, Settings::MaxSecondsPerMove,
                        Settings::SecondsDecimals},
                       [&play](double seconds) { play.setSecondsPerMove(seconds); });
}

// The number of empty cells from which the computer plays a perfect endgame: 0 never does.
void GameDialogs::askExactEndgame(QWidget& window, Platform& platform, GamePlay& play)
{
    platform.askNumber(&window,
                       {tr("完美終盤"), tr("剩下幾個空格時電腦改以精確計算下完（0：不使用）："),
                        double(play.computerSettings().exactEmpties), 0, double(Settings::MaxExactEmpties), 0},
                       [&play](double empties) { play.setExactEmpties(static_cast<int>(empties)); });
}

void GameDialogs::showAbout(QWidget& window, Platform& platform)
{
    platform.showAbout(
        &window, tr("關於黑白棋"),
        tr("<h3>黑白棋 %1</h3>"
           "<p>在 4 到 20 格見方的棋盤上與電腦對弈，或讓兩台電腦透過網路對戰。</p>"
           "<p><b>規則：</b>黑白雙方輪流下子。新下的子要和己方的另一子夾住對方一子以上（橫、直、斜皆可），"
           "被夾住的子全部翻成己方的顏色。沒有可下的位置時必須 PASS。雙方都不能下時棋局結束，"
           "子多的一方獲勝。</p>"
           "<p>以 MIT 授權條款發行。</p>")
            .arg(QStringLiteral(REVERSI_VERSION)));
}

}  // namespace reversi
