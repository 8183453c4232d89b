/*
 * Turns whatever stands in the number box into a whole number within its range. Reading the value,
 * correcting the text and losing the focus all go through settle(), so they agree on the result,
 * while validate() only decides what may stand in the box during typing.
 */
#include "ui/ClampingSpinBox.h"

#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace reversi {

namespace {

// The keys of the window's actions that a number box would otherwise take as its own.
bool IsWindowsKey(const QKeyEvent& key)
{
    // A letter with Shift or Ctrl held fails this test and counts only if it matches a standard
    // key below.
    if (key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z && key.modifiers() == Qt::NoModifier)
        return true;
    return std::ranges::any_of(std::initializer_list<QKeySequence::StandardKey>{QKeySequence::Undo, QKeySequence::Redo,
                                                                               QKeySequence::Copy, QKeySequence::Paste,
                                                                               QKeySequence::Cut, QKeySequence::New},
                               [&](QKeySequence::StandardKey standard) { return key.matches(standard); });
}

}  // namespace

ClampingSpinBox::ClampingSpinBox(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(value);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    // Without tracking, valueChanged stays silent during typing, so the line edit's textChanged
    // reports each keystroke; one change may be told twice.
    setKeyboardTracking(false);
    const auto tell = [this] { emit currentValueChanged(currentValue()); };
    connect(lineEdit(), &QLineEdit::textChanged, this, tell);
    connect(this, &QSpinBox::valueChanged, this, tell);
}

int ClampingSpinBox::currentValue() const { return settle(text()); }

bool ClampingSpinBox::event(QEvent* event)
{
    if (event->type() == QEvent::ShortcutOverride && IsWindowsKey(*static_cast<QKeyEvent*>(event))) {
        // Left ignored, the override lets the key go on as a shortcut; the base class could claim
        // it for editing.
        event->ignore();
        return true;
    }
    return QSpinBox::event(event);
}

QValidator::State ClampingSpinBox::validate(QString& input, int&) const
{
    // Whatever is typed stays in the box until it is settled; only a number in range is final.
    bool isNumber = false;
    const int number = input.trimmed().toInt(&isNumber);
    if (isNumber && number >= minimum() && number <= maximum())
        return QValidator::Acceptable;
    return input.size() <= MaxTypedLength ? QValidator::Intermediate : QValidator::Invalid;
}

void ClampingSpinBox::fixup(QString& input) const { input = QString::number(settle(input)); }

int ClampingSpinBox::valueFromText(const QString& text) const { return settle(text); }

void ClampingSpinBox::focusOutEvent(QFocusEvent* event)
{
    setValue(currentValue());
    QSpinBox::focusOutEvent(event);
}

int ClampingSpinBox::settle(const QString& text) const
{
    bool isNumber = false;
    // The wide type matters: 999999999999 overflows an int, which would read as no number and give
    // the minimum, but here it clamps to the maximum.
    const long long number = text.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return minimum();
    return static_cast<int>(std::clamp<long long>(number, minimum(), maximum()));
}

}  // namespace reversi
