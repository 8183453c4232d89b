#include "ui/ControlColumn.h"

#include "board/Board.h"
#include "board/Game.h"
#include "play/GamePlay.h"
#include "ui/Big5.h"
#include "ui/BoardPanel.h"
#include "ui/ClampingSpinBox.h"
#include "ui/NetworkControls.h"
#include "ui/PanelLayout.h"
#include "ui/ScoreText.h"
#include "ui/Settings.h"
#include "ui/StatusCaption.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace reversi {

namespace {

// Room kept between the evaluation display and the column's right edge.
constexpr int EvaluationMargin = 4;

// The names of the two sides in the window's own words: a text the person types that equals one
// of these names that side too, whatever language the window speaks.
const QString BlackSideOriginal = QStringLiteral("黑");
const QString WhiteSideOriginal = QStringLiteral("白");

// A place in the column, given as it stood in the window's panel of the starting size.
QRect At(int left, int top, int width, int height) { return {left - BoardPanel::ColumnLeft, top, width, height}; }

}  // namespace

ControlColumn::ControlColumn(GamePlay& play, Platform& platform)
    : play_(play),
      sizeLabel_(MakeLabel(this, "boardSizeLabel", tr("遊戲格數"), At(530, 10, 48, 12))),
      sizeBox_(Place(new ClampingSpinBox(MinBoardSize, MaxBoardSize, Settings::DefaultBoardSize, this), "boardSizeBox",
                     At(600, 10, 81, 21))),
      newBoardButton_(MakeButton(this, "newBoardButton", tr("產生空白盤面"), At(530, 50, 151, ButtonHeight))),
      sideLabel_(MakeLabel(this, "sideLabel", tr("走方"), At(530, 90, 24, 12))),
      sideBox_(Place(new QComboBox(this), "sideBox", At(600, 90, 81, 20))),
      depthLabel_(MakeLabel(this, "depthLabel", tr("思考層數"), At(530, 140, 48, 12))),
      depthBox_(Place(new ClampingSpinBox(0, MaxBoardSize, Settings::DefaultDepth, this), "depthBox",
                      At(600, 140, 81, 21))),
      computerMoveButton_(MakeButton(this, "computerMoveButton", tr("讓電腦下子"), At(530, 170, 161, ButtonHeight))),
      evaluationLabel_(MakeLabel(this, "evaluationLabel", tr("評估"), At(664, 208, 24, 12))),
      traceBox_(Place(new QCheckBox(tr("追蹤"), this), "traceBox", At(530, 210, 121, 21))),
      passButton_(MakeButton(this, "passButton", tr("PASS"), At(530, 240, 161, ButtonHeight))),
      analysisLegend_(Place(new QLabel(tr("分析：格中數字是下那一步預期的終局子數差（從走方看）；「=」為精確結果；"
                                          "框起來的是最好的一步。"),
                                       this),
                            "analysisLegend", At(530, 277, 161, 88))),
      network_(new NetworkControls(*this, BoardPanel::ColumnLeft, play, platform,
                                   [this] { return sizeBox_->currentValue(); }))
{
    sideBox_->setEditable(true);
    sideBox_->addItems({StatusCaption::sideName(Side::Black), StatusCaption::sideName(Side::White)});
    sideBox_->setInsertPolicy(QComboBox::NoInsert);
    evaluationLabel_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    analysisLegend_->setWordWrap(true);
    analysisLegend_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    analysisLegend_->hide();
    connect(newBoardButton_, &QPushButton::clicked, this, &ControlColumn::newBoardClicked);
    connect(computerMoveButton_, &QPushButton::clicked, this, &ControlColumn::computerMoveClicked);
    connect(passButton_, &QPushButton::clicked, this, &ControlColumn::passClicked);
    connect(sideBox_, &QComboBox::editTextChanged, this, &ControlColumn::onSideTextEdited);
    // The computer reads the depth as the box will settle it, typed or not, also while it thinks.
    connect(depthBox_, &ClampingSpinBox::currentValueChanged, &play, &GamePlay::setDepth);
    connect(traceBox_, &QCheckBox::toggled, &play, &GamePlay::setTrace);
}

// As wide as the start's column, or as the evaluation display's first text needs.
int ControlColumn::neededWidth() const { return evaluationLabel_->geometry().right() + 1 + EvaluationMargin; }

QList<QWidget*> ControlColumn::tabOrder() const
{
    return {sizeBox_,   newBoardButton_, sideBox_, computerMoveButton_, traceBox_, passButton_, depthBox_,
            network_->serverButton(), network_->clientButton(), network_->addressBox()};
}

void ControlColumn::showSide(Side side)
{
    const QSignalBlocker quiet(sideBox_);
    sideBox_->setEditText(StatusCaption::sideName(side));
}

// The person's text in the side selector: the name of a side in either language names that side;
// any other text stands for Black, and is kept as typed for the network's init message.
void ControlColumn::onSideTextEdited(const QString& text)
{
    const bool white = text == StatusCaption::sideName(Side::White) || text == WhiteSideOriginal;
    const bool namesSide = white || text == StatusCaption::sideName(Side::Black) || text == BlackSideOriginal;
    play_.setSideToMove(white ? Side::White : Side::Black, namesSide ? std::string() : ToBig5(text));
}

void ControlColumn::showLastEvaluation(const Game& game)
{
    for (int i = game.current() - 1; i >= 0; --i) {
        if (const Move& move = game.moves()[static_cast<std::size_t>(i)]; move.score) {
            showEvaluation(*move.score);
            return;
        }
    }
    showEvaluationText(tr("評估"));
}

void ControlColumn::showEvaluation(const MoveScore& score) { showEvaluationText(ScoreText::evaluation(score)); }

void ControlColumn::showAnalysisLegend(bool on) { analysisLegend_->setVisible(on); }

// The evaluation display grows with its text up to the column's right edge; a longer text (a long
// score, a depth) goes on on a second line, and the display's tooltip holds it whole. It never
// changes the window's size.
void ControlColumn::showEvaluationText(const QString& text)
{
    evaluationLabel_->setText(text);
    evaluationLabel_->setToolTip(text);
    const int room = width() - evaluationLabel_->x() - EvaluationMargin;
    evaluationLabel_->setWordWrap(false);
    if (evaluationLabel_->sizeHint().width() <= room) {
        evaluationLabel_->adjustSize();
        return;
    }
    evaluationLabel_->setWordWrap(true);
    const int twoLines = 2 * evaluationLabel_->fontMetrics().lineSpacing();
    evaluationLabel_->resize(room, std::min(evaluationLabel_->heightForWidth(room), twoLines));
}

// Nothing that acts on the board while a move runs, and in a match the person plays, nothing but
// their move, or the computer's for them, when it is theirs to make.
void ControlColumn::update(const GamePlay& play)
{
    const bool idle = !play.moveRunning();
    const bool personsMatch = play.personPlaysMatch() && play.matchInProgress();
    for (QWidget* control : std::initializer_list<QWidget*>{newBoardButton_, passButton_, sideBox_})
        control->setEnabled(idle && !personsMatch);
    computerMoveButton_->setEnabled(idle && play.personsTurn());
    network_->update();
}

}  // namespace reversi
