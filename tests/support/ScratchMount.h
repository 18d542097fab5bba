#pragma once
// A small tmpfs of the test's own, to fill to the last byte or to make
// read-only. It is mounted where the test may (as root, in a mount namespace
// of the calling thread's own, so that it goes with the process however the
// process ends); where it may not, mounted() is false and whyNot() says why.

#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace tromel::test {

class ScratchMount {
public:
    explicit ScratchMount(int kilobytes);
    ~ScratchMount();
    ScratchMount(const ScratchMount&) = delete;
    ScratchMount& operator=(const ScratchMount&) = delete;

    bool mounted() const { return mounted_; }
    QString whyNot() const { return whyNot_; }
    QString path() const { return dir_.path(); }

    // A file that takes every byte left; false if the disk did not fill.
    bool fill();
    bool makeReadOnly();

private:
    QByteArray where() const { return QFile::encodeName(dir_.path()); }

    QTemporaryDir dir_;
    bool mounted_ = false;
    QString whyNot_;
};

}  // namespace tromel::test
