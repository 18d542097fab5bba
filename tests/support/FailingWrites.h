#pragma once
// Disks that fail as a full disk, a quota or a broken disk does: while armed,
// every write() to a file under one folder returns that error. Linked into a
// test program, its write() stands in front of the C library's for the whole
// process, the program's own code and Qt's alike.

#include <QString>

namespace tromel::test {

class FailingWrites {
public:
    FailingWrites(const QString& folder, int error);
    ~FailingWrites();
    FailingWrites(const FailingWrites&) = delete;
    FailingWrites& operator=(const FailingWrites&) = delete;
};

}  // namespace tromel::test
