#pragma once
// A program's side of a meeting without the TCP/IP window: the meeting, and
// the network board its link goes to once it stands, handed over as the
// window hands it.

#include "app/App.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "meeting/Meeting.h"
#include "meeting/MeetingLink.h"
#include "remote/LinkWindow.h"
#include "support/TestApp.h"

namespace tromel::test {

struct MeetingBoard {
    MeetingBoard(const MeetingServer& server, const MeetingTimes& times) : meeting(server, times)
    {
        QObject::connect(&meeting, &Meeting::met, [this](MeetingLink* met, bool asGuest) {
            link = met;
            t.app->openMode(Mode::Network);
            t.app->state().game.giveTurn(asGuest ? 1 : 2);
            emit t.app->tcp()->linkStands(met);
            board = t.app->board();
        });
    }
    // "Соединение закрыто!", once, and the board gone with its link.
    bool closed() const
    {
        return t.messages->count(QStringLiteral("Соединение закрыто!")) == 1 && !t.app->board();
    }
    TestApp t;
    Meeting meeting;
    MeetingLink* link = nullptr;
    BoardWindow* board = nullptr;
};

}  // namespace tromel::test
