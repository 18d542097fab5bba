// One side of a meeting in a process of its own, for the tests that kill it
// in the middle of a game: `meetpeer SERVER` waits under a fresh code and
// prints "code DDDD-DDDD-DDDD", `meetpeer SERVER CODE` comes with that code;
// once the link stands it prints "met" and the name its client gave the
// broker, then sends what comes on its input over the link as it comes, and
// prints "ended" when the link ends. Plain MQTT; the meeting's own times, or
// with --short a heartbeat of 0.5 s, a quiet of 1.5 s and a silence of 4 s.

#include <cstdio>
#include <string>

#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>

#include "meeting/Meeting.h"
#include "meeting/MeetingLink.h"
#include "meeting/MqttClient.h"

using namespace tromel;

namespace {
MeetingTimes shortTimes()
{
    MeetingTimes t;
    t.heartbeatMs = 500;
    t.quietMs = 1500;
    t.silenceMs = 4000;
    return t;
}

void say(const std::string& line)
{
    std::fputs((line + "\n").c_str(), stdout);
    std::fflush(stdout);
}
}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    MeetingTimes times;
    if (arguments.value(0) == QLatin1String("--short")) {
        arguments.removeFirst();
        times = shortTimes();
    }
    MeetingServer server;
    if ((arguments.size() != 1 && arguments.size() != 2) || !MeetingServer::parse(arguments[0], false, server)) {
        std::fputs("usage: meetpeer [--short] HOST:PORT [CODE]\n", stderr);
        return 2;
    }
    Meeting meeting(server, times);
    MeetingLink* link = nullptr;
    QSocketNotifier input(0, QSocketNotifier::Read);
    input.setEnabled(false);
    QObject::connect(&input, &QSocketNotifier::activated, [&] {
        char bytes[512];
        const ssize_t n = ::read(0, bytes, sizeof bytes);
        if (n <= 0) {
            input.setEnabled(false);
            return;
        }
        link->send(QByteArray(bytes, n));
    });
    QObject::connect(&meeting, &Meeting::codeReady, [](const QString& code) { say("code " + code.toStdString()); });
    QObject::connect(&meeting, &Meeting::met, [&](MeetingLink* met, bool) {
        link = met;
        QObject::connect(link, &Link::ended, [] { say("ended"); });
        say("met " + link->findChild<MqttClient*>()->clientId());
        input.setEnabled(true);
    });
    QObject::connect(&meeting, &Meeting::failed, [](const QString& why) {
        say("failed " + why.toStdString());
        QCoreApplication::exit(1);
    });
    if (arguments.size() == 2) {
        const std::optional<MeetingCode> code = MeetingCode::parse(arguments[1].toStdString());
        if (!code)
            return 2;
        meeting.join(*code);
    } else {
        meeting.host();
    }
    return app.exec();
}
