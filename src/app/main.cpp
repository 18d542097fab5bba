#include <cstdio>

#include <QApplication>
#include <QTranslator>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/InvitationRefusal.h"
#include "app/Mode1.h"
#include "platform/Help.h"
#include "platform/Language.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"
#ifdef TROMEL_LINKS_BUILT_IN
#include "links/TransportWindows.h"
#endif

int main(int argc, char* argv[])
{
    // Read before Qt would see it, and answered without a window where it asks
    // for none, in the language the game's windows would speak.
    const auto translation = [] {
        const tromel::Settings settings;
        return tromel::language::gameTranslation(tromel::language::resolved(tromel::language::chosen(settings)));
    }();
    const tromel::CommandLine line = tromel::parseCommandLine(argc, argv, translation.get());
    switch (line.action) {
    case tromel::CommandLine::Action::Help:
        std::fputs(tromel::usageText(translation.get()).c_str(), stdout);
        return 0;
    case tromel::CommandLine::Action::Version:
        std::fputs(tromel::versionLine().c_str(), stdout);
        return 0;
    case tromel::CommandLine::Action::Refuse:
        std::fprintf(stderr, "tromel: %s\n%s", line.refusal.c_str(), tromel::usageText(translation.get()).c_str());
        return 2;
    case tromel::CommandLine::Action::Run:
        break;
    }

    // The program's name alone: what followed it is ours, and read above.
    int qtArgc = argc > 0 ? 1 : 0;
    QApplication application(qtArgc, argv);
    QApplication::setApplicationName(QStringLiteral("tromel"));
    // Lets the desktop match the windows to the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(TROMEL_APP_ID));
    // Windows come and go; the program ends only when App says so.
    QApplication::setQuitOnLastWindowClosed(false);

#ifdef TROMEL_LINKS_BUILT_IN
    auto links = std::make_unique<tromel::TransportWindows>();
#else
    std::unique_ptr<tromel::LinkWindows> links;  // the module beside the program
#endif
    tromel::App app(std::make_unique<tromel::QtMessageBox>(), std::make_unique<tromel::Help>(),
                    [] { QCoreApplication::exit(0); }, nullptr, nullptr, std::move(links));
    // "tromel tromel://meet/…", as the desktop starts it for a link clicked:
    // to the program that runs already, if one does, which tells what is
    // wrong with a link it does not follow; else followed here. A link
    // refused here is said on standard error and in a box, which a desktop
    // user sees, and nothing else opens.
    const QString link = line.link ? QString::fromUtf8(line.link->c_str()) : QString();
    const QString refusal = line.link ? tromel::invitationRefusal(link) : QString();
    if (!refusal.isEmpty())
        std::fprintf(stderr, "tromel: %s\n", refusal.toLocal8Bit().constData());
    if (line.link && app.handToRunning(link))
        return refusal.isEmpty() ? 0 : 2;
    if (!refusal.isEmpty()) {
        tromel::QtMessageBox().error(nullptr, refusal);
        return 2;
    }
    app.showMenu();
    app.openDoor();
    if (line.link)
        app.openInvitation(link);
    // "tromel FILE": the saved game opened at start, as a file manager asks.
    if (line.file) {
#ifdef Q_OS_WIN
        // Given in the ANSI code page; the file functions take names in UTF-8.
        app.openSavedGame(QString::fromLocal8Bit(line.file->c_str()), app.menu());
#else
        app.openSavedGame(QByteArray::fromStdString(*line.file), app.menu());
#endif
    }
    return QApplication::exec();
}
