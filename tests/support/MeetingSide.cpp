#include "support/MeetingSide.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "meeting/MeetingLink.h"
#include "meeting/MeetingWay.h"
#include "remote/RemoteOpponent.h"
#include "support/LinkWindows.h"
#include "tcp/TCP.h"

namespace tromel::test {

MeetingTimes shortTimes()
{
    MeetingTimes t;
    t.waitMs = 3000;
    t.callMs = 3000;
    t.silenceMs = 15000;
    t.heartbeatMs = 2500;
    t.helloMs = 300;
    return t;
}

MeetingServer serverOf(const QString& text, bool tls)
{
    MeetingServer out;
    MeetingServer::parse(text, tls, out);
    return out;
}

MeetingSide::MeetingSide(const QString& server, bool tls, const QString& settingsFile, const MeetingTimes& times)
    : t(settingsFile)
{
    t.app->showMenu();
    QTest::mouseClick(child<QPushButton>(t.app->menu(), "Command4"), Qt::LeftButton);
    way()->times = times;
    if (server.isEmpty())
        return;
    if (!child<QCheckBox>(tcp(), "Internet")->isChecked())
        tick(tcp(), "Internet");
    auto* field = child<QLineEdit>(tcp(), "Server");
    field->selectAll();
    QTest::keyClicks(field, server);
    if (child<QCheckBox>(tcp(), "Tls")->isChecked() != tls)
        tick(tcp(), "Tls");
}

TCP* MeetingSide::tcp() const { return qobject_cast<TCP*>(t.app->tcp()); }
MeetingWay* MeetingSide::way() const { return tcp()->findChild<MeetingWay*>(); }
BoardWindow* MeetingSide::board() const { return t.app->board(); }

RemoteOpponent* MeetingSide::remote() const
{
    return board() ? qobject_cast<RemoteOpponent*>(board()->opponent()) : nullptr;
}

MeetingLink* MeetingSide::link() const { return remote() ? remote()->findChild<MeetingLink*>() : nullptr; }
Module1& MeetingSide::s() { return t.app->state(); }
QString MeetingSide::line() const { return child<QLabel>(tcp(), "Addresses")->text(); }
bool MeetingSide::lineShown() const { return child<QLabel>(tcp(), "Addresses")->isVisible(); }

QString MeetingSide::waitForCode()
{
    clickOption(tcp(), "Option2");
    click(tcp(), "Command2");
    static const QRegularExpression shown(
        QStringLiteral("^Код встречи: (\\d{4}-\\d{4}-\\d{4}) — назовите его другому игроку$"));
    QString code;
    (void)QTest::qWaitFor([&] {
        const QRegularExpressionMatch m = shown.match(line());
        code = m.captured(1);
        return m.hasMatch() || !t.messages->asked.empty();
    }, kMeetingWait);
    return code;
}

void MeetingSide::come(const QString& code)
{
    auto* field = child<QLineEdit>(tcp(), "Text1");
    field->clear();
    QTest::keyClicks(field, code);
    QTest::keyClick(field, Qt::Key_Return);
}

}  // namespace tromel::test
