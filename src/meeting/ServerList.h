#pragma once
// The meeting servers a host tries in order, and where its guest finds it:
// the public ones, of which the code names the one the host reached, or one
// of the player's own, which both players write in and a link names.

#include <cstddef>
#include <vector>

#include "meeting/Invitation.h"
#include "meeting/MeetingCode.h"
#include "meeting/MqttClient.h"

namespace tromel {

struct ServerList {
    std::vector<MeetingServer> servers;
    bool publicOnes = false;

    // The public brokers with TLS, in the order a host tries them.
    static ServerList publicServers();
    // A list of servers that guests know as the public ones (tests stand their own in).
    static ServerList publicList(std::vector<MeetingServer> servers);
    // One server of the player's own, against the public list it may be one of.
    static ServerList own(const MeetingServer& server, const ServerList& publicList);

    // Where the guest of a code goes.
    const MeetingServer& forGuest(const MeetingCode& code) const;
    // A fresh code for a host that waits on servers[at].
    MeetingCode freshCode(std::size_t at) const;
    // What a host on servers[at] invites to under its code: the server named
    // unless the code names it.
    Invitation invitation(std::size_t at, const MeetingCode& code) const;

private:
    // Where the code carries the server: its place among the public ones and their number.
    int place_ = 0;
    int places_ = 1;
};

}  // namespace tromel
