// Places, sizes, captions, colours and fonts of the named controls, in
// pixels at 15 twips per pixel.

#include <QAbstractButton>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "modem/Modem.h"
#include "platform/Look.h"
#include "platform/Twips.h"
#include "results/Score.h"
#include "support/LinkWindows.h"
#include "support/TestApp.h"
#include "tcp/TCP.h"

using namespace tromel;
using namespace tromel::test;

namespace {
QColor textColour(const QWidget* w) { return w->palette().color(QPalette::WindowText); }

// The face a window's font names, as the platform has it installed.
QString installedFace(const char* named)
{
#ifdef Q_OS_WIN
    return QString::fromLatin1(named);
#else
    Q_UNUSED(named);
    return QStringLiteral("Liberation Sans");  // Arial's widths, for both
#endif
}
}  // namespace

class TestLayout : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void controls_data();
    void controls();
    void windows();
    void boardItems();
    void boardMenus();
    void fonts();
    void internetRoleTexts();
    void fontsAreInstalledFaces();
    void computerPictures();

private:
    QWidget* window(const QString& name);
    TestApp t_;
    TestApp computer_;  // a second program instance, for the computer's board
};

void TestLayout::initTestCase()
{
    QCOMPARE(Twips::perPixelX(), 15.0);
    QCOMPARE(Twips::perPixelY(), 15.0);
    t_.app->showMenu();
    QTest::mouseClick(t_.app->menu()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    t_.app->showMenu();  // a second menu beside the board, for the table
    t_.app->showScore();
    t_.app->showAbout();
    t_.app->openMode(Mode::Network);
    t_.app->openMode(Mode::Modem);
    computer_.app->openMode(Mode::Computer);
    QTRY_VERIFY(!computer_.app->board()->findChild<QTimer*>(QStringLiteral("Mozgi"))->isActive());
}

QWidget* TestLayout::window(const QString& name)
{
    if (name == QLatin1String("Mode1"))
        return t_.app->menu();
    if (name == QLatin1String("TCP"))
        return t_.app->tcp();
    if (name == QLatin1String("modem"))
        return t_.app->modem();
    if (name == QLatin1String("score"))
        return t_.app->score();
    if (name == QLatin1String("avtor"))
        return t_.app->avtor();
    if (name == QLatin1String("MainC"))
        return computer_.app->board()->view();
    return t_.app->board()->view();  // the board's client area
}

void TestLayout::controls_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("place");  // pixels, within the parent
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("colour");  // text colour; invalid: not looked at
    QTest::addColumn<bool>("enabled");

    const QColor none;
    auto row = [](const char* window, const char* name, int l, int t, int w, int h, const QString& caption,
                  const QColor& colour, bool enabled = true) {
        QTest::newRow(qPrintable(QStringLiteral("%1.%2").arg(QLatin1String(window), QLatin1String(name))))
            << QString::fromLatin1(window) << QString::fromLatin1(name) << QRect(l / 15, t / 15, w / 15, h / 15)
            << caption << colour << enabled;
    };
    row("Mode1", "Label1", 240, 240, 3135, 495, QStringLiteral("Выбираем противника."), look::kYellow);
    row("Mode1", "Command1", 360, 720, 2775, 375, QStringLiteral("Другой игрок"), none);
    row("Mode1", "Command2", 360, 1200, 2775, 375, QStringLiteral("Компьютер"), none);
    row("Mode1", "Command3", 360, 1680, 2775, 375, QStringLiteral("Модем (в проекте)"), none,
        bool(TROMEL_MODEM_BUTTON));
    row("Mode1", "Command4", 360, 2160, 2775, 375, QStringLiteral("TCP/IP"), none);

    row("board", "Frame1", 4920, 480, 1215, 1815, QStringLiteral(" Счет: "), look::kWhite);
    row("board", "Label3", 120, 360, 1095, 255, QStringLiteral("Игрок 1"), look::kYellow);
    row("board", "Label5", 240, 600, 735, 255, QStringLiteral("0"), look::kCyan);
    row("board", "Label4", 120, 1080, 1095, 255, QStringLiteral("Игрок 2"), look::kYellow);
    row("board", "Label6", 240, 1320, 735, 255, QStringLiteral("0"), look::kCyan);
    row("board", "Frame2", 4920, 2640, 1215, 1815, QStringLiteral(" Точки: "), look::kWhite);
    row("board", "Label10", 120, 360, 1095, 255, QStringLiteral("Игрок 1"), look::kYellow);
    row("board", "Label8", 240, 600, 735, 255, QStringLiteral("0"), look::kMagenta);
    row("board", "Label9", 120, 1080, 1095, 255, QStringLiteral("Игрок 2"), look::kYellow);
    row("board", "Label7", 240, 1320, 735, 255, QStringLiteral("0"), look::kMagenta);
    row("board", "Label1", 360, 4680, 1335, 255, QStringLiteral("Сейчас ходит:"), look::kYellow);
    row("board", "Label2", 1680, 4680, 1815, 255, QStringLiteral("Игрок 1"), look::kYellow);
    row("board", "Line7", 120, 960, 960, 15, QString(), none);
    row("board", "Line8", 120, 960, 960, 15, QString(), none);

    // The computer's board differs in its second frame, the names and the two pictures.
    row("MainC", "Frame2", 4920, 2520, 1215, 1815, QStringLiteral(" Точки: "), look::kWhite);
    row("MainC", "Label4", 120, 1080, 1095, 255, QStringLiteral("Комп"), look::kYellow);
    row("MainC", "Label9", 120, 1080, 1095, 255, QStringLiteral("Комп"), look::kYellow);
    row("MainC", "Label2", 1680, 4680, 1815, 255, QStringLiteral("Игрок 1"), look::kYellow);
    row("MainC", "Image1", 5160, 4440, 480, 480, QString(), none);
    row("MainC", "Image2", 5400, 4440, 480, 480, QString(), none);
    // The level in force, under the computer's rounds won.
    row("MainC", "levelShown", 120, 1575, 975, 210, QStringLiteral("Обычный"), look::kLightBlue);

    row("modem", "Frame3", 720, 120, 3975, 615, QString(), none);
    row("modem", "Option3", 240, 240, 855, 255, QStringLiteral("COM1"), none);
    row("modem", "Option4", 1200, 240, 855, 255, QStringLiteral("COM2"), none);
    row("modem", "Option5", 2160, 240, 855, 255, QStringLiteral("COM3"), none);
    row("modem", "Option6", 3000, 240, 855, 255, QStringLiteral("COM4"), none);
    row("modem", "Option1", 240, 1080, 375, 375, QString(), none);
    row("modem", "Frame1", 720, 720, 3975, 1095, QString(), none);
    row("modem", "Label1", 240, 240, 1815, 255, QStringLiteral("Телефон:"), none);
    row("modem", "Text1", 240, 480, 2175, 285, QString(), none);
    row("modem", "Command1", 2640, 360, 1095, 495, QStringLiteral("Соединить"), none);
    row("modem", "Option2", 240, 2280, 375, 375, QString(), none);
    row("modem", "Frame2", 720, 2040, 3975, 975, QString(), none);
    row("modem", "Command2", 240, 360, 3495, 375, QStringLiteral("Ждать звонка"), none, false);
    row("modem", "Command4", 720, 3360, 1575, 375, QStringLiteral("Отмена"), none);
    row("modem", "Command3", 3000, 3360, 1695, 375, QStringLiteral("Закрыть порт"), none);
    // How a call goes: empty until one is waited for or fails.
    row("modem", "attemptLine", 720, 3060, 3975, 255, QString(), none);

    row("score", "Label1", 120, 0, 3495, 375, QStringLiteral("Итоги раунда"), look::kYellow);
    row("score", "Label2", 360, 600, 1455, 255, QStringLiteral("Игрок 1"), look::kCyan);
    row("score", "Label3", 2040, 600, 1455, 255, QStringLiteral("Игрок 2"), look::kCyan);
    row("score", "Label4", 600, 960, 855, 495, QStringLiteral("0"), look::kLightBlue);
    row("score", "Label5", 2280, 960, 855, 495, QStringLiteral("0"), look::kLightBlue);
    row("score", "Label6", 240, 1560, 1575, 375, QStringLiteral("Ничья"), look::kRed);
    row("score", "Label7", 2040, 1560, 1575, 375, QStringLiteral("Ничья"), look::kRed);
    row("score", "Command1", 1200, 2280, 1335, 375, QStringLiteral("OK"), none);
    // The round's boxes, between the outline and OK.
    row("score", "roundBoxes", 120, 2070, 3495, 210, QStringLiteral("Точки: 0 : 0"), look::kCyan);
    // The review of the round, right of OK.
    row("score", "review", 2640, 2280, 1005, 375, QStringLiteral("Разбор…"), none);

    row("avtor", "Image2", 240, 120, 1620, 1935, QString(), none);
    row("avtor", "Label1", 240, 2280, 1815, 255, QStringLiteral("tromel"), look::kGreen);
    row("avtor", "Label2", 240, 2520, 1815, 255, QStringLiteral("Версия 1.0.0"), look::kGreen);
    row("avtor", "Label3", 240, 2760, 1815, 255, QStringLiteral("© 2026"), look::kGreen);
    row("avtor", "Command1", 360, 3120, 1455, 375, QStringLiteral("OK"), none);

    row("TCP", "Option1", 240, 600, 375, 375, QString(), none);
    row("TCP", "Frame1", 720, 240, 3975, 1095, QString(), none);
    row("TCP", "Label1", 240, 240, 1815, 255, QStringLiteral("Имя хоста:"), none);
    row("TCP", "Text1", 240, 480, 2175, 285, QString(), none);
    row("TCP", "Command1", 2640, 360, 1095, 495, QStringLiteral("Соединить"), none);
    row("TCP", "Option2", 240, 1800, 375, 375, QString(), none);
    row("TCP", "Frame2", 720, 1560, 3975, 975, QString(), none);
    row("TCP", "Command2", 240, 360, 3495, 375, QStringLiteral("Ждать сервер"), none, false);
    row("TCP", "Command4", 720, 2880, 1575, 375, QStringLiteral("Отмена"), none);
    row("TCP", "Command3", 3000, 2880, 1695, 375, QStringLiteral("Закрыть порт"), none);
    // The way through the internet, below the buttons; the server's row counts once the box is checked.
    row("TCP", "Internet", 240, 3360, 4545, 255, QStringLiteral("Через Интернет"), none);
    row("TCP", "ServerLabel", 240, 3750, 1335, 255, QStringLiteral("Сервер встреч:"), none, false);
    row("TCP", "Server", 1575, 3690, 2280, 285, QString(), none, false);
    row("TCP", "Tls", 3960, 3690, 825, 285, QStringLiteral("TLS"), none, false);
    row("TCP", "Random", 1575, 4080, 3210, 375, QStringLiteral("Случайный соперник"), none, false);
    // Shown only while the window waits for a caller, below everything else; the buttons beside a meeting
    // code and under it (placed below the line as it shows).
    row("TCP", "Addresses", 240, 4560, 4545, 255, QString(), none);
    row("TCP", "Copy", 3600, 4560, 1185, 375, QStringLiteral("Копировать"), none);
    row("TCP", "Invite", 2400, 4560, 2385, 375, QStringLiteral("Копировать приглашение"), none);
}

void TestLayout::controls()
{
    QFETCH(QString, window);
    QFETCH(QString, name);
    QFETCH(QRect, place);
    QFETCH(QString, caption);
    QFETCH(QColor, colour);
    QFETCH(bool, enabled);
    QWidget* w = this->window(window)->findChild<QWidget*>(name);
    QVERIFY2(w, qPrintable(name));
    QCOMPARE(w->geometry(), place);
    if (auto* l = qobject_cast<QLabel*>(w))
        QCOMPARE(l->text(), caption);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        QCOMPARE(b->text(), caption);
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        QCOMPARE(g->title(), caption);
    if (colour.isValid())
        QCOMPARE(textColour(w), colour);
    QCOMPARE(w->isEnabled(), enabled);
}

void TestLayout::windows()
{
    struct Expected {
        QWidget* w;
        QSize client;
        QString caption;
    };
    const QList<Expected> all = {
        {t_.app->menu(), {230, 180}, QStringLiteral("Игровое меню")},
        {t_.app->board()->view(), {422, 337}, QString()},
        {computer_.app->board()->view(), {422, 337}, QString()},
        // A line under OK at one machine: the hints and take-backs of the round.
        {t_.app->score(), {251, 201}, QStringLiteral("Итак...")},
        {t_.app->avtor(), {142, 245}, QStringLiteral("Об авторе")},
    };
    for (const Expected& e : all) {
        QCOMPARE(e.w->size(), e.client);
        QCOMPARE(e.w->palette().color(QPalette::Window), look::kBlack);
        if (e.w->isWindow())
            QCOMPARE(e.w->windowTitle(), e.caption);
    }
    for (QWidget* w : {static_cast<QWidget*>(t_.app->menu()), static_cast<QWidget*>(t_.app->board())}) {
        const QImage icon = w->windowIcon().pixmap(32, 32).toImage();
        QCOMPARE(icon.size(), QSize(32, 32));
        QCOMPARE(QColor(icon.pixel(16, 16)), look::kRed);
        QCOMPARE(QColor(icon.pixel(0, 0)), look::kBlack);
    }
    // The menu bar sits above the client area, which keeps its size.
    BoardWindow* board = t_.app->board();
    QCOMPARE(board->view()->geometry().top(), board->menuBar()->geometry().bottom() + 1);
    QCOMPARE(board->size(), QSize(422, 337 + board->menuBar()->height()));
    // Never smaller than the board at 100 %; the maximise box shows it larger.
    QCOMPARE(board->minimumSize(), board->size());
    QVERIFY(board->windowFlags() & Qt::WindowMaximizeButtonHint);
    QVERIFY(board->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(board->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(t_.app->menu()->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(t_.app->menu()->windowFlags() & Qt::WindowCloseButtonHint);
    // The results dialog has a title bar without any box; the about box has no title bar.
    const Qt::WindowFlags sf = t_.app->score()->windowFlags();
    QVERIFY((sf & Qt::WindowTitleHint) && (sf & Qt::CustomizeWindowHint));
    QVERIFY(!(sf & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowMaximizeButtonHint)));
    QVERIFY(t_.app->avtor()->windowFlags() & Qt::FramelessWindowHint);
    // The link settings: a title bar without any box, left only by their buttons.
    const QList<Expected> links = {
        {t_.app->tcp(), {335, 311}, QStringLiteral("Сетевые установки")},
        {t_.app->modem(), {335, 263}, QStringLiteral("Установки модема")},
    };
    for (const Expected& e : links) {
        QCOMPARE(e.w->size(), e.client);
        QCOMPARE(e.w->windowTitle(), e.caption);
        QCOMPARE(e.w->minimumSize(), e.w->maximumSize());
        const Qt::WindowFlags f = e.w->windowFlags();
        QVERIFY((f & Qt::WindowTitleHint) && (f & Qt::CustomizeWindowHint));
        QVERIFY(!(f & (Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                       Qt::WindowMaximizeButtonHint)));
        e.w->close();
        QVERIFY(e.w->isVisible());
    }
    // The selected port and role of a new modem window.
    QWidget* modem = t_.app->modem();
    QVERIFY(modem->findChild<QRadioButton*>(QStringLiteral("Option4"))->isChecked());
    QVERIFY(modem->findChild<QRadioButton*>(QStringLiteral("Option1"))->isChecked());
}

// "Через Интернет" names the roles for what they are and keeps the field to a
// code; unchecked, the window reads as before, the host typed back in its field.
void TestLayout::internetRoleTexts()
{
    TestApp t;
    QVERIFY(t.app->openMode(Mode::Network));
    QWidget* tcp = t.app->tcp();
    auto* field = child<QLineEdit>(tcp, "Text1");
    QTest::keyClicks(field, QStringLiteral("gamebox.local"));
    const auto texts = [&] {
        QStringList out;
        for (const char* name : {"Label1", "Command1", "Command2"}) {
            auto* w = child<QWidget>(tcp, name);
            const QString text = qobject_cast<QLabel*>(w) ? qobject_cast<QLabel*>(w)->text()
                                                         : qobject_cast<QAbstractButton*>(w)->text();
            // Each caption fits its control.
            if (w->fontMetrics().horizontalAdvance(text) + 6 > w->width())
                out << QStringLiteral("%1 too narrow").arg(QLatin1String(name));
            out << text;
        }
        return out.join(QLatin1Char('|'));
    };
    const QString before = texts();
    QCOMPARE(before, QStringLiteral("Имя хоста:|Соединить|Ждать сервер"));
    const QRect call = child<QWidget>(tcp, "Command1")->geometry();

    tick(tcp, "Internet");
    QCOMPARE(texts(), QStringLiteral("Код встречи:|Войти по коду|Получить код"));
    QCOMPARE(child<QWidget>(tcp, "Command1")->geometry(), QRect(2520 / 15, 360 / 15, 1335 / 15, 495 / 15));
    QVERIFY(child<QPushButton>(tcp, "Random")->isEnabled());
    QVERIFY(field->text().isEmpty());
    // Only a code: letters stay out, spaces become dashes, and no more than its length goes in.
    QTest::keyClicks(field, QStringLiteral("x4829 1533+7104-99"));
    QCOMPARE(field->text(), QStringLiteral("4829-15337104-"));

    tick(tcp, "Internet");
    QCOMPARE(texts(), before);
    QCOMPARE(child<QWidget>(tcp, "Command1")->geometry(), call);
    QVERIFY(!child<QPushButton>(tcp, "Random")->isEnabled());
    QCOMPARE(field->text(), QStringLiteral("gamebox.local"));
    QTest::keyClicks(field, QStringLiteral(":x"));
    QCOMPARE(field->text(), QStringLiteral("gamebox.local:x"));
    tick(tcp, "Internet");
    QCOMPARE(field->text(), QStringLiteral("4829-15337104-"));
}

void TestLayout::fontsAreInstalledFaces()
{
    // Every text of every window is drawn in the face its font names, found
    // at once: a name the platform lacks sends the font through a search of
    // the fallbacks. The popup menus keep the desktop's font.
    const QList<QWidget*> windows = {t_.app->menu(), t_.app->board(), computer_.app->board(), t_.app->score(),
                                     t_.app->avtor(), t_.app->tcp(), t_.app->modem()};
    for (QWidget* window : windows) {
        QList<QWidget*> all = window->findChildren<QWidget*>();
        all.prepend(window);
        for (const QWidget* w : all) {
            if (w->window() != window)
                continue;
            const QFont f = w->font();
            QVERIFY2(QFontInfo(f).family() == f.family(),
                     qPrintable(QStringLiteral("%1 in %2: %3 drawn as %4")
                                    .arg(w->objectName(), window->objectName(), f.family(), QFontInfo(f).family())));
        }
    }
}

void TestLayout::computerPictures()
{
    QWidget* board = computer_.app->board();
    QCOMPARE(board->windowTitle(), QStringLiteral("Игра против компьютера"));
    auto* hand = board->findChild<QLabel*>(QStringLiteral("Image1"));
    auto* walker = board->findChild<QLabel*>(QStringLiteral("Image2"));
    QVERIFY(!hand->isVisibleTo(board) && walker->isVisibleTo(board));
    // 32 × 32 on black: a red raised hand and a green walking figure.
    const QImage h = hand->pixmap().toImage();
    const QImage w = walker->pixmap().toImage();
    QCOMPARE(h.size(), QSize(32, 32));
    QCOMPARE(w.size(), QSize(32, 32));
    QCOMPARE(QColor(h.pixel(0, 0)), look::kBlack);
    QCOMPARE(QColor(w.pixel(0, 0)), look::kBlack);
    QCOMPARE(QColor(h.pixel(16, 20)), look::kRed);   // the palm
    QCOMPARE(QColor(w.pixel(18, 5)), look::kGreen);  // the head
}

void TestLayout::boardItems()
{
    BoardWindow* board = t_.app->board();
    const QImage shot = board->view()->grab().toImage();
    auto pixel = [&](int x, int y) { return QColor(shot.pixel(Twips::toPixelsX(x), Twips::toPixelsY(y))); };
    // Border green, free inner edges navy, background black, all markers hidden.
    QCOMPARE(pixel(360, 2000), look::kGreen);
    QCOMPARE(pixel(2000, 4440), look::kGreen);
    QCOMPARE(pixel(720, 660), look::kNavy);
    QCOMPARE(pixel(540, 840), look::kNavy);
    QCOMPARE(pixel(547, 667), look::kBlack);
    for (int k = 0; k < kBoxes; ++k)
        QVERIFY(!board->view()->shape1Visible(k));
    for (const Edge& e : innerEdges())
        QCOMPARE(board->view()->edgeColour(e), look::kNavy);
    // A claimed box shows its filled circle at the marker's place.
    board->play(1, {EdgeKind::Vertical, 1, 1});
    board->play(1, {EdgeKind::Horizontal, 1, 1});
    const QImage marked = board->view()->grab().toImage();
    QCOMPARE(QColor(marked.pixel(Twips::toPixelsX(547), Twips::toPixelsY(667))), look::kRed);
    board->ResetBoard(ResetVariant::NewGame);
}

void TestLayout::boardMenus()
{
    BoardWindow* board = t_.app->board();
    const QList<QAction*> menus = board->menuBar()->actions();
    QCOMPARE(menus.size(), 3);
    // Each title and item as shown, its mnemonic's marker aside; every one has a mnemonic.
    const auto shown = [](const QAction* a) {
        const QString text = a->text();
        return text.contains(QLatin1Char('&')) ? QString(text).remove(QLatin1Char('&')) : QStringLiteral("<no mnemonic>");
    };
    QCOMPARE(shown(menus[0]), QStringLiteral("Игра"));
    QCOMPARE(shown(menus[1]), QStringLiteral("Вид"));
    QCOMPARE(shown(menus[2]), QStringLiteral("Помощь"));
    QStringList game, view, help;
    for (QAction* a : menus[0]->menu()->actions())
        game << (a->isSeparator() ? QStringLiteral("-") : shown(a));
    for (QAction* a : menus[1]->menu()->actions())
        view << shown(a);
    for (QAction* a : menus[2]->menu()->actions())
        help << shown(a);
    // The keys of the items that have one are shown beside them, from the items' own shortcuts.
    const auto key = [&](const char* name) { return board->findChild<QAction*>(QString::fromLatin1(name))->shortcut(); };
    QCOMPARE(key("new1"), QKeySequence(Qt::CTRL | Qt::Key_N));
    QCOMPARE(key("quit"), QKeySequence(Qt::CTRL | Qt::Key_Q));
    QCOMPARE(key("whatgame"), QKeySequence(QKeySequence::HelpContents));
    QCOMPARE(key("about"), QKeySequence());
    QCOMPARE(game, QStringList({QStringLiteral("Новая"), QStringLiteral("-"), QStringLiteral("Отменить ход"),
                                QStringLiteral("Вернуть ход"), QStringLiteral("Подсказка"), QStringLiteral("-"),
                                QStringLiteral("Сохранить партию…"), QStringLiteral("Открыть партию…"),
                                QStringLiteral("Разбор партии…"), QStringLiteral("-"), QStringLiteral("Выход в меню"),
                                QStringLiteral("Выход")}));
    QCOMPARE(view, QStringList({QStringLiteral("Масштаб"), QStringLiteral("Показывать узлы сетки"),
                                QStringLiteral("Показывать последний ход"), QStringLiteral("Контрастные цвета"),
                                QStringLiteral("Язык")}));
    QCOMPARE(help, QStringList({QStringLiteral("Что это за игра?"), QStringLiteral("Об авторе")}));
}

void TestLayout::fonts()
{
    struct Expected {
        QWidget* window;
        const char* name;
        const char* family;
        double points;
        bool bold;
        bool italic;
    };
    const QList<Expected> all = {
        {t_.app->menu(), "Label1", "MS Sans Serif", 12, true, true},
        {t_.app->board()->view(), "Label5", "MS Sans Serif", 9.75, true, false},
        {t_.app->board()->view(), "Label8", "MS Sans Serif", 9.75, true, false},
        {t_.app->score(), "Label1", "MS Sans Serif", 13.5, false, false},
        {t_.app->score(), "Label3", "MS Sans Serif", 9.75, false, false},
        {t_.app->score(), "Label5", "MS Sans Serif", 24, false, false},
        {t_.app->score(), "Label6", "MS Sans Serif", 12, true, true},
        {t_.app->avtor(), "Label2", "Arial", 9.75, false, false},
    };
    for (const Expected& e : all) {
        const QFont f = e.window->findChild<QWidget*>(QString::fromLatin1(e.name))->font();
        QCOMPARE(f.family(), installedFace(e.family));
        QCOMPARE(f.pointSizeF(), e.points);
        QCOMPARE(f.bold(), e.bold);
        QCOMPARE(f.italic(), e.italic);
    }
    // The left verdict is red on black; the right one is transparent.
    auto* left = t_.app->score()->findChild<QLabel*>(QStringLiteral("Label6"));
    auto* right = t_.app->score()->findChild<QLabel*>(QStringLiteral("Label7"));
    QVERIFY(left->autoFillBackground());
    QCOMPARE(left->palette().color(QPalette::Window), look::kBlack);
    QVERIFY(!right->autoFillBackground());
}

QTEST_MAIN(TestLayout)
#include "test_layout.moc"
