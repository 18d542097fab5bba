#include "support/Broker.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QMap>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QThread>

#include <csignal>

#include <pwd.h>
#include <unistd.h>
#ifdef Q_OS_LINUX
#include <sys/prctl.h>
#endif

namespace tromel::test {

namespace {

QString executable(const QString& name)
{
    QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())  // Debian puts the broker where a user's PATH may not reach
        found = QStandardPaths::findExecutable(name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/local/sbin")});
    return found;
}

// Two ports nobody listens on now; held together so that they differ.
bool pickFreePorts(quint16& plain, quint16& tls)
{
    QTcpServer a, b;
    if (!a.listen(QHostAddress::LocalHost) || !b.listen(QHostAddress::LocalHost))
        return false;
    plain = a.serverPort();
    tls = b.serverPort();
    return true;
}

bool listens(quint16 port)
{
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, port);
    const bool connected = socket.waitForConnected(200);
    socket.abort();
    return connected;
}

}  // namespace

Broker::Broker() { startFirst(); }

Broker::Broker(const QString& packagedConfig, const QString& packagedAccess)
    : packagedConfig_(packagedConfig), packagedAccess_(packagedAccess)
{
    startFirst();
}

void Broker::startFirst()
{
    if (!dir_.isValid()) {
        error_ = QStringLiteral("no temporary directory");
        return;
    }
    if (!makeCertificates())
        return;
    // A port picked free can be taken before the broker binds it: pick again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (!pickFreePorts(plainPort_, tlsPort_)) {
            error_ = QStringLiteral("no free loopback port");
            return;
        }
        if (!writeConfig() || startOnce())
            return;
    }
}

Broker::~Broker() { stop(); }

bool Broker::running() const { return process_.state() == QProcess::Running && error_.isEmpty(); }

QString Broker::plainServer() const { return host() + QLatin1Char(':') + QString::number(plainPort_); }

QString Broker::tlsServer() const { return host() + QLatin1Char(':') + QString::number(tlsPort_); }

QString Broker::caFile() const { return path("ca.pem"); }

QString Broker::path(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

bool Broker::makeCertificates()
{
    const QString openssl = executable(QStringLiteral("openssl"));
    if (openssl.isEmpty()) {
        error_ = QStringLiteral("openssl is not installed");
        return false;
    }
    QFile extensions(path("server.ext"));
    if (!extensions.open(QIODevice::WriteOnly)
        || extensions.write("subjectAltName=IP:127.0.0.1,DNS:localhost\n") < 0) {
        error_ = QStringLiteral("cannot write the certificate's extensions");
        return false;
    }
    extensions.close();
    const QStringList ecKey = {QStringLiteral("-newkey"), QStringLiteral("ec"), QStringLiteral("-pkeyopt"),
                               QStringLiteral("ec_paramgen_curve:prime256v1"), QStringLiteral("-nodes")};
    const QList<QStringList> steps = {
        QStringList{QStringLiteral("req"), QStringLiteral("-x509")} + ecKey
            + QStringList{QStringLiteral("-keyout"), path("ca.key"), QStringLiteral("-out"), path("ca.pem"),
                          QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-subj"),
                          QStringLiteral("/CN=tromel test CA")},
        QStringList{QStringLiteral("req")} + ecKey
            + QStringList{QStringLiteral("-keyout"), path("server.key"), QStringLiteral("-out"), path("server.csr"),
                          QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
        QStringList{QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"), path("server.csr"),
                    QStringLiteral("-CA"), path("ca.pem"), QStringLiteral("-CAkey"), path("ca.key"),
                    QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), path("server.pem"),
                    QStringLiteral("-days"), QStringLiteral("2"), QStringLiteral("-extfile"), path("server.ext")},
    };
    for (const QStringList& arguments : steps) {
        QProcess step;
        step.setWorkingDirectory(dir_.path());
        step.setProcessChannelMode(QProcess::MergedChannels);
        step.start(openssl, arguments);
        if (!step.waitForFinished(20000) || step.exitStatus() != QProcess::NormalExit || step.exitCode() != 0) {
            error_ = QStringLiteral("openssl %1 failed: %2")
                         .arg(arguments.first(), QString::fromLocal8Bit(step.readAll()));
            return false;
        }
    }
    return true;
}

bool Broker::writeConfig()
{
    // Run as root the broker would change to its own user, who cannot read this directory.
    const passwd* user = getpwuid(geteuid());
    if (user && !packagedConfig_.isEmpty())
        return writePackagedConfig(QString::fromLocal8Bit(user->pw_name));
    QFile config(path("mosquitto.conf"));
    if (!user || !config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error_ = QStringLiteral("cannot write the broker's configuration");
        return false;
    }
    const QString text = QStringLiteral(
                             "per_listener_settings false\n"
                             "allow_anonymous true\n"
                             "persistence false\n"
                             // A move and its pass go out at once, not after the acknowledgement of the one before.
                             "set_tcp_nodelay true\n"
                             // Nothing is dropped for a reader that falls behind (mosquitto keeps 1,000 by default): what a test
                             // finds missing was lost by the program, not by the broker.
                             "max_queued_messages 0\n"
                             "user %1\n"
                             "log_dest stderr\n"
                             "listener %2 127.0.0.1\n"
                             "listener %3 127.0.0.1\n"
                             "cafile %4\n"
                             "certfile %5\n"
                             "keyfile %6\n"
                             "acl_file %7\n")
                             .arg(QString::fromLocal8Bit(user->pw_name))
                             .arg(plainPort_)
                             .arg(tlsPort_)
                             .arg(caFile(), path("server.pem"), path("server.key"), path("access"));
    config.write(text.toUtf8());
    return writeAccess("topic readwrite #\n");
}

bool Broker::writePackagedConfig(const QString& user)
{
    QFile packaged(packagedConfig_);
    QFile config(path("mosquitto.conf"));
    if (!packaged.open(QIODevice::ReadOnly) || !config.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error_ = QStringLiteral("cannot read %1 or write the broker's configuration").arg(packagedConfig_);
        return false;
    }
    const QMap<QString, QString> replaced = {
        {QStringLiteral("listener"), QStringLiteral("listener %1 127.0.0.1").arg(tlsPort_)},
        {QStringLiteral("certfile"), QStringLiteral("certfile ") + path("server.pem")},
        {QStringLiteral("keyfile"), QStringLiteral("keyfile ") + path("server.key")},
        {QStringLiteral("acl_file"), QStringLiteral("acl_file ") + packagedAccess_},
        {QStringLiteral("log_dest"), QStringLiteral("log_dest stderr")},
    };
    QString text;
    for (const QString& line : QString::fromUtf8(packaged.readAll()).split(QLatin1Char('\n'))) {
        const QString key = line.section(QLatin1Char(' '), 0, 0);
        text += replaced.value(key, line) + QLatin1Char('\n');
    }
    text += QStringLiteral("user %1\nlistener %2 127.0.0.1\n").arg(user).arg(plainPort_);
    return config.write(text.toUtf8()) == text.toUtf8().size();
}

// Rules for clients without a name, which every client here is.
bool Broker::writeAccess(const char* rules)
{
    QFile access(path("access"));
    if (!access.open(QIODevice::WriteOnly | QIODevice::Truncate) || access.write(rules) < 0) {
        error_ = QStringLiteral("cannot write the broker's access rules");
        return false;
    }
    return true;
}

int Broker::reloads() const
{
    QFile log(path("mosquitto.log"));
    return log.open(QIODevice::ReadOnly) ? static_cast<int>(log.readAll().count("Reloading config")) : 0;
}

bool Broker::refusePublishing()
{
    if (!running() || !writeAccess("topic read #\n"))
        return false;
    const int before = reloads();
    ::kill(static_cast<pid_t>(process_.processId()), SIGHUP);
    const QDeadlineTimer deadline(5000);
    while (reloads() == before) {
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);
    }
    return true;
}

bool Broker::startOnce()
{
    const QString mosquitto = executable(QStringLiteral("mosquitto"));
    if (mosquitto.isEmpty()) {
        error_ = QStringLiteral("mosquitto is not installed");
        return false;
    }
    error_.clear();
    // Its log goes to a file: a pipe nobody reads would stop a busy broker.
    process_.setProcessChannelMode(QProcess::MergedChannels);
    process_.setStandardOutputFile(path("mosquitto.log"), QIODevice::Append);
#ifdef Q_OS_LINUX
    // A test killed at its timeout leaves no broker behind.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    process_.start(mosquitto, {QStringLiteral("-c"), path("mosquitto.conf")});
    if (!process_.waitForStarted(5000)) {
        error_ = QStringLiteral("mosquitto did not start: ") + process_.errorString();
        return false;
    }
    return waitUntilListening();
}

bool Broker::waitUntilListening()
{
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        if (process_.state() != QProcess::Running) {
            process_.waitForFinished(1000);
            QFile log(path("mosquitto.log"));
            log.open(QIODevice::ReadOnly);
            error_ = QStringLiteral("mosquitto ended: ") + QString::fromLocal8Bit(log.readAll());
            return false;
        }
        if (listens(plainPort_) && listens(tlsPort_))
            return true;
        QThread::msleep(20);
    }
    stop();
    error_ = QStringLiteral("mosquitto did not listen within 10 s");
    return false;
}

void Broker::stop()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.terminate();
    if (!process_.waitForFinished(5000)) {
        process_.kill();
        process_.waitForFinished(5000);
    }
}

bool Broker::start()
{
    stop();
    return startOnce();
}

}  // namespace tromel::test
