#include "support/FailingWrites.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <string>

#include <dlfcn.h>
#include <unistd.h>

#include <QFileInfo>

namespace {
std::atomic<int> armedError{0};
std::string armedFolder;  // set before armedError, read after it

bool underArmedFolder(int fd)
{
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    const ssize_t n = readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    return std::strncmp(target, armedFolder.c_str(), armedFolder.size()) == 0;
}
}  // namespace

extern "C" ssize_t write(int fd, const void* bytes, size_t count)
{
    using Write = ssize_t (*)(int, const void*, size_t);
    static const Write next = reinterpret_cast<Write>(dlsym(RTLD_NEXT, "write"));
    const int error = armedError.load(std::memory_order_acquire);
    if (error != 0 && underArmedFolder(fd)) {
        errno = error;
        return -1;
    }
    return next(fd, bytes, count);
}

namespace tromel::test {

FailingWrites::FailingWrites(const QString& folder, int error)
{
    armedFolder = QFileInfo(folder).canonicalFilePath().toStdString() + '/';
    armedError.store(error, std::memory_order_release);
}

FailingWrites::~FailingWrites() { armedError.store(0, std::memory_order_release); }

}  // namespace tromel::test
