/*
 * Finds one opponent by offering and looking at once. seek() opens two connections, and begin()
 * starts announcing when both have subscribed. Offers heard go through hear() into a queue, from
 * which tryNext() takes one at a time as guest; hellos to the own offer reach helloAtOwn() as
 * host. The first handshake to succeed ends in handOver(), which gives its connection to a
 * MeetingLink. done_ marks the search as over and is never lowered, so one object serves one
 * seek().
 */
#include "meeting/Lobby.h"

#include <algorithm>

#include "meeting/MeetingLink.h"

namespace tromel {

namespace {
// Where each side of an offer's meeting publishes, as in a meeting by code.
std::string hostTopic(const MeetingSecrets& s) { return s.topicRoot() + "/h"; }
std::string guestTopic(const MeetingSecrets& s) { return s.topicRoot() + "/g"; }
}  // namespace

// name_, own_ and host_ are each made from the one before, so their order of declaration in the
// class matters.
Lobby::Lobby(const MeetingServer& server, const MeetingTimes& times, const LobbyTimes& lobbyTimes, QObject* parent)
    : QObject(parent), server_(server), times_(times), lobbyTimes_(lobbyTimes), name_(LobbyOffer::freshName()),
      own_(LobbyOffer::secrets(name_)), host_(std::make_unique<Handshake>(own_, Handshake::Role::Host))
{
    announce_.setInterval(lobbyTimes_.offerMs);
    connect(&announce_, &QTimer::timeout, this, &Lobby::announce);
    hello_.setInterval(times_.helloMs);
    connect(&hello_, &QTimer::timeout, this, &Lobby::sayHello);
    tryDeadline_.setSingleShot(true);
    connect(&tryDeadline_, &QTimer::timeout, this, &Lobby::giveUpTry);
    deadline_.setSingleShot(true);
    // One timer serves two waits: callMs for both subscriptions, then waitMs, set in begin(), for
    // an opponent. The two flags tell which has run out.
    connect(&deadline_, &QTimer::timeout, this, [this] {
        if (!lobbyReady_ || !ownReady_)
            return fail(tr("Сервер встреч %1 не ответил.").arg(server_.shown()));
        done_ = true;
        for (MqttClient** client : {&lobby_, &offerClient_, &tryClient_})
            close(*client);
        emit expired();
    });
}

Lobby::~Lobby()
{
    for (MqttClient** client : {&lobby_, &offerClient_, &tryClient_})
        close(*client);
}

void Lobby::seek()
{
    deadline_.start(times_.callMs);
    lobby_ = newClient(LobbyOffer::kTopic, &Lobby::lobbyReady);
    connect(lobby_, &MqttClient::message, this, [this](const std::string&, const Bytes& payload) { hear(payload); });
    offerClient_ = newClient(guestTopic(own_), &Lobby::ownReady);
    connect(offerClient_, &MqttClient::message, this,
            [this](const std::string&, const Bytes& payload) { helloAtOwn(payload); });
}

MqttClient* Lobby::newClient(const std::string& topic, void (Lobby::*ready)())
{
    auto* client = new MqttClient(this);
    connect(client, &MqttClient::connected, this, [client, topic] { client->subscribe(topic); });
    connect(client, &MqttClient::subscribed, this, ready);
    // Compared when the loss happens: losing the connection of the offer being tried costs only
    // that offer, losing one of the other two ends the search.
    connect(client, &MqttClient::lost, this, [this, client](const QString& description) {
        if (client == tryClient_)
            giveUpTry();
        else
            fail(description);
    });
    client->open(server_, times_.brokerKeepAliveSeconds());
    return client;
}

void Lobby::lobbyReady()
{
    lobbyReady_ = true;
    begin();
}

void Lobby::ownReady()
{
    ownReady_ = true;
    begin();
}

// The offer goes out once both its answer and the lobby's offers can be heard.
void Lobby::begin()
{
    if (!lobbyReady_ || !ownReady_ || done_)
        return;
    deadline_.start(times_.waitMs);
    announce();
    announce_.start();
    emit looking();
}

void Lobby::announce()
{
    LobbyOffer offer;
    offer.name = name_;
    offer.publicKey = host_->publicKey();
    lobby_->publish(LobbyOffer::kTopic, offer.bytes());
}

bool Lobby::tried(const Name& name) const { return std::find(tried_.begin(), tried_.end(), name) != tried_.end(); }

// Names are compared byte by byte from the front: a side whose name begins with 0x90 tries an
// offer beginning with 0x20, and the 0x20 side waits for its hello. The own offer, should it come
// back, equals name_ and is dropped too.
void Lobby::hear(const Bytes& payload)
{
    const std::optional<LobbyOffer> offer = LobbyOffer::read(payload);
    // Of two who hear each other, the greater name comes to the smaller.
    if (done_ || !offer || !(offer->name < name_) || tried(offer->name) || (trying_ && trying_->name == offer->name))
        return;
    const auto known = std::find_if(offers_.begin(), offers_.end(),
                                    [&](const Heard& h) { return h.offer.name == offer->name; });
    if (known != offers_.end()) {
        // An offer heard again keeps its place in the queue, but its life starts anew. With the
        // default times, one heard at 0 outlives missed repeats at 3000 and 6000 ms and is stale
        // after 8000.
        known->offer = *offer;
        known->since.start();
        return;
    }
    if (offers_.size() == kMostOffers)
        offers_.pop_front();
    offers_.push_back({*offer, {}});
    // Started before tryNext(), which may check it at once.
    offers_.back().since.start();
    tryNext();
}

void Lobby::tryNext()
{
    if (done_ || trying_)
        return;
    // Stale offers are dropped only from the front; those further back wait until they get there.
    while (!offers_.empty() && offers_.front().since.hasExpired(lobbyTimes_.offerLifeMs))
        offers_.pop_front();
    if (offers_.empty())
        return;
    trying_ = offers_.front().offer;
    offers_.pop_front();
    guest_ = std::make_unique<Handshake>(LobbyOffer::secrets(trying_->name), Handshake::Role::Guest);
    // One limit covers connecting, subscribing and waiting for the answer.
    tryDeadline_.start(lobbyTimes_.tryMs);
    tryClient_ = newClient(hostTopic(LobbyOffer::secrets(trying_->name)), &Lobby::tryReady);
    connect(tryClient_, &MqttClient::message, this, [this](const std::string&, const Bytes& payload) { answered(payload); });
}

// The hello waits for the subscription, or the host's answer could come before this side listens.
// It is then repeated every helloMs, with the same bytes, so that the host knows it for the same
// guest.
void Lobby::tryReady()
{
    sayHello();
    hello_.start();
}

void Lobby::sayHello()
{
    if (trying_ && tryClient_)
        tryClient_->publish(guestTopic(LobbyOffer::secrets(trying_->name)), guest_->hello());
}

void Lobby::giveUpTry()
{
    // Both the deadline and a lost connection lead here; without a running try there is nothing to
    // give up.
    if (!trying_)
        return;
    hello_.stop();
    tryDeadline_.stop();
    if (tried_.size() == kMostTried)
        tried_.pop_front();
    tried_.push_back(trying_->name);
    trying_.reset();
    guest_.reset();
    close(tryClient_);
    // Off the lost() of the client just let go.
    QTimer::singleShot(0, this, &Lobby::tryNext);
}

// The size is checked before publicKeyOf() reads into the payload, and the key before accept(),
// which succeeds only once.
void Lobby::answered(const Bytes& payload)
{
    // Only the host the offer named: its key is the one announced.
    if (done_ || !trying_ || payload.size() != Handshake::kFrameBytes
        || !std::equal(trying_->publicKey.begin(), trying_->publicKey.end(), Handshake::publicKeyOf(payload))
        || !guest_->accept(payload))
        return;
    const MeetingSecrets secrets = LobbyOffer::secrets(trying_->name);
    handOver(tryClient_, guestTopic(secrets), *guest_, true, {payload, Bytes()});
}

// A hello dropped during a try can still be answered later, as the guest goes on repeating it
// until its own try ends.
void Lobby::helloAtOwn(const Bytes& payload)
{
    // One opponent at a time: while this side tries an offer, its own waits.
    if (done_ || trying_)
        return;
    const std::optional<Bytes> answer = host_->answer(payload);
    if (!answer)
        return;
    offerClient_->publish(hostTopic(own_), *answer);
    handOver(offerClient_, hostTopic(own_), *host_, false, {payload, *answer});
}

void Lobby::handOver(MqttClient*& client, const std::string& sendTopic, const Handshake& handshake, bool asGuest,
                     std::pair<Bytes, Bytes> repeat)
{
    done_ = true;
    announce_.stop();
    hello_.stop();
    tryDeadline_.stop();
    deadline_.stop();
    // The reference stands for one of the members in the loop below; emptying it keeps the
    // connection being handed on from being closed there. Later answers, hellos or losses on it
    // that still reach this object stop at done_.
    MqttClient* kept = std::exchange(client, nullptr);
    for (MqttClient** other : {&lobby_, &offerClient_, &tryClient_})
        close(*other);
    // The keys are set by now: both callers come here only after accept() or answer() has
    // succeeded.
    auto* link = new MeetingLink(kept, sendTopic, *handshake.keys(), times_, std::move(repeat));
    emit met(link, asGuest);
}

// With done_ checked first, only the first failure is reported, and none after a meeting.
void Lobby::fail(const QString& description)
{
    if (done_)
        return;
    done_ = true;
    announce_.stop();
    hello_.stop();
    tryDeadline_.stop();
    deadline_.stop();
    for (MqttClient** client : {&lobby_, &offerClient_, &tryClient_})
        close(*client);
    emit failed(description);
}

void Lobby::close(MqttClient*& client)
{
    // Possibly from inside the client's own signal: deaf now, gone at the next pass.
    if (MqttClient* c = std::exchange(client, nullptr)) {
        // Cut off first, so that a loss reported while closing cannot reach fail() or giveUpTry().
        c->disconnect(this);
        c->closeGently();
        c->deleteLater();
    }
}

}  // namespace tromel
