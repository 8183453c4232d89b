/*
 * A spin box that lets unfinished text stand while it is typed and turns it into a number in range
 * afterwards. Reading the value, Qt's fixup and losing the focus all go through settle(), so they
 * agree on the result.
 */
#include "ui/SpinEdit.h"

#include <algorithm>

namespace reversi {

SpinEdit::SpinEdit(int minimum, int maximum, int value, QWidget* parent) : QSpinBox(parent)
{
    setRange(minimum, maximum);
    setValue(value);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    setKeyboardTracking(false);
}

int SpinEdit::currentValue() const { return settle(text()); }

QValidator::State SpinEdit::validate(QString& input, int&) const
{
    // Whatever is typed stays in the box until it is settled; only a number in range is final.
    bool isNumber = false;
    const int number = input.trimmed().toInt(&isNumber);
    if (isNumber && number >= minimum() && number <= maximum())
        return QValidator::Acceptable;
    // Qt refuses a keystroke that makes the text Invalid, so only overlong text is.
    return input.size() <= MaxTypedLength ? QValidator::Intermediate : QValidator::Invalid;
}

void SpinEdit::fixup(QString& input) const { input = QString::number(settle(input)); }

int SpinEdit::valueFromText(const QString& text) const { return settle(text); }

void SpinEdit::focusOutEvent(QFocusEvent* event)
{
    setValue(currentValue());
    QSpinBox::focusOutEvent(event);
}

int SpinEdit::settle(const QString& text) const
{
    bool isNumber = false;
    // The wider type lets 3000000000 clamp to the maximum; empty text gives the minimum.
    const long long number = text.trimmed().toLongLong(&isNumber);
    if (!isNumber)
        return minimum();
    return static_cast<int>(std::clamp<long long>(number, minimum(), maximum()));
}

}  // namespace reversi
