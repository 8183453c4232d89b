/*
 * Drives a real main window through a test driver and compares what it shows with fixed
 * expectations: start state, control layout, tab order, input handling, menus and icon. Input goes
 * in through the driver as typed text, a chosen side, a button press or a triggered action.
 * Results are then read from two sides, the widgets and the window's game, so that a control and
 * the game behind it cannot drift apart unnoticed. Message boxes land in the fake platform's list,
 * where the menu test reads them.
 */
#include "ui/BoardPanel.h"
#include "ui/MainWindow.h"
#include "FakePlatform.h"
#include "Mnemonics.h"
#include "WindowDriver.h"

#include <gtest/gtest.h>

#include <QMenuBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>

namespace reversi {
namespace {

// Googletest builds a new fixture for each test, so no test sees a board, side or typed text left
// by another.
class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        // A fatal failure here makes googletest skip the test body, so positions and pixels are
        // not checked on a window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Declaration order matters: the window is built from the platform and the driver from the
    // window, and destruction runs the other way round.
    testing::FakePlatform platform;
    MainWindow window{platform};
    testing::WindowDriver driver{window};
};

TEST_F(MainWindowTest, OpensWithTheStartPositionAndTheDefaults)
{
    EXPECT_EQ(driver.caption(), QStringLiteral("黑白棋"));
    EXPECT_EQ(driver.evaluation(), QStringLiteral("評估"));
    EXPECT_EQ(driver.control<QLineEdit>("partnerAddressBox")->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(driver.sideShown(), QStringLiteral("黑"));
    EXPECT_EQ(driver.control<QSpinBox>("boardSizeBox")->value(), 6);
    EXPECT_EQ(driver.control<QSpinBox>("depthBox")->value(), 4);
    EXPECT_FALSE(driver.control<QCheckBox>("traceBox")->isChecked());
    EXPECT_EQ(driver.board(), "....../....../..BW../..WB../....../......");
    // A cell is 500 / 6 = 83 pixels wide, so 2 * 83 + 41 = 207 is the middle of column 2, row 2,
    // where the board text has a B.
    EXPECT_EQ(driver.picture().pixel(207, 207), qRgb(0, 0, 0));
    // The label sizes in the layout test go with this font size: four full-width characters of 12
    // pixels make 48.
    EXPECT_EQ(window.font().pixelSize(), 12);
    EXPECT_EQ(window.font().families().front(), QStringLiteral("細明體"));
    EXPECT_EQ(window.centralWidget()->size(), BoardPanel::StartSize);
}

TEST_F(MainWindowTest, ControlsStandAtTheirPlacesWithTheirTexts)
{
    const struct {
        const char* name;
        QRect geometry;
        QString text;
    } controls[] = {
        {"boardView", {10, 10, 500, 500}, {}},
        {"boardSizeLabel", {530, 10, 48, 12}, QStringLiteral("遊戲格數")},
        {"boardSizeBox", {600, 10, 81, 21}, {}},
        {"newBoardButton", {530, 50, 151, 31}, QStringLiteral("產生空白盤面")},
        {"sideLabel", {530, 90, 24, 12}, QStringLiteral("走方")},
        {"sideBox", {600, 90, 81, 20}, {}},
        {"depthLabel", {530, 140, 48, 12}, QStringLiteral("思考層數")},
        {"depthBox", {600, 140, 81, 21}, {}},
        {"computerMoveButton", {530, 170, 161, 31}, QStringLiteral("讓電腦下子")},
        {"evaluationLabel", {664, 208, 24, 12}, QStringLiteral("評估")},
        {"traceBox", {530, 210, 121, 21}, QStringLiteral("追蹤")},
        {"passButton", {530, 240, 161, 31}, QStringLiteral("PASS")},
        {"serverButton", {530, 370, 161, 31}, QStringLiteral("電腦對戰(Server)")},
        {"partnerAddressLabel", {530, 420, 60, 12}, QStringLiteral("對方主機IP")},
        {"partnerAddressBox", {530, 440, 161, 20}, {}},
        {"clientButton", {530, 470, 161, 31}, QStringLiteral("電腦對戰(Client)")},
    };
    for (const auto& c : controls) {
        QWidget* control = driver.control(c.name);
        // Where it stands in the window's central panel, whatever it stands on there.
        EXPECT_EQ(QRect(control->mapTo(window.centralWidget(), QPoint(0, 0)), control->size()), c.geometry) << c.name;
        // The casts give null for other classes, so spin, combo and edit boxes have only their
        // rectangle checked. The check box is an abstract button too, so its text is compared.
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), c.text) << c.name;
        }
        if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), c.text) << c.name;
        }
    }
    auto* sideBox = driver.control<QComboBox>("sideBox");
    // The item order is checked as well as the texts: black is index 0, white index 1.
    EXPECT_EQ((QStringList{sideBox->itemText(0), sideBox->itemText(1)}),
              (QStringList{QStringLiteral("黑"), QStringLiteral("白")}));
    EXPECT_TRUE(sideBox->isEditable());
}

TEST_F(MainWindowTest, TabVisitsTheControlsInTheirOrder)
{
    // This order is not the one on screen: depthBox stands above computerMoveButton but comes
    // after passButton.
    const char* expected[] = {"boardSizeBox", "newBoardButton", "sideBox",      "computerMoveButton",
                              "traceBox",     "passButton",     "depthBox",     "serverButton",
                              "clientButton", "partnerAddressBox"};
    QWidget* widget = driver.control(expected[0]);
    // The walk goes on from the control found last, so an extra tab stop between two expected ones
    // shows up as a wrong name at that index.
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        widget = widget->nextInFocusChain();
        // Labels and the picture take no focus; spin and combo boxes chain their inner edit boxes.
        while (widget->parentWidget() != driver.control("controls") || !(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        EXPECT_EQ(widget->objectName(), QLatin1String(expected[i])) << i;
    }
}

TEST_F(MainWindowTest, NewBoardTakesTheTypedSizeWithinFourToTwenty)
{
    // Numbers out of range go to the nearer limit, even one too large for a 32-bit int. Text that
    // is not wholly a number gives 4, so "7x" does not count as 7.
    const struct {
        QString typed;
        int size;
    } cases[] = {{QStringLiteral("25"), 20}, {QStringLiteral("2"), 4},  {QString(), 4},
                 {QStringLiteral("abc"), 4}, {QStringLiteral("9"), 9},  {QStringLiteral("-5"), 4},
                 {QStringLiteral("7x"), 4},  {QStringLiteral("999999999999"), 20}};
    auto* sizeBox = driver.control<QSpinBox>("boardSizeBox");
    for (const auto& c : cases) {
        // White is chosen first so that the checks for black below prove that a new board resets
        // the side.
        driver.chooseSide(Side::White);
        driver.typeSize(c.typed);
        driver.pressNewBoard();
        EXPECT_EQ(window.game().board().BoardSize, c.size) << c.typed.toStdString();
        EXPECT_EQ(sizeBox->value(), c.size);
        // The text is compared besides the value, since an edit box could go on showing "25" while
        // its value is 20.
        EXPECT_EQ(sizeBox->text(), QString::number(c.size));
        EXPECT_EQ(driver.sideShown(), QStringLiteral("黑"));
        EXPECT_EQ(window.game().sideToMove(), Side::Black);
        EXPECT_TRUE(window.game().moves().empty());
    }
    EXPECT_EQ(driver.caption(), QStringLiteral("黑白棋"));
    EXPECT_EQ(driver.evaluation(), QStringLiteral("評估"));
}

TEST_F(MainWindowTest, SpinArrowsStepWithinTheRange)
{
    auto* sizeBox = driver.control<QSpinBox>("boardSizeBox");
    sizeBox->setValue(20);
    sizeBox->stepUp();
    EXPECT_EQ(sizeBox->value(), 20);
    // Neither end wraps round: a step down from 4 stays at 4 rather than jumping to 20.
    sizeBox->setValue(4);
    sizeBox->stepDown();
    EXPECT_EQ(sizeBox->value(), 4);
    sizeBox->stepUp();
    EXPECT_EQ(sizeBox->value(), 5);
}

TEST_F(MainWindowTest, TheSelectorNamesTheGamesSideToMove)
{
    // Only the exact text for white selects white. Anything else means black, including an empty
    // text and white followed by a blank.
    const struct {
        QString typed;
        Side side;
    } cases[] = {{QStringLiteral("白"), Side::White}, {QStringLiteral("黑"), Side::Black},
                 {QStringLiteral("typed"), Side::Black}, {QString(), Side::Black},
                 {QStringLiteral("白 "), Side::Black}};
    for (const auto& c : cases) {
        // Starting from the opposite side makes the typed text cause the change; otherwise a
        // selector that ignored typing could pass.
        driver.chooseSide(OtherSide(c.side));
        driver.typeSide(c.typed);
        EXPECT_EQ(window.game().sideToMove(), c.side) << c.typed.toStdString();
        EXPECT_EQ(driver.sideShown(), c.typed) << "a typed text stays as typed";
    }
    driver.chooseSide(Side::White);
    EXPECT_EQ(window.game().sideToMove(), Side::White);
    EXPECT_EQ(driver.sideShown(), QStringLiteral("白"));
}

TEST_F(MainWindowTest, MenuAndStatusBarsAddTheirHeightAndMoveNothing)
{
    const QWidget* panel = window.centralWidget();
    EXPECT_EQ(panel->size(), BoardPanel::StartSize);
    // The panel begins right below the menu bar, so positions measured within the panel do not
    // depend on the bar's height.
    EXPECT_EQ(panel->y(), window.menuBar()->height());
    EXPECT_EQ(window.size(),
              QSize(BoardPanel::StartSize.width(),
                    window.menuBar()->height() + BoardPanel::StartSize.height() + window.statusBar()->height()));
    EXPECT_LT(window.minimumSizeHint().height(), window.height()) << "it may be made smaller";
}

TEST_F(MainWindowTest, EveryMnemonicIsItsMenusOwn)
{
    EXPECT_EQ(testing::SharedMnemonics(window), QStringList{});
}

TEST_F(MainWindowTest, MenusOfferTheirActionsUnderTheirKeys)
{
    QStringList menus;
    for (const QAction* menu : window.menuBar()->actions())
        menus.append(menu->text());
    EXPECT_EQ(menus, (QStringList{QStringLiteral("遊戲(&G)"), QStringLiteral("編輯(&E)"), QStringLiteral("檢視(&V)"),
                                  QStringLiteral("說明(&H)")}));
    const struct {
        const char* action;
        QKeySequence key;
    } keys[] = {
        {"newBoardAction", QKeySequence(QStringLiteral("Ctrl+N"))},
        {"undoAction", QKeySequence(QStringLiteral("Ctrl+Z"))},
        {"redoAction", QKeySequence(QStringLiteral("Ctrl+Shift+Z"))},
        {"hintAction", QKeySequence(QStringLiteral("H"))},
        {"passAction", QKeySequence(QStringLiteral("P"))},
        {"quitAction", QKeySequence(QStringLiteral("Ctrl+Q"))},
        {"openAction", QKeySequence(QStringLiteral("Ctrl+O"))},
        {"saveAction", QKeySequence(QStringLiteral("Ctrl+S"))},
    };
    // An action may have further shortcuts; the listed key only has to be among them.
    for (const auto& k : keys)
        EXPECT_TRUE(driver.action(k.action)->shortcuts().contains(k.key)) << k.action;
    EXPECT_TRUE(driver.action("legalMovesAction")->isCheckable());
    EXPECT_TRUE(driver.action("lastMoveAction")->isCheckable());

    driver.trigger("aboutAction");
    // Fatal on a mismatch, because front() below needs a non-empty list.
    ASSERT_EQ(platform.messageBoxes.size(), 1);
    EXPECT_TRUE(platform.messageBoxes.front().contains(QStringLiteral("MIT")));
    // QStringLiteral accepts only a string literal, so the version macro must expand to a quoted
    // string.
    EXPECT_TRUE(platform.messageBoxes.front().contains(QStringLiteral(REVERSI_VERSION)));
}

TEST_F(MainWindowTest, TheWindowShowsItsIcon)
{
    // A null pixmap means the icon is missing from the resources or SVG cannot be read.
    EXPECT_FALSE(window.windowIcon().isNull());
    // An icon object can be non-null and still yield no picture, so one is rendered at 48 pixels.
    EXPECT_FALSE(window.windowIcon().pixmap(48).isNull());
}

}  // namespace
}  // namespace reversi
