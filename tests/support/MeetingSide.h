#pragma once
// One program with its network window open through the internet, as the
// internet tests drive it: the server written in, the waiting role's code
// read off its line, a code typed and Enter.

#include <QString>

#include "meeting/MqttClient.h"
#include "meeting/MeetingTimes.h"
#include "support/TestApp.h"

namespace tromel {
class BoardWindow;
class MeetingLink;
class MeetingWay;
class RemoteOpponent;
class TCP;
struct Module1;
}  // namespace tromel

namespace tromel::test {

inline constexpr int kMeetingWait = 10000;

// Short enough that no test waits long for a lone guest or a wait running out; the
// silence long enough that a machine busy with other work does not end a game by it.
MeetingTimes shortTimes();

// A server as the window's field and its "TLS" box give it.
MeetingServer serverOf(const QString& text, bool tls);

struct MeetingSide {
    // With a server, "Через Интернет" checked and the server written in (TLS as given).
    explicit MeetingSide(const QString& server, bool tls = false, const QString& settingsFile = {},
                         const MeetingTimes& times = shortTimes());
    TCP* tcp() const;
    MeetingWay* way() const;
    BoardWindow* board() const;
    RemoteOpponent* remote() const;
    MeetingLink* link() const;
    Module1& s();
    QString line() const;
    bool lineShown() const;

    // "Получить код"; the code once the line shows it.
    QString waitForCode();
    // The code typed into the field and Enter.
    void come(const QString& code);

    TestApp t;
};

}  // namespace tromel::test
