#include "board/BoardText.h"
#include "board/Texts.h"
#include "ui/Big5.h"
#include "ui/BoardImage.h"
#include "ui/SpinEdit.h"
#include "ui/TForm1.h"
#include "FakePlatform.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace reversi {
namespace {

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    }

    void typeSize(const QString& text)
    {
        form.SpinEdit1->setFocus();
        form.SpinEdit1->selectAll();
        QTest::keyClick(form.SpinEdit1, Qt::Key_Delete);
        QTest::keyClicks(form.SpinEdit1, text);
    }

    testing::FakePlatform platform;
    TForm1 form{platform};
};

TEST_F(MainWindowTest, OpensWithTheStartPositionAndTheDefaults)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("黑白棋"));
    EXPECT_EQ(form.Label5->text(), QStringLiteral("評估"));
    EXPECT_EQ(form.Edit1->text(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("黑"));
    EXPECT_EQ(form.SpinEdit1->value(), 6);
    EXPECT_EQ(form.SpinEdit2->value(), 4);
    EXPECT_FALSE(form.CheckBox1->isChecked());
    EXPECT_EQ(FormatBoardText(form.boardModel()), "....../....../..BW../..WB../....../......");
    EXPECT_EQ(form.Image1->canvas().pixel(207, 207), qRgb(0, 0, 0));
    EXPECT_EQ(form.font().pixelSize(), 12);
    EXPECT_EQ(form.font().families().front(), QStringLiteral("細明體"));
}

TEST_F(MainWindowTest, ControlsStandAtTheirPlacesWithTheirTexts)
{
    const struct {
        QWidget* control;
        QRect geometry;
        QString text;
    } controls[] = {
        {form.Image1, {10, 10, 500, 500}, {}},
        {form.Label1, {530, 10, 48, 12}, QStringLiteral("遊戲格數")},
        {form.SpinEdit1, {600, 10, 81, 21}, {}},
        {form.BitBtn1, {530, 50, 151, 31}, QStringLiteral("產生空白盤面")},
        {form.Label2, {530, 90, 24, 12}, QStringLiteral("走方")},
        {form.ComboBox1, {600, 90, 81, 20}, {}},
        {form.Label3, {530, 140, 48, 12}, QStringLiteral("思考層數")},
        {form.SpinEdit2, {600, 140, 81, 21}, {}},
        {form.BitBtn2, {530, 170, 161, 31}, QStringLiteral("讓電腦下子")},
        {form.Label5, {664, 208, 24, 12}, {}},
        {form.CheckBox1, {530, 210, 121, 21}, QStringLiteral("追蹤")},
        {form.BitBtn3, {530, 240, 161, 31}, QStringLiteral("PASS")},
        {form.BitBtn4, {530, 370, 161, 31}, QStringLiteral("電腦對戰(Server)")},
        {form.Label4, {530, 420, 60, 12}, QStringLiteral("對方主機IP")},
        {form.Edit1, {530, 440, 161, 20}, {}},
        {form.BitBtn5, {530, 470, 161, 31}, QStringLiteral("電腦對戰(Client)")},
    };
    for (const auto& c : controls) {
        EXPECT_EQ(c.control->geometry(), c.geometry) << c.control->metaObject()->className();
        if (auto* label = qobject_cast<QLabel*>(c.control); label && !c.text.isEmpty()) {
            EXPECT_EQ(label->text(), c.text);
        }
        if (auto* button = qobject_cast<QAbstractButton*>(c.control)) {
            EXPECT_EQ(button->text(), c.text);
        }
    }
    const QStringList items{form.ComboBox1->itemText(0), form.ComboBox1->itemText(1)};
    EXPECT_EQ(items, (QStringList{QStringLiteral("黑"), QStringLiteral("白")}));
    EXPECT_TRUE(form.ComboBox1->isEditable());
}

TEST_F(MainWindowTest, TabVisitsTheControlsInTheirOrder)
{
    const QWidget* expected[] = {form.SpinEdit1, form.BitBtn1, form.ComboBox1, form.BitBtn2, form.CheckBox1,
                                 form.BitBtn3,   form.SpinEdit2, form.BitBtn4, form.BitBtn5, form.Edit1};
    QWidget* widget = form.SpinEdit1;
    for (std::size_t i = 1; i < std::size(expected); ++i) {
        widget = widget->nextInFocusChain();
        // Labels and the picture take no focus; spin and combo boxes chain their inner edit boxes.
        while (widget->parentWidget() != &form || !(widget->focusPolicy() & Qt::TabFocus))
            widget = widget->nextInFocusChain();
        EXPECT_EQ(widget, expected[i]) << i;
    }
}

TEST_F(MainWindowTest, NewBoardTakesTheTypedSizeWithinFourToTwenty)
{
    const struct {
        QString typed;
        int size;
    } cases[] = {{QStringLiteral("25"), 20}, {QStringLiteral("2"), 4},  {QString(), 4},
                 {QStringLiteral("abc"), 4}, {QStringLiteral("9"), 9},  {QStringLiteral("-5"), 4},
                 {QStringLiteral("7x"), 4},  {QStringLiteral("999999999999"), 20}};
    for (const auto& c : cases) {
        form.ComboBox1->setEditText(QStringLiteral("白"));
        typeSize(c.typed);
        QTest::mouseClick(form.BitBtn1, Qt::LeftButton);
        EXPECT_EQ(form.boardModel().BoardSize, c.size) << c.typed.toStdString();
        EXPECT_EQ(form.SpinEdit1->value(), c.size);
        EXPECT_EQ(form.SpinEdit1->text(), QString::number(c.size));
        EXPECT_EQ(form.ComboBox1->currentText(), QStringLiteral("黑"));
    }
    EXPECT_EQ(form.windowTitle(), QStringLiteral("黑白棋"));
    EXPECT_EQ(form.Label5->text(), QStringLiteral("評估"));
}

TEST_F(MainWindowTest, SpinArrowsStepWithinTheRange)
{
    form.SpinEdit1->setValue(20);
    form.SpinEdit1->stepUp();
    EXPECT_EQ(form.SpinEdit1->value(), 20);
    form.SpinEdit1->setValue(4);
    form.SpinEdit1->stepDown();
    EXPECT_EQ(form.SpinEdit1->value(), 4);
    form.SpinEdit1->stepUp();
    EXPECT_EQ(form.SpinEdit1->value(), 5);
}

}  // namespace
}  // namespace reversi
