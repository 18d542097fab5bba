#pragma once
// The door between starts of the program for one user: a local socket in
// the user's own runtime folder, which the first program to open it holds.
// A later start with an invitation writes the link, one line, and the holder
// answers that it has taken it; the link is read no longer than a line of its
// length and a moment, so that nothing that connects can hold the door.

#include <functional>

#include <QLocalServer>
#include <QObject>
#include <QString>

namespace tromel {

class Door : public QObject {
    Q_OBJECT
public:
    static constexpr int kMostBytes = 1024;

    // The door's name: a socket in the runtime folder (on Windows, a pipe of the user's name).
    static QString name();
    // Writes the link to the program that holds the door and waits a moment
    // for its answer; true once it has taken the link.
    static bool handOver(const QString& link);

    Door(std::function<void(const QString&)> arrived, QObject* parent);
    // Holds the door, taking it from a socket whose program has gone; false
    // while another program holds it.
    bool open();

private:
    void take();

    std::function<void(const QString&)> arrived_;
    QLocalServer server_;
};

}  // namespace tromel
