#include "link/ReadPump.h"

namespace tromel {

ReadPump::ReadPump() : pumpLater_(this, [this] { pump(); }) {}

void ReadPump::attach(QIODevice* device)
{
    detach();
    device_ = device;
    connect(device, &QIODevice::readyRead, this, &ReadPump::pump);
    if (device->bytesAvailable() > 0)
        pumpLater_.ask();
}

void ReadPump::detach()
{
    if (device_)
        disconnect(device_, nullptr, this, nullptr);
    device_ = nullptr;
    finishing_ = false;
}

void ReadPump::finish()
{
    if (!device_)
        return;
    finishing_ = true;
    // Out of the device's own signal, whatever the receiver then does with it.
    pumpLater_.ask();
}

void ReadPump::pump()
{
    // The delivery under way pumps again when it returns.
    if (delivering_ || !device_)
        return;
    // A device closed by its own failure has nothing left to read.
    const QByteArray delivery = device_->isOpen() ? device_->read(kDelivery) : QByteArray();
    if (!delivery.isEmpty()) {
        const QPointer<ReadPump> alive(this);
        delivering_ = true;
        emit received(delivery);
        if (!alive)
            return;
        delivering_ = false;
    }
    if (!device_)
        return;
    // One delivery a turn, so that the window stays responsive.
    if (device_->bytesAvailable() > 0) {
        pumpLater_.ask();
    } else if (finishing_) {
        finishing_ = false;
        emit ended();
    }
}

}  // namespace tromel
