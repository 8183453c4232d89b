#pragma once

#include <QLabel>
#include <QPushButton>
#include <QRect>

#include <algorithm>

// How the controls stand in the window's panel: each at a place of its own, in pixels.
namespace reversi {

inline constexpr int ButtonHeight = 31;

// Puts a control at its place in the panel, under the name that tests and style sheets find it by.
template <typename Control>
Control* Place(Control* control, const char* name, QRect geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

// A label is as wide as its text needs, at least the width of its place, as a translated text may be
// longer than the original.
inline QLabel* MakeLabel(QWidget* panel, const char* name, const QString& text, QRect geometry)
{
    QLabel* label = Place(new QLabel(text, panel), name, geometry);
    label->resize(std::max(geometry.width(), label->sizeHint().width()), geometry.height());
    return label;
}

inline QPushButton* MakeButton(QWidget* panel, const char* name, const QString& text, QRect geometry)
{
    return Place(new QPushButton(text, panel), name, geometry);
}

}  // namespace reversi
