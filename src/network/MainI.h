#pragma once
// The board of a game over TCP/IP; its link is the socket of the hidden
// settings window.

#include "network/RemoteBoard.h"

namespace tromel {

class MainI : public RemoteBoard {
    Q_OBJECT
public:
    explicit MainI(App& app);

protected:
    QString player2Name() const override;
    void send(const std::string& message) override;
    void closeLink() override;
};

}  // namespace tromel
