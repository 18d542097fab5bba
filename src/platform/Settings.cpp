#include "platform/Settings.h"

#include <utility>

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace tromel {

namespace {
// Far more than this program ever writes. QSettings reads a file whole and
// rewrites it whole for every value kept: seconds and hundreds of megabytes
// for a file of tens of megabytes that is not ours anyway.
constexpr qint64 kLargestFile = 1 << 20;

// A regular file (itself or at the end of its links) no larger than the
// above, or nothing yet, which the first write creates. QSettings would block
// opening a FIFO, read a device as an empty file, and write a regular file in
// place of a device, a link loop or what a dangling link names.
bool fitForSettings(const QString& file)
{
    if (file.isEmpty())
        return false;
    const QFileInfo info(file);  // follows links, except for isSymLink()
    if (!info.exists())
        return !info.isSymLink();
    return info.isFile() && info.size() <= kLargestFile;
}

// QSettings reads its file as it is made, so the file is checked first.
std::unique_ptr<QSettings> fileStore(const QString& file)
{
    return fitForSettings(file) ? std::make_unique<QSettings>(file, QSettings::IniFormat) : nullptr;
}

std::unique_ptr<QSettings> platformStore()
{
#ifdef Q_OS_WIN
    return std::make_unique<QSettings>(QStringLiteral("tromel"), QStringLiteral("tromel"));  // the registry
#else
    // Where QSettings(organization, application) keeps it, ~/.config/tromel/tromel.conf,
    // named here because asking QSettings for it would read it.
    const QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    return fileStore(dir.isEmpty() ? QString() : dir + QStringLiteral("/tromel/tromel.conf"));
#endif
}

// The file may have been replaced since it was read.
bool stillFit(const QSettings& store)
{
    return store.format() != QSettings::IniFormat || fitForSettings(store.fileName());
}
}  // namespace

Settings::Settings() : Settings(platformStore()) {}

Settings::Settings(const QString& file) : Settings(fileStore(file)) {}

Settings::Settings(std::unique_ptr<QSettings> store) : store_(std::move(store))
{
    if (!store_)
        return;
    // Reading every key once makes a broken file show in status() now, not at the first write.
    store_->allKeys();
    usable_ = store_->status() == QSettings::NoError;
}

Settings::~Settings()
{
    if (usable_ && stillFit(*store_))
        store_->sync();
}

QString Settings::text(const QString& key, const QString& fallback, int maxLength) const
{
    if (!usable_)
        return fallback;
    const QVariant v = store_->value(key);
    if (v.typeId() != QMetaType::QString)
        return fallback;
    const QString t = v.toString();
    return t.size() <= maxLength ? t : fallback;
}

void Settings::setText(const QString& key, const QString& value) { write(key, value); }

int Settings::number(const QString& key, int fallback, int min, int max) const
{
    bool ok = false;
    const int n = text(key, QString(), 12).toInt(&ok);
    return ok && n >= min && n <= max ? n : fallback;
}

void Settings::setNumber(const QString& key, int value) { write(key, QString::number(value)); }

bool Settings::flag(const QString& key, bool fallback) const
{
    const QString t = text(key, QString(), 5);
    if (t == QLatin1String("true"))
        return true;
    if (t == QLatin1String("false"))
        return false;
    return fallback;
}

void Settings::setFlag(const QString& key, bool value)
{
    write(key, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void Settings::write(const QString& key, const QString& value)
{
    if (!usable_ || !stillFit(*store_))
        return;
    store_->setValue(key, value);
    store_->sync();
}

}  // namespace tromel
