// The link settings windows that grow for rows of their own keep every
// control and their line inside them, whatever the line says and in whatever
// face it is drawn: one line or several, a tall CJK fallback, a larger font.

#include <QFont>
#include <QFontDatabase>
#include <QImage>
#include <QLabel>
#include <QTest>
#include <QtMath>

#include "app/App.h"
#include "board/Module1.h"
#include "remote/LinkWay.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"
#include "tcp/TCP.h"

using namespace tromel;
using namespace tromel::test;

namespace {
// CJK text falls back to it; its lines are taller than those of the windows' own face.
const QString kFallback = QStringLiteral("Droid Sans Fallback");

QString repeated(const QString& piece, int times)
{
    QString out;
    for (int i = 0; i < times; ++i)
        out += piece;
    return out;
}

// How far down a label's text inks, in the label's pixels: drawn from the
// top by a twin of the label as wide, with room to spare below.
int inkHeight(const QLabel& label)
{
    QLabel twin;
    twin.setFont(label.font());
    twin.setTextFormat(label.textFormat());
    twin.setWordWrap(label.wordWrap());
    twin.setTextInteractionFlags(label.textInteractionFlags());
    twin.setAlignment((label.alignment() & Qt::AlignHorizontal_Mask) | Qt::AlignTop);
    twin.setText(label.text());
    QPalette colours;
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    colours.setColor(QPalette::Text, Qt::black);
    twin.setPalette(colours);
    twin.setAutoFillBackground(true);
    twin.setFixedSize(label.width(), label.height() * 4 + 200);
    const QImage image = twin.grab().toImage();
    for (int y = image.height() - 1; y >= 0; --y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != Qt::white)
                return qCeil((y + 1) / image.devicePixelRatio());
    return 0;
}

// Every child widget shown, in the window's coordinates, and where it sticks out.
QStringList outside(QWidget* window)
{
    QStringList out;
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        const QRect place(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(place))
            out << QStringLiteral("%1 at (%2, %3) %4 x %5")
                       .arg(w->objectName())
                       .arg(place.x())
                       .arg(place.y())
                       .arg(place.width())
                       .arg(place.height());
    }
    return out;
}
}  // namespace

class TestLinkFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tcpLineInside_data();
    void tcpLineInside();
};

void TestLinkFit::initTestCase() { QVERIFY(QFontDatabase::families().contains(kFallback)); }

void TestLinkFit::tcpLineInside_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("copied");
    // The window's font once the line shows: its size in points (0: as it is) and face (empty: as it is).
    QTest::addColumn<double>("points");
    QTest::addColumn<QString>("family");
    const QString addresses = TCP::addressLine(
        7474, {QHostAddress(QStringLiteral("192.168.1.20")), QHostAddress(QStringLiteral("2001:db8:85a3::8a2e:370:7334")),
               QHostAddress(QStringLiteral("fd00:1234:5678:9abc:def0:1234:5678:9abc")),
               QHostAddress(QStringLiteral("10.0.0.7"))});
    const QString code = QStringLiteral("Код встречи: 4829-1533-7104 — назовите его другому игроку");
    const QString cjk = repeated(QString(QChar(0x9F98)), 60);
    QTest::newRow("one line") << QStringLiteral("Порт 7474") << QString() << 0.0 << QString();
    QTest::newRow("addresses") << addresses << QString() << 0.0 << QString();
    QTest::newRow("code, with the copy button") << code << QStringLiteral("4829-1533-7104") << 0.0 << QString();
    QTest::newRow("CJK") << cjk << QString() << 0.0 << QString();
    QTest::newRow("CJK, with the copy button") << cjk << QStringLiteral("x") << 0.0 << QString();
    QTest::newRow("CJK on one line") << QString(QChar(0x9F98)) << QString() << 0.0 << QString();
    QTest::newRow("an English sentence") << repeated(QStringLiteral("Waiting for the other player "), 8) << QString()
                                         << 0.0 << QString();
    QTest::newRow("addresses, larger font") << addresses << QString() << 14.0 << QString();
    QTest::newRow("code, larger font") << code << QStringLiteral("4829-1533-7104") << 14.0 << QString();
    QTest::newRow("CJK, larger font") << cjk << QString() << 14.0 << QString();
    QTest::newRow("fallback face") << addresses << QString() << 0.0 << kFallback;
    QTest::newRow("fallback face, CJK") << cjk << QStringLiteral("x") << 0.0 << kFallback;
}

void TestLinkFit::tcpLineInside()
{
    QFETCH(QString, text);
    QFETCH(QString, copied);
    QFETCH(double, points);
    QFETCH(QString, family);
    TestApp t;
    t.app->openMode(Mode::Network);
    auto* tcp = static_cast<TCP*>(t.app->tcp());
    QVERIFY(tcp);
    auto* way = tcp->findChild<LinkWay*>();
    QVERIFY(way);
    // A code to copy comes with its invitation, as the meeting shows them.
    emit way->lineChanged(text, copied, copied.isEmpty() ? QString() : QStringLiteral("tromel://meet/") + copied);
    QVERIFY(QTest::qWaitForWindowExposed(tcp));
    // The font changes while the line shows, as the desktop's or the language's may.
    QFont font = tcp->font();
    if (points > 0)
        font.setPointSizeF(points);
    if (!family.isEmpty())
        font.setFamily(family);
    tcp->setFont(font);
    auto* line = child<QLabel>(tcp, "Addresses");
    QVERIFY(line->isVisible());
    QCOMPARE(tcp->minimumSize(), tcp->maximumSize());

    const QStringList out = outside(tcp);
    QVERIFY2(out.isEmpty(), qPrintable(out.join(QStringLiteral("; "))));
    const int ink = inkHeight(*line);
    QVERIFY(ink > 0);
    QVERIFY2(ink <= line->height(), qPrintable(QStringLiteral("the text is %1 pixels high, its line %2")
                                                   .arg(ink)
                                                   .arg(line->height())));
}

QTEST_MAIN(TestLinkFit)
#include "test_link_fit.moc"
