#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace reversi {

class GamePlay;
class Platform;

// The controls of a network match in the window's panel: the server button, the partner's
// address and the client button. They start the roles of the game play's network match and show
// what goes wrong in it.
class NetworkControls : public QObject {
    Q_OBJECT

public:
    // Puts the controls on `column`, whose left edge stands at `left` in the window's panel;
    // `boardSize` reads the size box, for the board the server starts.
    NetworkControls(QWidget& column, int left, GamePlay& play, Platform& platform, std::function<int()> boardSize);

    QString partnerAddress() const;
    void setPartnerAddress(const QString& address);
    // The buttons, as a person presses them.
    void startServer();
    void startClient();
    // The server button stands ready exactly when no move runs.
    void update();

    QPushButton* serverButton() const { return serverButton_; }
    QPushButton* clientButton() const { return clientButton_; }
    QLineEdit* addressBox() const { return addressBox_; }

private:
    GamePlay& play_;
    std::function<int()> boardSize_;
    QPushButton* serverButton_;
    QLabel* addressLabel_;
    QLineEdit* addressBox_;
    QPushButton* clientButton_;
};

}  // namespace reversi
