#pragma once
// Two programs of this process meeting through the internet, as two players
// would in their network windows.

#include <QString>

namespace screenshot {

// One program gets a meeting's code on the server (host:port, plain MQTT);
// unless played, the picture is its network window showing the code. Played,
// a second program comes by the code and the two draw a few edges; the
// picture is the board of the one that came, at its turn.
bool shootMeeting(const QString& server, bool played, const QString& file);

}  // namespace screenshot
