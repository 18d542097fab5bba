#include "links/TransportWindows.h"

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

}  // namespace tromel
