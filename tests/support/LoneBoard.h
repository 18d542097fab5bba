#pragma once
// A board of the network mode on a link of the test's own, for feeding its
// receiver as the other machine would: as on the waiting side, where the
// other side opens the odd rounds, or as on the side that connected.

#include <QPointer>

#include "app/App.h"
#include "board/BoardWindow.h"
#include "remote/RemoteOpponent.h"
#include "support/TestApp.h"
#include "support/TestLink.h"
#include "tcp/TCP.h"

namespace tromel::test {

struct LoneBoard {
    enum class Opens { Peer, Here };
    explicit LoneBoard(Opens opens = Opens::Peer)
    {
        t.app->openMode(Mode::Network);
        link = new TestLink;
        t.app->state().game.giveTurn(opens == Opens::Peer ? 2 : 1);
        emit t.app->tcp()->linkStands(link);
        board = t.app->board();
        remote = qobject_cast<RemoteOpponent*>(board->opponent());
    }
    // Nothing once the board has gone with its link.
    void feed(const QByteArray& bytes)
    {
        if (link)
            link->deliver(bytes);
    }
    TestApp t;
    QPointer<TestLink> link;
    BoardWindow* board = nullptr;
    RemoteOpponent* remote = nullptr;
};

}  // namespace tromel::test
