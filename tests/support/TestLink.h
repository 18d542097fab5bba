#pragma once
// A link for a remote board without another machine: it records what the
// board sends, and the test delivers what the other side would. It keeps the
// rules every link keeps: one delivery at a time, never one inside another
// (what the test delivers meanwhile, from a box opened in it, goes on once it
// returns); the end once, after what was delivered before it; nothing after
// the end or after the board has closed the link.

#include <QByteArrayList>
#include <QPointer>

#include "link/Link.h"

namespace tromel::test {

class TestLink : public Link {
    Q_OBJECT
public:
    void send(const QByteArray& bytes) override { sent << bytes; }
    void close() override { closed = true; }
    void deliver(const QByteArray& bytes)
    {
        if (closed || ending_)
            return;
        waiting_ << bytes;
        handOn();
    }
    void end()
    {
        if (closed || ending_)
            return;
        ending_ = true;
        handOn();
    }

    QByteArrayList sent;
    bool closed = false;

private:
    void handOn()
    {
        if (delivering_)
            return;
        const QPointer<TestLink> alive(this);
        delivering_ = true;
        while (!waiting_.isEmpty() && !closed) {
            emit received(waiting_.takeFirst());
            if (!alive)
                return;
        }
        delivering_ = false;
        if (ending_ && !ended_ && !closed) {
            ended_ = true;
            emit ended();
        }
    }

    QByteArrayList waiting_;
    bool delivering_ = false;
    bool ending_ = false;
    bool ended_ = false;
};

}  // namespace tromel::test
