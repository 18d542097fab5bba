#pragma once
// The board of a game over a modem line; its link is the serial port of the
// hidden modem settings window.

#include "network/RemoteBoard.h"

namespace tromel {

class MainM : public RemoteBoard {
    Q_OBJECT
public:
    explicit MainM(App& app);

protected:
    QString player2Name() const override;
    void send(const std::string& message) override;
    void closeLink() override;
};

}  // namespace tromel
