#pragma once
// The texts that the other side sends ("$T"), shown in "Вам сообщение!"
// boxes in a way that never traps the player: one box at a time; what comes
// while it is open, or before the next may open, is joined into one further
// box; and after each box the board is left to the player for a pause, so
// that its menus and its closing can be reached however fast texts come.

#include <string_view>

#include <QDeadlineTimer>
#include <QObject>
#include <QTimer>

#include "wire/TextJoin.h"

namespace tromel {

class MessageBox;
class Seat;

class PeerTexts : public QObject {
    Q_OBJECT
public:
    // Long enough after a box to reach the menu, short beside a person's reading.
    static constexpr int kPauseMs = 2000;

    // Shown over the seat's board, which owns the texts.
    PeerTexts(MessageBox& messages, Seat& seat);

    void add(std::string_view text);

private:
    void showWaiting();

    MessageBox& messages_;
    Seat& seat_;
    net::TextJoin waiting_;
    QTimer next_;
    QDeadlineTimer pause_;  // until the next box may open
    bool open_ = false;
};

}  // namespace tromel
