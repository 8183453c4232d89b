#pragma once

#include <QSpinBox>

namespace reversi {

// A spin box that always delivers a whole number within its range: the arrows step inside the
// range, any typed text is accepted while typing, and on reading (and when the box loses the focus)
// a number beyond the range is brought back into it and text that is no number reads as the
// minimum. So a depth typed but not yet confirmed can never leave the range.
//
// The window's keys (undo, redo, copy, paste, new, and plain letters such as H for the hint) reach
// the window, not the box: a number box has nothing to undo or copy that matters more.
class ClampingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    ClampingSpinBox(int minimum, int maximum, int value, QWidget* parent);

    // The typed text as the box will settle it, whether or not it has been confirmed.
    int currentValue() const;

signals:
    // currentValue() may have changed: a value was set, or the person typed.
    void currentValueChanged(int value);

protected:
    bool event(QEvent* event) override;
    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;
    int valueFromText(const QString& text) const override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    static constexpr int MaxTypedLength = 12;

    int settle(const QString& text) const;
};

}  // namespace reversi
