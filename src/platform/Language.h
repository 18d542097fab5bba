#pragma once
// The interface's language: Russian, the game's own and its source texts, or
// English, the one translation beside it. The system's choice is Russian
// where its first preferred language is Russian and where the locale is C or
// POSIX, English for every other. The player may choose one in "Вид", which
// the settings keep; the game's texts and Qt's own (its buttons and file
// dialogs) then change together, and the windows open take the new language
// at once, each through its LanguageChange.

#include <memory>

#include <QString>

class QLocale;
class QTranslator;

namespace tromel {

class Settings;

namespace language {

inline const QString kRussian = QStringLiteral("ru");
inline const QString kEnglish = QStringLiteral("en");
// What the settings keep under view/language: kRussian, kEnglish, or nothing for the system's.
inline const QString kSettingKey = QStringLiteral("view/language");

// The language of the interface for a system locale.
QString ofLocale(const QLocale& locale);
QString ofSystem();
// The player's choice in the settings: kRussian, kEnglish or an empty text for the system's.
QString chosen(const Settings& settings);
void choose(Settings& settings, const QString& choice);
// The language a choice comes to.
QString resolved(const QString& choice);

// Installs the game's and Qt's translations of a language in the application;
// nothing changes when it is the one in use.
void use(const QString& language);
QString inUse();

// The game's own translation, for what is said before the application
// exists; for Russian, whose texts are the source, only the plural forms of
// its counts.
std::unique_ptr<QTranslator> gameTranslation(const QString& language);

}  // namespace language
}  // namespace tromel
