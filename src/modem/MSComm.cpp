#include "modem/MSComm.h"

#include <utility>

#ifdef Q_OS_UNIX
#include <poll.h>
#endif

namespace tromel {

MSComm::MSComm(QObject* parent) : QObject(parent), openFailure_(closed())
{
    port_.setReadBufferSize(ReadPump::kDelivery);
    connect(&pump_, &ReadPump::received, this, &MSComm::received);
    connect(&pump_, &ReadPump::ended, this, &MSComm::portLost);
    connect(&port_, &QSerialPort::errorOccurred, this, &MSComm::lineError);
}

QString MSComm::closed() { return tr("Порт закрыт"); }

QString MSComm::deviceName(int16_t commPort)
{
    const QString own = qEnvironmentVariable(qPrintable(QStringLiteral("TROMEL_COM%1").arg(commPort)));
    if (!own.isEmpty())
        return own;
#ifdef Q_OS_WIN
    return QStringLiteral("COM%1").arg(commPort);
#else
    return QStringLiteral("/dev/ttyS%1").arg(commPort - 1);
#endif
}

bool MSComm::PortOpen() const { return port_.isOpen(); }

QString MSComm::setPortOpen(bool open)
{
    if (!open) {
        pump_.detach();
        if (port_.isOpen())
            port_.close();
        input_.clear();
        openFailure_ = closed();
        return {};
    }
    if (port_.isOpen())
        return {};
    if (CommPort < 1 || CommPort > 4) {
        openFailure_ = tr("Неверный номер порта: %1").arg(CommPort);
        return openFailure_;
    }
    const QString device = deviceName(CommPort);
    port_.setPortName(device);
    // Opening reports its own failure; the error signal it raises is not a line error.
    const QSignalBlocker quiet(port_);
    const bool opened = port_.open(QIODevice::ReadWrite) && port_.setBaudRate(kBaudRate) &&
                        port_.setDataBits(QSerialPort::Data8) && port_.setParity(QSerialPort::NoParity) &&
                        port_.setStopBits(QSerialPort::OneStop) && port_.setFlowControl(QSerialPort::NoFlowControl);
    if (opened) {
        lostWhy_.clear();
        pump_.attach(&port_);
        return {};
    }
    openFailure_ = QStringLiteral("%1: %2").arg(device, port_.errorString());
    port_.close();
    port_.clearError();
    return openFailure_;
}

QString MSComm::Output(const QByteArray& text)
{
    if (!port_.isOpen())
        return openFailure_;
    if (!lostWhy_.isEmpty())
        return lostWhy_;
    if (port_.bytesToWrite() + text.size() > kOutBufferSize)
        return tr("%1: Буфер передачи переполнен").arg(deviceName(CommPort));
    if (port_.write(text) != text.size()) {
        const QString failure = port_.errorString();
        port_.clearError();
        return failure;
    }
    return {};
}

QByteArray MSComm::Input() { return std::exchange(input_, {}); }

void MSComm::received(const QByteArray& delivery)
{
    input_ += delivery;
    raise(comEvReceive);
}

void MSComm::raise(int16_t commEvent)
{
    commEvent_ = commEvent;
    emit OnComm();
}

void MSComm::lineError(QSerialPort::SerialPortError error)
{
    // Clearing is reported as an error of its own, NoError.
    if (error == QSerialPort::NoError)
        return;
    const QString description = port_.errorString();
    port_.clearError();
    const QString gone = tr("%1: Устройство отключено").arg(deviceName(CommPort));
    switch (error) {
    case QSerialPort::ReadError:
        // A read that finds the end of the device's data is reported with
        // whatever errno was left over: a line that has hung up has gone.
        if (hungUp()) {
            lineLost(gone, comEventDCB);
            return;
        }
        raise(comEventOverrun);
        return;
    case QSerialPort::WriteError:
        // What was not written is lost, and the line with it.
        lineLost(QStringLiteral("%1: %2").arg(deviceName(CommPort), description), comEventTxFull);
        return;
    case QSerialPort::ResourceError:
        // Nothing more will come from a device that has gone; what it sent before still counts.
        lineLost(gone, comEventDCB);
        return;
    default:
        raise(comEventDCB);
        return;
    }
}

bool MSComm::hungUp() const
{
#ifdef Q_OS_UNIX
    pollfd p{int(port_.handle()), POLLIN, 0};
    return port_.isOpen() && ::poll(&p, 1, 0) == 1 && (p.revents & (POLLHUP | POLLERR | POLLNVAL));
#else
    return false;
#endif
}

void MSComm::lineLost(const QString& why, int16_t commEvent)
{
    if (!lostWhy_.isEmpty())
        return;
    lostWhy_ = why;
    lostEvent_ = commEvent;
    pump_.finish();
}

void MSComm::portLost()
{
    openFailure_ = lostWhy_;
    lostWhy_.clear();
    pump_.detach();
    port_.close();
    raise(lostEvent_);
}

}  // namespace tromel
