#include "network/RemoteOpponent.h"

#include <QPointer>

#include "board/Module1.h"
#include "board/Seat.h"
#include "network/Link.h"
#include "network/Messages.h"
#include "network/PeerTexts.h"
#include "platform/MessageBox.h"

namespace tromel {

RemoteOpponent::RemoteOpponent(Module1& state, MessageBox& messages, Link* link)
    : s(state), messages_(messages), link_(link)
{
    link_->setParent(this);
    connect(link_, &Link::received, this, &RemoteOpponent::receive);
    connect(link_, &Link::ended, this, &RemoteOpponent::endOfLink);
}

void RemoteOpponent::attach(Seat& seat)
{
    Opponent::attach(seat);
    texts_ = new PeerTexts(messages_, seat);
}

void RemoteOpponent::load()
{
    s.LinkClosed = kFalse;
    opensOddRounds_ = s.game.CurPlayer() == 1;
    roundsFinished_ = 0;
}

bool RemoteOpponent::takesClick() const { return s.game.CurPlayer() == 1; }

void RemoteOpponent::edgeDrawn(const Edge& edge) { link_->send(QByteArray::fromStdString(net::encodeMove(edge))); }

void RemoteOpponent::clicked()
{
    // The user's edge closed no box: the turn goes over the link.
    if (s.game.CurPlayer() == 2)
        link_->send(QByteArray::fromStdString(net::kPass));
    drain();
}

void RemoteOpponent::nextRound()
{
    // Both sides count their finished rounds, so they agree without a message.
    ++roundsFinished_;
    const bool oddRound = roundsFinished_ % 2 == 0;
    seat_->giveTurn(oddRound == opensOddRounds_ ? 1 : 2);
    // After the results dialog has gone: a held move may end this round too.
    QMetaObject::invokeMethod(this, &RemoteOpponent::drain, Qt::QueuedConnection);
}

bool RemoteOpponent::leavesWithoutQuestion() const { return s.LinkClosed == kTrue; }

void RemoteOpponent::closing() { link_->close(); }

void RemoteOpponent::receive(const QByteArray& delivery)
{
    reader_.feed({delivery.constData(), static_cast<std::size_t>(delivery.size())}, held_);
    drain();
}

void RemoteOpponent::drain()
{
    if (draining_ || drainWaits_)
        return;
    if (seat_->busy()) {
        drainWaits_ = true;
        seat_->whenFree([this] {
            drainWaits_ = false;
            drain();
        });
        return;
    }
    draining_ = true;
    // Only a move can finish the round.
    for (bool finished = s.game.roundOver(); !held_.empty() && !finished;) {
        const net::Message m = held_.pop();
        apply(m);
        finished = m.kind == net::MessageKind::Move && s.game.roundOver();
    }
    draining_ = false;
}

void RemoteOpponent::apply(const net::Message& m)
{
    switch (m.kind) {
    case net::MessageKind::Move:
        ApplyRemoteMove(m.edge);
        break;
    case net::MessageKind::Pass:
        ApplyRemotePass();
        break;
    case net::MessageKind::Text:
        // Shown apart from the moves, which go on meanwhile.
        texts_->add(m.text);
        break;
    }
}

void RemoteOpponent::ApplyRemoteMove(const Edge& edge)
{
    // A move for an edge already drawn changes nothing and keeps the turn where it is.
    seat_->play(2, edge);
    seat_->moveOver();
    // The remote side keeps the turn until its "$P".
    seat_->giveTurn(2);
}

void RemoteOpponent::ApplyRemotePass()
{
    seat_->giveTurn(1);
}

void RemoteOpponent::endOfLink()
{
    // A box returns into the code that opened it: the board must not close under it.
    seat_->whenFree([this] {
        const QPointer<RemoteOpponent> alive(this);
        messages_.show(seat_->widget(), QStringLiteral("Соединение закрыто!"), QStringLiteral("Внимание!"), MsgIcon::Critical,
                       MsgButtons::Ok);
        if (!alive || !seat_->standing())
            return;
        s.LinkClosed = kTrue;
        seat_->leaveToMenu();
    });
}

}  // namespace tromel
