#include "platform/RegularFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <algorithm>
#include <cerrno>
#include <cstdlib>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>

#include "platform/SystemError.h"
#else
#include <QSaveFile>
#endif

namespace tromel {

QString displayName(const QByteArray& nativePath) { return QFileInfo(QFile::decodeName(nativePath)).fileName(); }

#ifdef Q_OS_UNIX
namespace {
QString notAFile(mode_t mode)
{
    if (S_ISDIR(mode))
        return QCoreApplication::translate("RegularFile", "это не файл, а папка");
    if (S_ISFIFO(mode))
        return QCoreApplication::translate("RegularFile", "это не файл, а именованный канал");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QCoreApplication::translate("RegularFile", "это не файл, а устройство");
    if (S_ISSOCK(mode))
        return QCoreApplication::translate("RegularFile", "это не файл, а сокет");
    return QCoreApplication::translate("RegularFile", "это не обычный файл");
}

QString lastError() { return systemErrorText(errno); }

// A file of our own beside the one it replaces: closed, and removed unless it took that one's place.
class TempFile {
public:
    ~TempFile()
    {
        if (fd >= 0)
            ::close(fd);
        if (!name.isEmpty())
            ::unlink(name.constData());
    }
    // Closes it, reporting what the close reports: some file systems say only then that a write failed.
    bool close()
    {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }
    void keep() { name.clear(); }

    int fd = -1;
    QByteArray name;
};

// A name beside the file, like it with six random characters after a dot; created, and so ours.
bool createBeside(const QByteArray& path, TempFile& temp)
{
    static const char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QByteArray name = path + '.';
        for (int i = 0; i < 6; ++i)
            name += kLetters[QRandomGenerator::global()->bounded(int(sizeof kLetters) - 1)];
        // Made as a new file is: the permissions the umask leaves of rw for all.
        temp.fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOCTTY | O_CLOEXEC, 0666);
        if (temp.fd >= 0) {
            temp.name = name;
            return true;
        }
        if (errno != EEXIST)
            return false;
    }
    return false;
}

bool writeAll(int fd, const QByteArray& bytes)
{
    const char* at = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, at, std::size_t(left));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n == 0)
                errno = EIO;
            return false;
        }
        at += n;
        left -= n;
    }
    return true;
}

// Where a link leads; the path itself when it is no link.
bool resolved(const QByteArray& path, QByteArray& target, QString& error)
{
    struct stat st;
    if (::lstat(path.constData(), &st) != 0 || !S_ISLNK(st.st_mode)) {
        target = path;
        return true;
    }
    char* real = ::realpath(path.constData(), nullptr);
    if (!real) {
        error = errno == ENOENT ? QCoreApplication::translate("RegularFile", "это ссылка на файл, которого нет") : lastError();
        return false;
    }
    target = real;
    std::free(real);
    return true;
}

// Nothing there yet, or a regular file: anything else is refused. The place's own failures
// (no such folder, no access) are said when the file beside is made there.
bool replaceable(const QByteArray& target, struct stat& st, bool& exists, QString& error)
{
    exists = ::lstat(target.constData(), &st) == 0;
    if (exists && !S_ISREG(st.st_mode)) {
        error = notAFile(st.st_mode);
        return false;
    }
    return true;
}

void syncFolderOf(const QByteArray& path)
{
    const int slash = path.lastIndexOf('/');
    const QByteArray folder = slash < 0 ? QByteArray(".") : slash == 0 ? QByteArray("/") : path.left(slash);
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}
}  // namespace

FileRead readRegularFile(const QByteArray& nativePath, qint64 maxBytes)
{
    FileRead out;
    // Looked at before it is opened: opening a pipe waits for a writer, and opening a device may do something.
    struct stat st;
    if (::stat(nativePath.constData(), &st) != 0) {
        out.error = lastError();
        return out;
    }
    if (!S_ISREG(st.st_mode)) {
        out.error = notAFile(st.st_mode);
        return out;
    }
    // Without waiting, in case something else took the file's place since; what was opened is looked at again.
    const int fd = ::open(nativePath.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        out.error = lastError();
        return out;
    }
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        out.error = notAFile(st.st_mode);
        ::close(fd);
        return out;
    }
    const qint64 wanted = maxBytes + 1;
    out.bytes.resize(qsizetype(std::min<qint64>(std::max<qint64>(st.st_size, 0), wanted)));
    qint64 got = 0;
    while (got < wanted) {
        if (got == out.bytes.size())
            out.bytes.resize(qsizetype(std::min<qint64>(wanted, got + 65536)));
        const ssize_t n = ::read(fd, out.bytes.data() + got, std::size_t(out.bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            out.error = lastError();
            out.bytes.clear();
            ::close(fd);
            return out;
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    out.bytes.resize(qsizetype(got));
    return out;
}

QString replaceRegularFile(const QByteArray& nativePath, const QByteArray& bytes)
{
    QByteArray target;
    QString error;
    struct stat st;
    bool exists = false;
    if (!resolved(nativePath, target, error) || !replaceable(target, st, exists, error))
        return error;
    TempFile temp;
    if (!createBeside(target, temp))
        return lastError();
    if (exists)
        ::fchmod(temp.fd, st.st_mode & 07777);  // the earlier file's permissions, where we may give them
    if (!writeAll(temp.fd, bytes) || ::fsync(temp.fd) != 0 || !temp.close())
        return lastError();
    // Looked at again just before: whatever took the name meanwhile is replaced only if it is a file.
    if (!replaceable(target, st, exists, error))
        return error;
    if (::rename(temp.name.constData(), target.constData()) != 0)
        return lastError();
    temp.keep();
    syncFolderOf(target);
    return {};
}
#else
FileRead readRegularFile(const QByteArray& nativePath, qint64 maxBytes)
{
    FileRead out;
    const QString name = QFile::decodeName(nativePath);
    const QFileInfo info(name);
    if (info.exists() && !info.isFile()) {
        out.error = QCoreApplication::translate("RegularFile", "это не обычный файл");
        return out;
    }
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) {
        out.error = file.errorString();
        return out;
    }
    out.bytes = file.read(maxBytes + 1);
    return out;
}

QString replaceRegularFile(const QByteArray& nativePath, const QByteArray& bytes)
{
    const QString name = QFile::decodeName(nativePath);
    const QFileInfo info(name);
    if (info.exists() && !info.isFile())
        return QCoreApplication::translate("RegularFile", "это не обычный файл");
    // Unbuffered, so that a failed write is seen by write() itself, before the commit.
    QSaveFile file(name);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || file.write(bytes) != bytes.size() ||
        !file.commit())
        return file.errorString();
    return {};
}
#endif

}  // namespace tromel
