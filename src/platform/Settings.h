#pragma once
// What the program remembers between runs (names typed, choices made), in
// the platform's usual place. Every value read comes with the fallback used
// when it is missing or holds nonsense; a file that cannot be read or is not
// a settings file is neither read nor overwritten, and neither is anything
// but a regular file of at most 1 MiB, checked again before every write.

#include <memory>

#include <QString>

class QSettings;

namespace tromel {

class Settings {
public:
    // The platform's place for this program's settings.
    Settings();
    // A settings file of its own (tests, tools).
    explicit Settings(const QString& file);
    ~Settings();
    Settings(const Settings&) = delete;
    Settings& operator=(const Settings&) = delete;

    // A text of at most maxLength characters.
    QString text(const QString& key, const QString& fallback, int maxLength = 256) const;
    void setText(const QString& key, const QString& value);
    // A whole number in [min, max].
    int number(const QString& key, int fallback, int min, int max) const;
    void setNumber(const QString& key, int value);
    // "true" or "false".
    bool flag(const QString& key, bool fallback) const;
    void setFlag(const QString& key, bool value);

private:
    explicit Settings(std::unique_ptr<QSettings> store);
    void write(const QString& key, const QString& value);

    std::unique_ptr<QSettings> store_;
    bool usable_ = false;  // the file was fit and could be read as settings; when not, nothing is kept
};

}  // namespace tromel
