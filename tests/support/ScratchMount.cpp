#include "support/ScratchMount.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

namespace tromel::test {

namespace {
QString lastError(const char* what)
{
    return QStringLiteral("%1: %2").arg(QLatin1String(what), QString::fromLocal8Bit(std::strerror(errno)));
}

// Once per thread: what this thread mounts from then on is seen by it alone, and its children.
bool ownMountNamespace(QString& whyNot)
{
    thread_local bool own = false;
    if (own)
        return true;
    if (unshare(CLONE_NEWNS) != 0) {
        whyNot = lastError("unshare");
        return false;
    }
    // Mounts would otherwise travel back to the namespace the thread came from.
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
        whyNot = lastError("mount --make-rprivate /");
        return false;
    }
    own = true;
    return true;
}
}  // namespace

ScratchMount::ScratchMount(int kilobytes)
{
    if (!dir_.isValid()) {
        whyNot_ = QStringLiteral("no temporary folder");
        return;
    }
    if (!ownMountNamespace(whyNot_))
        return;
    const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
    if (mount("tmpfs", where().constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) != 0) {
        whyNot_ = lastError("mount -t tmpfs");
        return;
    }
    mounted_ = true;
}

ScratchMount::~ScratchMount()
{
    if (mounted_)
        umount2(where().constData(), MNT_DETACH);
}

bool ScratchMount::fill()
{
    const QByteArray name = QFile::encodeName(dir_.path() + QStringLiteral("/filler"));
    const int fd = open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return false;
    // Pages while they go in, then single bytes to the very last one.
    static const char block[4096] = {};
    for (std::size_t size = sizeof block; size > 0; size = size > 1 ? 1 : 0)
        while (::write(fd, block, size) > 0) {
        }
    const bool full = errno == ENOSPC;
    close(fd);
    return full;
}

bool ScratchMount::makeReadOnly()
{
    return mount(nullptr, where().constData(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV, nullptr) == 0;
}

}  // namespace tromel::test
