// The interface in each of its languages: every window, menu, dialog and box
// of the game walked in English and in Russian, with no text of the other
// language (or left untranslated) and every control's text inside its
// control and its window; the menu's choice of language taking the open
// windows along at once and kept for the next start; Qt's own texts in the
// same language.

#include <cmath>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStyle>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/HelpWindow.h"
#include "app/Mode1.h"
#include "board/BoardWindow.h"
#include "board/Edge.h"
#include "board/KeyedName.h"
#include "board/Module1.h"
#include "platform/Language.h"
#include "remote/LinkWindow.h"
#include "results/Score.h"
#include "review/ReviewWindow.h"
#include "support/Edges.h"
#include "support/Positions.h"
#include "support/Scenarios.h"
#include "support/TestApp.h"
#include "support/TestLink.h"

using namespace tromel;
using namespace tromel::test;

namespace {

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
// What the Russian interface writes in Latin letters: the names of a protocol,
// a button and a box title it keeps, the game's and the ports' names, the
// English language's own name, the moves as players and files write them,
// and names given by the player (quoted) or the machine (addresses).
const QRegularExpression kLatinInRussian(QStringLiteral(
    "TCP/IP|\\bOK\\b|\\bError\\b|\\btromel\\b|\\bTLS\\b|\\bCOM[1-4]\\b|English|\\b[VH]\\d+,\\d+|\\$[VHP]\\w*|«[^»]*»|"
    "\\b[0-9a-fA-F]*:[0-9a-fA-F:.]+"));

struct Text {
    QString where;
    QString text;
};

// The language names in "Язык", each shown in its own language.
bool namesALanguage(const QObject* o)
{
    return o->objectName() == QLatin1String("languageRu") || o->objectName() == QLatin1String("languageEn");
}

void addMenu(QList<Text>& out, const QString& where, const QMenu* menu)
{
    out << Text{where + QStringLiteral(" menu"), menu->title()};
    for (const QAction* a : menu->actions()) {
        if (a->isSeparator() || namesALanguage(a))
            continue;
        if (a->menu())
            addMenu(out, where, a->menu());
        else
            out << Text{where + QLatin1Char(' ') + a->objectName(), a->text()};
    }
}

// Every text a person reads in a window: its title, its controls' texts,
// tips and names for a screen reader, its lists, its progress, its menus; not
// what was typed into its fields.
QList<Text> textsOf(const QWidget* window)
{
    QList<Text> out{{window->objectName() + QStringLiteral(" title"), window->windowTitle()},
                    {window->objectName() + QStringLiteral(" description"), window->accessibleDescription()}};
    const auto at = [window](const QObject* o) { return window->objectName() + QLatin1Char(' ') + o->objectName(); };
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window))
            continue;
        if (const auto* l = qobject_cast<const QLabel*>(w))
            out << Text{at(l), l->text()};
        if (const auto* b = qobject_cast<const QAbstractButton*>(w))
            out << Text{at(b), b->text()};
        if (const auto* g = qobject_cast<const QGroupBox*>(w))
            out << Text{at(g), g->title()};
        if (const auto* p = qobject_cast<const QProgressBar*>(w))
            out << Text{at(p), p->text()};
        if (const auto* list = qobject_cast<const QListWidget*>(w))
            for (int i = 0; i < list->count(); ++i)
                out << Text{at(list), list->item(i)->text()};
        if (const auto* choice = qobject_cast<const QComboBox*>(w))
            for (int i = 0; i < choice->count(); ++i)
                out << Text{at(choice), choice->itemText(i)};
        if (!w->accessibleName().isEmpty())
            out << Text{at(w) + QStringLiteral(" name"), w->accessibleName()};
        if (!w->toolTip().isEmpty())
            out << Text{at(w) + QStringLiteral(" tip"), w->toolTip()};
        if (!w->accessibleName().isEmpty())
            out << Text{at(w) + QStringLiteral(" accessible name"), w->accessibleName()};
    }
    if (const auto* main = qobject_cast<const QMainWindow*>(window))
        for (const QAction* a : main->menuBar()->actions())
            addMenu(out, window->objectName(), a->menu());
    return out;
}

// What in a text is of the other language than lang.
QString foreignIn(const QString& text, const QString& lang)
{
    if (lang == language::kEnglish)
        return text.contains(kCyrillic) ? text : QString();
    QString rest = text;
    rest.remove(kLatinInRussian);
    return rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))) ? text : QString();
}

QStringList foreignTexts(const QList<Text>& texts, const QString& lang)
{
    QStringList out;
    for (const Text& t : texts)
        if (!foreignIn(t.text, lang).isEmpty())
            out << t.where + QStringLiteral(": ") + t.text;
    return out;
}

// The controls whose text does not fit them, or that stand outside their window.
QStringList misfits(const QWidget* window)
{
    QStringList out;
    for (const QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_")))
            continue;
        const QString where = window->objectName() + QLatin1Char(' ') + w->objectName();
        const bool showsText = qobject_cast<const QLabel*>(w) || qobject_cast<const QAbstractButton*>(w) ||
                               qobject_cast<const QGroupBox*>(w);
        if (showsText && !w->parentWidget()->rect().contains(w->geometry()))
            out << where + QStringLiteral(" outside its parent");
        const QFontMetrics fm(w->font());
        const auto shown = [](QString text) { return text.remove(QLatin1Char('&')); };
        int needed = 0, neededHeight = 0, room = w->width(), roomHeight = w->height();
        if (const auto* l = qobject_cast<const QLabel*>(w); l && !l->text().isEmpty()) {
            const QRect r = l->contentsRect();
            room = r.width();
            roomHeight = r.height();
            // A single line's glyphs, which a large figure's line spacing may pass.
            if (l->wordWrap())
                neededHeight = l->heightForWidth(r.width());
            else
                neededHeight = fm.tightBoundingRect(l->text()).height();
            needed = l->wordWrap() ? 0 : fm.horizontalAdvance(l->text());
            // A side's name, and its colour's circle after it, apart.
            if (const auto* keyed = qobject_cast<const KeyedName*>(l))
                needed += fm.averageCharWidth() + int(std::ceil(keyed->keyRect().width()));
        } else if (const auto* b = qobject_cast<const QPushButton*>(w)) {
            needed = fm.horizontalAdvance(shown(b->text())) + 2 * b->style()->pixelMetric(QStyle::PM_ButtonMargin);
        } else if (qobject_cast<const QCheckBox*>(w) || qobject_cast<const QRadioButton*>(w)) {
            needed = static_cast<const QAbstractButton*>(w)->text().isEmpty() ? 0 : w->sizeHint().width();
        } else if (const auto* g = qobject_cast<const QGroupBox*>(w)) {
            needed = fm.horizontalAdvance(g->title());
        } else if (const auto* choice = qobject_cast<const QComboBox*>(w)) {
            needed = choice->sizeHint().width();  // its longest item's
        }
        if (needed > room || neededHeight > roomHeight)
            out << QStringLiteral("%1: %2 × %3 needed, %4 × %5 there")
                       .arg(where)
                       .arg(needed)
                       .arg(neededHeight)
                       .arg(room)
                       .arg(roomHeight);
    }
    return out;
}

void checkWindow(const QWidget* window, const QString& lang)
{
    QVERIFY2(window, "no window");
    const QStringList foreign = foreignTexts(textsOf(window), lang);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
    const QStringList outside = misfits(window);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join(QLatin1Char('\n'))));
}

void checkBoxes(const TestApp& t, const QString& lang)
{
    QList<Text> texts;
    for (const AskedBox& box : t.messages->asked)
        texts << Text{QStringLiteral("box"), box.text} << Text{QStringLiteral("box title"), box.title};
    for (const QString& caption : t.files->captions)
        texts << Text{QStringLiteral("file dialog"), caption};
    const QStringList foreign = foreignTexts(texts, lang);
    QVERIFY2(foreign.isEmpty(), qPrintable(foreign.join(QLatin1Char('\n'))));
}

BoardWindow* openBoard(TestApp& t, Mode mode)
{
    t.app->openMode(mode);
    t.app->closeMenu();
    return t.app->board();
}

// Every edge in order, by clicks, to the round's end; the results then stand over the board.
void playRound(BoardWindow* board)
{
    for (const Edge& e : innerEdges())
        clickEdge(board, e);
}

QString heading(const HelpWindow* help)
{
    return help->findChild<QTextBrowser*>()->document()->firstBlock().text().trimmed();
}

}  // namespace

class TestLanguages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void everyWindowInOneLanguage_data();
    void everyWindowInOneLanguage();
    void linkWindowsInOneLanguage_data();
    void linkWindowsInOneLanguage();
    void qtSpeaksTheSameLanguage();
    void menuChoiceTakesOpenWindowsAndIsKept();

private:
    void languages();
};

// The waiting role listens on a port no other test takes.
void TestLanguages::initTestCase()
{
    QTcpServer free;
    QVERIFY(free.listen(QHostAddress::LocalHost));
    qputenv("TROMEL_PORT", QByteArray::number(free.serverPort()));
}

void TestLanguages::languages()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("English") << language::kEnglish;
    QTest::newRow("Russian") << language::kRussian;
}

void TestLanguages::everyWindowInOneLanguage_data() { languages(); }

void TestLanguages::everyWindowInOneLanguage()
{
    QFETCH(QString, lang);
    TestApp t({}, lang);
    t.app->showMenu();
    checkWindow(t.app->menu(), lang);

    // The computer's board, its level, its pacing; the help; the about box.
    BoardWindow* computer = openBoard(t, Mode::Computer);
    checkWindow(computer, lang);
    computer->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    QVERIFY(t.app->helpWindow());
    checkWindow(t.app->helpWindow(), lang);
    QCOMPARE(heading(t.app->helpWindow()), lang == language::kEnglish ? QStringLiteral("Dots and Boxes")
                                                                      : QStringLiteral("Точки и клетки"));
    // The English help names the Russian language as the menu does, in Russian.
    if (lang == language::kEnglish) {
        const QString help = t.app->helpWindow()->findChild<QTextBrowser*>()->toPlainText();
        QCOMPARE(foreignIn(QString(help).remove(QStringLiteral("Русский")), lang), QString());
    }
    t.app->helpWindow()->close();
    computer->findChild<QAction*>(QStringLiteral("about"))->trigger();
    checkWindow(t.app->avtor(), lang);
    QTest::keyClick(t.app->avtor(), Qt::Key_Escape);
    QTRY_VERIFY(!t.app->avtor());

    // Two at one board: a round to its end, its results and its review; the questions, the warnings,
    // the file dialogs and a refused game.
    BoardWindow* board = openBoard(t, Mode::TwoPlayers);
    clickEdge(board, innerEdges().front());
    clickEdge(board, innerEdges().front());
    t.messages->answers = {MsgAnswer::No, MsgAnswer::No, MsgAnswer::No};
    board->findChild<QAction*>(QStringLiteral("new1"))->trigger();
    board->findChild<QAction*>(QStringLiteral("quit"))->trigger();
    board->close();
    board->findChild<QAction*>(QStringLiteral("save"))->trigger();
    board->findChild<QAction*>(QStringLiteral("open"))->trigger();
    QTemporaryDir dir;
    QFile bad(dir.filePath(QStringLiteral("bad.tromel")));
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("tromel-game 1\nmode two-players\nwon 0 0\nround\n$V99\n") > 0);
    bad.close();
    QVERIFY(!t.app->openSavedGame(bad.fileName(), board));
    playRound(board);
    QTRY_VERIFY(t.app->score());
    checkWindow(t.app->score(), lang);
    QTest::mouseClick(t.app->score()->findChild<QPushButton*>(QStringLiteral("review")), Qt::LeftButton);
    QVERIFY(t.app->review());
    QTRY_VERIFY_WITH_TIMEOUT(!t.app->review()->computing(), 60000);
    checkWindow(t.app->review(), lang);
    t.app->review()->showStep(1);
    checkWindow(t.app->review(), lang);
    checkWindow(board, lang);
    // A second round begun, ending in a mistake with a reason, and both reviewed from the menu.
    QTest::mouseClick(t.app->score()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    QTRY_VERIFY(board->isEnabled());
    for (const Move& m : positions::movesTo(positions::strings(scenarios::kTheta), {test::v(4, 3)}))
        clickEdge(board, m.edge);
    emit board->findChild<QMenu*>(QStringLiteral("game"))->aboutToShow();
    board->findChild<QAction*>(QStringLiteral("review"))->trigger();
    QTRY_VERIFY_WITH_TIMEOUT(!t.app->review()->computing(), 60000);
    QCOMPARE(t.app->review()->findChild<QComboBox*>()->count(), 2);
    QCOMPARE(t.app->review()->reviewed().back().reason.reason, Reason::GaveChain);
    checkWindow(t.app->review(), lang);
    checkBoxes(t, lang);
    QVERIFY(t.messages->asked.size() >= 6);  // the warnings, three questions, the refusal, the round's end
    QCOMPARE(t.files->captions.size(), 2);
}

void TestLanguages::linkWindowsInOneLanguage_data() { languages(); }

// The TCP/IP window with its internet rows and its line, the modem's window,
// and the board over a link with its boxes.
void TestLanguages::linkWindowsInOneLanguage()
{
    QFETCH(QString, lang);
    TestApp t({}, lang);
    t.app->showMenu();
    QVERIFY(t.app->openMode(Mode::Modem));
    checkWindow(t.app->modem(), lang);
    QTest::keyClick(t.app->modem(), Qt::Key_Escape);
    QTRY_VERIFY(!t.app->modem());
    QVERIFY(t.app->menu());

    QVERIFY(t.app->openMode(Mode::Network));
    LinkWindow* tcp = t.app->tcp();
    checkWindow(tcp, lang);
    tcp->findChild<QCheckBox*>(QStringLiteral("Internet"))->setChecked(true);
    tcp->findChild<QLineEdit*>(QStringLiteral("Text1"))->setText(QStringLiteral("12"));
    tcp->Command1_Click();
    checkWindow(tcp, lang);
    tcp->findChild<QCheckBox*>(QStringLiteral("Internet"))->setChecked(false);
    tcp->Option2_Click();
    tcp->Command2_Click();
    checkWindow(tcp, lang);
    tcp->Command3_Click();

    auto* link = new TestLink;
    emit tcp->linkStands(link);
    BoardWindow* board = t.app->board();
    checkWindow(board, lang);
    link->deliver("$T42");  // the peer's own text, in no language
    QTRY_COMPARE(t.messages->asked.size(), std::size_t(2));
    link->end();
    QTRY_VERIFY(!t.app->board());
    checkBoxes(t, lang);
    QStringList asked;
    for (const AskedBox& box : t.messages->asked)
        asked << box.title + QStringLiteral(": ") + box.text;
    // The bad code's error, the peer's text, the link's end.
    QVERIFY2(t.messages->asked.size() == 3, qPrintable(asked.join(QLatin1Char('\n'))));
}

void TestLanguages::qtSpeaksTheSameLanguage()
{
    for (const QString& lang : {language::kRussian, language::kEnglish}) {
        language::use(lang);
        QCOMPARE(language::inUse(), lang);
        // What Qt's own boxes show.
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "&Yes"),
                 lang == language::kRussian ? QStringLiteral("&Да") : QStringLiteral("&Yes"));
    }
}

// English chosen in "Вид" → "Язык": the board, its results and its menu at
// once; the next start in it whatever the system says; the system's choice
// brings Russian back under the tests' C locale.
void TestLanguages::menuChoiceTakesOpenWindowsAndIsKept()
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("tromel.conf"));
    {
        TestApp t(file, language::kRussian);
        BoardWindow* board = openBoard(t, Mode::Computer);
        QCOMPARE(board->windowTitle(), QStringLiteral("Игра против компьютера"));
        board->findChild<QAction*>(QStringLiteral("languageEn"))->trigger();
        QTRY_COMPARE(board->windowTitle(), QStringLiteral("Against the Computer"));
        checkWindow(board, language::kEnglish);
        QCOMPARE(text(board, "Label4"), QStringLiteral("Computer"));
        QCOMPARE(text(board, "levelShown"), QStringLiteral("Ordinary"));
        QVERIFY(board->findChild<QAction*>(QStringLiteral("languageEn"))->isChecked());
    }
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(language::kSettingKey).toString(), language::kEnglish);
    {
        TestApp t(file, QString());
        QCOMPARE(language::inUse(), language::kEnglish);
        BoardWindow* board = openBoard(t, Mode::TwoPlayers);
        QCOMPARE(board->windowTitle(), QStringLiteral("Two Players at One Board"));
        board->findChild<QAction*>(QStringLiteral("languageSystem"))->trigger();
        QTRY_COMPARE(board->windowTitle(), QStringLiteral("Игра вдвоем на одном поле"));
        checkWindow(board, language::kRussian);
    }
    QCOMPARE(QSettings(file, QSettings::IniFormat).value(language::kSettingKey).toString(), QString());
    TestApp again(file, QString());
    QCOMPARE(language::inUse(), language::kRussian);
}

QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
