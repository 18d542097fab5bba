#include "modem/ModemLink.h"

#include "board/Module1.h"
#include "modem/CommRead.h"
#include "modem/MSComm.h"

namespace tromel {

ModemLink::ModemLink(MSComm* comm, const ModemAnswers& answers, int16_t& modemOnline)
    : MSComm1(comm), answers_(answers), ModemOnline(modemOnline)
{
    MSComm1->setParent(this);
    connect(MSComm1, &MSComm::OnComm, this, &ModemLink::MSComm1_OnComm);
}

void ModemLink::send(const QByteArray& bytes) { MSComm1->Output(bytes); }

void ModemLink::close() { MSComm1->setPortOpen(false); }

void ModemLink::MSComm1_OnComm()
{
    if (lost_)
        return;
    const CommRead read = readCommEvent(*MSComm1, answers_);
    // A device that has gone is a line lost like the carrier.
    if (read.kind == CommRead::Kind::DeviceGone)
        lost();
    else if (read.kind == CommRead::Kind::Text)
        handleRead(read.text, read.answer);
}

void ModemLink::handleRead(const QByteArray& read, const ModemAnswer& answer)
{
    if (lost_)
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
    lost_ = true;
    ModemOnline = kFalse;
    emit ended();
}

}  // namespace tromel
