#include "platform/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include "platform/Settings.h"

namespace tromel::language {

namespace {
// The translators live under the application, named for what they translate.
const QString kGameName = QStringLiteral("tromel");
const QString kQtName = QStringLiteral("qtbase");
// The application's property that holds the language installed.
constexpr const char* kInUse = "tromelLanguage";

void drop(const QString& name)
{
    if (auto* t = QCoreApplication::instance()->findChild<QTranslator*>(name, Qt::FindDirectChildrenOnly)) {
        QCoreApplication::removeTranslator(t);
        delete t;
    }
}

void install(std::unique_ptr<QTranslator> t, const QString& name)
{
    if (!t)
        return;
    t->setObjectName(name);
    t->setParent(QCoreApplication::instance());
    QCoreApplication::installTranslator(t.release());
}

std::unique_ptr<QTranslator> qtTranslation(const QString& language)
{
    auto t = std::make_unique<QTranslator>();
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    return t->load(kQtName + QLatin1Char('_') + language, folder) ? std::move(t) : nullptr;
}
}  // namespace

QString ofLocale(const QLocale& locale)
{
    // The C locale names no language, and its messages are the program's own.
    if (locale.language() == QLocale::C)
        return kRussian;
    const QStringList preferred = locale.uiLanguages();
    if (preferred.isEmpty())
        return kRussian;
    const QString first = preferred.front();
    if (first == QLatin1String("C") || first == QLatin1String("POSIX"))
        return kRussian;
    return QLocale(first).language() == QLocale::Russian ? kRussian : kEnglish;
}

QString ofSystem() { return ofLocale(QLocale::system()); }

QString chosen(const Settings& settings)
{
    const QString choice = settings.text(kSettingKey, QString(), 8);
    return choice == kRussian || choice == kEnglish ? choice : QString();
}

void choose(Settings& settings, const QString& choice) { settings.setText(kSettingKey, choice); }

QString resolved(const QString& choice) { return choice.isEmpty() ? ofSystem() : choice; }

QString inUse()
{
    const QString shown = QCoreApplication::instance()->property(kInUse).toString();
    return shown.isEmpty() ? kRussian : shown;
}

void use(const QString& language)
{
    if (language == QCoreApplication::instance()->property(kInUse).toString())
        return;
    drop(kGameName);
    drop(kQtName);
    install(gameTranslation(language), kGameName);
    install(qtTranslation(language), kQtName);
    QCoreApplication::instance()->setProperty(kInUse, language);
}

std::unique_ptr<QTranslator> gameTranslation(const QString& language)
{
    auto t = std::make_unique<QTranslator>();
    return t->load(QStringLiteral(":/i18n/tromel_%1.qm").arg(language)) ? std::move(t) : nullptr;
}

}  // namespace tromel::language
