// The real message boxes: wide enough for their titles as a window manager
// draws them (the title in a bold title-bar font, with the window's icon on
// one side and its close button on the other); on the screen with their OK
// whatever script a peer's text is in; cheap to shape however many marks it
// piles on a letter; safe when their board goes while they are open; and
// painted from one picture per kind of button, however many are opened.

#include <QAbstractButton>
#include <QApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>
#include <QStyle>
#include <QTest>
#include <QTimer>

#include "platform/MessageBox.h"
#include "support/IconButtons.h"

using namespace tromel;

Q_DECLARE_METATYPE(tromel::MsgButtons)
Q_DECLARE_METATYPE(tromel::MsgAnswer)

namespace {

// Four times the most a peer sends in one text: more than any screen shows.
constexpr int kBytes = 32 * 1024;

// What a window manager puts around a box: a title bar and thin borders.
int frame(const QWidget& box) { return box.style()->pixelMetric(QStyle::PM_TitleBarHeight) + 2 * 4; }

QString repeated(const QString& piece, int bytes)
{
    QString text;
    const int size = piece.toUtf8().size();
    for (int used = size; used <= bytes; used += size)
        text += piece;
    return text;
}

QString marks(char32_t mark, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString::fromUcs4(&mark, 1);
    return text;
}


QString shownText(const QString& text)
{
    return QtMessageBox::build(nullptr, text, QStringLiteral("Вам сообщение!"), MsgIcon::Exclamation, MsgButtons::Ok)
        ->text();
}

}  // namespace

class TestMessageBox : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void wideAsItsTitle_data();
    void wideAsItsTitle();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void marksBounded_data();
    void marksBounded();
    void parentGoesWhileOpen_data();
    void parentGoesWhileOpen();
    void oneIconPerKindOfButton();

private:
    // A box left open by a test that went wrong is closed, and fails it, rather than waiting for a person.
    QTimer watchdog_;
    bool leftOpen_ = false;
};

void TestMessageBox::init()
{
    leftOpen_ = false;
    watchdog_.setSingleShot(true);
    watchdog_.disconnect();
    connect(&watchdog_, &QTimer::timeout, this, [this] {
        if (auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            leftOpen_ = true;
            box->done(0);
        }
    });
    watchdog_.start(10000);
}

void TestMessageBox::cleanup()
{
    watchdog_.stop();
    QVERIFY(!leftOpen_);
}

void TestMessageBox::wideAsItsTitle_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<MsgButtons>("buttons");
    QTest::newRow("round over") << QStringLiteral("Раунд закончен!") << QStringLiteral("Всем! Всем! Всем!")
                                << MsgButtons::Ok;
    QTest::newRow("short text") << QStringLiteral("Эй") << QStringLiteral("Всем! Всем! Всем!") << MsgButtons::Ok;
    QTest::newRow("empty text") << QString() << QStringLiteral("Вам сообщение!") << MsgButtons::Ok;
    QTest::newRow("question") << QStringLiteral("Вы уверены?") << QStringLiteral("Выход в меню") << MsgButtons::YesNo;
}

void TestMessageBox::wideAsItsTitle()
{
    QFETCH(QString, text);
    QFETCH(QString, title);
    QFETCH(MsgButtons, buttons);
    int width = 0, titleBar = 0;
    QString shown;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box)
            return;
        width = box->width();
        shown = box->text();
        QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        font.setBold(true);
        const int frameButton = box->style()->pixelMetric(QStyle::PM_TitleBarHeight);
        titleBar = QFontMetrics(font).horizontalAdvance(box->windowTitle()) + 2 * frameButton;
        box->buttons().first()->click();
    });
    QtMessageBox().show(nullptr, text, title, MsgIcon::Exclamation, buttons);
    QVERIFY(titleBar > 0);
    QCOMPARE(shown, text);
    QVERIFY2(width >= titleBar, qPrintable(QStringLiteral("%1 < %2").arg(width).arg(titleBar)));
}

// The box keeps what fits of each text and ends it with "…".
void TestMessageBox::fitsTheScreen_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("CJK") << repeated(QString(QChar(0x9F98)), kBytes);
    QTest::newRow("emoji") << repeated(QStringLiteral("\U0001F600"), kBytes);
    QTest::newRow("Latin words") << repeated(QStringLiteral("lorem ipsum "), kBytes);
    QTest::newRow("many short lines") << repeated(QStringLiteral("Эй\n"), kBytes);
}

void TestMessageBox::fitsTheScreen()
{
    QFETCH(QString, text);
    auto box =
        QtMessageBox::build(nullptr, text, QStringLiteral("Вам сообщение!"), MsgIcon::Exclamation, MsgButtons::Ok);
    box->show();
    QCoreApplication::processEvents();
    const int screen = box->screen()->availableGeometry().height();
    const int height = box->height() + frame(*box);
    QVERIFY2(height <= screen, qPrintable(QStringLiteral("%1 > %2").arg(height).arg(screen)));
    QVERIFY(box->text().endsWith(QStringLiteral("…")));
    // Cut where the screen ends, not lines before it.
    QVERIFY2(height > screen * 3 / 4, qPrintable(QStringLiteral("%1 of %2").arg(height).arg(screen)));
}

void TestMessageBox::marksBounded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString acute = marks(0x0301, 16);
    QTest::newRow("5000 acutes") << QStringLiteral("a") + marks(0x0301, 5000) << QStringLiteral("a") + acute + "…";
    QTest::newRow("beyond the BMP") << QStringLiteral("a") + marks(0x1D167, 300)
                                    << QStringLiteral("a") + marks(0x1D167, 16) + "…";
    QTest::newRow("spacing and enclosing") << QStringLiteral("a") + marks(0x1D165, 10) + marks(0x20DD, 10)
                                           << QStringLiteral("a") + marks(0x1D165, 10) + marks(0x20DD, 6) + "…";
    QTest::newRow("each base its own") << QStringLiteral("a") + marks(0x0301, 17) + QStringLiteral(" b") +
                                              acute + QStringLiteral("c") + marks(0x0301, 40) + QStringLiteral("d")
                                       << QStringLiteral("a") + acute + QStringLiteral(" b") + acute +
                                              QStringLiteral("c") + acute + QStringLiteral("d…");
    QTest::newRow("16 marks kept") << QStringLiteral("a") + acute + QStringLiteral("b") + marks(0x1D167, 16)
                                   << QStringLiteral("a") + acute + QStringLiteral("b") + marks(0x1D167, 16);
    QTest::newRow("Vietnamese") << QStringLiteral("Tie\u0302\u0301ng Vie\u0323\u0302t")
                                << QStringLiteral("Tie\u0302\u0301ng Vie\u0323\u0302t");
    QTest::newRow("emoji sequence") << QStringLiteral("\u2764\uFE0F \U0001F44D\U0001F3FD")
                                    << QStringLiteral("\u2764\uFE0F \U0001F44D\U0001F3FD");
}

void TestMessageBox::marksBounded()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(shownText(text), shown);
}

void TestMessageBox::parentGoesWhileOpen_data()
{
    QTest::addColumn<MsgButtons>("buttons");
    QTest::addColumn<MsgAnswer>("answer");
    QTest::newRow("OK") << MsgButtons::Ok << MsgAnswer::Ok;
    QTest::newRow("yes or no") << MsgButtons::YesNo << MsgAnswer::No;
}

void TestMessageBox::parentGoesWhileOpen()
{
    QFETCH(MsgButtons, buttons);
    QFETCH(MsgAnswer, answer);
    auto* board = new QWidget;
    board->show();
    bool wasOpen = false;
    QTimer::singleShot(0, [&] {
        wasOpen = QApplication::activeModalWidget() && QApplication::activeModalWidget()->parent() == board;
        delete board;
    });
    QtMessageBox messages;
    QCOMPARE(messages.show(board, QStringLiteral("Вы уверены?"), QStringLiteral("Выход в меню"), MsgIcon::Question,
                           buttons),
             answer);
    QVERIFY(wasOpen);
    QVERIFY(!messages.anyOpen());
}

// Each icon's pixmap goes into the application's pixmap cache when a button
// is painted, under that icon's key: a new icon per box was a new entry per box.
void TestMessageBox::oneIconPerKindOfButton()
{
    const QString style = QApplication::style()->name();
    QApplication::setStyle(new test::IconButtons);
    const auto restore = qScopeGuard([&] { QApplication::setStyle(style); });
    const auto icons = [](MsgButtons buttons) {
        QList<qint64> keys;
        auto box = QtMessageBox::build(nullptr, QStringLiteral("Эй"), QStringLiteral("Эй"), MsgIcon::Question, buttons);
        for (QAbstractButton* button : box->buttons()) {
            if (button->icon().isNull())
                return QList<qint64>();
            keys << button->icon().cacheKey();
        }
        return keys;
    };
    const QList<qint64> ok = icons(MsgButtons::Ok), yesNo = icons(MsgButtons::YesNo);
    QCOMPARE(ok.size(), 1);
    QCOMPARE(yesNo.size(), 2);
    QVERIFY(yesNo[0] != yesNo[1]);
    QCOMPARE(icons(MsgButtons::Ok), ok);
    QCOMPARE(icons(MsgButtons::YesNo), yesNo);
}

QTEST_MAIN(TestMessageBox)
#include "test_message_box.moc"
