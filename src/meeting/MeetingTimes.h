#pragma once
// How long a meeting's steps may take. Tests shorten them.

namespace tromel {

struct MeetingTimes {
    int waitMs = 10 * 60 * 1000;  // the host's wait for a guest under one code
    int callMs = 20 * 1000;       // reaching the broker, and the guest's wait for the host's answer
    int silenceMs = 60 * 1000;    // nothing heard from the other side this long ends the link
    int helloMs = 2000;           // the guest's hello again, until answered

    int keepAliveMs() const { return silenceMs / 4; }
    // The broker's own keep-alive notices a dead connection within the silence too.
    int brokerKeepAliveSeconds() const { return silenceMs / 2000 < 5 ? 5 : silenceMs / 2000; }
};

}  // namespace tromel
