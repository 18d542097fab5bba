#pragma once
// Two programs meet through a broker under a code one tells the other; no
// window needed. The host waits under a fresh code, the guest comes with the
// code it was told. The code is stretched into the meeting's topic and
// handshake key off the caller's thread, while the broker is being reached;
// then the two agree session keys (Handshake) and the meeting becomes the
// game's link (MeetingLink). A meeting is good for one link.

#include <memory>
#include <optional>

#include <QObject>
#include <QString>
#include <QTimer>

#include "meeting/Handshake.h"
#include "meeting/MeetingCode.h"
#include "meeting/MeetingSecrets.h"
#include "meeting/MeetingTimes.h"
#include "meeting/MqttClient.h"

namespace tromel {

class MeetingLink;
template <typename Result>
class OffThread;

class Meeting : public QObject {
    Q_OBJECT
public:
    Meeting(const MeetingServer& server, const MeetingTimes& times, QObject* parent = nullptr);
    ~Meeting() override;

    // Waits under a code of its own: codeReady() once a guest can come, then
    // met(), or expired() after the wait, or failed().
    void host(const MeetingCode& code = MeetingCode::fresh());
    // Comes under the code told: met(), or failed() when nobody answers in time.
    void join(const MeetingCode& code);

signals:
    void codeReady(const QString& shownCode);
    // The receiver owns the link; this meeting is spent. The guest opens the game.
    void met(MeetingLink* link, bool asGuest);
    // Why the meeting could not be, for the player.
    void failed(const QString& description);
    void expired();

private:
    void start(const MeetingCode& code, Handshake::Role role);
    void derived(std::optional<MeetingSecrets> secrets);
    void proceed();
    void take(const std::string& topic, const Bytes& payload);
    void sayHello();
    void handOver(std::optional<std::pair<Bytes, Bytes>> repeat);
    void timeUp();
    void fail(const QString& description);
    std::string topic(bool hostSends) const;

    MeetingServer server_;
    MeetingTimes times_;
    Handshake::Role role_ = Handshake::Role::Host;
    std::optional<MeetingCode> code_;
    std::optional<MeetingSecrets> secrets_;
    std::unique_ptr<Handshake> handshake_;
    OffThread<std::optional<MeetingSecrets>>* stretch_;
    MqttClient* client_ = nullptr;
    QTimer deadline_;
    QTimer hello_;
    bool listening_ = false;
    bool done_ = false;
};

}  // namespace tromel
