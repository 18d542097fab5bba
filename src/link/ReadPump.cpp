#include "link/ReadPump.h"

namespace tromel {

QByteArray ReadPump::DeviceSource::take(qint64 most)
{
    // A device closed by its own failure has nothing left to read.
    return device && device->isOpen() ? device->read(most) : QByteArray();
}

bool ReadPump::DeviceSource::holds() const { return device && device->bytesAvailable() > 0; }

ReadPump::ReadPump() : pumpLater_(this, [this] { pump(); }) {}

void ReadPump::attach(QIODevice* device)
{
    detach();
    device_.device = device;
    source_ = &device_;
    connect(device, &QIODevice::readyRead, this, &ReadPump::pump);
    if (device_.holds())
        pumpLater_.ask();
}

void ReadPump::attach(Source* source)
{
    detach();
    source_ = source;
    if (source_->holds())
        pumpLater_.ask();
}

void ReadPump::arrived() { pumpLater_.ask(); }

void ReadPump::detach()
{
    if (device_.device)
        disconnect(device_.device, nullptr, this, nullptr);
    device_.device = nullptr;
    source_ = nullptr;
    finishing_ = false;
}

void ReadPump::finish()
{
    if (!source_)
        return;
    finishing_ = true;
    // Out of the link's own signal, whatever the receiver then does with it.
    pumpLater_.ask();
}

void ReadPump::pump()
{
    // The delivery under way pumps again when it returns.
    if (delivering_ || !source_)
        return;
    const QByteArray delivery = source_->take(kDelivery);
    if (!delivery.isEmpty()) {
        const QPointer<ReadPump> alive(this);
        delivering_ = true;
        emit received(delivery);
        if (!alive)
            return;
        delivering_ = false;
    }
    if (!source_)
        return;
    // One delivery a turn, so that the window stays responsive.
    if (source_->holds()) {
        pumpLater_.ask();
    } else if (finishing_) {
        finishing_ = false;
        emit ended();
    }
}

}  // namespace tromel
