#pragma once
// Whole files by the name the system gives them (bytes, not text: a name need
// not be UTF-8), read and written so that nothing blocks and nothing but a
// regular file is touched: a pipe, a device, a socket or a folder is refused
// before it is opened. What went wrong is said in Russian, for a box.

#include <QByteArray>
#include <QString>

namespace tromel {

struct FileRead {
    QByteArray bytes;
    QString error;  // empty when the file was read
};

// At most maxBytes + 1 bytes of a regular file: one past the bound is enough
// to know the file is larger.
FileRead readRegularFile(const QByteArray& nativePath, qint64 maxBytes);

// Puts bytes in the file's place, or makes it: written beside it, flushed to
// the disk and then renamed over it, so that a failure at any step leaves the
// earlier file as it was and nothing else behind. A link is kept, and the file
// it leads to replaced. The empty string on success.
QString replaceRegularFile(const QByteArray& nativePath, const QByteArray& bytes);

// The file's name for a box, without its folder; bytes that are no text in
// the system's encoding shown as replacement characters.
QString displayName(const QByteArray& nativePath);

}  // namespace tromel
