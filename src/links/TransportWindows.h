#pragma once
// The settings windows of the transports, put together: the TCP/IP window
// with the meeting through the internet as its second way, and the modem's;
// and the door between starts of the program (Door), which takes Qt Network
// as they do.

#include "remote/LinkWindows.h"

namespace tromel {

class TransportWindows : public LinkWindows {
public:
    LinkWindow* newTcp(Module1& state, MessageBox& messages, Settings& settings) override;
    LinkWindow* newModem(Module1& state, MessageBox& messages, Settings& settings) override;
    bool handToRunning(const QString& link) override;
    bool openDoor(QObject* owner, std::function<void(const QString&)> arrived) override;
};

}  // namespace tromel
