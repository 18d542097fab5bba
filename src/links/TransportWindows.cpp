#include "links/TransportWindows.h"

#include "links/Door.h"
#include "meeting/MeetingWay.h"
#include "modem/Modem.h"
#include "tcp/TCP.h"

namespace tromel {

LinkWindow* TransportWindows::newTcp(Module1& state, MessageBox& messages, Settings& settings)
{
    return new TCP(state, messages, settings,
                   [](QWidget* window, Settings& s, int top) { return new MeetingWay(window, s, top); });
}

LinkWindow* TransportWindows::newModem(Module1& state, MessageBox& messages, Settings& settings)
{
    return new Modem(state, messages, settings);
}

bool TransportWindows::handToRunning(const QString& link) { return Door::handOver(link); }

bool TransportWindows::openDoor(QObject* owner, std::function<void(const QString&)> arrived)
{
    auto* door = new Door(std::move(arrived), owner);
    if (door->open())
        return true;
    delete door;
    return false;
}

}  // namespace tromel
