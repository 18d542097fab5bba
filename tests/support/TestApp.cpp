#include "support/TestApp.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <QTimer>

#include "app/App.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Game.h"
#include "board/Geometry.h"
#include "board/Module1.h"
#include "links/TransportWindows.h"
#include "platform/Language.h"
#include "platform/Look.h"
#include "platform/Settings.h"
#include "platform/Twips.h"
#include "wire/MoveText.h"

namespace tromel::test {

MsgAnswer ScriptedMessageBox::ask(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                                  MsgButtons buttons)
{
    const QPointer<QWidget> window = parent ? parent->window() : nullptr;
    const bool enabledAtOpen = window && window->isEnabled();
    asked.push_back({text, title, icon, buttons});
    const AskedBox box = asked.back();  // whileOpen may ask more
    if (nestedLoops) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, [&] {
            if (whileOpen)
                whileOpen(box);
            loop.quit();
        });
        loop.exec();
    } else if (whileOpen) {
        whileOpen(box);
    }
    if (enabledAtOpen && window && !window->isEnabled())
        ++disabledUnder;
    if (buttons == MsgButtons::Ok)
        return MsgAnswer::Ok;
    if (answers.empty()) {
        ++unanswered;
        return MsgAnswer::No;
    }
    const MsgAnswer a = answers.front();
    answers.pop_front();
    return a;
}

int ScriptedMessageBox::count(const QString& text) const
{
    int n = 0;
    for (const AskedBox& b : asked)
        n += b.text == text;
    return n;
}

bool RecordingHelp::start(const QString& program, const QStringList& arguments, const QString&)
{
    commands << (QStringList{program} + arguments).join(QLatin1Char(' '));
    return starts;
}

QString ScriptedFileDialogs::openFileName(QWidget*, const QString& caption, const QString& folder, const QString&)
{
    folders << folder;
    return answer(caption);
}

QString ScriptedFileDialogs::saveFileName(QWidget*, const QString& caption, const QString& suggested, const QString&)
{
    folders << QFileInfo(suggested).path();
    return answer(caption);
}

QString ScriptedFileDialogs::answer(const QString& caption)
{
    captions << caption;
    if (answers.empty())
        return {};
    const QString path = answers.front();
    answers.pop_front();
    return path;
}

TestApp::TestApp(const QString& settingsFile, const QString& language)
{
    auto box = std::make_unique<ScriptedMessageBox>();
    auto recorder = std::make_unique<RecordingHelp>();
    auto dialogs = std::make_unique<ScriptedFileDialogs>();
    messages = box.get();
    help = recorder.get();
    files = dialogs.get();
    const QString file = settingsFile.isEmpty() ? settingsDir.filePath(QStringLiteral("tromel.conf")) : settingsFile;
    app = std::make_unique<App>(std::move(box), std::move(recorder), [this] { ++programEnds; },
                                std::make_unique<Settings>(file), std::move(dialogs),
                                std::make_unique<TransportWindows>());
    if (!language.isEmpty())
        language::use(language);
}

TestApp::~TestApp() = default;

void clickTwips(BoardWindow* board, int x, int y, Qt::MouseButton button)
{
    const QPoint px = board->view()->toPixels(x, y).toPoint();
    QWidget* target = board->view()->childAt(px);
    if (!target)
        target = board->view();
    QTest::mouseClick(target, button, {}, target->mapFrom(board->view(), px));
}

void clickEdge(BoardWindow* board, const Edge& edge)
{
    const Segment e = segment(edge);
    clickTwips(board, (e.x1 + e.x2) / 2, (e.y1 + e.y2) / 2);
}

void clickLine1(BoardWindow* board, int k) { clickEdge(board, itemEdge(EdgeKind::Vertical, k)); }
void clickLine2(BoardWindow* board, int k) { clickEdge(board, itemEdge(EdgeKind::Horizontal, k)); }

QString text(const QWidget* window, const char* labelName)
{
    const auto* l = window->findChild<QLabel*>(QString::fromLatin1(labelName));
    return l ? l->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(labelName));
}

QString brokenInvariant(const Module1& s, const BoardWindow* board)
{
    const Game& g = s.game;
    QString misfit;
    forEachCell([&](const Edge& e) {
        if (misfit.isEmpty() && !cellFits(g.VLine(), g.HLine(), e))
            misfit = QStringLiteral("%1(%2,%3) holds %4")
                         .arg(e.kind == EdgeKind::Vertical ? "VLine" : "HLine")
                         .arg(e.row)
                         .arg(e.col)
                         .arg(gridCell(g.VLine(), g.HLine(), e));
    });
    if (!misfit.isEmpty())
        return misfit;
    int owned1 = 0, owned2 = 0;
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c) {
            const int owner = g.BoxOwner()[r][c];
            if (owner > 2)
                return QStringLiteral("BoxOwner(%1,%2) holds %3").arg(r).arg(c).arg(owner);
            if ((owner != 0) != g.boxComplete({r, c}))
                return QStringLiteral("box (%1,%2) owned %3 but complete %4").arg(r).arg(c).arg(owner).arg(g.boxComplete({r, c}));
            owned1 += owner == 1;
            owned2 += owner == 2;
        }
    if (g.BoxCount1() != owned1 || g.BoxCount2() != owned2)
        return QStringLiteral("box counters %1:%2, owners %3:%4").arg(g.BoxCount1()).arg(g.BoxCount2()).arg(owned1).arg(owned2);
    if (text(board, "Label8") != QString::number(g.BoxCount1()) || text(board, "Label7") != QString::number(g.BoxCount2()))
        return QStringLiteral("box figures do not show the counters");
    if (g.CurPlayer() != 1 && g.CurPlayer() != 2)
        return QStringLiteral("CurPlayer is %1").arg(g.CurPlayer());
    return {};
}

QString stateOf(const Module1& s, const BoardWindow* board)
{
    QString out;
    for (const Edge& e : innerEdges())
        out += s.game.isDrawn(e) ? (e.kind == EdgeKind::Vertical ? '|' : '-') : '.';
    for (int k = 0; k < kBoxes; ++k)
        out += QString::number(s.game.BoxOwner()[k / 12 + 1][k % 12 + 1]);
    return out + QStringLiteral(" %1:%2 turn %3 %4").arg(s.game.BoxCount1()).arg(s.game.BoxCount2()).arg(s.game.CurPlayer()).arg(text(board, "Label2"));
}

void compareMirrored(const Module1& a, const Module1& b)
{
    for (int r = 1; r <= kRows; ++r)
        for (int c = 1; c <= kCols; ++c)
            QCOMPARE(a.game.BoxOwner()[r][c], uint8_t(b.game.BoxOwner()[r][c] ? 3 - b.game.BoxOwner()[r][c] : 0));
    QCOMPARE(a.game.VLine(), b.game.VLine());
    QCOMPARE(a.game.HLine(), b.game.HLine());
}

void playLinkedRound(App& a, App& b, const QString& remoteName, unsigned seed)
{
    constexpr int kWait = 10000;
    const QString player1 = QStringLiteral("Игрок 1");
    for (const Edge& e : shuffledEdges(seed)) {
        const bool aMoves = a.state().game.CurPlayer() == 1;
        QCOMPARE(b.state().game.CurPlayer(), uint8_t(aMoves ? 2 : 1));
        App& mover = aMoves ? a : b;
        App& other = aMoves ? b : a;
        if (mover.state().game.isDrawn(e))
            continue;
        clickEdge(mover.board(), e);
        const bool passed = mover.state().game.CurPlayer() == 2;
        QVERIFY(QTest::qWaitFor(
            [&] { return other.state().game.isDrawn(e) && (other.state().game.CurPlayer() == 1) == passed; },
            kWait));
        QCOMPARE(text(mover.board(), "Label2"), passed ? remoteName : player1);
        QCOMPARE(text(other.board(), "Label2"), passed ? player1 : remoteName);
        for (App* side : {&mover, &other}) {
            const QString broken = brokenInvariant(side->state(), side->board());
            QVERIFY2(broken.isEmpty(), qPrintable(broken));
        }
    }
}

}  // namespace tromel::test
