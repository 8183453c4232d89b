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

NetworkControls::NetworkControls(QWidget& panel, GamePlay& play, Platform& platform, std::function<int()> boardSize)
    : QObject(&panel),
      play_(play),
      boardSize_(std::move(boardSize)),
      serverButton_(MakeButton(&panel, "serverButton", tr("電腦對戰(Server)"), 530, 370, 161)),
      addressLabel_(MakeLabel(&panel, "partnerAddressLabel", tr("對方主機IP"), {530, 420, 60, 12})),
      addressBox_(Place(new QLineEdit(QStringLiteral("127.0.0.1"), &panel), "partnerAddressBox", {530, 440, 161, 20})),
      clientButton_(MakeButton(&panel, "clientButton", tr("電腦對戰(Client)"), 530, 470, 161))
{
    connect(serverButton_, &QPushButton::clicked, this, &NetworkControls::startServer);
    connect(clientButton_, &QPushButton::clicked, this, &NetworkControls::startClient);
    MatchErrorText::follow(play.match(), this,
                           [&platform, &panel](const QString& text) { platform.showError(panel.window(), text); });
}

QString NetworkControls::partnerAddress() const { return addressBox_->text(); }

void NetworkControls::setPartnerAddress(const QString& address) { addressBox_->setText(address); }

void NetworkControls::startServer() { play_.match().startServer(boardSize_()); }

void NetworkControls::startClient() { play_.match().startClient(addressBox_->text()); }

void NetworkControls::update() { serverButton_->setEnabled(!play_.moveRunning()); }

}  // namespace reversi
