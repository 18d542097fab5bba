#pragma once
// How long a meeting's steps may take. Tests shorten them.

#include <algorithm>

namespace tromel {

struct MeetingTimes {
    int waitMs = 10 * 60 * 1000;  // the host's wait for a guest under one code
    int callMs = 20 * 1000;       // reaching the broker, and the guest's wait for the host's answer
    int helloMs = 2000;           // the guest's hello again, until answered
    int heartbeatMs = 5 * 1000;   // each side's sealed word that it is still there, while the link stands
    int quietMs = 10 * 1000;      // nothing heard from the other side this long: the board says so
    int silenceMs = 30 * 1000;    // nothing heard from the other side this long ends the link

    // The broker drops a client it has not heard for one and a half times
    // this, and the client a broker likewise: both within the silence.
    int brokerKeepAliveSeconds() const { return std::max(5, silenceMs / 3000); }
};

}  // namespace tromel
