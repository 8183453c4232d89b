#pragma once

#include "board/BoardText.h"
#include "board/Game.h"
#include "ui/BoardView.h"
#include "play/GamePlay.h"
#include "ui/MainWindow.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QTest>

#include <algorithm>
#include <string>

namespace reversi::testing {

// Works a window as a person does: presses its buttons, types into its boxes and clicks its board,
// finding each control by its name, and reads what the window shows.
class WindowDriver {
public:
    explicit WindowDriver(MainWindow& window) : window_(window) {}

    // The control called `name`; the test fails when there is none.
    template <typename Control = QWidget>
    Control* control(const char* name) const
    {
        auto* found = window_.findChild<Control*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    // Waits until the move the last action started has ended and every partner message that
    // came meanwhile has been handled, as a person waits before acting again.
    bool waitIdle(int milliseconds = 20000)
    {
        GamePlay& play = window_.gamePlay();
        const bool idle = QTest::qWaitFor([&] { return !play.moveRunning() && !play.partnerEventsWaiting(); },
                                          milliseconds);
        EXPECT_TRUE(idle) << "the move did not end";
        return idle;
    }

    QString caption() const { return window_.windowTitle(); }
    QString statusMessage() const { return control<QLabel>("statusMessage")->text(); }
    QString stoneCount() const { return control<QLabel>("stoneCount")->text(); }
    QAction* action(const char* name) const { return control<QAction>(name); }
    // Chooses a menu item, as the person does with the mouse, and waits for what it starts.
    void trigger(const char* name)
    {
        action(name)->trigger();
        waitIdle();
    }
    QString evaluation() const { return control<QLabel>("evaluationLabel")->text(); }
    QString sideShown() const { return control<QComboBox>("sideBox")->currentText(); }
    std::string board() const { return FormatBoardText(window_.game().board()); }
    const QImage& picture() const { return control<BoardView>("boardView")->canvas(); }
    bool isEnabled(const char* name) const { return control(name)->isEnabled(); }

    // Presses a button and waits for the move it starts; start() does not wait.
    void press(const char* button)
    {
        start(button);
        waitIdle();
    }
    void start(const char* button) { QTest::mouseClick(control<QAbstractButton>(button), Qt::LeftButton); }
    void pressNewBoard() { press("newBoardButton"); }
    void pressComputerMove() { press("computerMoveButton"); }
    void pressPass() { press("passButton"); }
    void pressServer() { press("serverButton"); }
    void pressClient() { press("clientButton"); }

    // Replaces what a box holds by `text`: typed key by key, or, for a text beyond ASCII, through
    // the input method as Chinese is typed.
    void type(const char* box, const QString& text)
    {
        QWidget* widget = control(box);
        widget->setFocus();
        QTest::keyClick(widget, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(widget, Qt::Key_Delete);
        if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; })) {
            QTest::keyClicks(widget, text);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QCoreApplication::sendEvent(widget, &commit);
    }
    void typeSize(const QString& text) { type("boardSizeBox", text); }
    void typeSide(const QString& text) { type("sideBox", text); }
    void typeAddress(const QString& text) { type("partnerAddressBox", text); }
    void setDepth(int depth) { control<QSpinBox>("depthBox")->setValue(depth); }
    void setSize(int size) { control<QSpinBox>("boardSizeBox")->setValue(size); }
    void setTrace(bool on) { control<QCheckBox>("traceBox")->setChecked(on); }
    // Chooses a side from the selector's list, as the person does with the mouse.
    void chooseSide(Side side)
    {
        auto* box = control<QComboBox>("sideBox");
        box->setCurrentIndex(side == Side::White ? 1 : 0);
        box->setEditText(box->itemText(box->currentIndex()));
    }

    void clickPixel(int x, int y, Qt::MouseButton button = Qt::LeftButton)
    {
        QTest::mouseClick(control("boardView"), button, {}, QPoint(x, y));
        waitIdle();
    }
    // Clicks the middle of cell (x, y).
    void clickCell(int x, int y)
    {
        const int cell = control("boardView")->width() / window_.game().board().BoardSize;
        clickPixel(x * cell + cell / 2, y * cell + cell / 2);
    }

    // Puts a position on the board, with `side` to move, as opening a saved game does.
    void setPosition(const char* rows, int size, Side side = Side::Black)
    {
        window_.showGame(Game(ParseBoardText(rows, size), side));
    }

private:
    MainWindow& window_;
};

}  // namespace reversi::testing
