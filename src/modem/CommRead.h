#pragma once
// The comm component's event as the modem window and the modem link read it:
// the line lost (the serial device gone, or a write the line failed), text
// read with the modem's answers found in it, or a line event or error, which
// changes nothing.

#include <QByteArray>

#include "wire/ModemAnswers.h"

namespace tromel {

class MSComm;

struct CommRead {
    enum class Kind { Nothing, LineLost, Text };
    Kind kind = Kind::Nothing;
    QByteArray text;
    ModemAnswer answer;
};

// Reads the event being raised; the answers carry into the next read what may begin one.
CommRead readCommEvent(MSComm& comm, ModemAnswers& answers);

}  // namespace tromel
