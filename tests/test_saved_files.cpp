// Saved games where files go wrong: a disk that fills or fails under a save,
// a read-only place, a name that is a pipe, a device, a socket or a folder,
// a game as long as the program may write. Through the board's keys, as a
// player meets them, and through the entry the command line uses.

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "record/GameHistory.h"
#include "record/SavedGameFile.h"
#include "support/Edges.h"
#include "support/FailingWrites.h"
#include "support/LongGames.h"
#include "support/ScratchMount.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;

namespace {

// A board at one machine, its record's items reached by their keys.
struct AtOneBoard {
    // The keys sent later need the board to be the active window, so the constructor waits for
    // that before any test presses one.
    AtOneBoard()
    {
        t.app->openMode(Mode::TwoPlayers);
        board = t.app->board();
        board->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(board));
    }
    void play(std::initializer_list<Edge> edges)
    {
        for (const Edge& e : edges)
            clickEdge(board, e);
    }
    // The path is queued before the key press, so it is already waiting as the answer when Ctrl+S
    // asks for a file name.
    void save(const QString& path)
    {
        t.files->answers.push_back(path);
        QTest::keyClick(board, Qt::Key_S, Qt::ControlModifier);
    }
    // The key goes to the board the constructor found. After a successful open the app holds
    // another board, so this and play() are no longer of use then.
    void open(const QString& path)
    {
        t.files->answers.push_back(path);
        QTest::keyClick(board, Qt::Key_O, Qt::ControlModifier);
    }
    // Reads the app's current state rather than the board's, so it also gives the right game after
    // an open has replaced the board. Mode and level are fixed, so two results differ only by the
    // game itself.
    GameHistory game() const { return historyOf(t.app->state().game, Mode::TwoPlayers, Level::Original); }
    // Text of the single error box shown so far. With any other count, or a box of another kind,
    // it returns a phrase such as "0 boxes", so a failed QCOMPARE prints what was there instead.
    QString onlyBox() const
    {
        if (t.messages->asked.size() != 1)
            return QStringLiteral("%1 boxes").arg(t.messages->asked.size());
        const AskedBox& box = t.messages->asked.front();
        return box.title == QStringLiteral("Error") && box.icon == MsgIcon::Critical ? box.text : QStringLiteral("not an error");
    }

    TestApp t;
    // The board as first opened, not owned here. It is never updated, and tests compare it with
    // t.app->board() to tell whether an open replaced it.
    BoardWindow* board = nullptr;
};

// A file that cannot be read gives a marker text, so it is not mistaken for an empty one.
QByteArray bytesOf(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(unreadable)");
}

// Everything in a folder, hidden or not: what a save leaves behind shows here.
QStringList entries(const QString& folder)
{
    // QDir::System brings in FIFOs, sockets, devices and broken links, which the listing would
    // otherwise leave out. Sorting by name makes two listings comparable.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Lets a reader that waits in open() for a writer go on, after a while, so
// that a program which does wait is seen to: by then it should have long
// given its answer without one.
class PipeWriterLater {
public:
    // The thread starts here and uses the other members at once, which is why thread_ is declared
    // last: the mutex, the condition and both flags are built before it.
    explicit PipeWriterLater(const QByteArray& fifo)
        : thread_([this, fifo] {
              std::unique_lock<std::mutex> lock(mutex_);
              // True means the object is being destroyed within the five seconds, as happens when
              // the program answers promptly. The thread then ends without ever touching the path.
              if (ended_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; }))
                  return;
              while (!done_) {
                  // With O_NONBLOCK, opening a FIFO for writing fails while no one has it open for
                  // reading, so success proves a reader is there, and it also releases that
                  // reader's open(). A device or plain file opens without any reader, so for those
                  // the flag only tells that five seconds went by.
                  const int fd = ::open(fifo.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      ::close(fd);
                      needed_ = true;
                  }
                  // The reader may arrive later, so the attempt is repeated every 20 ms. Waiting
                  // releases the mutex, which lets needed() and the destructor in between
                  // attempts.
                  ended_.wait_for(lock, std::chrono::milliseconds(20), [this] { return done_; });
              }
          })
    {
    }
    // The flag is set under the mutex so that the thread cannot check it, miss the notification
    // and sleep on. The lock is released before join(), because the thread must take the mutex
    // again to wake and finish.
    ~PipeWriterLater()
    {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        ended_.notify_all();
        thread_.join();
    }
    // Has to be asked while the object still lives, hence the flag that tests copy out of the
    // writer's block.
    bool needed()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return needed_;
    }

private:
    std::mutex mutex_;
    std::condition_variable ended_;
    bool done_ = false;
    bool needed_ = false;
    std::thread thread_;
};

enum class Place { FullDisk, ReadOnly, FailingWrite };
enum class Thing { Fifo, Device, Folder, Socket, LinkToNothing };

// What stands at path, made by the test; false (with why) where it may not make it.
bool make(Thing thing, const QString& path, QString& why, std::unique_ptr<QLocalServer>& server)
{
    // Each branch leaves 0 in made on success, as the system calls do; listen() is mapped to the
    // same convention. The caller owns the server and must keep it as long as the socket is to
    // stand, since closing a QLocalServer removes its socket file.
    const QByteArray name = QFile::encodeName(path);
    int made = 0;
    switch (thing) {
    case Thing::Fifo:
        made = mkfifo(name.constData(), 0644);
        break;
    // Making a device node takes privileges an ordinary user lacks. The call then fails, and the
    // caller skips the row with the reason.
    case Thing::Device:
        made = mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3));  // the numbers of /dev/null
        break;
    case Thing::Folder:
        made = mkdir(name.constData(), 0755);
        break;
    case Thing::Socket:
        server = std::make_unique<QLocalServer>();
        made = server->listen(path) ? 0 : -1;
        break;
    case Thing::LinkToNothing:
        // The target is relative, so it is looked up in the link's own folder, where the tests
        // make no such file.
        made = symlink("nowhere.tromel", name.constData());
        break;
    }
    if (made != 0)
        why = QStringLiteral("cannot make %1: %2").arg(path, QString::fromLocal8Bit(strerror(errno)));
    return made == 0;
}
}  // namespace

// QTest runs each private slot as a test, once per row of the slot with the same name and _data.
// Most tests go through AtOneBoard's keys; the one on opening at start calls openSavedGame(), and
// the last two call the file functions directly.
class TestSavedFiles : public QObject {
    Q_OBJECT
private slots:
    void aSaveThatFailsSaysSoAndKeepsTheEarlierFile_data();
    void aSaveThatFailsSaysSoAndKeepsTheEarlierFile();
    void savingOntoWhatIsNoFileIsRefused_data();
    void savingOntoWhatIsNoFileIsRefused();
    void savingThroughALinkReplacesTheFileItLeadsTo();
    void openingWhatIsNoFileNeverWaits_data();
    void openingWhatIsNoFileNeverWaits();
    void openingAtStartTakesTheNameAsItsBytes_data();
    void openingAtStartTakesTheNameAsItsBytes();
    void aThousandRoundsAreSavedAndOpened();
    void aGameTooLongToOpenIsNotWritten();
};

void TestSavedFiles::aSaveThatFailsSaysSoAndKeepsTheEarlierFile_data()
{
    // The error number counts only for FailingWrite rows, where it is the one the write is made to
    // fail with; the others carry 0. A disk that is really full and an injected ENOSPC must lead
    // to the same words.
    QTest::addColumn<int>("place");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("said");
    QTest::newRow("a full disk") << int(Place::FullDisk) << 0 << QStringLiteral("Нет места на диске");
    QTest::newRow("a read-only place") << int(Place::ReadOnly) << 0
                                       << QStringLiteral("Файловая система доступна только для чтения");
    QTest::newRow("no space left") << int(Place::FailingWrite) << ENOSPC << QStringLiteral("Нет места на диске");
    QTest::newRow("over the quota") << int(Place::FailingWrite) << EDQUOT << QStringLiteral("Превышена дисковая квота");
    QTest::newRow("a disk that fails") << int(Place::FailingWrite) << EIO << QStringLiteral("Ошибка ввода-вывода");
}

void TestSavedFiles::aSaveThatFailsSaysSoAndKeepsTheEarlierFile()
{
    QFETCH(int, place);
    QFETCH(int, error);
    QFETCH(QString, said);
    QTemporaryDir plain;
    std::unique_ptr<ScratchMount> disk;
    QString folder = plain.path();
    // Only the full and the read-only disk need a mount of their own. Injected failures work in
    // the plain temporary folder, so those rows run even where mounting is not possible.
    if (Place(place) != Place::FailingWrite) {
        disk = std::make_unique<ScratchMount>(64);
        if (!disk->mounted())
            QSKIP(qPrintable(disk->whyNot()));
        folder = disk->path();
    }
    // The first save happens while the place still works. It gives the earlier file and the
    // earlier game that must survive the failure.
    AtOneBoard f;
    f.play({v(1, 1), h(1, 1), v(5, 5)});
    const QString path = folder + QStringLiteral("/партия.tromel");
    f.save(path);
    QVERIFY(f.t.messages->asked.empty());
    const QByteArray earlier = bytesOf(path);
    const GameHistory earlierGame = f.game();
    QVERIFY(earlier.startsWith("tromel-game 1\n"));

    // Three more moves make the second save differ from the first. Without them, a file wrongly
    // overwritten would have the same bytes as one that was kept.
    f.play({v(9, 9), h(7, 2), v(3, 8)});
    if (Place(place) == Place::FullDisk)
        QVERIFY(disk->fill());
    if (Place(place) == Place::ReadOnly)
        QVERIFY(disk->makeReadOnly());
    // Listed only after the disk is filled or made read-only, so that whatever this preparation
    // adds is not taken for something the save left behind.
    const QStringList before = entries(folder);
    {
        // The failure lasts only for this block, so the checks and the open below are not affected
        // by it. For the other places the optional stays empty.
        std::optional<FailingWrites> failing;
        if (Place(place) == Place::FailingWrite)
            failing.emplace(folder, error);
        f.save(path);
    }
    QCOMPARE(f.onlyBox(), QStringLiteral("Партия не сохранена в «партия.tromel»: %1.").arg(said));
    QCOMPARE(bytesOf(path), earlier);
    QCOMPARE(entries(folder), before);

    // The earlier game opens as it was saved.
    f.open(path);
    // A successful open shows as a new board in place of the old one, so the wait is for a
    // different pointer.
    QTRY_VERIFY(f.t.app->board() && f.t.app->board() != f.board);
    // Still one box, the one from the failed save: opening added none.
    QCOMPARE(f.t.messages->asked.size(), std::size_t(1));
    QVERIFY(f.game() == earlierGame);
}

void TestSavedFiles::savingOntoWhatIsNoFileIsRefused_data()
{
    QTest::addColumn<int>("thing");
    QTest::addColumn<QString>("said");
    QTest::newRow("a FIFO") << int(Thing::Fifo) << QStringLiteral("это не файл, а именованный канал");
    QTest::newRow("a device") << int(Thing::Device) << QStringLiteral("это не файл, а устройство");
    QTest::newRow("a folder") << int(Thing::Folder) << QStringLiteral("это не файл, а папка");
    QTest::newRow("a socket") << int(Thing::Socket) << QStringLiteral("это не файл, а сокет");
    QTest::newRow("a link that leads nowhere") << int(Thing::LinkToNothing)
                                               << QStringLiteral("это ссылка на файл, которого нет");
}

void TestSavedFiles::savingOntoWhatIsNoFileIsRefused()
{
    QFETCH(int, thing);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("партия.tromel"));
    QString why;
    std::unique_ptr<QLocalServer> server;
    if (!make(Thing(thing), path, why, server))
        QSKIP(qPrintable(why));
    struct stat before, after;
    // lstat() looks at the link itself. stat() would follow it and fail in the row where the
    // target does not exist.
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &before), 0);
    const QStringList names = entries(dir.path());

    AtOneBoard f;
    f.play({v(1, 1)});
    f.save(path);
    QCOMPARE(f.onlyBox(), QStringLiteral("Партия не сохранена в «партия.tromel»: %1.").arg(said));
    QCOMPARE(lstat(QFile::encodeName(path).constData(), &after), 0);
    // The same inode shows that the entry was not replaced by a new file of the same name. The
    // mode and device number show its kind is unchanged, and for the link the size is the length
    // of its target, 14 bytes for "nowhere.tromel".
    QCOMPARE(after.st_ino, before.st_ino);
    QCOMPARE(after.st_mode, before.st_mode);
    QCOMPARE(after.st_rdev, before.st_rdev);
    QCOMPARE(after.st_size, before.st_size);
    // Catches a leftover temporary file, and also a "nowhere.tromel" created by writing through
    // the broken link.
    QCOMPARE(entries(dir.path()), names);
}

void TestSavedFiles::savingThroughALinkReplacesTheFileItLeadsTo()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("games/первая.tromel"));
    const QString link = dir.filePath(QStringLiteral("последняя.tromel"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("games")));
    AtOneBoard f;
    f.play({v(1, 1)});
    f.save(file);
    // The target is given relative to the link's folder, so the link leads from there into games,
    // another folder than its own.
    QVERIFY(QFile::link(QStringLiteral("games/первая.tromel"), link));
    f.play({v(2, 2)});
    f.save(link);
    QVERIFY(f.t.messages->asked.empty());
    // If the save had put its new file in the place of the link, this would fail, and the file in
    // games would still hold the game with one move.
    QVERIFY(QFileInfo(link).isSymLink());
    QCOMPARE(bytesOf(file), QByteArray::fromStdString(writeSavedGame(f.game())));
    QCOMPARE(entries(dir.filePath(QStringLiteral("games"))), QStringList{QStringLiteral("первая.tromel")});
}

void TestSavedFiles::openingWhatIsNoFileNeverWaits_data()
{
    QTest::addColumn<int>("thing");
    QTest::addColumn<QString>("said");
    QTest::newRow("a FIFO no one writes to") << int(Thing::Fifo) << QStringLiteral("это не файл, а именованный канал");
    QTest::newRow("a device") << int(Thing::Device) << QStringLiteral("это не файл, а устройство");
    QTest::newRow("a folder") << int(Thing::Folder) << QStringLiteral("это не файл, а папка");
    QTest::newRow("a socket") << int(Thing::Socket) << QStringLiteral("это не файл, а сокет");
}

void TestSavedFiles::openingWhatIsNoFileNeverWaits()
{
    QFETCH(int, thing);
    QFETCH(QString, said);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("партия.tromel"));
    QString why;
    std::unique_ptr<QLocalServer> server;
    if (!make(Thing(thing), path, why, server))
        QSKIP(qPrintable(why));
    AtOneBoard f;
    f.play({v(1, 1)});
    const GameHistory before = f.game();
    bool waited = false;
    {
        // The writer must be running before the open: if the program did block on the FIFO, the
        // thread would release it after about five seconds, and the test would fail instead of
        // hanging. The flag is read before the block ends, because the destructor stops the
        // thread.
        PipeWriterLater writer(QFile::encodeName(path));
        f.open(path);
        waited = writer.needed();
    }
    QVERIFY(!waited);
    QCOMPARE(f.onlyBox(), QStringLiteral("Партия «партия.tromel» не открыта: %1.").arg(said));
    // The board goes on answering, with its game as it was.
    QCOMPARE(f.t.app->board(), f.board);
    QVERIFY(f.game() == before);
    f.play({v(6, 6)});
    QVERIFY(f.t.app->state().game.isDrawn(v(6, 6)));
}

void TestSavedFiles::openingAtStartTakesTheNameAsItsBytes_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<bool>("fifo");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("a FIFO no one writes to") << QByteArray("канал.tromel") << true
                                            << QStringLiteral("Партия «канал.tromel» не открыта: это не файл, а именованный канал.");
    // The bytes FF and FE never occur in UTF-8, so this name would not survive a trip through
    // QString. The empty refusal means that the game is expected to open.
    QTest::newRow("a name that is no UTF-8") << QByteArray("\xff\xfe партия.tromel") << false << QString();
}

void TestSavedFiles::openingAtStartTakesTheNameAsItsBytes()
{
    QFETCH(QByteArray, name);
    QFETCH(bool, fifo);
    QFETCH(QString, refusal);
    QTemporaryDir dir;
    // Joined as bytes and kept so, because decoding the name would lose the two that are no UTF-8.
    const QByteArray path = QFile::encodeName(dir.path()) + '/' + name;
    Game saved;
    saved.reset(ResetVariant::NewGame);
    saved.play(1, v(4, 4));
    // Saved as a game against the computer, which is why the board expected at the end is MainC
    // and not MainT.
    const GameHistory game = historyOf(saved, Mode::Computer, Level::Medium);
    if (fifo) {
        QCOMPARE(mkfifo(path.constData(), 0644), 0);
    } else {
        const std::string text = writeSavedGame(game);
        // Plain POSIX calls take the name byte for byte, where QFile would want a QString. O_EXCL
        // makes the call fail if the file is already there.
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        QVERIFY(fd >= 0);
        QCOMPARE(::write(fd, text.data(), text.size()), ssize_t(text.size()));
        ::close(fd);
    }
    // As main opens the command line's file: over the game menu, just shown.
    TestApp t;
    t.app->showMenu();
    bool opened = false, waited = false;
    {
        PipeWriterLater writer(path);
        opened = t.app->openSavedGame(path, t.app->menu());
        waited = writer.needed();
    }
    QVERIFY(!waited);
    // Ties the two outcomes together: a row with a refusal text must not open, and a row without
    // one must.
    QCOMPARE(opened, refusal.isEmpty());
    if (!opened) {
        QCOMPARE(t.messages->asked.size(), std::size_t(1));
        QCOMPARE(t.messages->asked.front().text, refusal);
        // The menu answers: its first button opens the board of two players.
        QTest::mouseClick(t.app->menu()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
        QVERIFY(t.app->board() && t.app->board()->objectName() == QStringLiteral("MainT"));
        return;
    }
    // The open is complete only when the board is there and the menu is gone, which may take some
    // turns of the event loop.
    QTRY_VERIFY(t.app->board() && !t.app->menu());
    QCOMPARE(t.app->board()->objectName(), QStringLiteral("MainC"));
    QVERIFY(t.messages->asked.empty());
    QVERIFY(t.app->state().game.isDrawn(v(4, 4)));
    QCOMPARE(unlink(path.constData()), 0);  // Qt's removal of the folder cannot name it
}

void TestSavedFiles::aThousandRoundsAreSavedAndOpened()
{
    QTemporaryDir dir;
    const QByteArray path = QFile::encodeName(dir.filePath(QStringLiteral("long.tromel")));
    const GameHistory game = longGame(1000, 1);
    QCOMPARE(writeSavedGameFile(path, game), QString());
    // Makes sure the game is long enough to mean something: its file must exceed 1 << 20 bytes,
    // that is 1 MiB, and still be read back equal.
    QVERIFY(QFileInfo(QFile::decodeName(path)).size() > (1 << 20));
    const SavedGameFile read = readSavedGameFile(path);
    QCOMPARE(read.error, QString());
    QVERIFY(read.read.history == game);
}

void TestSavedFiles::aGameTooLongToOpenIsNotWritten()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("long.tromel"));
    GameHistory game = longGame(1, 2);
    // A copy, not a reference, since the list it comes from is cleared on the next line.
    const RoundRecord round = game.rounds.front();
    game.rounds.clear();
    // Grows the game by 100 copies of the round at a time and stops at the first length above the
    // limit, so the record is too long by at most those 100 rounds.
    while (writeSavedGame(game).size() <= kMaxSavedGameBytes)
        game.rounds.insert(game.rounds.end(), 100, round);
    // The shift by 20 turns the limit from bytes into whole MiB for the message.
    QCOMPARE(writeSavedGameFile(QFile::encodeName(path), game),
             QStringLiteral("Партия не сохранена в «long.tromel»: её запись длиннее %1 МиБ, а такую не открыть.")
                 .arg(kMaxSavedGameBytes >> 20));
    // The refusal must leave nothing on the disk, neither a cut-off game nor a temporary file.
    QVERIFY(entries(dir.path()).isEmpty());
}

// The tests open windows, so they need the application object this macro's main() creates. The
// .moc file is included because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestSavedFiles)
#include "test_saved_files.moc"
