#pragma once
// The rule of a window that closes only through its own button: every close
// request, from the window system or from a close() elsewhere, is refused
// until that button lets the window go.

class QCloseEvent;

namespace tromel {

class OwnButtonClose {
public:
    // For the window's own button, before it closes the window.
    void letGo() { letGo_ = true; }
    // For the window's closeEvent.
    void judge(QCloseEvent* event) const;

private:
    bool letGo_ = false;
};

}  // namespace tromel
