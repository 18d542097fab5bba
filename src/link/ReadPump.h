#pragma once
// What a link receives, handed on in deliveries of at most kDelivery bytes,
// one at a time and never one inside another. What arrives while a delivery
// is being handled (a message box open in it) waits in the source, and goes
// on as soon as that delivery returns, without waiting for another byte; the
// end goes on after everything that arrived before it. The source is bounded
// by its owner, so that a flooding peer is held back by the line instead of
// filling memory: a device's read buffer holds one delivery, the meeting's
// opened messages stop the broker's reading past their bound. Every link
// reads through it: the socket, the serial port and the meeting.

#include <QByteArray>
#include <QIODevice>
#include <QObject>
#include <QPointer>

#include "platform/NextPass.h"

namespace tromel {

class ReadPump : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 kDelivery = 8192;

    // Where bytes wait for the pump, when they wait in no device.
    class Source {
    public:
        // Up to `most` of the bytes that wait, the oldest, taken out.
        virtual QByteArray take(qint64 most) = 0;
        virtual bool holds() const = 0;

    protected:
        ~Source() = default;
    };

    ReadPump();

    // Follows the device; what it holds already goes on at the next turn of the event loop.
    void attach(QIODevice* device);
    // Follows the source, which calls arrived() when bytes come to it.
    void attach(Source* source);
    // The source holds more: it goes on at the next turn of the event loop, out of the caller's own signal.
    void arrived();
    // Nothing more goes on, and no end is reported.
    void detach();
    // The link has ended: what the source still holds goes on first, then ended().
    void finish();

signals:
    void received(const QByteArray& delivery);
    void ended();

private:
    // A device's bytes as a source.
    class DeviceSource final : public Source {
    public:
        QByteArray take(qint64 most) override;
        bool holds() const override;
        QPointer<QIODevice> device;
    };

    void pump();

    DeviceSource device_;
    Source* source_ = nullptr;
    bool delivering_ = false;
    NextPass pumpLater_;
    bool finishing_ = false;
};

}  // namespace tromel
