// What the link settings windows remember between runs: the host name, the
// modem's port and the telephone number, written by one program and shown
// by the next on the same settings file; files that hold nonsense or are
// not settings files at all, which change nothing; and settings paths that
// are no regular file of a sensible size, which are neither read nor written.

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <thread>

#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "modem/Modem.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"
#include "tcp/TCP.h"

using namespace tromel;
using namespace tromel::test;

namespace {
const QStringList kPortOptions = {QStringLiteral("Option3"), QStringLiteral("Option4"), QStringLiteral("Option5"),
                                  QStringLiteral("Option6")};

QString checkedPort(QWidget* modem)
{
    for (const QString& name : kPortOptions)
        if (child<QRadioButton>(modem, qPrintable(name))->isChecked())
            return name;
    return QString();
}

QString field(QWidget* window) { return child<QLineEdit>(window, "Text1")->text(); }

QByteArray contents(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

void write(const QString& file, const QByteArray& bytes)
{
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// What the settings path is made as.
enum class Made { LinkToDevice, Device, Fifo, Socket, LinkLoop, DanglingLink, Directory, Large, OfLimit, LinkToFile };

constexpr int kLimit = 1 << 20;  // the largest settings file read

// A valid file that puts COM1 and the number 555 in the modem's window, padded to size bytes if longer;
// laid out as QSettings writes it, so that keeping COM3 and 777 leaves its size alone.
QByteArray settingsOfSize(int size)
{
    QByteArray bytes("[modem]\nport=1\nphone=555\n");
    if (size > bytes.size()) {
        bytes += "\n[padding]\nfill=";
        bytes += QByteArray(size - bytes.size() - 1, 'x') + '\n';
    }
    return bytes;
}

// Makes tromel.conf in dir as made says, along with what it links to; 0, or the errno of what failed.
int make(Made made, const QTemporaryDir& dir)
{
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("tromel.conf")));
    const auto link = [&](const char* target) { return ::symlink(target, path.constData()) == 0 ? 0 : errno; };
    // The numbers of /dev/null: harmless should the program read or write it after all.
    const auto device = [](const QByteArray& at) {
        return ::mknod(at.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? 0 : errno;
    };
    const auto file = [&](const QString& name, const QByteArray& bytes) {
        QFile f(dir.filePath(name));
        return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() ? 0 : EIO;
    };
    switch (made) {
    case Made::LinkToDevice:
        if (const int failed = device(QFile::encodeName(dir.filePath(QStringLiteral("null")))))
            return failed;
        return link("null");
    case Made::Device:
        return device(path);
    case Made::Fifo:
        return ::mkfifo(path.constData(), 0666) == 0 ? 0 : errno;
    case Made::Socket: {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        if (size_t(path.size()) >= sizeof address.sun_path)
            return ENAMETOOLONG;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const int failed = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 ? 0 : errno;
        ::close(fd);  // the socket's file stays
        return failed;
    }
    case Made::LinkLoop:
        return link("tromel.conf");
    case Made::DanglingLink:
        return link("missing.conf");
    case Made::Directory:
        return QDir(dir.path()).mkdir(QStringLiteral("tromel.conf")) ? 0 : EIO;
    case Made::Large:
        return file(QStringLiteral("tromel.conf"), settingsOfSize(kLimit + 1));
    case Made::OfLimit:
        return file(QStringLiteral("tromel.conf"), settingsOfSize(kLimit));
    case Made::LinkToFile:
        if (const int failed = file(QStringLiteral("target.conf"), settingsOfSize(0)))
            return failed;
        return link("target.conf");
    }
    return EINVAL;
}

// Everything in dir as lstat sees it, links not followed; regular files with their size, time and
// contents when those count.
QStringList snapshot(const QString& dir, bool withContents)
{
    QStringList lines;
    QDirIterator it(dir, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QByteArray name = QFile::encodeName(path);
        QString line = QDir(dir).relativeFilePath(path) + QLatin1Char(' ');
        struct stat st {};
        char target[256] = {};
        if (::lstat(name.constData(), &st) != 0)
            line += QStringLiteral("gone");
        else if (S_ISLNK(st.st_mode) && ::readlink(name.constData(), target, sizeof target - 1) >= 0)
            line += QStringLiteral("link to ") + QFile::decodeName(target);
        else if (S_ISCHR(st.st_mode))
            line += QStringLiteral("device %1:%2").arg(major(st.st_rdev)).arg(minor(st.st_rdev));
        else if (S_ISFIFO(st.st_mode))
            line += QStringLiteral("fifo");
        else if (S_ISSOCK(st.st_mode))
            line += QStringLiteral("socket");
        else if (S_ISDIR(st.st_mode))
            line += QStringLiteral("directory");
        else if (!S_ISREG(st.st_mode))
            line += QStringLiteral("mode %1").arg(st.st_mode, 0, 8);
        else if (!withContents)
            line += QStringLiteral("file");
        else
            line += QStringLiteral("file of %1 bytes modified at %2.%3, %4")
                        .arg(st.st_size)
                        .arg(st.st_mtim.tv_sec)
                        .arg(st.st_mtim.tv_nsec, 9, 10, QLatin1Char('0'))
                        .arg(QString::fromLatin1(
                            QCryptographicHash::hash(contents(path), QCryptographicHash::Sha1).toHex()));
        lines << line;
    }
    lines.sort();
    return lines;
}

// Opens a FIFO for writing whenever someone has it open for reading: a reader that would wait for a
// writer forever gets an empty stream instead, and the test knows that it was read.
class FifoReadWatch {
public:
    explicit FifoReadWatch(const QString& path)
        : thread_([this, name = QFile::encodeName(path)] {
              while (!stop_) {
                  const int fd = ::open(name.constData(), O_WRONLY | O_NONBLOCK);
                  struct stat st {};
                  if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISFIFO(st.st_mode))
                      read_ = true;
                  if (fd >= 0)
                      ::close(fd);
                  std::this_thread::sleep_for(std::chrono::milliseconds(5));
              }
          })
    {
    }
    ~FifoReadWatch()
    {
        stop_ = true;
        thread_.join();
    }
    bool read() const { return read_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<bool> read_{false};
    std::thread thread_;
};

// A port chosen and a number dialled in the modem's window, each of which the window remembers.
void rememberChoices(TestApp& t)
{
    clickOption(t.app->modem(), "Option5");
    child<QLineEdit>(t.app->modem(), "Text1")->setText(QStringLiteral("777"));
    click(t.app->modem(), "Command1");
    QTRY_COMPARE(t.messages->asked.size(), size_t(1));  // the attempt's failure, and nothing about settings
}
// The next run on the same file shows the choices rememberChoices made.
void expectRemembered(const QString& path)
{
    TestApp next(path);
    next.app->openMode(Mode::Modem);
    QCOMPARE(checkedPort(next.app->modem()), QStringLiteral("Option5"));
    QCOMPARE(field(next.app->modem()), QStringLiteral("777"));
}
}  // namespace

Q_DECLARE_METATYPE(Made)

class TestLinkSettings : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void rememberedForTheNextRun_data();
    void rememberedForTheNextRun();
    void brokenSettingsAreIgnored_data();
    void brokenSettingsAreIgnored();
    void onlyRegularFilesAreSettings_data();
    void onlyRegularFilesAreSettings();
    void replacedWhileRunningIsLeftAlone_data();
    void replacedWhileRunningIsLeftAlone();
};

void TestLinkSettings::initTestCase()
{
    // Nobody listens on the port, and no port leads to a device: every attempt fails at once.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
    qputenv("TROMEL_PORT", QByteArray::number(probe.serverPort()));
    for (int port = 1; port <= 4; ++port)
        qputenv(qPrintable(QStringLiteral("TROMEL_COM%1").arg(port)), "/nonexistent/ttyS9");
}

void TestLinkSettings::rememberedForTheNextRun_data()
{
    QTest::addColumn<bool>("modem");        // the modem's window, else the network's
    QTest::addColumn<QString>("portOption");  // clicked first, if any
    QTest::addColumn<QString>("typed");       // into the text field
    QTest::addColumn<bool>("connect");        // "Соединить" pressed after typing
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("stored");      // the key's value in the file; empty: not there
    QTest::addColumn<QString>("shownPort");   // the next run's selected port
    QTest::addColumn<QString>("shownText");   // and its text field
    QTest::newRow("host") << false << "" << "127.0.0.1" << true << "tcp/host" << "127.0.0.1" << "" << "127.0.0.1";
    QTest::newRow("host typed, never connected") << false << "" << "10.0.0.1" << false << "tcp/host" << "" << ""
                                                 << "";
    QTest::newRow("phone") << true << "" << "8 (495) 123-45-67" << true << "modem/phone" << "8 (495) 123-45-67"
                           << "Option4" << "8 (495) 123-45-67";
    QTest::newRow("COM1") << true << "Option3" << "" << false << "modem/port" << "1" << "Option3" << "";
    QTest::newRow("COM3") << true << "Option5" << "" << false << "modem/port" << "3" << "Option5" << "";
    QTest::newRow("COM4 and a number dialled on it")
        << true << "Option6" << "2-12-85-06" << true << "modem/port" << "4" << "Option6" << "2-12-85-06";
}

void TestLinkSettings::rememberedForTheNextRun()
{
    QFETCH(bool, modem);
    QFETCH(QString, portOption);
    QFETCH(QString, typed);
    QFETCH(bool, connect);
    QFETCH(QString, key);
    QFETCH(QString, stored);
    QFETCH(QString, shownPort);
    QFETCH(QString, shownText);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    const auto open = [&](TestApp& t) -> QWidget* {
        t.app->openMode(modem ? Mode::Modem : Mode::Network);
        return modem ? static_cast<QWidget*>(t.app->modem()) : t.app->tcp();
    };
    {
        TestApp first(file);
        QWidget* window = open(first);
        if (!portOption.isEmpty())
            clickOption(window, qPrintable(portOption));
        QTest::keyClicks(child<QLineEdit>(window, "Text1"), typed);
        if (connect) {
            click(window, "Command1");
            QTRY_COMPARE(first.messages->asked.size(), size_t(1));  // the attempt's failure
        }
    }
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(key).toString(), stored);

    TestApp next(file);
    QWidget* window = open(next);
    QCOMPARE(field(window), shownText);
    if (modem)
        QCOMPARE(checkedPort(window), shownPort);
}

void TestLinkSettings::brokenSettingsAreIgnored_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("phone");
    QTest::addColumn<bool>("untouched");  // not written, even when there is something to remember
    const QString com2 = QStringLiteral("Option4");
    QTest::newRow("host longer than any") << "[tcp]\nhost=" + QByteArray(300, 'a') << "" << com2 << "" << false;
    QTest::newRow("host of two lines") << QByteArray("[tcp]\nhost=\"game\\nbox\"\n") << "" << com2 << "" << false;
    QTest::newRow("phone with a tab") << QByteArray("[modem]\nphone=\"12\\t34\"\n") << "" << com2 << "" << false;
    QTest::newRow("a list for a host") << QByteArray("[tcp]\nhost=a, b\n") << "" << com2 << "" << false;
    for (const char* port : {"0", "5", "-1", "COM3", "2.5", "", "99999999999999999999"})
        QTest::newRow(qPrintable(QStringLiteral("port %1").arg(QLatin1String(port))))
            << "[modem]\nport=" + QByteArray(port) + "\nphone=555\n" << "" << com2 << "555" << false;
    QTest::newRow("an unclosed section before sensible values")
        << QByteArray("[tcp\nhost=gamebox\n[modem]\nport=3\nphone=123\n") << "" << com2 << "" << true;
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x20", 20) << "" << com2 << ""
                               << true;
}

void TestLinkSettings::brokenSettingsAreIgnored()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, host);
    QFETCH(QString, port);
    QFETCH(QString, phone);
    QFETCH(bool, untouched);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tromel.conf"));
    write(path, file);
    {
        TestApp t(path);
        t.app->openMode(Mode::Network);
        QCOMPARE(field(t.app->tcp()), host);
        t.app->openMode(Mode::Modem);
        QCOMPARE(field(t.app->modem()), phone);
        QCOMPARE(checkedPort(t.app->modem()), port);
        // Something to remember: a port chosen and a number dialled.
        clickOption(t.app->modem(), "Option5");
        child<QLineEdit>(t.app->modem(), "Text1")->setText(QStringLiteral("777"));
        click(t.app->modem(), "Command1");
    }
    if (untouched) {
        QCOMPARE(contents(path), file);
        return;
    }
    expectRemembered(path);
}

void TestLinkSettings::onlyRegularFilesAreSettings_data()
{
    QTest::addColumn<Made>("made");
    QTest::addColumn<bool>("settings");  // read and written through; else neither, and left as it was
    QTest::newRow("a link to a device") << Made::LinkToDevice << false;
    QTest::newRow("a device") << Made::Device << false;
    QTest::newRow("a FIFO") << Made::Fifo << false;
    QTest::newRow("a socket") << Made::Socket << false;
    QTest::newRow("a link loop") << Made::LinkLoop << false;
    QTest::newRow("a dangling link") << Made::DanglingLink << false;
    QTest::newRow("a directory") << Made::Directory << false;
    QTest::newRow("a file of 1 MiB and a byte") << Made::Large << false;
    QTest::newRow("a file of 1 MiB") << Made::OfLimit << true;
    QTest::newRow("a link to a settings file") << Made::LinkToFile << true;
}

void TestLinkSettings::onlyRegularFilesAreSettings()
{
    QFETCH(Made, made);
    QFETCH(bool, settings);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tromel.conf"));
    const int failed = make(made, dir);
    if (failed == EPERM)
        QSKIP("Making a device node takes root.");
    QCOMPARE(failed, 0);
    const QStringList before = snapshot(dir.path(), !settings);
    {
        const std::unique_ptr<FifoReadWatch> watch(made == Made::Fifo ? new FifoReadWatch(path) : nullptr);
        TestApp t(path);
        t.app->openMode(Mode::Modem);
        QCOMPARE(field(t.app->modem()), settings ? QStringLiteral("555") : QString());
        QCOMPARE(checkedPort(t.app->modem()), settings ? QStringLiteral("Option3") : QStringLiteral("Option4"));
        rememberChoices(t);
        QVERIFY2(!watch || !watch->read(), "the FIFO was opened for reading");
    }
    // Nothing made, renamed or replaced beside it; a link still leads where it led.
    QCOMPARE(snapshot(dir.path(), !settings), before);
    if (!settings)
        return;
    expectRemembered(path);
}

void TestLinkSettings::replacedWhileRunningIsLeftAlone_data()
{
    QTest::addColumn<Made>("made");
    QTest::newRow("by a link to a device") << Made::LinkToDevice;
    QTest::newRow("by a FIFO") << Made::Fifo;
    QTest::newRow("by a link loop") << Made::LinkLoop;
    QTest::newRow("by a file of 1 MiB and a byte") << Made::Large;
}

void TestLinkSettings::replacedWhileRunningIsLeftAlone()
{
    QFETCH(Made, made);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("tromel.conf"));
    const std::unique_ptr<FifoReadWatch> watch(made == Made::Fifo ? new FifoReadWatch(path) : nullptr);
    QStringList replaced;
    {
        TestApp t(path);
        t.app->openMode(Mode::Modem);
        clickOption(t.app->modem(), "Option6");
        QVERIFY(QFile::exists(path));  // the program's own settings file, until something else stands there
        QVERIFY(QFile::remove(path));
        const int failed = make(made, dir);
        if (failed == EPERM)
            QSKIP("Making a device node takes root.");
        QCOMPARE(failed, 0);
        replaced = snapshot(dir.path(), true);
        rememberChoices(t);
    }
    QVERIFY2(!watch || !watch->read(), "the FIFO was opened for reading");
    QCOMPARE(snapshot(dir.path(), true), replaced);
}

QTEST_MAIN(TestLinkSettings)
#include "test_link_settings.moc"
