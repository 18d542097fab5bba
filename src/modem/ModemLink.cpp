#include "modem/ModemLink.h"

#include "board/Module1.h"
#include "modem/CommRead.h"
#include "modem/MSComm.h"

namespace tromel {

ModemLink::ModemLink(MSComm* comm, const ModemAnswers& answers, int16_t& modemOnline)
    : MSComm1(comm), answers_(answers), ModemOnline(modemOnline), lostLater_(this, [this] { lost(); })
{
    MSComm1->setParent(this);
    connect(MSComm1, &MSComm::OnComm, this, &ModemLink::MSComm1_OnComm);
}

void ModemLink::send(const QByteArray& bytes)
{
    if (!over_ && !MSComm1->Output(bytes).isEmpty())
        lostLater_.ask();
}

void ModemLink::close()
{
    over_ = true;
    MSComm1->setPortOpen(false);
}

void ModemLink::MSComm1_OnComm()
{
    if (over_)
        return;
    const CommRead read = readCommEvent(*MSComm1, answers_);
    // A device that has gone, or a write it failed, is a line lost like the carrier.
    if (read.kind == CommRead::Kind::LineLost)
        lost();
    else if (read.kind == CommRead::Kind::Text)
        handleRead(read.text, read.answer);
}

void ModemLink::handleRead(const QByteArray& read, const ModemAnswer& answer)
{
    if (over_)
        return;
    // An answer in the other side's bytes is not the modem's, but for the
    // loss of carrier, which ends the game.
    if (answer.noCarrier) {
        lost();
        return;
    }
    emit received(read);
}

void ModemLink::lost()
{
    if (over_)
        return;
    over_ = true;
    ModemOnline = kFalse;
    emit ended();
}

}  // namespace tromel
