#include "remote/RemoteOpponent.h"

#include <QPointer>

#include "board/Module1.h"
#include "board/Seat.h"
#include "link/Link.h"
#include "platform/MessageBox.h"
#include "remote/PeerTexts.h"
#include "wire/MoveText.h"

namespace tromel {

RemoteOpponent::RemoteOpponent(Module1& state, MessageBox& messages, Link* link)
    : s(state), messages_(messages), link_(link), session_(state.game)
{
    link_->setParent(this);
    connect(link_, &Link::received, this, &RemoteOpponent::receive);
    connect(link_, &Link::ended, this, &RemoteOpponent::endOfLink);
    connect(link_, &Link::peerQuiet, this, [this](bool quiet) {
        if (seat_)
            seat_->showNote(quiet ? tr("Соперник не отвечает…") : QString());
    });
}

void RemoteOpponent::attach(Seat& seat)
{
    Opponent::attach(seat);
    texts_ = new PeerTexts(messages_, seat);
}

void RemoteOpponent::load()
{
    s.LinkClosed = kFalse;
    session_.start();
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
    session_.nextRound();
    seat_->showTurn();
    // After the results dialog has gone: a held move may end this round too.
    QMetaObject::invokeMethod(this, &RemoteOpponent::drain, Qt::QueuedConnection);
}

bool RemoteOpponent::leavesWithoutQuestion() const { return s.LinkClosed == kTrue; }

void RemoteOpponent::closing() { link_->close(); }

void RemoteOpponent::receive(const QByteArray& delivery)
{
    session_.receive({delivery.constData(), static_cast<std::size_t>(delivery.size())});
    drain();
}

void RemoteOpponent::drain()
{
    if (drainWaits_ || !session_.drain(*this))
        return;
    drainWaits_ = true;
    seat_->whenFree([this] {
        drainWaits_ = false;
        drain();
    });
}

bool RemoteOpponent::busy() const { return seat_->busy(); }

void RemoteOpponent::applied(const net::Applied& applied)
{
    switch (applied.message.kind) {
    case net::MessageKind::Move:
        seat_->showPlay(applied.message.edge, applied.play);
        seat_->moveOver();
        break;
    case net::MessageKind::Pass:
        break;
    case net::MessageKind::Text:
        // Shown apart from the moves, which go on meanwhile.
        texts_->add(applied.message.text);
        return;
    }
    // The turn as the session has set it.
    seat_->showTurn();
}

void RemoteOpponent::endOfLink()
{
    // A box returns into the code that opened it: the board must not close under it.
    seat_->whenFree([this] {
        const QPointer<RemoteOpponent> alive(this);
        messages_.show(seat_->widget(), tr("Соединение закрыто!"), tr("Внимание!"), MsgIcon::Critical,
                       MsgButtons::Ok);
        if (!alive || !seat_->standing())
            return;
        s.LinkClosed = kTrue;
        seat_->leaveToMenu();
    });
}

}  // namespace tromel
