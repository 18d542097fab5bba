#pragma once
// The comm component of the modem link: one serial port at 9600 bit/s, 8 data
// bits, no parity, one stop bit, no flow control. CommPort chooses the port,
// PortOpen opens and closes it, Output writes and Input takes what has
// arrived; OnComm reports received text (CommEvent 2) and line errors. Text
// is reported in deliveries of at most ReadPump::kDelivery bytes, the next
// only once the handler of the last has returned; the port reads no further
// ahead than that, so a flooding line is held back. A device that goes away
// is reported, after what it sent before, as comEventDCB with the port
// closed; a write the line failed, as comEventTxFull with the port closed.

#include <cstdint>

#include <QByteArray>
#include <QObject>
#include <QSerialPort>
#include <QString>

#include "link/ReadPump.h"

namespace tromel {

class MSComm : public QObject {
    Q_OBJECT
public:
    // CommEvent codes.
    static constexpr int16_t comEvReceive = 2;
    static constexpr int16_t comEventOverrun = 1006;  // received text was lost
    static constexpr int16_t comEventTxFull = 1010;   // text to send was not taken
    static constexpr int16_t comEventDCB = 1011;      // the port's state cannot be had: the device has gone

    static constexpr qint32 kBaudRate = 9600;
    // What may wait for the line: Output refuses a text that would pass it,
    // as a line that has stopped taking what is sent does. Four seconds of
    // the line's text; a game writes a few bytes a move.
    static constexpr qint64 kOutBufferSize = 4096;

    explicit MSComm(QObject* parent);

    // The device of port 1..4: TROMEL_COM1..4 where set, otherwise COM1..4 on
    // Windows and /dev/ttyS0..3 elsewhere.
    static QString deviceName(int16_t commPort);

    int16_t CommPort = 1;

    bool PortOpen() const;
    // Opens the port of CommPort with the line settings, or closes it.
    // Returns the description of a failure, or an empty text.
    QString setPortOpen(bool open);

    // Writes the text one byte a character; returns the description of a
    // failure, or an empty text.
    QString Output(const QByteArray& text);
    // All text reported and not read yet.
    QByteArray Input();

    int16_t CommEvent() const { return commEvent_; }
    // Why the port is not open: what a write would fail with.
    QString whyClosed() const { return openFailure_; }

signals:
    void OnComm();

private:
    // Why a port never opened, or closed since, cannot be written to.
    static QString closed();
    void received(const QByteArray& delivery);
    void lineError(QSerialPort::SerialPortError error);
    // Whether the line has hung up: the device has gone.
    bool hungUp() const;
    // The line is of no more use: what came before goes on first, then the
    // port closes and the event is raised.
    void lineLost(const QString& why, int16_t commEvent);
    void portLost();
    void raise(int16_t commEvent);

    QSerialPort port_;
    ReadPump pump_;
    QByteArray input_;
    int16_t commEvent_ = 0;
    QString openFailure_;  // why the port is not open, for a write that finds it so
    QString lostWhy_;      // the first reason the line was lost, until the port closes
    int16_t lostEvent_ = 0;
};

}  // namespace tromel
