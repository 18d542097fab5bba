#pragma once
// A link to the other machine that a game owns once it stands: bytes go out
// as they are sent, and what arrives comes in bounded deliveries, one at a
// time, each handed on again as soon as the one before it has returned. The
// end of the link is reported once, after what arrived before it. A link
// that hears from the other side when there is nothing to say (the meeting's
// heartbeat) also says when it has not for a while, and when it does again.

#include <QByteArray>
#include <QObject>

namespace tromel {

class Link : public QObject {
    Q_OBJECT
public:
    virtual void send(const QByteArray& bytes) = 0;
    // Ends the link from this side; nothing is reported after it.
    virtual void close() = 0;

signals:
    void received(const QByteArray& delivery);
    // Nothing has come from the other side for a while (true), or something has since (false).
    void peerQuiet(bool quiet);
    void ended();
};

}  // namespace tromel
