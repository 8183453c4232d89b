/*
 * Lets a person set up stones on a copy of a position and start a game from it. Clicks and cells
 * chosen on the board view both end in paintCell, which changes the copy, redraws it and renews
 * the note below the board. The same check, problemWith, words that note and decides in accept
 * whether the game may start. The caller's position is never touched; the result leaves through
 * startChosen.
 */
#include "ui/PositionEditor.h"

#include "board/Rules.h"
#include "ui/BoardDrawing.h"
#include "ui/BoardView.h"
#include "ui/StatusCaption.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace reversi {

namespace {

constexpr int EditorBoardSide = 360;

// Anything that is neither black nor white goes to black, which closes the cycle from empty.
char NextInCycle(char cell) { return cell == Black ? White : cell == White ? Empty : Black; }

}  // namespace

// Widgets made here without a parent get the dialog as theirs once their layouts hang under the
// dialog's own layout, so they are deleted with it.
PositionEditor::PositionEditor(QWidget* parent, const BoardModel& start, Side toMove)
    : QDialog(parent), position_(start), board_(new BoardView(this)), brushes_(new QButtonGroup(this)),
      sideBox_(new QComboBox), note_(new QLabel)
{
    setObjectName(QStringLiteral("positionEditor"));
    setWindowTitle(tr("擺放棋子"));
    board_->setObjectName(QStringLiteral("editorBoard"));
    board_->setFixedSize(EditorBoardSide, EditorBoardSide);
    sideBox_->setObjectName(QStringLiteral("editorSideBox"));
    sideBox_->addItems({StatusCaption::sideName(Side::Black), StatusCaption::sideName(Side::White)});
    sideBox_->setCurrentIndex(toMove == Side::White ? 1 : 0);
    note_->setObjectName(QStringLiteral("editorNote"));
    note_->setWordWrap(true);

    auto* palette = new QVBoxLayout;
    const std::pair<Brush, QString> brushes[] = {{Brush::Cycle, tr("依序換（空→黑→白）")},
                                                 {Brush::Black, tr("黑子")},
                                                 {Brush::White, tr("白子")},
                                                 {Brush::Empty, tr("空格")}};
    for (const auto& [brush, text] : brushes) {
        auto* button = new QRadioButton(text);
        // The brush's enum value is the button's id; setBrush and paintCell depend on this to go
        // from one to the other.
        brushes_->addButton(button, static_cast<int>(brush));
        palette->addWidget(button);
    }
    // The group is exclusive, so with one button checked from the start there is always a brush
    // for paintCell to read.
    brushes_->button(static_cast<int>(Brush::Cycle))->setChecked(true);
    auto* clear = new QPushButton(tr("清空棋盤"));
    clear->setObjectName(QStringLiteral("editorClearButton"));
    palette->addWidget(clear);
    palette->addWidget(new QLabel(tr("走方")));
    palette->addWidget(sideBox_);
    palette->addStretch();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("從這裡開始下棋"));
    auto* row = new QHBoxLayout;
    row->addWidget(board_);
    row->addLayout(palette);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(row);
    layout->addWidget(note_);
    layout->addWidget(buttons);

    connect(board_, &BoardView::resized, this, &PositionEditor::paint);
    connect(board_, &BoardView::mouseDown, this, [this](Qt::MouseButton, int px, int py) {
        // Whole pixels per cell, rounded down. On a board of 19 the 360 pixels give 18 a cell, so
        // a click at pixel 359 yields column 19, one past the last, which paintCell has to turn
        // away.
        const int cell = board_->width() / position_.BoardSize;
        paintCell(px / cell, py / cell);
    });
    connect(board_, &BoardView::cellChosen, this, &PositionEditor::paintCell);
    connect(clear, &QPushButton::clicked, this, &PositionEditor::clearBoard);
    connect(sideBox_, &QComboBox::currentIndexChanged, this, &PositionEditor::explain);
    connect(buttons, &QDialogButtonBox::accepted, this, &PositionEditor::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &PositionEditor::reject);
    // Comes after the connections: the constructor does not call paint itself, so the first
    // drawing depends on the view's resized signal reaching it.
    board_->setBoardSize(position_.BoardSize);
    explain();
}

Side PositionEditor::sideToMove() const { return sideBox_->currentIndex() == 1 ? Side::White : Side::Black; }

void PositionEditor::setBrush(Brush brush) { brushes_->button(static_cast<int>(brush))->setChecked(true); }

void PositionEditor::paintCell(int x, int y)
{
    // Must stand before the cell is taken by reference, as the coordinates come straight from a
    // click's arithmetic.
    if (!position_.inPlay(x, y))
        return;
    char& cell = position_.board.at(x, y);
    switch (static_cast<Brush>(brushes_->checkedId())) {
    case Brush::Cycle: cell = NextInCycle(cell); break;
    case Brush::Black: cell = Black; break;
    case Brush::White: cell = White; break;
    case Brush::Empty: cell = Empty; break;
    }
    paint();
    explain();
}

void PositionEditor::clearBoard()
{
    for (int x = 0; x < position_.BoardSize; ++x)
        for (int y = 0; y < position_.BoardSize; ++y)
            position_.board.at(x, y) = Empty;
    paint();
    explain();
}

// Draws the whole board anew from position_, the grid first because the stones lie on top of it.
void PositionEditor::paint()
{
    PaintGrid(board_->canvas(), position_.BoardSize);
    PaintStones(board_->canvas(), position_);
    board_->update();
}

QString PositionEditor::problemWith(const BoardModel& position)
{
    // Asked first, because a full board has no legal move either and would otherwise get the less
    // fitting text below.
    if (EmptyCells(position) == 0)
        return tr("棋盤已經下滿了：請至少留一個空格。");
    // One side with a move is enough, whichever it is; if the side to move is the one without,
    // explain announces the pass.
    if (!HasLegalMove(position, Black) && !HasLegalMove(position, White))
        return tr("這個局面雙方都沒有可下的位置，無法從這裡開始：請讓至少一方能夾住對方的子。");
    return {};
}

// What the rules make of the position: why it cannot be played from, or that the side to move
// will have to pass first.
void PositionEditor::explain()
{
    const QString problem = problemWith(position_);
    if (!problem.isEmpty())
        note_->setText(problem);
    else if (!HasLegalMove(position_, Colour(sideToMove())))
        note_->setText(tr("%1沒有可下的位置：開始後要先 PASS。").arg(StatusCaption::sideName(sideToMove())));
    else
        note_->clear();
}

void PositionEditor::accept()
{
    // The OK button stays enabled for an unplayable position, so this check is what holds the
    // start back. The dialog then stays open with the reason in its note.
    if (!problemWith(position_).isEmpty()) {
        explain();
        return;
    }
    // Emitted before the dialog closes, with a reference to the editor's own position; a receiver
    // that needs it later must copy it.
    emit startChosen(position_, sideToMove());
    QDialog::accept();
}

}  // namespace reversi
