#pragma once
// The modem link of a game: the comm component once the modem has reported
// "CONNECT". The modem passes the other side's bytes through; only the loss
// of the carrier (or of the serial device) is its own, and ends the link. So
// does a text the line does not take: the other side would miss a move.

#include <cstdint>

#include "link/Link.h"
#include "platform/NextPass.h"
#include "wire/ModemAnswers.h"

namespace tromel {

class MSComm;

class ModemLink : public Link {
    Q_OBJECT
public:
    // Takes the component over, and the answers found so far; clears the
    // game's ModemOnline when the line is lost.
    ModemLink(MSComm* comm, const ModemAnswers& answers, int16_t& modemOnline);

    void send(const QByteArray& bytes) override;
    void close() override;

    // A read from the modem while online, with the answers found in it.
    void handleRead(const QByteArray& read, const ModemAnswer& answer);

private:
    void MSComm1_OnComm();
    void lost();

    MSComm* MSComm1;
    ModemAnswers answers_;
    int16_t& ModemOnline;
    // Out of the sender's own call, which may be in the middle of a click.
    NextPass lostLater_;
    bool over_ = false;  // lost, or closed from this side: nothing more is reported
};

}  // namespace tromel
