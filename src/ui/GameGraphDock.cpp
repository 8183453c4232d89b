/*
 * Draws the scores of a GameReview as a curve and lets the person set how positions are judged and
 * which losses count as mistakes. The boxes hold the settings: applyLimits passes depth and
 * seconds to the review, while the threshold is read back from its box whenever mistakes() is
 * asked for. Changes in the review or the threshold repaint the graph and emit mistakesChanged;
 * moves and steps in GamePlay only repaint it. A click leaves as pointChosen, and the graph itself
 * does not alter the game.
 */
#include "ui/GameGraphDock.h"

#include "engine/SearchLimits.h"
#include "play/GamePlay.h"
#include "play/GameReview.h"
#include "ui/Settings.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace reversi {

namespace {

constexpr int GraphMargin = 8;
// In discs: with no lead above 8 the scale stays at 8, so a lead of 2 rises a quarter of the way
// to the top margin.
constexpr double LeastRange = 8;
constexpr int MarkRadius = 4;
const QColor LineColour(0x20, 0x20, 0x20);
const QColor CurrentColour(0x00, 0x60, 0xC0);
const QColor MistakeColour(0xC0, 0x30, 0x00);

}  // namespace

// The drawing itself: moves from left to right, Black's lead upwards, even in the middle.
class GameGraphDock::Graph : public QWidget {
public:
    // Only stores the references. The dock's boxes do not exist yet at this moment, so nothing
    // here may call dock_.mistakes(), which reads the threshold box.
    Graph(GameGraphDock& dock, const GamePlay& play, const GameReview& review)
        : QWidget(&dock), dock_(dock), play_(play), review_(review)
    {
        setObjectName(QStringLiteral("gameGraph"));
        setMinimumSize(200, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), palette().color(QPalette::Base));
        const int moves = static_cast<int>(play_.game().moves().size());
        const double range = scoreRange(moves);
        painter.setPen(QPen(palette().color(QPalette::Mid), 1));
        painter.drawLine(QPointF(GraphMargin, yOf(0, range)), QPointF(width() - GraphMargin, yOf(0, range)));
        painter.setPen(QPen(CurrentColour, 2, Qt::DashLine));
        const double current = xOf(play_.game().current(), moves);
        painter.drawLine(QPointF(current, GraphMargin), QPointF(current, height() - GraphMargin));
        painter.setPen(QPen(LineColour, 2));
        std::optional<QPointF> last;
        // A game of n moves has n + 1 positions, counting the one before the first move, so the
        // loop includes moves itself.
        for (int count = 0; count <= moves; ++count) {
            const std::optional<double> score = review_.scoreAfter(count);
            if (!score) {
                // A position without a score breaks the curve: with scores after 0, 1, 3 and 4
                // moves, lines join 0 to 1 and 3 to 4, and nothing is drawn across 2.
                last.reset();
                continue;
            }
            const QPointF point(xOf(count, moves), yOf(*score, range));
            if (last)
                painter.drawLine(*last, point);
            last = point;
        }
        // Painted last, so that the triangles lie on top of the curve.
        paintMistakes(painter, moves, range);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        const int moves = static_cast<int>(play_.game().moves().size());
        // The inverse of xOf. At a width of 216 with 4 moves the step is 50, so a click at x = 130
        // gives 2.44 and chooses point 2. Without moves the step of 1 avoids a division by zero,
        // and the clamp leaves point 0.
        const double step = moves > 0 ? (width() - 2.0 * GraphMargin) / moves : 1;
        const int point = static_cast<int>(std::lround((event->position().x() - GraphMargin) / step));
        // The clamp brings clicks in the margins to the first or last position.
        emit dock_.pointChosen(std::clamp(point, 0, moves));
    }

private:
    // A mistake is a triangle on the move's point: told apart by its shape, not its colour alone.
    void paintMistakes(QPainter& painter, int moves, double range)
    {
        painter.setPen(QPen(MistakeColour, 1));
        painter.setBrush(MistakeColour);
        for (const int number : dock_.mistakes()) {
            // Moves are numbered from 1 and scoreAfter counts moves played, so the same number
            // gives the position the mistake led to.
            const std::optional<double> score = review_.scoreAfter(number);
            if (!score)
                continue;
            const QPointF at(xOf(number, moves), yOf(*score, range));
            const QPointF triangle[] = {at + QPointF(0, -MarkRadius - 2), at + QPointF(MarkRadius, MarkRadius),
                                        at + QPointF(-MarkRadius, MarkRadius)};
            painter.drawPolygon(triangle, 3);
        }
    }

    // The largest lead either way, at least a few discs, so that small leads do not fill the height.
    double scoreRange(int moves) const
    {
        double range = LeastRange;
        for (int count = 0; count <= moves; ++count)
            if (const std::optional<double> score = review_.scoreAfter(count))
                range = std::max(range, std::abs(*score));
        return range;
    }

    double xOf(int count, int moves) const
    {
        // With a width of 216 and 4 moves, 200 pixels lie between the margins and move 2 falls at
        // 108. Without moves the only point sits on the left margin.
        return GraphMargin + (moves > 0 ? count * (width() - 2.0 * GraphMargin) / moves : 0);
    }

    double yOf(double score, double range) const
    {
        const double middle = height() / 2.0;
        // Y grows downwards, so Black's lead is subtracted. At a height of 120 and a range of 8, a
        // score of 4 lands at 60 - 0.5 x 52 = 34, and 8 or -8 exactly on a margin. The range must
        // not be 0, which LeastRange ensures.
        return middle - score / range * (middle - GraphMargin);
    }

    GameGraphDock& dock_;
    const GamePlay& play_;
    const GameReview& review_;
};

GameGraphDock::GameGraphDock(QWidget* parent, const GamePlay& play, GameReview& review)
    : QDockWidget(tr("局勢圖"), parent),
      review_(review),
      graph_(new Graph(*this, play, review)),
      depthBox_(new QSpinBox),
      secondsBox_(new QDoubleSpinBox),
      thresholdBox_(new QDoubleSpinBox)
{
    setObjectName(QStringLiteral("gameGraphDock"));
    depthBox_->setObjectName(QStringLiteral("graphDepthBox"));
    depthBox_->setRange(1, MaxSearchDepth);
    depthBox_->setValue(review.depth());
    secondsBox_->setObjectName(QStringLiteral("graphSecondsBox"));
    secondsBox_->setRange(0, Settings::MaxGraphSeconds);
    secondsBox_->setDecimals(1);
    // Qt shows this text in place of the minimum, so 0 seconds reads as "by depth".
    secondsBox_->setSpecialValueText(tr("依深度"));
    thresholdBox_->setObjectName(QStringLiteral("mistakeThresholdBox"));
    thresholdBox_->setRange(Settings::MinMistakeThreshold, Settings::MaxMistakeThreshold);
    thresholdBox_->setDecimals(1);
    thresholdBox_->setValue(Settings::DefaultMistakeThreshold);
    auto* legend = new QLabel(tr("黑方預期領先的子數（向上為黑好，向下為白好）；▲ 失誤：比最佳一步少了超過門檻的子數；"
                                 "虛線是目前這一步。"));
    legend->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(tr("每個局面的深度"), depthBox_);
    form->addRow(tr("或每個局面的秒數"), secondsBox_);
    form->addRow(tr("失誤門檻（子數）"), thresholdBox_);
    auto* body = new QWidget;
    auto* layout = new QVBoxLayout(body);
    layout->addWidget(graph_, 1);
    layout->addLayout(form);
    layout->addWidget(legend);
    setWidget(body);
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);

    // Connected after the boxes have their first values, so that building the dock neither changes
    // the review's limits nor emits mistakesChanged.
    connect(depthBox_, &QSpinBox::valueChanged, this, &GameGraphDock::applyLimits);
    connect(secondsBox_, &QDoubleSpinBox::valueChanged, this, &GameGraphDock::applyLimits);
    connect(thresholdBox_, &QDoubleSpinBox::valueChanged, this, [this] {
        graph_->update();
        emit mistakesChanged();
    });
    connect(&review, &GameReview::changed, this, [this] {
        graph_->update();
        emit mistakesChanged();
    });
    connect(&play, &GamePlay::pointChanged, graph_, qOverload<>(&QWidget::update));
    connect(&play, &GamePlay::gameChanged, graph_, qOverload<>(&QWidget::update));
    // Judging goes on only while the graph is shown.
    connect(this, &QDockWidget::visibilityChanged, &review, &GameReview::setOn);
}

double GameGraphDock::threshold() const { return thresholdBox_->value(); }

// Goes through the box, which keeps the value within its range and one decimal, and so also
// repaints and emits mistakesChanged if the value changes.
void GameGraphDock::setThreshold(double discs) { thresholdBox_->setValue(discs); }

QList<int> GameGraphDock::mistakes() const
{
    QList<int> numbers;
    for (const std::optional<MoveReview>& move : review_.moves())
        if (move && move->loss() > threshold())
            numbers.append(move->number);
    return numbers;
}

void GameGraphDock::setLimits(int depth, double seconds)
{
    // Each box that changes runs applyLimits, so the review may first get the new depth with the
    // old seconds, then both new values.
    depthBox_->setValue(depth);
    secondsBox_->setValue(seconds);
}

void GameGraphDock::applyLimits() { review_.setLimits(depthBox_->value(), secondsBox_->value()); }

}  // namespace reversi
