#pragma once
// The network window's way through the internet, below its own controls:
// "Через Интернет" (off until the player turns it on), the meeting server as
// host and port, and "TLS" beside it; each remembered. With the box off, the
// window is the plain TCP/IP window and no broker is ever contacted.

#include <optional>

#include <QObject>
#include <QString>

#include "meeting/MqttClient.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QWidget;

namespace tromel {

class Settings;

class InternetChoice : public QObject {
    Q_OBJECT
public:
    // A public broker with TLS and a certificate from a public authority.
    static constexpr const char* kDefaultServer = "test.mosquitto.org:8886";
    // The rows' height in twips, from `top`.
    static constexpr int kHeight = 615;

    InternetChoice(QWidget* window, Settings& settings, int top);

    bool chosen() const;
    // The server typed, or nothing, with the reason for the player in `error`.
    std::optional<MeetingServer> server(QString& error);
    // Off while an attempt runs; the server's row is on only with the box checked.
    void setEnabled(bool on);

private:
    void remember();

    Settings& settings_;
    QCheckBox* Internet;
    QLabel* ServerLabel;
    QLineEdit* Server;
    QCheckBox* Tls;
};

}  // namespace tromel
