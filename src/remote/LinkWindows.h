#pragma once
// What the App asks for the link settings windows. They and the libraries
// their links need (Qt Network and Serial Port, libsodium) come in
// a module of their own, loaded when the menu first opens one, so that the
// program starts without them; the tests have them built in.

#include <functional>

#include <QString>
#include <QtPlugin>

class QObject;

namespace tromel {

class LinkWindow;
class MessageBox;
class Settings;
struct Module1;

class LinkWindows {
public:
    virtual ~LinkWindows() = default;

    // The window "Сетевые установки": TCP/IP, and the meeting through the
    // internet. Null when the windows cannot be had; unavailable() says why.
    virtual LinkWindow* newTcp(Module1& state, MessageBox& messages, Settings& settings) = 0;
    // The window "Установки модема"; null as newTcp.
    virtual LinkWindow* newModem(Module1& state, MessageBox& messages, Settings& settings) = 0;
    // Why no window was made, for the player to read.
    virtual QString unavailable() const { return {}; }

    // The door between starts of the program for one user, through which a
    // start with an invitation hands it to the program already running:
    // true once one has taken it.
    virtual bool handToRunning(const QString& link) = 0;
    // Opens this program's door, for as long as `owner` lives: what later
    // starts hand over goes to `arrived`. False where another program holds it.
    virtual bool openDoor(QObject* owner, std::function<void(const QString&)> arrived) = 0;
};

}  // namespace tromel

Q_DECLARE_INTERFACE(tromel::LinkWindows, "org.example.tromel.LinkWindows/2")
