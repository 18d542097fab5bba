#pragma once
// A board of the network mode on a link of the test's own, for feeding its
// receiver as the other machine would; the other side moves first.

#include "app/App.h"
#include "board/BoardWindow.h"
#include "remote/RemoteOpponent.h"
#include "support/TestApp.h"
#include "support/TestLink.h"
#include "tcp/TCP.h"

namespace tromel::test {

struct LoneBoard {
    LoneBoard()
    {
        t.app->openMode(Mode::Network);
        link = new TestLink;
        t.app->state().game.giveTurn(2);  // as on the waiting side
        emit t.app->tcp()->linkStands(link);
        board = t.app->board();
        remote = qobject_cast<RemoteOpponent*>(board->opponent());
    }
    void feed(const QByteArray& bytes) { link->deliver(bytes); }
    TestApp t;
    TestLink* link = nullptr;
    BoardWindow* board = nullptr;
    RemoteOpponent* remote = nullptr;
};

}  // namespace tromel::test
