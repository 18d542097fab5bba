#pragma once
// The TCP/IP link of a game: the socket component once its connection stands.

#include "link/Link.h"

namespace tromel {

class DsSocket;

class TcpLink : public Link {
    Q_OBJECT
public:
    // Takes the component over.
    explicit TcpLink(DsSocket* socket);

    void send(const QByteArray& bytes) override;
    void close() override;

private:
    DsSocket* socket_;
};

}  // namespace tromel
