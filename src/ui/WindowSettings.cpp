/*
 * Carries the settings into the window's controls, menus, docks and play objects, reads them back
 * for saving, and sizes and places the window. The constructor connects both docks to onDockShown,
 * so a dock that load() makes visible gets its width there. The width fields are shared: load()
 * fills the move list's, onDockShown updates either one when its dock hides, and save() falls back
 * on the move list's. The game graph's width is kept only while this object lives.
 */
#include "ui/WindowSettings.h"

#include "play/GamePlay.h"
#include "play/GameReview.h"
#include "play/NetworkMatch.h"
#include "ui/ClampingSpinBox.h"
#include "ui/ControlColumn.h"
#include "ui/GameGraphDock.h"
#include "ui/GameMenus.h"
#include "ui/NetworkControls.h"
#include "ui/Settings.h"

#include <QAction>
#include <QCheckBox>
#include <QDockWidget>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QStyle>

#include <algorithm>

namespace reversi {

WindowSettings::WindowSettings(QMainWindow& window, Settings* settings, GamePlay& play, ControlColumn& controls,
                               GameMenus& menus, QDockWidget& moveList, GameGraphDock& graph, GameReview& review)
    : QObject(&window), window_(window), settings_(settings), play_(play), controls_(controls), menus_(menus),
      moveList_(moveList), graph_(graph), review_(review)
{
    // The width field is captured by reference; having `this` as the context ends the connection
    // with the object, so the lambda cannot outlive the field.
    connect(&moveList_, &QDockWidget::visibilityChanged, this,
            [this](bool visible) { onDockShown(moveList_, moveListWidth_, visible); });
    connect(&graph_, &QDockWidget::visibilityChanged, this,
            [this](bool visible) { onDockShown(graph_, graphWidth_, visible); });
}

void WindowSettings::load()
{
    if (!settings_)
        return;
    controls_.sizeBox()->setValue(settings_->boardSize());
    controls_.depthBox()->setValue(settings_->depth());
    controls_.traceBox()->setChecked(settings_->trace());
    controls_.network()->setPartnerAddress(settings_->partnerAddress());
    // The cast keeps only the low 16 bits, so the port setting has to lie within 0..65535.
    play_.match().setPort(static_cast<quint16>(settings_->port()));
    menus_.legalMoves->setChecked(settings_->showLegalMoves());
    menus_.lastMove->setChecked(settings_->markLastMove());
    // The width has to be set before the dock is shown, because the visibility signal makes
    // onDockShown read it.
    moveListWidth_ = settings_->moveListWidth();
    moveList_.setVisible(settings_->showMoveList());
    menus_.personPlays->setChecked(settings_->personPlaysMatch());
    menus_.askBeforeDropping->setChecked(settings_->askBeforeDropping());
    menus_.selectStrength(settings_->strength());
    menus_.analysis->setChecked(settings_->analysis());
    graph_.setLimits(settings_->graphDepth(), settings_->graphSeconds());
    graph_.setThreshold(settings_->mistakeThreshold());
    graph_.setVisible(settings_->showGameGraph());
    play_.setSecondsPerMove(settings_->secondsPerMove());
    play_.setExactEmpties(settings_->exactEmpties());
}

void WindowSettings::save()
{
    if (!settings_)
        return;
    const ComputerSettings computer = play_.computerSettings();
    settings_->setBoardSize(controls_.sizeBox()->currentValue());
    settings_->setDepth(controls_.depthBox()->currentValue());
    settings_->setTrace(controls_.traceBox()->isChecked());
    settings_->setPartnerAddress(controls_.network()->partnerAddress());
    settings_->setPort(play_.match().port());
    settings_->setShowLegalMoves(menus_.legalMoves->isChecked());
    settings_->setMarkLastMove(menus_.lastMove->isChecked());
    // isVisible() is false for a child of a hidden window, so save() has to run while the window
    // is still shown, or both docks would be stored as closed.
    settings_->setShowMoveList(moveList_.isVisible());
    // A hidden dock may no longer have the width the person gave it, so the width noted when it
    // was hidden is stored instead.
    settings_->setMoveListWidth(moveList_.isVisible() ? moveList_.width() : moveListWidth_);
    settings_->setPersonPlaysMatch(menus_.personPlays->isChecked());
    settings_->setAskBeforeDropping(menus_.askBeforeDropping->isChecked());
    settings_->setStrength(play_.strength());
    settings_->setAnalysis(menus_.analysis->isChecked());
    settings_->setShowGameGraph(graph_.isVisible());
    // The limits are read from the review although load() hands them to the graph dock, so a
    // change to either path has to keep the two in step.
    settings_->setGraphDepth(review_.depth());
    settings_->setGraphSeconds(review_.seconds());
    settings_->setMistakeThreshold(graph_.threshold());
    settings_->setSecondsPerMove(computer.secondsPerMove);
    settings_->setExactEmpties(computer.exactEmpties);
    settings_->setWindowPosition(window_.pos());
    settings_->sync();
}

void WindowSettings::fitScreen()
{
    const QScreen* screen = window_.screen();
    if (!screen)
        return;
    // What the title bar and borders add around the window. With a frame of 2 by 30 and 1366 by
    // 738 available, the room is 1364 by 708.
    const QSize frame = window_.frameGeometry().size() - window_.geometry().size();
    const QSize room = screen->availableGeometry().size() - frame;
    // Only a dimension beyond the room shrinks: 1500 by 600 becomes 1364 by 600 in that room. The
    // minimum size hint is applied last and wins, even if the window then stays larger than the
    // screen.
    if (window_.width() > room.width() || window_.height() > room.height())
        window_.resize(window_.size().boundedTo(room).expandedTo(window_.minimumSizeHint()));
}

void WindowSettings::placeOnScreen()
{
    const std::optional<QPoint> remembered = settings_ ? settings_->windowPosition() : std::nullopt;
    // The point tested is one pixel inside the corner, so a window remembered at (-1, -1) still
    // counts as being on a screen that starts at (0, 0).
    if (remembered && QGuiApplication::screenAt(*remembered + QPoint(1, 1))) {
        window_.move(*remembered);
        return;
    }
    // Subtracting the window's own centre gives its top left corner: for 1920 by 1040 available
    // from (0, 0) and a window of 1000 by 700, (959, 519) less (499, 349) is (460, 170).
    if (const QScreen* screen = window_.screen())
        window_.move(screen->availableGeometry().center() - window_.rect().center());
}

// A dock (the move list, the game graph) opens beside the board as wide as the person left it,
// never narrower than its content. Where the docks' column would take room from a board of the
// starting size, the window grows instead, as far as the screen allows.
void WindowSettings::onDockShown(QDockWidget& dock, int& leftWidth, bool visible)
{
    if (!visible) {
        if (dock.width() > 0)
            leftWidth = dock.width();
        return;
    }
    // A floating dock takes no room from the board, so nothing is resized for it.
    if (dock.isFloating())
        return;
    const int width = std::max(leftWidth, dock.minimumSizeHint().width());
    // Docks in one column share its width, so the widest docked one counts: opening at 180 beside
    // a dock of 240 needs 240. The cast gives both list entries the same pointer type.
    int column = width;
    for (const QDockWidget* other : {&moveList_, static_cast<QDockWidget*>(&graph_)})
        if (other != &dock && other->isVisible() && !other->isFloating())
            column = std::max(column, other->width());
    const int separator = window_.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &window_);
    const int wanted = window_.centralWidget()->sizeHint().width() + separator + column;
    const QScreen* screen = window_.screen();
    const int frame = window_.frameGeometry().width() - window_.width();
    // Without a screen the room equals the wanted width, so the growth below is not capped.
    const int room = screen ? screen->availableGeometry().width() - frame : wanted;
    // With a board hint of 700, a separator of 6 and a column of 240, 946 is wanted. A window of
    // 800 grows to that, or to 900 if the room ends there; one of 1000 keeps its width.
    if (window_.width() < wanted)
        window_.resize(std::min(wanted, room), window_.height());
    // This follows the window's growth so that the dock is given its width out of the new space
    // and not out of the board's.
    window_.resizeDocks({&dock}, {width}, Qt::Horizontal);
}

}  // namespace reversi
