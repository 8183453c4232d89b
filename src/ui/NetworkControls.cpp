/*
 * Sets up the network match controls in the panel column and passes each button press on to the
 * match reached through the game play. The controls keep no match state of their own: the board
 * size and the partner's address are read at the moment of the press. Failures travel the other
 * way, worded by MatchErrorText and shown by the platform.
 */
#include "ui/NetworkControls.h"

#include "play/GamePlay.h"
#include "play/NetworkMatch.h"
#include "ui/MatchErrorText.h"
#include "ui/PanelLayout.h"
#include "ui/Platform.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace reversi {

// Places are written in the panel's coordinates, and subtracting left turns them into the
// column's: with left at 500, x 530 becomes 30.
NetworkControls::NetworkControls(QWidget& column, int left, GamePlay& play, Platform& platform,
                                 std::function<int()> boardSize)
    : QObject(&column),
      play_(play),
      boardSize_(std::move(boardSize)),
      serverButton_(MakeButton(&column, "serverButton", tr("電腦對戰(Server)"), {530 - left, 370, 161, ButtonHeight})),
      addressLabel_(MakeLabel(&column, "partnerAddressLabel", tr("對方主機IP"), {530 - left, 420, 60, 12})),
      addressBox_(Place(new QLineEdit(QStringLiteral("127.0.0.1"), &column), "partnerAddressBox",
                        {530 - left, 440, 161, 20})),
      clientButton_(MakeButton(&column, "clientButton", tr("電腦對戰(Client)"), {530 - left, 470, 161, ButtonHeight}))
{
    connect(serverButton_, &QPushButton::clicked, this, &NetworkControls::startServer);
    connect(clientButton_, &QPushButton::clicked, this, &NetworkControls::startClient);
    // The lambda holds references to platform and column, so both must outlive this object. The
    // column does, being its QObject parent.
    MatchErrorText::follow(play.match(), this,
                           [&platform, &column](const QString& text) { platform.showError(column.window(), text); });
}

QString NetworkControls::partnerAddress() const { return addressBox_->text(); }

void NetworkControls::setPartnerAddress(const QString& address) { addressBox_->setText(address); }

void NetworkControls::startServer() { play_.match().startServer(boardSize_()); }

void NetworkControls::startClient() { play_.match().startClient(addressBox_->text()); }

void NetworkControls::update() { serverButton_->setEnabled(!play_.moveRunning()); }

}  // namespace reversi
