#pragma once
// The link windows from their module, loaded the first time the menu opens
// one. A module that cannot be loaded makes no window, and unavailable()
// tells the player which file and why.

#include <QPluginLoader>
#include <QString>

#include "remote/LinkWindows.h"

namespace tromel {

class LinkModule : public LinkWindows {
public:
    // The module's file; without one, the module beside the program.
    explicit LinkModule(QString file = {});

    LinkWindow* newTcp(Module1& state, MessageBox& messages, Settings& settings) override;
    LinkWindow* newModem(Module1& state, MessageBox& messages, Settings& settings) override;
    QString unavailable() const override;
    bool handToRunning(const QString& link) override;
    bool openDoor(QObject* owner, std::function<void(const QString&)> arrived) override;

private:
    // The module's windows, loaded by the first call that can; null while it cannot be loaded.
    LinkWindows* windows();

    QString file_;
    QPluginLoader loader_;
    LinkWindows* windows_ = nullptr;
};

}  // namespace tromel
