/*
 * Brings two programs together under one code and gives the connection over as a link. start()
 * sets off two things at once, the stretching of the code and the connection to the broker, and
 * whichever ends last lets proceed() subscribe. From then on the host waits for a hello, and the
 * guest repeats its own until take() gets an answer that fits. Whatever ends the meeting sets
 * done_, which makes later callbacks return early, so that one of met(), expired() and failed() is
 * the last word.
 */
#include "meeting/Meeting.h"

#include "meeting/MeetingLink.h"
#include "platform/OffThread.h"

namespace tromel {

Meeting::Meeting(const MeetingServer& server, const MeetingTimes& times, QObject* parent)
    : QObject(parent), server_(server), times_(times), stretch_(new OffThread<std::optional<MeetingSecrets>>(this))
{
    deadline_.setSingleShot(true);
    connect(&deadline_, &QTimer::timeout, this, &Meeting::timeUp);
    hello_.setInterval(times_.helloMs);
    connect(&hello_, &QTimer::timeout, this, &Meeting::sayHello);
}

Meeting::~Meeting()
{
    // After handOver() client_ is null, so destroying a spent meeting leaves the link's connection
    // alone.
    if (client_)
        client_->closeGently();
}

void Meeting::host(const MeetingCode& code) { start(code, Handshake::Role::Host); }

void Meeting::join(const MeetingCode& code) { start(code, Handshake::Role::Guest); }

void Meeting::start(const MeetingCode& code, Handshake::Role role)
{
    role_ = role;
    code_ = code;
    // One deadline covers reaching the broker and, for the guest, the host's answer too: with the
    // default times the guest has 20 seconds for both. The host's is started anew with waitMs once
    // it is subscribed.
    deadline_.start(times_.callMs);

    // The stretch takes a tenth of a second and 64 MiB: off this thread, while the broker is reached.
    stretch_->start([code](const WorkControl&) { return MeetingSecrets::derive(code); },
                    [this](std::optional<MeetingSecrets> secrets) { derived(std::move(secrets)); });

    client_ = new MqttClient(this);
    connect(client_, &MqttClient::connected, this, &Meeting::proceed);
    connect(client_, &MqttClient::subscribed, this, [this] {
        listening_ = true;
        if (role_ == Handshake::Role::Host) {
            deadline_.start(times_.waitMs);
            emit codeReady(QString::fromStdString(code_->shown()));
        } else {
            sayHello();
            hello_.start();
        }
    });
    connect(client_, &MqttClient::message, this, &Meeting::take);
    connect(client_, &MqttClient::lost, this, &Meeting::fail);
    client_->open(server_, times_.brokerKeepAliveSeconds());
}

void Meeting::derived(std::optional<MeetingSecrets> secrets)
{
    if (!secrets) {
        fail(tr("Не хватает памяти, чтобы вычислить ключи встречи."));
        return;
    }
    secrets_ = secrets;
    handshake_ = std::make_unique<Handshake>(*secrets_, role_);
    proceed();
}

// Once both the keys and the broker are there, listen on the other side's topic.
void Meeting::proceed()
{
    if (done_ || !secrets_ || !client_->isConnected())
        return;
    client_->subscribe(topic(role_ == Handshake::Role::Guest));
}

// The host sends under ".../h" and the guest under ".../g", so that neither hears itself.
std::string Meeting::topic(bool hostSends) const { return secrets_->topicRoot() + (hostSends ? "/h" : "/g"); }

void Meeting::sayHello()
{
    if (!done_)
        client_->publish(topic(false), handshake_->hello());
}

void Meeting::take(const std::string&, const Bytes& payload)
{
    if (done_ || !handshake_)
        return;
    if (role_ == Handshake::Role::Host) {
        // A payload that gives no answer leaves the host waiting under the same code, so stray
        // messages on the topic do not end the meeting.
        const std::optional<Bytes> answer = handshake_->answer(payload);
        if (!answer)
            return;
        client_->publish(topic(true), *answer);
        handOver(std::make_pair(payload, *answer));
    } else if (handshake_->accept(payload)) {
        handOver(std::make_pair(payload, Bytes()));
    }
}

void Meeting::handOver(std::optional<std::pair<Bytes, Bytes>> repeat)
{
    done_ = true;
    deadline_.stop();
    hello_.stop();
    const bool asGuest = role_ == Handshake::Role::Guest;
    // Taken out of client_ so that the destructor cannot close a connection that is now the
    // link's.
    MqttClient* client = std::exchange(client_, nullptr);
    auto* link = new MeetingLink(client, topic(!asGuest), *handshake_->keys(), times_, std::move(repeat));
    // Only now, since the link was built from the keys the handshake holds.
    handshake_.reset();
    emit met(link, asGuest);
}

void Meeting::timeUp()
{
    // A host that nobody came to has not failed: expired() goes out without a description.
    if (role_ == Handshake::Role::Host && listening_) {
        done_ = true;
        hello_.stop();
        if (client_)
            client_->closeGently();
        emit expired();
        return;
    }
    if (!listening_)
        fail(tr("Сервер встреч %1 не ответил.").arg(server_.shown()));
    else
        fail(tr("Под этим кодом никто не ждёт. Проверьте код встречи или попросите у другого игрока новый."));
}

void Meeting::fail(const QString& description)
{
    if (done_)
        return;
    done_ = true;
    deadline_.stop();
    hello_.stop();
    if (client_)
        client_->closeGently();
    emit failed(description);
}

}  // namespace tromel
