#pragma once

#include "ui/Platform.h"

namespace reversi {

// The platform services with no one to look at the screen: what would go into a box becomes a
// line on stderr, in UTF-8, and the pauses that let the eye follow a played move are left out.
class HeadlessPlatform : public Platform {
public:
    void pause(int milliseconds) override;
    void messageBox(QWidget* parent, const QString& text) override;
    void showAbout(QWidget* parent, const QString& title, const QString& text) override;
    // Nobody answers: the program goes on as asked, and chooses no file.
    bool ask(QWidget* parent, const QString& text) override;
    QString fileToOpen(QWidget* parent, const QString& filter) override;
    QString fileToSave(QWidget* parent, const QString& filter, const QString& suggested) override;
    std::optional<double> askNumber(QWidget* parent, const NumberQuestion& question) override;
    void showError(QWidget* parent, const QString& text) override;
};

}  // namespace reversi
