#pragma once
// The settings windows of the transports, put together: the TCP/IP window
// with the meeting through the internet as its second way, and the modem's.

#include "remote/LinkWindows.h"

namespace tromel {

class TransportWindows : public LinkWindows {
public:
    LinkWindow* newTcp(Module1& state, MessageBox& messages, Settings& settings) override;
    LinkWindow* newModem(Module1& state, MessageBox& messages, Settings& settings) override;
};

}  // namespace tromel
