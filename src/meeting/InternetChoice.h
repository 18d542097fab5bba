#pragma once
// The network window's way through the internet, below its own controls:
// "Через Интернет" (off until the player turns it on), the meeting server as
// host and port, and "TLS" beside it, each remembered; an empty server is
// the public ones, which always speak TLS. Under them "Случайный соперник",
// which meets whoever else is looking. With the box off, the window is the
// plain TCP/IP window and no broker is ever contacted.

#include <optional>

#include <QObject>
#include <QString>

#include "meeting/ServerList.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace tromel {

class Settings;

class InternetChoice : public QObject {
    Q_OBJECT
public:
    // The rows' height in twips, from `top`.
    static constexpr int kHeight = 1095;

    InternetChoice(QWidget* window, Settings& settings, int top);

    bool chosen() const;
    // The servers to use, the public ones where none is written, or nothing,
    // with the reason for the player in `error`.
    std::optional<ServerList> servers(const ServerList& publicList, QString& error);
    // Checked, with the server an invitation names (none: the public ones) as if written in.
    void take(const Invitation& invitation);
    // Off while an attempt runs; the server's row and the random opponent are on only with the box checked.
    void setEnabled(bool on);

signals:
    void chosenChanged(bool chosen);
    void randomAsked();

private:
    void remember();

    Settings& settings_;
    QCheckBox* Internet;
    QLabel* ServerLabel;
    QLineEdit* Server;
    QCheckBox* Tls;
    QPushButton* Random;
    bool enabled_ = true;
};

}  // namespace tromel
