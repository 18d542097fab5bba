// What assistive technology reads of the windows, through Qt's accessibility
// as a screen reader's bridge asks it: the board named for whose turn it is
// and described by the boxes, the rounds won and the last turn; an edge child
// for every inner edge, the cursor's the focused one, each named for its
// place and state and described by the boxes beside it, and pressed as Space
// presses it; the events that announce the cursor's moves, a turn passing, a
// box taken and the round's end; the results read as each side's name,
// verdict and rounds won; and no control of any window without a name, in
// Russian and in English.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTcpServer>
#include <QTest>
#include <QTextEdit>

#include "app/App.h"
#include "app/Avtor.h"
#include "app/HelpWindow.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "platform/Language.h"
#include "remote/LinkWindow.h"
#include "results/Score.h"
#include "review/ReviewWindow.h"
#include "support/ComputerWait.h"
#include "support/Edges.h"
#include "support/TestApp.h"
#include "support/TestLink.h"

using namespace tromel;
using namespace tromel::test;

Q_DECLARE_METATYPE(tromel::Edge)

namespace {

QAccessibleInterface* of(QObject* o) { return QAccessible::queryAccessibleInterface(o); }
QString name(QAccessibleInterface* i) { return i ? i->text(QAccessible::Name) : QStringLiteral("<none>"); }
QString description(QAccessibleInterface* i)
{
    return i ? i->text(QAccessible::Description) : QStringLiteral("<none>");
}

// The board's child for an edge, found as a reader finds it: by walking the children.
QAccessibleInterface* edgeChild(BoardView* view, const Edge& e)
{
    QAccessibleInterface* board = of(view);
    const QRect area = view->edgeArea(e);
    const QRect global(view->mapToGlobal(area.topLeft()), area.size());
    for (int i = 0; i < board->childCount(); ++i) {
        QAccessibleInterface* child = board->child(i);
        if (child && !child->object() && child->rect() == global)
            return child;
    }
    return nullptr;
}

// What the board and its edges announced, as a bridge would be told.
struct Heard {
    QAccessible::Event type;
    bool board;  // the board itself; else one of its edges
    QString name;
    QString description;
};
std::vector<Heard>* heard = nullptr;

void hear(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    if (!heard || !iface)
        return;
    const bool board = qobject_cast<BoardView*>(iface->object());
    const bool edge = !iface->object() && iface->parent() && qobject_cast<BoardView*>(iface->parent()->object());
    if (board || edge)
        heard->push_back({event->type(), board, iface->text(QAccessible::Name), iface->text(QAccessible::Description)});
}

// The events a bridge would be told, heard by the test instead. Qt tells
// them only while its platform's bridge is active: on a session bus with
// AT-SPI (tests/scripts/atspi.sh runs this so), not on the offscreen platform.
struct Listening {
    Listening()
    {
        heard = &events;
        previous = QAccessible::installUpdateHandler(hear);
    }
    ~Listening()
    {
        QAccessible::installUpdateHandler(previous);
        heard = nullptr;
    }
    // The events of a type since the last take, the board's or the edges'.
    QStringList take(QAccessible::Event type, bool board)
    {
        QStringList names;
        for (const Heard& h : events)
            if (h.type == type && h.board == board)
                names << h.name;
        return names;
    }
    bool has(QAccessible::Event type, bool board, const QString& text) const
    {
        return std::any_of(events.begin(), events.end(), [&](const Heard& h) {
            return h.type == type && h.board == board && (h.name == text || h.description.contains(text));
        });
    }
    std::vector<Heard> events;
    QAccessible::UpdateHandler previous = nullptr;
};

void press(BoardWindow* board, Qt::Key key) { QTest::keyClick(board->windowHandle(), key); }

void tabToTheBoard(BoardWindow* board)
{
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    press(board, Qt::Key_Tab);
    QTRY_VERIFY(board->view()->hasFocus());
}

BoardWindow* openBoard(TestApp& t, Mode mode)
{
    t.app->openMode(mode);
    t.app->closeMenu();
    return t.app->board();
}

const QRegularExpression kCyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));

// The controls a reader stops at: buttons, fields, sliders, lists, progress,
// text, groups, pictures and the board, with its edges; not the scroll bars
// of a list or a text, which readers name by their role.
bool isControl(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    if (qobject_cast<const QScrollBar*>(w))
        return false;
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
           qobject_cast<const QProgressBar*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QGroupBox*>(w) || qobject_cast<const BoardView*>(w) ||
           (label && !label->pixmap().isNull());
}

// The window and its shown controls without a name, or, in English, with a Russian one.
QStringList unnamed(QWidget* window, const QString& lang)
{
    QStringList out;
    const auto check = [&](const QString& where, const QString& text) {
        if (text.trimmed().isEmpty())
            out << where + QStringLiteral(": no name");
        else if (lang == language::kEnglish && text.contains(kCyrillic))
            out << where + QStringLiteral(": ") + text;
    };
    check(window->objectName(), name(of(window)));
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(window) || !isControl(w))
            continue;
        const QString where = window->objectName() + QLatin1Char(' ') + w->objectName();
        check(where, name(of(w)));
        if (auto* view = qobject_cast<BoardView*>(w)) {
            check(where + QStringLiteral(" description"), description(of(view)));
            for (const Edge& e : innerEdges()) {
                check(where + QStringLiteral(" edge"), name(edgeChild(view, e)));
                check(where + QStringLiteral(" edge's description"), description(edgeChild(view, e)));
            }
        }
    }
    return out;
}

}  // namespace

class TestAccessibility : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void boardTellsTheTurnTheCountsAndTheLastTurn();
    void edgesNamedForTheirPlaceAndState_data();
    void edgesNamedForTheirPlaceAndState();
    void cursorsEdgeIsTheFocusedChild();
    void eventsAnnounceTheCursorTheTurnBoxesAndTheEnd();
    void edgePressedAsSpacePressesIt();
    void resultsReadAsPairs_data();
    void resultsReadAsPairs();
    void everyControlHasAName_data();
    void everyControlHasAName();
};

// The waiting role listens on a port no other test takes.
void TestAccessibility::initTestCase()
{
    QTcpServer free;
    QVERIFY(free.listen(QHostAddress::LocalHost));
    qputenv("TROMEL_PORT", QByteArray::number(free.serverPort()));
}

void TestAccessibility::boardTellsTheTurnTheCountsAndTheLastTurn()
{
    TestApp t;
    BoardWindow* board = openBoard(t, Mode::Computer);
    auto* computer = qobject_cast<ComputerOpponent*>(board->opponent());
    board->findChild<QAction*>(QStringLiteral("pacedTurn"))->setChecked(false);
    QAccessibleInterface* iface = of(board->view());
    QCOMPARE(iface->role(), QAccessible::Canvas);
    QCOMPARE(name(iface), QStringLiteral("Игровое поле: ходит Игрок 1"));
    QCOMPARE(description(iface), QStringLiteral("Точки: Игрок 1 — 0, Комп — 0. Счет: Игрок 1 — 0, Комп — 0."));

    clickEdge(board, v(4, 2));
    QCOMPARE(name(iface), QStringLiteral("Игровое поле: ходит Комп"));
    QCOMPARE(description(iface), QStringLiteral("Точки: Игрок 1 — 0, Комп — 0. Счет: Игрок 1 — 0, Комп — 0. "
                                                "Последний ход (Игрок 1): Вертикальная линия справа от клетки 4, 2."));
    waitForTheComputer(*computer);
    QVERIFY(!t.app->state().game.lastTurn(2).empty());
    QCOMPARE(name(iface), QStringLiteral("Игровое поле: ходит Игрок 1"));
    QVERIFY2(description(iface).contains(QStringLiteral("Последний ход (Комп): ")), qPrintable(description(iface)));

    // In English.
    language::use(language::kEnglish);
    QCOMPARE(name(iface), QStringLiteral("Game board: Player 1 to move"));
    QVERIFY2(description(iface).startsWith(QStringLiteral("Boxes: Player 1 — 0, Computer — 0. Score: Player 1 — 0")),
             qPrintable(description(iface)));
    language::use(language::kRussian);
}

void TestAccessibility::edgesNamedForTheirPlaceAndState_data()
{
    QTest::addColumn<Edge>("edge");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("description");
    // Played first: V1,1 by player 1; H1,1 by player 2, who takes box (1, 1);
    // V11,11 by player 2; H10,12 by player 1, who takes box (11, 12).
    QTest::newRow("free vertical") << v(6, 6) << QStringLiteral("Вертикальная линия справа от клетки 6, 6, свободна")
                                   << QStringLiteral("Слева: клетка 6, 6, проведено сторон: 0; "
                                                     "справа: клетка 6, 7, проведено сторон: 0");
    QTest::newRow("drawn vertical") << v(1, 1) << QStringLiteral("Вертикальная линия справа от клетки 1, 1, проведена")
                                    << QStringLiteral("Слева: клетка 1, 1 — Игрок 2; "
                                                      "справа: клетка 1, 2, проведено сторон: 2");
    QTest::newRow("free horizontal") << h(5, 12) << QStringLiteral("Горизонтальная линия под клеткой 5, 12, свободна")
                                     << QStringLiteral("Сверху: клетка 5, 12, проведено сторон: 1; "
                                                       "снизу: клетка 6, 12, проведено сторон: 1");
    QTest::newRow("drawn horizontal") << h(1, 1) << QStringLiteral("Горизонтальная линия под клеткой 1, 1, проведена")
                                      << QStringLiteral("Сверху: клетка 1, 1 — Игрок 2; "
                                                        "снизу: клетка 2, 1, проведено сторон: 2");
    QTest::newRow("beside a box of player 1")
        << v(11, 11) << QStringLiteral("Вертикальная линия справа от клетки 11, 11, проведена")
        << QStringLiteral("Слева: клетка 11, 11, проведено сторон: 2; справа: клетка 11, 12 — Игрок 1");
}

void TestAccessibility::edgesNamedForTheirPlaceAndState()
{
    QFETCH(Edge, edge);
    QFETCH(QString, name);
    QFETCH(QString, description);
    TestApp t;
    BoardWindow* board = openBoard(t, Mode::TwoPlayers);
    for (const Edge& e : {v(1, 1), h(1, 1), v(11, 11), h(10, 12)})
        clickEdge(board, e);
    QCOMPARE(t.app->state().game.BoxOwner()[1][1], uint8_t(2));
    QCOMPARE(t.app->state().game.BoxOwner()[11][12], uint8_t(1));
    QAccessibleInterface* child = edgeChild(board->view(), edge);
    QVERIFY(child);
    QCOMPARE(::name(child), name);
    QCOMPARE(::description(child), description);
    QCOMPARE(child->role(), QAccessible::PushButton);
    QCOMPARE(child->parent(), of(board->view()));
    QCOMPARE(child->parent()->child(child->parent()->indexOfChild(child)), child);
    QAccessibleInterface* iface = of(board->view());
    QCOMPARE(::name(iface), QStringLiteral("Игровое поле: ходит Игрок 1"));
    QCOMPARE(::description(iface), QStringLiteral("Точки: Игрок 1 — 1, Игрок 2 — 1. Счет: Игрок 1 — 0, Игрок 2 — 0. "
                                                  "Последний ход (Игрок 1): Горизонтальная линия под клеткой 10, 12."));
}

// The cursor's edge is the board's focused child while the board has the
// focus; the child is the one a reader reaches by its index.
void TestAccessibility::cursorsEdgeIsTheFocusedChild()
{
    TestApp t;
    BoardWindow* board = openBoard(t, Mode::TwoPlayers);
    QAccessibleInterface* iface = of(board->view());
    tabToTheBoard(board);
    QAccessibleInterface* focused = iface->focusChild();
    QCOMPARE(name(focused), QStringLiteral("Вертикальная линия справа от клетки 6, 6, свободна"));
    QVERIFY(focused->state().focused && focused->state().focusable);
    QCOMPARE(focused, edgeChild(board->view(), v(6, 6)));
    press(board, Qt::Key_Right);
    QCOMPARE(name(iface->focusChild()), QStringLiteral("Горизонтальная линия под клеткой 6, 7, свободна"));
    QVERIFY(!focused->state().focused);
    QVERIFY(board->view()->rect().contains(board->view()->mapFromGlobal(iface->focusChild()->rect().center())));
    // The other children are the board's frames, labels and pictures.
    const int widgets = int(board->view()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).size());
    QCOMPARE(iface->childCount(), widgets + kEdges);
}

// A move of the cursor is the focus moving to its edge; the turn passing and
// the round's end change the board's name, a turn and a box its description,
// a drawing and a box beside it the focused edge's name and description.
void TestAccessibility::eventsAnnounceTheCursorTheTurnBoxesAndTheEnd()
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        QSKIP("Qt tells accessibility events only to a platform's bridge; tests/scripts/atspi.sh runs this on one");
    QTRY_VERIFY2_WITH_TIMEOUT(QAccessible::isActive(), "the accessibility bridge did not start", 10000);
    TestApp t;
    BoardWindow* board = openBoard(t, Mode::TwoPlayers);
    Listening l;
    tabToTheBoard(board);
    QTRY_VERIFY(l.has(QAccessible::Focus, false, QStringLiteral("Вертикальная линия справа от клетки 6, 6, свободна")));
    press(board, Qt::Key_Left);
    QTRY_VERIFY(l.has(QAccessible::Focus, false, QStringLiteral("Горизонтальная линия под клеткой 6, 6, свободна")));

    l.events.clear();
    press(board, Qt::Key_Space);
    QTRY_VERIFY(l.has(QAccessible::NameChanged, true, QStringLiteral("Игровое поле: ходит Игрок 2")));
    QVERIFY(l.has(QAccessible::DescriptionChanged, true,
                  QStringLiteral("Последний ход (Игрок 1): Горизонтальная линия под клеткой 6, 6.")));
    QVERIFY(l.has(QAccessible::NameChanged, false, QStringLiteral("Горизонтальная линия под клеткой 6, 6, проведена")));

    // Box (6, 6) closed by player 2 from its right side: the turn stays, the box is told.
    for (const Edge& e : {v(6, 5), h(5, 6)})
        clickEdge(board, e);
    // Shown again where the click left it, then down column 6 to the box's right side.
    press(board, Qt::Key_Right);
    press(board, Qt::Key_Down);
    QCOMPARE(board->view()->edgeCursor(), v(6, 6));
    QTRY_VERIFY(l.has(QAccessible::Focus, false, QStringLiteral("Вертикальная линия справа от клетки 6, 6, свободна")));
    QCOMPARE(t.app->state().game.CurPlayer(), uint8_t(2));
    l.events.clear();
    press(board, Qt::Key_Space);
    QCOMPARE(t.app->state().game.BoxOwner()[6][6], uint8_t(2));
    QTRY_VERIFY(l.has(QAccessible::DescriptionChanged, true, QStringLiteral("Точки: Игрок 1 — 0, Игрок 2 — 1.")));
    QVERIFY(l.take(QAccessible::NameChanged, true).isEmpty());
    QVERIFY(l.has(QAccessible::DescriptionChanged, false, QStringLiteral("Слева: клетка 6, 6 — Игрок 2")));

    // The round's end.
    l.events.clear();
    for (const Edge& e : innerEdges())
        if (!t.app->state().game.isDrawn(e))
            clickEdge(board, e);
    QTRY_VERIFY(l.has(QAccessible::NameChanged, true, QStringLiteral("Игровое поле: раунд закончен")));
}

// A reader's press on an edge draws it through the click's path, after its
// call has returned: the turn passes, and a drawn edge is refused with the warning.
void TestAccessibility::edgePressedAsSpacePressesIt()
{
    TestApp t;
    BoardWindow* board = openBoard(t, Mode::TwoPlayers);
    QAccessibleActionInterface* actions = edgeChild(board->view(), h(3, 4))->actionInterface();
    QVERIFY(actions);
    QVERIFY(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(actions->keyBindingsForAction(QAccessibleActionInterface::pressAction()),
             QStringList{QStringLiteral("Space")});
    actions->doAction(QAccessibleActionInterface::pressAction());
    QVERIFY(!t.app->state().game.isDrawn(h(3, 4)));
    QTRY_VERIFY(t.app->state().game.isDrawn(h(3, 4)));
    QCOMPARE(t.app->state().game.CurPlayer(), uint8_t(2));
    QCOMPARE(text(board, "Label2"), QStringLiteral("Игрок 2"));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(t.messages->count(QStringLiteral("Сюда нельзя ходить!")), 1);
    QCOMPARE(t.app->state().game.CurPlayer(), uint8_t(2));

    // Its focus action gives the board the focus, with the cursor shown on the edge.
    board->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(board));
    edgeChild(board->view(), v(2, 2))->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QTRY_COMPARE(board->view()->edgeCursor(), v(2, 2));
    QVERIFY(board->view()->hasFocus());
    QVERIFY(board->view()->edgeCursorShown());
}

void TestAccessibility::resultsReadAsPairs_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("Russian") << language::kRussian;
    QTest::newRow("English") << language::kEnglish;
}

// Each side's column read as one: its name, its verdict, its rounds won.
void TestAccessibility::resultsReadAsPairs()
{
    QFETCH(QString, lang);
    TestApp t({}, lang);
    BoardWindow* board = openBoard(t, Mode::TwoPlayers);
    for (const Edge& e : innerEdges())
        clickEdge(board, e);
    QTRY_VERIFY(t.app->score());
    const Game& game = t.app->state().game;
    const bool english = lang == language::kEnglish;
    const auto verdict = [&](int mine, int theirs) {
        if (mine == theirs)
            return english ? QStringLiteral("Draw") : QStringLiteral("Ничья");
        if (mine > theirs)
            return english ? QStringLiteral("Won") : QStringLiteral("Выиграл");
        return english ? QStringLiteral("Lost") : QStringLiteral("Продул");
    };
    const QString first = QStringLiteral("%1: %2, %3")
                              .arg(english ? QStringLiteral("Player 1") : QStringLiteral("Игрок 1"),
                                   verdict(game.BoxCount1(), game.BoxCount2()), QString::number(game.Wins1()));
    const QString second = QStringLiteral("%1: %2, %3")
                               .arg(english ? QStringLiteral("Player 2") : QStringLiteral("Игрок 2"),
                                    verdict(game.BoxCount2(), game.BoxCount1()), QString::number(game.Wins2()));
    Score* score = t.app->score();
    QCOMPARE(name(of(score->findChild<QLabel*>(QStringLiteral("Label2")))), first);
    QCOMPARE(name(of(score->findChild<QLabel*>(QStringLiteral("Label3")))), second);
    QCOMPARE(description(of(score)), first + QStringLiteral("; ") + second);
    if (!english) {
        QCOMPARE(name(of(score->findChild<QLabel*>(QStringLiteral("Label6")))),
                 QStringLiteral("Игрок 1: ") + verdict(game.BoxCount1(), game.BoxCount2()));
        QCOMPARE(name(of(score->findChild<QLabel*>(QStringLiteral("Label4")))),
                 QStringLiteral("Игрок 1, выиграно раундов: %1").arg(game.Wins1()));
    }
}

void TestAccessibility::everyControlHasAName_data()
{
    QTest::addColumn<QString>("lang");
    QTest::newRow("Russian") << language::kRussian;
    QTest::newRow("English") << language::kEnglish;
}

// The menu, both boards played at one machine with their results, review,
// help and about box, the link windows and a board over a link.
void TestAccessibility::everyControlHasAName()
{
    QFETCH(QString, lang);
    TestApp t({}, lang);
    QStringList missing;
    t.app->showMenu();
    missing << unnamed(t.app->menu(), lang);

    BoardWindow* computer = openBoard(t, Mode::Computer);
    missing << unnamed(computer, lang);
    computer->findChild<QAction*>(QStringLiteral("whatgame"))->trigger();
    missing << unnamed(t.app->helpWindow(), lang);
    t.app->helpWindow()->close();
    computer->findChild<QAction*>(QStringLiteral("about"))->trigger();
    missing << unnamed(t.app->avtor(), lang);
    QTest::keyClick(t.app->avtor(), Qt::Key_Escape);
    QTRY_VERIFY(!t.app->avtor());

    BoardWindow* board = openBoard(t, Mode::TwoPlayers);
    for (const Edge& e : innerEdges())
        clickEdge(board, e);
    QTRY_VERIFY(t.app->score());
    missing << unnamed(t.app->score(), lang);
    QTest::mouseClick(t.app->score()->findChild<QPushButton*>(QStringLiteral("review")), Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(t.app->review() && !t.app->review()->computing(), 60000);
    missing << unnamed(t.app->review(), lang);
    missing << unnamed(board, lang);
    t.app->review()->close();
    QTest::mouseClick(t.app->score()->findChild<QPushButton*>(QStringLiteral("Command1")), Qt::LeftButton);
    t.messages->answers = {MsgAnswer::Yes};
    board->close();
    QTRY_VERIFY(t.app->menu());

    QVERIFY(t.app->openMode(Mode::Modem));
    missing << unnamed(t.app->modem(), lang);
    QTest::keyClick(t.app->modem(), Qt::Key_Escape);
    QTRY_VERIFY(!t.app->modem());
    QVERIFY(t.app->openMode(Mode::Network));
    LinkWindow* tcp = t.app->tcp();
    tcp->findChild<QCheckBox*>(QStringLiteral("Internet"))->setChecked(true);
    missing << unnamed(tcp, lang);
    tcp->findChild<QCheckBox*>(QStringLiteral("Internet"))->setChecked(false);
    tcp->Option2_Click();
    tcp->Command2_Click();
    missing << unnamed(tcp, lang);
    tcp->Command3_Click();
    auto* link = new TestLink;
    emit tcp->linkStands(link);
    missing << unnamed(t.app->board(), lang);
    link->end();
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QLatin1Char('\n'))));
}

QTEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
