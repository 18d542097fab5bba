#pragma once
// Meeting whoever else is looking, through the lobby topic of a broker
// (LobbyOffer): each player announces an offer of its own every few seconds
// and takes the offers it hears, one at a time; the first handshake either
// way is the game. Of two players who hear each other, the one whose offer's
// name is greater comes to the other's, so that the two do not cross. A
// player trying an offer answers none at its own, and an offer serves one
// guest, so that each side ends with one opponent.
//
// Three connections: the lobby's, the own offer's and, while one is tried,
// the offer's it tries. What the lobby brings is bounded however much of it
// comes: a few offers are kept to try, the newest, each for a few seconds, and
// a few of those tried are remembered, so that a flood of offers nobody stands
// behind costs a bounded memory, and leaving is as quick as ever.

#include <array>
#include <deque>
#include <memory>
#include <optional>

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include "meeting/Handshake.h"
#include "meeting/LobbyOffer.h"
#include "meeting/MeetingTimes.h"
#include "meeting/MqttClient.h"

namespace tromel {

class MeetingLink;

struct LobbyTimes {
    int offerMs = 3000;   // the own offer announced again
    int offerLifeMs = 8000;  // an offer heard is tried within this, or dropped
    int tryMs = 6000;     // reaching an offer's host and its answer
};

class Lobby : public QObject {
    Q_OBJECT
public:
    static constexpr std::size_t kMostOffers = 16;  // kept to try
    static constexpr std::size_t kMostTried = 64;   // remembered as tried

    Lobby(const MeetingServer& server, const MeetingTimes& times, const LobbyTimes& lobbyTimes,
          QObject* parent = nullptr);
    ~Lobby() override;

    // Starts: looking() once the offer is announced, then met(), or expired()
    // after the wait, or failed().
    void seek();

    std::size_t heldOffers() const { return offers_.size(); }
    std::size_t heldTried() const { return tried_.size(); }

signals:
    void looking();
    // The receiver owns the link; the lobby is spent. The guest opens the game.
    void met(MeetingLink* link, bool asGuest);
    void failed(const QString& description);
    void expired();

private:
    using Name = std::array<uint8_t, LobbyOffer::kNameBytes>;
    struct Heard {
        LobbyOffer offer;
        QElapsedTimer since;
    };

    MqttClient* newClient(const std::string& topic, void (Lobby::*ready)());
    void lobbyReady();
    void ownReady();
    void begin();
    void announce();
    void hear(const Bytes& payload);
    void tryNext();
    void tryReady();
    void sayHello();
    void giveUpTry();
    void answered(const Bytes& payload);
    void helloAtOwn(const Bytes& payload);
    void handOver(MqttClient*& client, const std::string& sendTopic, const Handshake& handshake, bool asGuest,
                  std::pair<Bytes, Bytes> repeat);
    void fail(const QString& description);
    void close(MqttClient*& client);
    bool tried(const Name& name) const;

    MeetingServer server_;
    MeetingTimes times_;
    LobbyTimes lobbyTimes_;
    Name name_;
    MeetingSecrets own_;
    std::unique_ptr<Handshake> host_;
    MqttClient* lobby_ = nullptr;
    MqttClient* offerClient_ = nullptr;
    bool lobbyReady_ = false, ownReady_ = false;
    std::deque<Heard> offers_;
    std::deque<Name> tried_;
    // The offer tried, its handshake and its connection.
    std::optional<LobbyOffer> trying_;
    std::unique_ptr<Handshake> guest_;
    MqttClient* tryClient_ = nullptr;
    QTimer announce_;
    QTimer hello_;
    QTimer tryDeadline_;
    QTimer deadline_;
    bool done_ = false;
};

}  // namespace tromel
