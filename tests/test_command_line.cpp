// The command line as a terminal or a file manager gives it: the real tromel
// started as a process on the offscreen platform, its exit status and what it
// prints. Where it opens a window it keeps running; the info log of its saved
// games says what it did with the file, and the test then ends it.

#include <cstdio>

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "app/CommandLine.h"

namespace {

// Starts the built program as a child process and judges it from outside. initTestCase() fills one
// temporary folder, which serves as the children's working directory, so the rows can use bare
// file names. A child that should end has its exit code and both streams compared; one that should
// open a window has its standard error polled for an expected log line and is then killed. The
// language test runs the program twice per row, once for each of these two ways.
const QByteArray kUsage = QByteArray::fromStdString(tromel::usageText());
// The bytes FF and FE occur nowhere in valid UTF-8, so this name cannot be turned into text and
// back unchanged.
const QByteArray kNoUtf8 = "\xff\xfe партия.tromel";

// Each argument through sh's printf, so that it reaches tromel as its very bytes:
// QProcess would hand on only what is text.
QString shellArguments(const QList<QByteArray>& arguments)
{
    QString out;
    for (const QByteArray& a : arguments) {
        QString octal;
        // Each byte becomes a three-digit octal escape: "-v" is 2D 76 and gives \055\166. The cast
        // to uchar comes first because char may be signed; FF must become \377, not a huge number.
        // Escaping also keeps printf from reading a leading dash as its own option.
        for (const char c : a)
            octal += QStringLiteral("\\%1").arg(uint(uchar(c)), 3, 8, QLatin1Char('0'));
        // The double quotes keep a name with spaces one argument, and the leading space parts it
        // from what precedes it. Command substitution strips trailing newlines, so an argument
        // must not end in one.
        out += QStringLiteral(" \"$(printf '%1')\"").arg(octal);
    }
    return out;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The regular files all hold this same game, so the rows differ by name, and bom.tromel also by
// its leading bytes.
const QByteArray kGame = "tromel-game 1\nmode computer strong\nwon 0 0\nround\n$V88$P\n";
}  // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void answers_data();
    void answers();
    void systemLanguageChooses_data();
    void systemLanguageChooses();

private:
    // Joined as bytes, since a QString could not carry the name. Used with fopen and unlink for
    // the same reason.
    QByteArray noUtf8() const { return QFile::encodeName(dir_.path()) + '/' + kNoUtf8; }
    QTemporaryDir dir_;
};

void TestCommandLine::initTestCase()
{
    QVERIFY(dir_.isValid());
    QVERIFY(writeFile(dir_.filePath(QStringLiteral("партия.tromel")), kGame));
    // Named like one of Qt's own options: the rows below want it refused as an option when given
    // bare and opened as a file after "--".
    QVERIFY(writeFile(dir_.filePath(QStringLiteral("-reverse")), kGame));
    QVERIFY(writeFile(dir_.filePath(QStringLiteral("bom.tromel")), "\xEF\xBB\xBF" + kGame));
    FILE* f = std::fopen(noUtf8().constData(), "wb");
    QVERIFY(f && std::fwrite(kGame.constData(), 1, std::size_t(kGame.size()), f) == std::size_t(kGame.size()));
    std::fclose(f);
    // Opening a FIFO for reading normally blocks until someone opens it for writing, and no one
    // does here. The program therefore has to tell what it is without waiting on it.
    QCOMPARE(mkfifo(QFile::encodeName(dir_.filePath(QStringLiteral("канал.tromel"))).constData(), 0644), 0);
}

// Qt's removal of the folder cannot name this one.
void TestCommandLine::cleanupTestCase() { QCOMPARE(unlink(noUtf8().constData()), 0); }

void TestCommandLine::answers_data()
{
    QTest::addColumn<QList<QByteArray>>("arguments");
    QTest::addColumn<int>("exitCode");  // -1: keeps running, with a window
    QTest::addColumn<QByteArray>("out");
    QTest::addColumn<QByteArray>("err");  // for a window, a line of the log
    const QByteArray version = "tromel " TROMEL_VERSION "\n";
    // kUsage comes from the program's own function, so comparing with it alone would accept any
    // text; this pins its first line.
    QVERIFY(kUsage.startsWith("Использование: tromel [параметры] [файл | ссылка]\n"));
    QTest::newRow("--help") << QList<QByteArray>{"--help"} << 0 << kUsage << QByteArray();
    QTest::newRow("-h") << QList<QByteArray>{"-h"} << 0 << kUsage << QByteArray();
    QTest::newRow("--version") << QList<QByteArray>{"--version"} << 0 << version << QByteArray();
    // The option wins over the file before it: the version is printed and no window opens.
    QTest::newRow("-v after a file") << QList<QByteArray>{"партия.tromel", "-v"} << 0 << version << QByteArray();
    // Wrong usage ends with status 2, the complaint and the usage text on standard error, and
    // nothing on standard output.
    QTest::newRow("an unknown option") << QList<QByteArray>{"--bogus"} << 2 << QByteArray()
                                       << "tromel: неизвестный параметр «--bogus»\n" + kUsage;
    QTest::newRow("one of Qt's options") << QList<QByteArray>{"-reverse"} << 2 << QByteArray()
                                         << "tromel: неизвестный параметр «-reverse»\n" + kUsage;
    QTest::newRow("two files") << QList<QByteArray>{"партия.tromel", "bom.tromel"} << 2 << QByteArray()
                               << "tromel: лишний файл «bom.tromel»: открывается одна партия\n" + kUsage;
    QTest::newRow("a file") << QList<QByteArray>{"партия.tromel"} << -1 << QByteArray()
                            << QByteArray("opened: партия.tromel");
    QTest::newRow("-- before a name with a dash") << QList<QByteArray>{"--", "-reverse"} << -1 << QByteArray()
                                                  << QByteArray("opened: -reverse");
    // The log is text, so the expected line goes through the same conversion: fromUtf8() puts
    // replacement characters in place of the invalid bytes.
    QTest::newRow("a name that is no UTF-8") << QList<QByteArray>{kNoUtf8} << -1 << QByteArray()
                                             << "opened: " + QString::fromUtf8(kNoUtf8).toUtf8();
    // As a desktop may hand a file to an entry that takes links.
    QTest::newRow("a file's address")
        << QList<QByteArray>{QUrl::fromLocalFile(dir_.filePath(QStringLiteral("партия.tromel"))).toEncoded()} << -1
        << QByteArray() << QByteArray("opened: партия.tromel");
    // The link already counts as the one thing to open, so the file after it is the surplus one.
    QTest::newRow("a link and a file") << QList<QByteArray>{"tromel://meet/4829-1533-7104", "bom.tromel"} << 2
                                       << QByteArray()
                                       << "tromel: лишний файл «bom.tromel»: открывается одна партия\n" + kUsage;
    QTest::newRow("a byte-order mark") << QList<QByteArray>{"bom.tromel"} << -1 << QByteArray()
                                       << QByteArray("opened: bom.tromel");
    QTest::newRow("a FIFO no one writes to")
        << QList<QByteArray>{"канал.tromel"} << -1 << QByteArray()
        << QByteArray("refused: Партия «канал.tromel» не открыта: это не файл, а именованный канал.");
    QTest::newRow("no such file") << QList<QByteArray>{"нет.tromel"} << -1 << QByteArray()
                                  << QByteArray("refused: Партия «нет.tromel» не открыта: Файл или каталог не существует.");
}

void TestCommandLine::answers()
{
    QFETCH(QList<QByteArray>, arguments);
    QFETCH(int, exitCode);
    QFETCH(QByteArray, out);
    QFETCH(QByteArray, err);
    QProcess tromel;
    tromel.setWorkingDirectory(dir_.path());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tromel.savedgames.info=true"));
    // Keeps the child away from the settings of whoever runs the tests.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
    // Handed over in the environment, so the path needs no quoting in the shell command.
    env.insert(QStringLiteral("TROMEL"), QStringLiteral(TROMEL_BINARY));
    tromel.setProcessEnvironment(env);
    // With exec the program takes the place of sh, so the exit status, the state and kill() below
    // concern tromel itself.
    tromel.start(QStringLiteral("sh"), {QStringLiteral("-c"), QStringLiteral("exec \"$TROMEL\"") + shellArguments(arguments)});
    QVERIFY(tromel.waitForStarted());
    if (exitCode >= 0) {
        // Without a window it ends by itself.
        QVERIFY(tromel.waitForFinished(30000));
        // Checked before the code, because the exit code means nothing after a crash.
        QCOMPARE(tromel.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tromel.exitCode(), exitCode);
        QCOMPARE(tromel.readAllStandardOutput(), out);
        QCOMPARE(tromel.readAllStandardError(), err);
        return;
    }
    // A window: the program says what it did with the file and goes on.
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    // Ends when the line has come, the process has ended or 30 seconds have passed. The output is
    // gathered in said because the line may arrive in pieces.
    while (!said.contains(err) && tromel.state() == QProcess::Running && waited.elapsed() < 30000) {
        tromel.waitForReadyRead(100);
        said += tromel.readAllStandardError();
    }
    // Must be read before kill(), or the check below could not tell a program that kept running
    // from one that quit.
    const bool running = tromel.state() == QProcess::Running;
    tromel.kill();
    tromel.waitForFinished(10000);
    QVERIFY2(said.contains(err), said.constData());
    QVERIFY(running);
    // A program with a window prints nothing on standard output; out is empty in these rows.
    QCOMPARE(tromel.readAllStandardOutput(), out);
}

// The rows fix the rule: a language chosen in the settings goes first, then LANGUAGE, LC_ALL and
// LANG in that order. Russian, C, POSIX or nothing set gives Russian; another language gives
// English.
void TestCommandLine::systemLanguageChooses_data()
{
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("chosen");  // in the settings, "" for the system's
    QTest::addColumn<bool>("english");
    const QStringList none;
    QTest::newRow("en_US") << QStringList{QStringLiteral("LANG=en_US.UTF-8")} << QString() << true;
    QTest::newRow("ru_RU") << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << QString() << false;
    QTest::newRow("C") << QStringList{QStringLiteral("LANG=C")} << QString() << false;
    QTest::newRow("POSIX") << QStringList{QStringLiteral("LC_ALL=POSIX")} << QString() << false;
    QTest::newRow("nothing set") << none << QString() << false;
    QTest::newRow("de_DE") << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << QString() << true;
    QTest::newRow("LANGUAGE prefers Russian")
        << QStringList{QStringLiteral("LANG=en_US.UTF-8"), QStringLiteral("LANGUAGE=ru:en")} << QString() << false;
    // Only the first entry of the list decides: de is not Russian, so the answer is English
    // although ru follows and LANG is Russian.
    QTest::newRow("LANGUAGE prefers German")
        << QStringList{QStringLiteral("LANG=ru_RU.UTF-8"), QStringLiteral("LANGUAGE=de:ru")} << QString() << true;
    QTest::newRow("LC_ALL over LANG")
        << QStringList{QStringLiteral("LANG=ru_RU.UTF-8"), QStringLiteral("LC_ALL=en_GB.UTF-8")} << QString() << true;
    QTest::newRow("English chosen under ru_RU")
        << QStringList{QStringLiteral("LANG=ru_RU.UTF-8")} << QStringLiteral("en") << true;
    QTest::newRow("Russian chosen under de_DE")
        << QStringList{QStringLiteral("LANG=de_DE.UTF-8")} << QStringLiteral("ru") << false;
}

// The real program's language, in what it says on the command line and in
// what its windows say of a saved game that is not there.
void TestCommandLine::systemLanguageChooses()
{
    QFETCH(QStringList, environment);
    QFETCH(QString, chosen);
    QFETCH(bool, english);
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral("tromel")));
    // The program looks for tromel/tromel.conf under XDG_CONFIG_HOME, set to this folder below.
    // For the rows without a choice the value is left empty.
    QVERIFY(writeFile(home.filePath(QStringLiteral("tromel/tromel.conf")), "[view]\nlanguage=" + chosen.toUtf8() + "\n"));
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Clears the tester's own locale, so that the row's settings alone decide; a leftover LC_ALL
    // would outrank the row's LANG.
    for (const char* name : {"LANG", "LANGUAGE", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    // Split at the first "=": "LANG=en_US.UTF-8" gives the name LANG and the value en_US.UTF-8.
    for (const QString& setting : environment)
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("tromel.savedgames.info=true"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path());

    QProcess help;
    help.setProcessEnvironment(env);
    help.start(QStringLiteral(TROMEL_BINARY), {QStringLiteral("--bogus")});
    QVERIFY(help.waitForFinished(30000));
    QCOMPARE(help.exitCode(), 2);
    // Only the first line is compared, since the usage text follows it.
    QCOMPARE(help.readAllStandardError().split('\n').front(),
             english ? QByteArray("tromel: unknown option '--bogus'") : QByteArray("tromel: неизвестный параметр «--bogus»"));

    QProcess window;
    window.setProcessEnvironment(env);
    window.setWorkingDirectory(dir_.path());
    window.start(QStringLiteral(TROMEL_BINARY), {QStringLiteral("нет.tromel")});
    QVERIFY(window.waitForStarted());
    // The reason for the failure is expected in the chosen language too, not just the sentence
    // around it.
    const QByteArray refused = english ? QByteArray("refused: The game \"нет.tromel\" was not opened: No such file or folder.")
                                       : QByteArray("refused: Партия «нет.tromel» не открыта: Файл или каталог не существует.");
    QByteArray said;
    QElapsedTimer waited;
    waited.start();
    while (!said.contains(refused) && window.state() == QProcess::Running && waited.elapsed() < 30000) {
        window.waitForReadyRead(100);
        said += window.readAllStandardError();
    }
    // Killed before the check, because a failing QVERIFY2 returns from the function at once.
    window.kill();
    window.waitForFinished(10000);
    QVERIFY2(said.contains(refused), said.constData());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
