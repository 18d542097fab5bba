#include "modem/CommRead.h"

#include "modem/MSComm.h"

namespace tromel {

CommRead readCommEvent(MSComm& comm, ModemAnswers& answers)
{
    const bool lineEvent = comm.CommEvent() == MSComm::comEventDCB || comm.CommEvent() == MSComm::comEventTxFull;
    if (lineEvent && !comm.PortOpen())
        return {CommRead::Kind::LineLost, {}, {}};
    if (comm.CommEvent() != MSComm::comEvReceive)
        return {};
    CommRead read{CommRead::Kind::Text, comm.Input(), {}};
    read.answer = answers.scan({read.text.constData(), static_cast<std::size_t>(read.text.size())});
    return read;
}

}  // namespace tromel
