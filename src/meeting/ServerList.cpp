#include "meeting/ServerList.h"

namespace tromel {

namespace {
bool sameServer(const MeetingServer& a, const MeetingServer& b)
{
    return a.host.compare(b.host, Qt::CaseInsensitive) == 0 && a.port == b.port && a.tls == b.tls;
}
}  // namespace

ServerList ServerList::publicServers()
{
    // The Eclipse Mosquitto project's test broker and EMQX's public one: no
    // account, TLS with certificates from public authorities.
    return publicList({MeetingServer{QStringLiteral("test.mosquitto.org"), 8886, true},
                       MeetingServer{QStringLiteral("broker.emqx.io"), 8883, true}});
}

ServerList ServerList::publicList(std::vector<MeetingServer> servers)
{
    ServerList out;
    out.servers = std::move(servers);
    out.publicOnes = true;
    out.places_ = static_cast<int>(out.servers.size());
    return out;
}

ServerList ServerList::own(const MeetingServer& server, const ServerList& publicList)
{
    ServerList out;
    out.servers = {server};
    // A public server written in by hand gets its code, so that a guest on the public list comes too.
    for (std::size_t i = 0; i < publicList.servers.size(); ++i) {
        if (sameServer(server, publicList.servers[i])) {
            out.place_ = static_cast<int>(i);
            out.places_ = static_cast<int>(publicList.servers.size());
        }
    }
    return out;
}

const MeetingServer& ServerList::forGuest(const MeetingCode& code) const
{
    return publicOnes ? servers[static_cast<std::size_t>(code.server(places_))] : servers.front();
}

MeetingCode ServerList::freshCode(std::size_t at) const
{
    return MeetingCode::fresh(publicOnes ? static_cast<int>(at) : place_, places_);
}

Invitation ServerList::invitation(std::size_t at, const MeetingCode& code) const
{
    Invitation out(code);
    if (!publicOnes && places_ == 1) {
        const MeetingServer& server = servers[at];
        out.server = server.shown().toStdString();
        out.tls = server.tls;
    }
    return out;
}

}  // namespace tromel
