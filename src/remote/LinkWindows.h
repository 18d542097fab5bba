#pragma once
// What the App asks for the link settings windows. They and the libraries
// their links need (Qt Network and Serial Port, libsodium) come in
// a module of their own, loaded when the menu first opens one, so that the
// program starts without them; the tests have them built in.

#include <QString>
#include <QtPlugin>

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
};

}  // namespace tromel

Q_DECLARE_INTERFACE(tromel::LinkWindows, "org.example.tromel.LinkWindows/1")
