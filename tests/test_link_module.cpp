// The link windows' module that cannot be had: missing, not a library, or a
// Qt plugin of another kind. The menu's "TCP/IP" and the modem then open no
// window; an "Error" box over the menu names the file and why, the mode stays
// as it was and the menu stays up. (tests/scripts/link_module.sh loads the
// real module into the real program.)

#include <QFile>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "app/App.h"
#include "app/LinkModule.h"
#include "app/Mode1.h"
#include "board/Module1.h"
#include "platform/Help.h"
#include "platform/Settings.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"

using namespace tromel;
using namespace tromel::test;

class TestLinkModule : public QObject {
    Q_OBJECT
private slots:
    void unavailable_data();
    void unavailable();
};

void TestLinkModule::unavailable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("why");
    QTest::newRow("missing") << QStringLiteral("tromel-links.so")
                             << QStringLiteral("Модуль игры по сети и по модему не найден:\n");
    QTest::newRow("no library") << QStringLiteral("text.so")
                                << QStringLiteral("Модуль игры по сети и по модему не загружается:\n");
    QTest::newRow("another plugin")
        << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms/libqoffscreen.so")
        << QStringLiteral("Модуль игры по сети и по модему не загружается:\n");
}

void TestLinkModule::unavailable()
{
    QFETCH(QString, file);
    QFETCH(QString, why);
    QTemporaryDir dir;
    QFile text(dir.filePath(QStringLiteral("text.so")));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a library\n") > 0);
    text.close();
    const QString path = file.startsWith(QLatin1Char('/')) ? file : dir.filePath(file);

    auto box = std::make_unique<ScriptedMessageBox>();
    ScriptedMessageBox& messages = *box;
    App app(std::move(box), std::make_unique<RecordingHelp>(), [] {},
            std::make_unique<Settings>(dir.filePath(QStringLiteral("tromel.conf"))), nullptr,
            std::make_unique<LinkModule>(path));
    app.showMenu();
    QTest::mouseClick(child<QPushButton>(app.menu(), "Command4"), Qt::LeftButton);
    QVERIFY(app.openMode(Mode::Modem) == false);

    QCOMPARE(messages.asked.size(), std::size_t(2));
    for (const AskedBox& asked : messages.asked) {
        QCOMPARE(asked.title, QStringLiteral("Error"));
        QCOMPARE(asked.icon, MsgIcon::Critical);
        QVERIFY2(asked.text.startsWith(why + path), qPrintable(asked.text));
    }
    QVERIFY(!app.tcp() && !app.modem());
    QCOMPARE(app.state().GameMode, Mode::None);
    QVERIFY(app.menu() && app.menu()->isVisible());
}

QTEST_MAIN(TestLinkModule)
#include "test_link_module.moc"
