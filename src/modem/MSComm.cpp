#include "modem/MSComm.h"

namespace tromel {

namespace {
const QString kClosed = QStringLiteral("The port is closed");
}  // namespace

MSComm::MSComm(QObject* parent) : QObject(parent), openFailure_(kClosed)
{
    connect(&port_, &QSerialPort::readyRead, this, [this] {
        commEvent_ = comEvReceive;
        emit OnComm();
    });
    connect(&port_, &QSerialPort::errorOccurred, this, &MSComm::lineError);
}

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
        if (port_.isOpen())
            port_.close();
        openFailure_ = kClosed;
        return {};
    }
    if (port_.isOpen())
        return {};
    if (CommPort < 1 || CommPort > 4) {
        openFailure_ = QStringLiteral("Invalid port number %1").arg(CommPort);
        return openFailure_;
    }
    const QString device = deviceName(CommPort);
    port_.setPortName(device);
    // Opening reports its own failure; the error signal it raises is not a line error.
    const QSignalBlocker quiet(port_);
    const bool opened = port_.open(QIODevice::ReadWrite) && port_.setBaudRate(kBaudRate) &&
                        port_.setDataBits(QSerialPort::Data8) && port_.setParity(QSerialPort::NoParity) &&
                        port_.setStopBits(QSerialPort::OneStop) && port_.setFlowControl(QSerialPort::NoFlowControl);
    if (opened)
        return {};
    openFailure_ = QStringLiteral("%1: %2").arg(device, port_.errorString());
    port_.close();
    port_.clearError();
    return openFailure_;
}

QString MSComm::Output(const QByteArray& text)
{
    if (!port_.isOpen())
        return openFailure_;
    if (port_.write(text) != text.size()) {
        const QString failure = port_.errorString();
        port_.clearError();
        return failure;
    }
    return {};
}

QByteArray MSComm::Input() { return port_.readAll(); }

void MSComm::lineError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::NoError:
        return;
    case QSerialPort::ReadError:
        commEvent_ = comEventOverrun;
        break;
    case QSerialPort::WriteError:
        commEvent_ = comEventTxFull;
        break;
    default:
        commEvent_ = comEventDCB;
        break;
    }
    const bool deviceGone = error == QSerialPort::ResourceError;
    port_.clearError();
    if (deviceGone) {
        // Nothing more will come from a device that has gone.
        port_.close();
        openFailure_ = QStringLiteral("%1: the device has gone").arg(port_.portName());
    }
    emit OnComm();
}

}  // namespace tromel
