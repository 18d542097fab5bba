// The review of a round: the values of each move against a brute-force
// solver once the end is in reach, a planted mistake marked with a better
// edge, and a review that stops when asked; the review window stepping
// through the round by keys and buttons, its board naming its rows and
// columns, showing the mistake and its reason in plain words, cancelled,
// and computing while the board window takes clicks; every round of an
// opened game reviewed, chosen in the window.

#include <map>

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QListWidget>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QToolButton>

#include "app/App.h"
#include "app/Mode1.h"
#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Game.h"
#include "board/Geometry.h"
#include "board/Module1.h"
#include "platform/Language.h"
#include "platform/Look.h"
#include "results/Score.h"
#include "review/BoardCoordinates.h"
#include "review/ReviewMarks.h"
#include "review/ReviewWindow.h"
#include "review/RoundReview.h"
#include "support/Edges.h"
#include "support/ExactSolver.h"
#include "support/Positions.h"
#include "support/Rounds.h"
#include "support/Scenarios.h"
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

const std::array<const char*, 2> kNames = {"Игрок 1", "Комп"};
constexpr int kComputed = 60000;  // ms; a debug build with sanitizers is slow

QString labelText(const QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

QString edgeName(const Edge& e)
{
    return QStringLiteral("%1%2,%3").arg(e.kind == EdgeKind::Vertical ? 'V' : 'H').arg(e.row).arg(e.col);
}

// The Russian word for boxes after a count of them.
QString boxesAfter(int n)
{
    if (n % 10 == 1 && n % 100 != 11)
        return QStringLiteral("клетка");
    if (n % 10 >= 2 && n % 10 <= 4 && (n % 100 < 12 || n % 100 > 14))
        return QStringLiteral("клетки");
    return QStringLiteral("клеток");
}

// A mistake's loss and better edge as the window writes them.
QString lossText(const ReviewedMove& r)
{
    const int lost = r.before - r.after;
    return QStringLiteral("−%1 %2, лучше %3").arg(lost).arg(boxesAfter(lost), edgeName(*r.better));
}

std::vector<RoundToReview> oneRound(const std::vector<Move>& moves) { return {{moves, false}}; }

// A round chosen as a player does: the list opened with a click, the round
// found with the arrow keys and taken with Enter.
void choose(QComboBox* rounds, int index)
{
    QTest::mouseClick(rounds, Qt::LeftButton);
    QAbstractItemView* list = rounds->view();
    QTRY_VERIFY(list->isVisible());
    const Qt::Key towards = index < list->currentIndex().row() ? Qt::Key_Up : Qt::Key_Down;
    while (list->currentIndex().row() != index)
        QTest::keyClick(list, towards);
    QTest::keyClick(list, Qt::Key_Return);
    QTRY_VERIFY(!list->isVisible());
}

bool light(const QColor& c) { return c.red() > 150 && c.green() > 150 && c.blue() > 150; }

}  // namespace

class TestReview : public QObject {
    Q_OBJECT
private slots:
    // The Russian counts take their plural forms from the translation, as in the program.
    void initTestCase() { language::use(language::kRussian); }
    void marksThePlantedMistakeAsTheSolverJudges_data();
    void marksThePlantedMistakeAsTheSolverJudges();
    void stopsWhenAsked();
    void aMoveTheBoardRefusesEndsTheRound();
    void windowStepsAndShowsTheMistake();
    void windowSaysTheMistakeAndItsReasonPlainly();
    void reviewBoardNamesItsRowsAndColumnsAndShowsItsDots();
    void windowCancelsAndComputesAgain();
    void boardTakesClicksWhileTheReviewComputes();
    void menuReviewsTheRoundOfAnOpenedGame();
    void everyRoundOfAnOpenedThreeRoundGameIsReviewed();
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
    ReviewWindow window(oneRound(planted.moves), kNames);
    window.show();
    QSignalSpy computed(&window, &ReviewWindow::computed);
    QVERIFY(computed.wait(kComputed));
    QCOMPARE(window.step(), kEdges);

    // Keys and the buttons beside the slider as a player steps; a button
    // does nothing past the round's ends.
    auto* previous = window.findChild<QToolButton*>("previous");
    auto* next = window.findChild<QToolButton*>("next");
    QVERIFY(!next->isEnabled());
    const std::pair<int, int> keys[] = {{Qt::Key_Home, 0}, {Qt::Key_Right, 1}, {Qt::Key_Right, 2},
                                        {Qt::Key_Left, 1}, {Qt::Key_End, kEdges}, {Qt::Key_Right, kEdges}};
    for (const auto& [key, step] : keys) {
        QTest::keyClick(&window, Qt::Key(key));
        QCOMPARE(window.step(), step);
    }
    QTest::mouseClick(previous, Qt::LeftButton);
    QCOMPARE(window.step(), kEdges - 1);
    QTest::keyClick(&window, Qt::Key_Home);
    QVERIFY(!previous->isEnabled());
    for (int step : {1, 2}) {
        QTest::mouseClick(next, Qt::LeftButton);
        QCOMPARE(window.step(), step);
    }
    QVERIFY(previous->isEnabled() && next->isEnabled());
    window.findChild<QSlider*>("slider")->setValue(3);
    QCOMPARE(labelText(&window, "moveLabel"),
             QStringLiteral("Ход 3 из 241: %1, %2").arg(kNames[planted.moves[2].side - 1], edgeName(planted.moves[2].edge)));
    QCOMPARE(window.board()->edgeColour(planted.moves[2].edge), look::kGreen);
    QVERIFY(window.board()->edgeColour(planted.moves[3].edge) != look::kGreen);

    // The mover's list names the planted move; a click on it shows that step.
    const ReviewedMove& mistake = window.reviewed()[planted.index];
    const char* listName = mistake.move.side == 1 ? "mistakes1" : "mistakes2";
    QListWidget* list = window.findChild<QListWidget*>(listName);
    const QString entry =
        QStringLiteral("Ход %1: %2, %3").arg(planted.index + 1).arg(edgeName(mistake.move.edge), lossText(mistake));
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchStartsWith);
    QCOMPARE(found.size(), 1);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.front()).center());
    QCOMPARE(window.step(), planted.index + 1);
    QVERIFY(labelText(&window, "mistakeLabel").startsWith(QStringLiteral("Ошибка: %1 (пунктир на поле)").arg(lossText(mistake))));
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

void TestReview::windowSaysTheMistakeAndItsReasonPlainly()
{
    // A round that ends in two joints joined by a chain of two and two of
    // four, where the last move opens a chain of four instead of the short one.
    const std::vector<Move> moves = positions::movesTo(positions::strings(scenarios::kTheta), {test::v(4, 3)});
    ReviewWindow window(oneRound(moves), kNames);
    window.show();
    QSignalSpy computed(&window, &ReviewWindow::computed);
    QVERIFY(computed.wait(kComputed));
    const ReviewedMove& last = window.reviewed().back();
    QVERIFY(last.exact && last.mistake());
    QCOMPARE(int(last.reason.reason), int(Reason::GaveChain));
    QCOMPARE(last.reason.boxes, 4);

    QCOMPARE(window.step(), int(moves.size()));
    const QString mover = kNames[last.move.side - 1];
    QCOMPARE(labelText(&window, "valueLabel"), QStringLiteral("Сколько клеток %1 возьмёт при лучшей игре:\n"
                                                              "До хода: %2 %3, после: %4 (точно)")
                                                   .arg(mover)
                                                   .arg(last.before)
                                                   .arg(boxesAfter(last.before))
                                                   .arg(last.after));
    QCOMPARE(labelText(&window, "mistakeLabel"),
             QStringLiteral("Ошибка: %1 (пунктир на поле) — отдал цепь из 4 клеток.").arg(lossText(last)));

    // The list's line is whole, wrapped within the list.
    QListWidget* list = window.findChild<QListWidget*>(last.move.side == 1 ? "mistakes1" : "mistakes2");
    const QString entry = QStringLiteral("Ход %1: V4,3, %2 — отдал цепь из 4 клеток").arg(moves.size()).arg(lossText(last));
    const QList<QListWidgetItem*> found = list->findItems(entry, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    const QRect line = list->visualItemRect(found.front());
    QVERIFY2(line.height() >= 2 * list->fontMetrics().height(), "one line");
    QVERIFY(line.right() <= list->viewport()->width());
    QVERIFY(list->fontMetrics().horizontalAdvance(entry) > list->viewport()->width());
}

void TestReview::reviewBoardNamesItsRowsAndColumnsAndShowsItsDots()
{
    ReviewWindow window(oneRound(rounds::play(Level::Original, 2)), kNames);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::keyClick(&window, Qt::Key_Home);
    QTest::qWait(0);
    const BoardView* board = window.board();
    const QImage picture = const_cast<BoardView*>(board)->grab().toImage();

    // An edge's name is read from the numbers beside it: V7,5 is the right
    // side of the box level with row 7's number, under column 5's; H7,5 the
    // bottom of that box.
    const BoardCoordinates* names = window.coordinates();
    for (const auto& [row, col] : {std::pair{7, 5}, {1, 1}, {11, 11}, {10, 12}}) {
        const Segment right = segment(test::v(row, std::min(col, kCols - 1)));
        const QRectF rowName = names->rowLabel(row);
        QCOMPARE(rowName.top(), board->toPixels(right.x1, right.y1).y());
        QCOMPARE(rowName.bottom(), board->toPixels(right.x2, right.y2).y());
        if (row < kRows) {
            const Segment bottom = segment(test::h(row, col));
            const QRectF colName = names->columnLabel(col);
            QCOMPARE(colName.left(), board->toPixels(bottom.x1, bottom.y1).x());
            QCOMPARE(colName.right(), board->toPixels(bottom.x2, bottom.y2).x());
            QCOMPARE(rowName.bottom(), board->toPixels(bottom.x1, bottom.y1).y());
        }
    }
    // Each number is written where it stands: light pixels on the black.
    const auto written = [&picture](const QRectF& place) {
        const QRect r = place.toAlignedRect() & picture.rect();
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (light(picture.pixelColor(x, y)))
                    return true;
        return false;
    };
    for (int row = 1; row <= kRows; ++row)
        QVERIFY2(written(names->rowLabel(row)), qPrintable(QString::number(row)));
    for (int col = 1; col <= kCols; ++col)
        QVERIFY2(written(names->columnLabel(col)), qPrintable(QString::number(col)));

    // Inside the border the board is the board with its dots, not without them.
    Game empty;
    empty.reset(ResetVariant::Load);
    const QRect inside =
        QRectF(board->toPixels(kBoardLeft, kBoardTop), board->toPixels(kBoardRight, kBoardBottom)).toAlignedRect();
    const auto insideOf = [&](bool dots) {
        BoardView plain(nullptr, empty);
        plain.resize(board->size());
        plain.setShowDots(dots);
        return plain.grab().toImage().copy(inside);
    };
    QCOMPARE(picture.copy(inside), insideOf(true));
    QVERIFY(picture.copy(inside) != insideOf(false));
}
void TestReview::windowCancelsAndComputesAgain()
{
    ReviewWindow window(oneRound(rounds::play(Level::Strong, 4)), kNames);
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
    // The bar counted every position before the values came.
    const auto* progress = window.findChild<QProgressBar*>("progress");
    QCOMPARE(progress->value(), progress->maximum());
    // A window closed while it computes drops the work.
    auto closing = std::make_unique<ReviewWindow>(oneRound(rounds::play(Level::Strong, 4)), kNames);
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

void TestReview::everyRoundOfAnOpenedThreeRoundGameIsReviewed()
{
    // Two rounds played to their end at one board and a third begun, saved,
    // and opened by another program through "Открыть партию…".
    const std::vector<Move> played[] = {rounds::play(Level::Strong, 7), rounds::play(Level::Original, 8),
                                        rounds::play(Level::Strong, 9)};
    constexpr int kBegun = 40;
    const std::vector<Move> rounds[] = {played[0], played[1], {played[2].begin(), played[2].begin() + kBegun}};
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("three rounds.tromel"));
    {
        test::TestApp t;
        QVERIFY(t.app->openMode(Mode::TwoPlayers));
        BoardWindow* board = t.app->board();
        for (const std::vector<Move>& round : rounds) {
            for (const Move& m : round)
                test::clickEdge(board, m.edge);
            if (t.app->state().game.roundOver()) {
                QTRY_VERIFY(t.app->score());
                QTest::mouseClick(t.app->score()->findChild<QPushButton*>("Command1"), Qt::LeftButton);
                QTRY_VERIFY(board->isEnabled());
            }
        }
        t.files->answers.push_back(path);
        board->findChild<QAction*>("save")->trigger();
        QVERIFY(QFileInfo::exists(path));
    }
    test::TestApp t;
    QVERIFY(t.app->openMode(Mode::TwoPlayers));
    t.files->answers.push_back(path);
    t.app->board()->findChild<QAction*>("open")->trigger();
    QTRY_VERIFY(t.app->board() && t.app->state().game.finishedRounds().size() == 2 &&
                int(t.app->state().game.round().moves.size()) == kBegun);
    BoardWindow* board = t.app->board();
    emit board->findChild<QMenu*>("game")->aboutToShow();
    board->findChild<QAction*>("review")->trigger();
    QPointer<ReviewWindow> window = t.app->review();
    QVERIFY(window);
    QVERIFY(QTest::qWaitForWindowExposed(window));

    // The rounds by their numbers, the one in play last and shown first.
    auto* choice = window->findChild<QComboBox*>("round");
    QCOMPARE(choice->count(), 3);
    QCOMPARE(choice->itemText(0), QStringLiteral("Раунд 1"));
    QCOMPARE(choice->itemText(1), QStringLiteral("Раунд 2"));
    QCOMPARE(choice->itemText(2), QStringLiteral("Раунд 3 (идёт)"));
    QCOMPARE(choice->currentIndex(), 2);
    for (int r : {2, 0, 1}) {
        if (r != window->round())
            choose(choice, r);
        QCOMPARE(window->round(), r);
        const std::vector<Move>& moves = rounds[r];
        const int count = int(moves.size());
        QCOMPARE(window->step(), count);
        QCOMPARE(labelText(window, "moveLabel"), QStringLiteral("Ход %1 из %1: Игрок %2, %3")
                                                     .arg(count)
                                                     .arg(moves.back().side)
                                                     .arg(edgeName(moves.back().edge)));
        QVERIFY(window->computing());
        QSignalSpy computed(window.data(), &ReviewWindow::computed);
        QVERIFY(computed.wait(kComputed));
        // The values are the round's own, as a review of its moves alone gives them.
        const auto alone = RoundReview(moves).run([](int) { return true; });
        QCOMPARE(int(window->reviewed().size()), count);
        for (int i = 0; i < count; ++i) {
            const ReviewedMove& shown = window->reviewed()[i];
            QCOMPARE(shown.move, moves[i]);
            QCOMPARE(shown.before, (*alone)[i].before);
            QCOMPARE(shown.after, (*alone)[i].after);
        }
        // And each move's board and figures are the round's.
        const int middle = count / 2;
        window->showStep(middle);
        QCOMPARE(window->board()->edgeColour(moves[middle - 1].edge), look::kGreen);
        QVERIFY(window->board()->edgeColour(moves[middle].edge) != look::kGreen);
        const ReviewedMove& atMiddle = window->reviewed()[middle - 1];
        QVERIFY(labelText(window, "valueLabel")
                    .contains(QStringLiteral("До хода: %1 %2, после: %3 (")
                                  .arg(atMiddle.before)
                                  .arg(boxesAfter(atMiddle.before))
                                  .arg(atMiddle.after)));
    }
    // A round valued before comes back with its values at once.
    choose(choice, 0);
    QVERIFY(!window->computing());
    QCOMPARE(int(window->reviewed().size()), kEdges);
    QCOMPARE(window->step(), kEdges);
}

QTEST_MAIN(TestReview)
#include "test_review.moc"
