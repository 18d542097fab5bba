// Work off the window's thread, where its users cannot show it: the
// program's end does not wait for work that never ends (as a name's look-up
// with a host that never answers), and an object gone while its work runs
// hears nothing of it.

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QTest>

#include "platform/OffThread.h"

using namespace tromel;

namespace {
constexpr char kHoldTheEnd[] = "--hold-the-end";
constexpr int kWait = 10000;

// Work that blocks for an hour, started; then the program returns from main.
int holdTheEnd(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    std::atomic<bool> started{false};
    OffThread<int> work(nullptr);
    work.start(
        [&started](const WorkControl&) {
            started = true;
            std::this_thread::sleep_for(std::chrono::hours(1));
            return 0;
        },
        [](int) {});
    while (!started)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
}
}  // namespace

class TestOffThread : public QObject {
    Q_OBJECT
private slots:
    void programsEndDoesNotWaitForTheWork();
    void objectGoneHearsNothing();
};

void TestOffThread::programsEndDoesNotWaitForTheWork()
{
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kHoldTheEnd)});
    const bool ended = child.waitForFinished(kWait);
    if (!ended) {
        child.kill();
        child.waitForFinished();
    }
    QVERIFY(ended);
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

void TestOffThread::objectGoneHearsNothing()
{
    std::atomic<bool> release{false};
    std::atomic<bool> returned{false};
    bool heard = false;
    auto* owner = new QObject;
    QPointer<OffThread<int>> work = new OffThread<int>(owner);
    work->start(
        [&](const WorkControl& control) {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            control.report(1);
            returned = true;
            return 1;
        },
        [&heard](int) { heard = true; }, [&heard](int) { heard = true; });
    delete owner;
    QVERIFY(!work);
    release = true;
    QTRY_VERIFY_WITH_TIMEOUT(returned, kWait);
    // Its result is sent just after it returns.
    QTest::qWait(50);
    QVERIFY(!heard);
}

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kHoldTheEnd) == 0)
        return holdTheEnd(argc, argv);
    QCoreApplication app(argc, argv);
    TestOffThread test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_off_thread.moc"
