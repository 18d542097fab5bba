// The review of a round: the values of each move against a brute-force
// solver once the end is in reach, a planted mistake marked with a better
// edge, and a review that stops when asked; the review window stepping
// through the round, showing the mistake, cancelled, and computing while
// the board window takes clicks.

#include <map>

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Game.h"
#include "platform/Look.h"
#include "results/Score.h"
#include "review/ReviewMarks.h"
#include "review/ReviewWindow.h"
#include "review/RoundReview.h"
#include "support/ExactSolver.h"
#include "support/Rounds.h"
#include "support/TestApp.h"

using namespace tromel;

namespace {

constexpr int kSolvedEdges = 18;

int freeEdges(const Game& game)
{
    int free = 0;
    for (const Edge& e : innerEdges())
        free += !game.isDrawn(e);
    return free;
}

// A strong round in which, at the first turn with few enough free edges for
// the solver, the side to move draws the edge that loses most instead.
struct Planted {
    std::vector<Move> moves;
    int index = -1;  // of the planted move
};

Planted plantRound(unsigned seed)
{
    Planted planted;
    planted.moves = rounds::play(Level::Strong, seed, [&](const Game& game) -> std::vector<Edge> {
        if (planted.index >= 0 || freeEdges(game) > kSolvedEdges)
            return {};
        reference::ExactSolver solver(game.VLine(), game.HLine());
        const int best = solver.value();
        Edge worst{};
        int worstValue = best;
        for (const Edge& e : innerEdges()) {
            if (game.isDrawn(e))
                continue;
            const int v = solver.valueOfTurn({e});
            if (v < worstValue) {
                worstValue = v;
                worst = e;
            }
        }
        // In boxes, half the difference of the solver's values.
        if (best - worstValue < 2 * kMistakeBoxes)
            return {};
        planted.index = kEdges - freeEdges(game);
        return {worst};
    });
    return planted;
}

// Played once a seed: the core's test and the window's share them.
const Planted& plantedRound(unsigned seed)
{
    static std::map<unsigned, Planted> played;
    auto found = played.find(seed);
    if (found == played.end())
        found = played.emplace(seed, plantRound(seed)).first;
    return found->second;
}

struct Replay {
    Game game;
    explicit Replay(const std::vector<Move>& moves, int upTo)
    {
        game.reset(ResetVariant::Load);
        for (int i = 0; i < upTo; ++i)
            game.play(moves[i].side, moves[i].edge);
    }
};

const std::array<QString, 2> kNames = {QStringLiteral("Игрок 1"), QStringLiteral("Комп")};
constexpr int kComputed = 60000;  // ms; a debug build with sanitizers is slow

QString labelText(const QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

QString edgeName(const Edge& e)
{
    return QStringLiteral("%1%2,%3").arg(e.kind == EdgeKind::Vertical ? 'V' : 'H').arg(e.row).arg(e.col);
}

}  // namespace

class TestReview : public QObject {
    Q_OBJECT
private slots:
    void marksThePlantedMistakeAsTheSolverJudges_data();
    void marksThePlantedMistakeAsTheSolverJudges();
    void stopsWhenAsked();
    void aMoveTheBoardRefusesEndsTheRound();
    void windowStepsAndShowsTheMistake();
    void windowCancelsAndComputesAgain();
    void boardTakesClicksWhileTheReviewComputes();
    void menuReviewsTheRoundOfAnOpenedGame();
};

void TestReview::marksThePlantedMistakeAsTheSolverJudges_data()
{
    QTest::addColumn<unsigned>("seed");
    for (unsigned seed : {2u, 4u, 5u})
        QTest::addRow("seed %u", seed) << seed;
}

void TestReview::marksThePlantedMistakeAsTheSolverJudges()
{
    QFETCH(unsigned, seed);
    const Planted& planted = plantedRound(seed);
    QVERIFY(planted.index >= 0);
    QCOMPARE(int(planted.moves.size()), kEdges);
    // Enough for the end, where the solver checks every move.
    const RoundReview review(planted.moves, 20000);
    const auto reviewed = review.run([](int) { return true; });
    QVERIFY(reviewed);
    QCOMPARE(int(reviewed->size()), kEdges);

    // From the planted move on the solver decides every move.
    for (int i = planted.index; i < kEdges; ++i) {
        const Replay before(planted.moves, i);
        reference::ExactSolver solver(before.game.VLine(), before.game.HLine());
        const int left = kBoxes - before.game.ownedBoxes();
        const ReviewedMove& r = (*reviewed)[i];
        const QByteArray where = QByteArray::number(i);
        QVERIFY2(r.exact, where);
        QCOMPARE(r.before, (left + solver.value()) / 2);
        QCOMPARE(r.after, (left + solver.valueOfTurn({r.move.edge})) / 2);
        const bool loses = r.before - r.after >= kMistakeBoxes;
        QCOMPARE(r.mistake(), loses);
        if (r.mistake())
            QVERIFY2((left + solver.valueOfTurn({*r.better})) / 2 - r.after >= kMistakeBoxes, where);
    }
    const ReviewedMove& mistake = (*reviewed)[planted.index];
    QVERIFY(mistake.mistake());
    const std::vector<int> ofMover = mistakesOf(*reviewed, mistake.move.side);
    QVERIFY(std::find(ofMover.begin(), ofMover.end(), planted.index) != ofMover.end());
    const std::vector<int> ofOther = mistakesOf(*reviewed, otherPlayer(mistake.move.side));
    QVERIFY(std::find(ofOther.begin(), ofOther.end(), planted.index) == ofOther.end());
    // The last move takes what is left and leaves nothing.
    QCOMPARE(reviewed->back().after, reviewed->back().before);
}

void TestReview::stopsWhenAsked()
{
    const RoundReview review(rounds::play(Level::Original, 7));
    int asked = 0;
    const auto reviewed = review.run([&](int done) {
        ++asked;
        return done < 5;
    });
    QVERIFY(!reviewed);
    QCOMPARE(asked, 5);
}

void TestReview::aMoveTheBoardRefusesEndsTheRound()
{
    std::vector<Move> moves = rounds::play(Level::Original, 3);
    const Move again = moves[10];
    moves.insert(moves.begin() + 20, again);
    const RoundReview review(moves);
    QCOMPARE(int(review.moves().size()), 20);
    QCOMPARE(review.positions(), 21);
}

void TestReview::windowStepsAndShowsTheMistake()
{
    const Planted& planted = plantedRound(2);
    ReviewWindow window(planted.moves, kNames);
    window.show();
    QSignalSpy computed(&window, &ReviewWindow::computed);
    QVERIFY(computed.wait(kComputed));
    QCOMPARE(window.step(), kEdges);

    // Keys as a player steps.
    const std::pair<int, int> keys[] = {{Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2},
                                        {Qt::Key_Left, 1}, {Qt::Key_End, kEdges}, {Qt::Key_Right, kEdges}};
    for (const auto& [key, step] : keys) {
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(window.step(), step);
    }
    window.findChild<QSlider*>("slider")->setValue(3);
    QCOMPARE(labelText(&window, "moveLabel"),
             QStringLiteral("Ход 3 из 241: %1, %2").arg(kNames[planted.moves[2].side - 1], edgeName(planted.moves[2].edge)));
    QCOMPARE(window.board()->edgeColour(planted.moves[2].edge), look::kGreen);
    QVERIFY(window.board()->edgeColour(planted.moves[3].edge) != look::kGreen);

    // The mover's list names the planted move; a click on it shows that step.
    const ReviewedMove& mistake = window.reviewed()[planted.index];
    const char* listName = mistake.move.side == 1 ? "mistakes1" : "mistakes2";
    QListWidget* list = window.findChild<QListWidget*>(listName);
    const QString entry = QStringLiteral("Ход %1: %2, −%3, лучше %4")
                              .arg(planted.index + 1)
                              .arg(edgeName(mistake.move.edge))
                              .arg(mistake.before - mistake.after)
                              .arg(edgeName(*mistake.better));
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    QCOMPARE(window.step(), planted.index + 1);
    QVERIFY(labelText(&window, "mistakeLabel").contains(edgeName(*mistake.better)));
    QCOMPARE(window.marks()->better(), mistake.better);

    // The better edge is marked on the board, over its free colour.
    const Segment s = segment(*mistake.better);
    const QPointF onMark = window.board()->toPixels(s.x1 + (s.x2 - s.x1) / 8.0, s.y1 + (s.y2 - s.y1) / 8.0);
    QTest::qWait(0);
    const QImage picture = const_cast<BoardView*>(window.board())->grab().toImage();
    QCOMPARE(picture.pixelColor(onMark.toPoint()), look::kWhite);
    // A move that is no mistake leaves nothing marked.
    QTest::keyClick(&window, Qt::Key_Home);
    QCOMPARE(window.marks()->better(), std::nullopt);
}

void TestReview::windowCancelsAndComputesAgain()
{
    ReviewWindow window(rounds::play(Level::Strong, 4), kNames);
    window.show();
    QSignalSpy stopped(&window, &ReviewWindow::stopped);
    QSignalSpy computed(&window, &ReviewWindow::computed);
    QVERIFY(window.computing());
    auto* button = window.findChild<QPushButton*>("computeButton");
    QCOMPARE(button->text(), QStringLiteral("Отмена"));
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(stopped.wait(kComputed));
    QVERIFY(!window.computing());
    QCOMPARE(computed.count(), 0);
    QVERIFY(window.reviewed().empty());
    QCOMPARE(labelText(&window, "valueLabel"), QStringLiteral("Оценка остановлена."));
    QCOMPARE(button->text(), QStringLiteral("Оценить заново"));
    // Stepping still shows the board.
    QTest::keyClick(&window, Qt::Key_Home);
    QCOMPARE(window.step(), 0);
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(window.computing());
    QVERIFY(computed.wait(kComputed));
    QCOMPARE(int(window.reviewed().size()), kEdges);
    QVERIFY(button->isHidden());
    // A window closed while it computes drops the work.
    auto closing = std::make_unique<ReviewWindow>(rounds::play(Level::Strong, 4), kNames);
    QVERIFY(closing->computing());
    closing.reset();
}

void TestReview::boardTakesClicksWhileTheReviewComputes()
{
    // A round clicked to its end at one board, its review asked for from
    // the results, and the next round begun while the review computes.
    test::TestApp t;
    QVERIFY(t.app->openMode(Mode::TwoPlayers));
    BoardWindow* board = t.app->board();
    const std::vector<Move> round = rounds::play(Level::Strong, 5);
    for (const Move& m : round)
        test::clickEdge(board, m.edge);
    QTRY_VERIFY(t.app->score());
    QCOMPARE(t.app->state().game.round().moves, round);
    QTest::mouseClick(t.app->score()->findChild<QPushButton*>("review"), Qt::LeftButton);
    QPointer<ReviewWindow> review = t.app->review();
    QVERIFY(review);
    QCOMPARE(review->windowTitle(), QStringLiteral("Разбор партии"));
    QCOMPARE(review->step(), kEdges);
    QTest::mouseClick(t.app->score()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    QTRY_VERIFY(board->isEnabled());

    const Edge first = innerEdges()[0], second = innerEdges()[200];
    for (const Edge& e : {first, second}) {
        QVERIFY(review->computing());
        test::clickEdge(board, e);
        QVERIFY(t.app->state().game.isDrawn(e));
    }
    QVERIFY(review->computing());
    QCOMPARE(t.app->state().game.CurPlayer(), 1);
    // What the review shows is the finished round's, whatever the board does.
    QCOMPARE(review->board()->edgeColour(first), look::kGreen);
    QSignalSpy computed(review.data(), &ReviewWindow::computed);
    QVERIFY(computed.wait(kComputed));
    QCOMPARE(int(review->reviewed().size()), kEdges);
    review->close();
    QTRY_VERIFY(!review);
}

void TestReview::menuReviewsTheRoundOfAnOpenedGame()
{
    // A round saved at one board after 30 moves and opened by another
    // program: "Игра" → "Разбор партии…" reviews it as it stands.
    const std::vector<Move> round = rounds::play(Level::Strong, 6);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("game.tromel"));
    {
        test::TestApp t;
        QVERIFY(t.app->openMode(Mode::TwoPlayers));
        BoardWindow* board = t.app->board();
        auto* menu = board->findChild<QMenu*>("game");
        auto* review = board->findChild<QAction*>("review");
        emit menu->aboutToShow();
        QVERIFY(!review->isEnabled());  // no move yet
        for (int i = 0; i < 30; ++i)
            test::clickEdge(board, round[i].edge);
        t.files->answers.push_back(path);
        board->findChild<QAction*>("save")->trigger();
        QVERIFY(QFileInfo::exists(path));
    }
    test::TestApp t;
    t.app->showMenu();
    QVERIFY(t.app->openSavedGame(path, t.app->menu()));
    QTRY_VERIFY(t.app->board() && t.app->state().game.round().moves.size() == 30);
    BoardWindow* board = t.app->board();
    emit board->findChild<QMenu*>("game")->aboutToShow();
    auto* review = board->findChild<QAction*>("review");
    QVERIFY(review->isEnabled());
    review->trigger();
    QPointer<ReviewWindow> window = t.app->review();
    QVERIFY(window);
    QCOMPARE(window->step(), 30);
    QCOMPARE(labelText(window, "moveLabel"),
             QStringLiteral("Ход 30 из 30: Игрок %1, %2").arg(round[29].side).arg(edgeName(round[29].edge)));
    QSignalSpy computed(window.data(), &ReviewWindow::computed);
    QVERIFY(computed.wait(kComputed));
    QCOMPARE(int(window->reviewed().size()), 30);
}

QTEST_MAIN(TestReview)
#include "test_review.moc"
