#pragma once
// A loopback port nobody listens on, as the system hands one out: free when
// asked, and in practice still free a moment later.

#include <QHostAddress>
#include <QTcpServer>

namespace tromel::test {

inline quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

}  // namespace tromel::test
