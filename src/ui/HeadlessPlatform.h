#pragma once

#include "ui/Platform.h"

namespace reversi {

// The platform services with no one to look at the screen: what would go into a box becomes a
// line on stderr, in UTF-8.
class HeadlessPlatform : public Platform {
public:
    void messageBox(QWidget* parent, const QString& text) override;
    void showError(QWidget* parent, const QString& text) override;
};

}  // namespace reversi
