/*
 * Joins a game's link to its socket component, passing calls down and events up.
 */
#include "tcp/TcpLink.h"

#include "tcp/DsSocket.h"

namespace tromel {

TcpLink::TcpLink(DsSocket* socket) : socket_(socket)
{
    // From here the link owns the socket and deletes it.
    socket_->setParent(this);
    connect(socket_, &DsSocket::ReceiveEvent, this, &Link::received);
    connect(socket_, &DsSocket::CloseEvent, this, &Link::ended);
}

void TcpLink::send(const QByteArray& bytes) { socket_->Send(bytes); }

void TcpLink::close() { socket_->Close(); }

}  // namespace tromel
