#pragma once
// A mosquitto of the test's own on two free loopback ports: plain MQTT and
// TLS. The TLS listener shows a certificate for 127.0.0.1 and localhost that
// openssl signs at start with a CA made for this broker alone; a client
// trusts it through caFile(). The broker can be stopped and started again on
// the same ports, as a broker that goes away in the middle of a game, and can
// refuse what its clients publish while keeping them connected.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace tromel::test {

class Broker {
public:
    // Starts at once; running() and error() say how that went.
    Broker();
    // A meeting server as packaged, its configuration and access rules as
    // they stand but for where it listens (its TLS listener on the loopback,
    // with the test's certificate, and a plain one after it), where it logs
    // and as whom it runs.
    Broker(const QString& packagedConfig, const QString& packagedAccess);
    ~Broker();
    Broker(const Broker&) = delete;
    Broker& operator=(const Broker&) = delete;

    bool running() const;
    // What went wrong in the last start, with the broker's own words.
    QString error() const { return error_; }

    static QString host() { return QStringLiteral("127.0.0.1"); }
    quint16 plainPort() const { return plainPort_; }
    quint16 tlsPort() const { return tlsPort_; }
    // "127.0.0.1:port", as a player types a server.
    QString plainServer() const;
    QString tlsServer() const;
    // The CA that signed the TLS listener's certificate (PEM).
    QString caFile() const;

    // Ends the broker; every client loses its connection.
    void stop();
    // Starts it again on the same ports, once it listens on both.
    bool start();
    // From now on every publication is refused (its access rules reloaded to
    // reading only); the clients stay connected. False if the broker did not reload.
    bool refusePublishing();

private:
    void startFirst();
    bool makeCertificates();
    bool writeConfig();
    bool writePackagedConfig(const QString& user);
    bool writeAccess(const char* rules);
    int reloads() const;
    bool startOnce();
    bool waitUntilListening();
    QString path(const char* name) const;

    QTemporaryDir dir_;
    QProcess process_;
    quint16 plainPort_ = 0;
    quint16 tlsPort_ = 0;
    QString error_;
    QString packagedConfig_;
    QString packagedAccess_;
};

}  // namespace tromel::test
