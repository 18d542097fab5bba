#include "computer/ComputerOpponent.h"

#include <iterator>

#include <QAction>
#include <QActionGroup>
#include <QEvent>
#include <QMenu>
#include <QTimer>

#include "board/Module1.h"
#include "board/Seat.h"
#include "computer/PacedTurn.h"
#include "computer/ThinkingAhead.h"
#include "computer/TurnThought.h"
#include "platform/Random.h"
#include "platform/Retranslated.h"
#include "platform/Settings.h"

namespace tromel {

namespace {
const QString kLevelKey = QStringLiteral("computer/level");
const QString kPacedKey = QStringLiteral("computer/pacedTurn");

QString nameOf(Level level)
{
    const std::string_view name = levelName(level);
    return QString::fromLatin1(name.data(), qsizetype(name.size()));
}
}  // namespace

ComputerOpponent::ComputerOpponent(Module1& state, Random& random)
    : s(state),
      random_(random),
      thought_(new TurnThought(this)),
      ahead_(new ThinkingAhead(this)),
      paced_(new PacedTurn(this))
{
    Mozgi = new QTimer(this);
    Mozgi->setObjectName(QStringLiteral("Mozgi"));
    Mozgi->setInterval(1);
    connect(Mozgi, &QTimer::timeout, this, &ComputerOpponent::Mozgi_Timer);
}

void ComputerOpponent::attach(Seat& seat)
{
    Opponent::attach(seat);
    addLevelMenu();
    addPacingItem();
    seat_->widget()->installEventFilter(this);
    // On from the window's creation: its first tick finds no turn to play.
    Mozgi->start();
}

void ComputerOpponent::addLevelMenu()
{
    const QString saved = seat_->settings().text(kLevelKey, QString(), 16);
    level_ = levelNamed(saved.toStdString()).value_or(Level::Original);
    QMenu* menu = seat_->addMenu(QString(), "level");
    auto* group = new QActionGroup(menu);
    const std::pair<Level, const char*> levels[] = {{Level::Novice, QT_TR_NOOP("&Новичок")},
                                                    {Level::Original, QT_TR_NOOP("&Обычный")},
                                                    {Level::Medium, QT_TR_NOOP("С&редний")},
                                                    {Level::Strong, QT_TR_NOOP("&Сильный")}};
    for (const auto& [level, caption] : levels) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(nameOf(level));
        action->setCheckable(true);
        action->setChecked(level == level_);
        group->addAction(action);
        connect(action, &QAction::triggered, this, [this, level = level] { chooseLevel(level); });
    }
    keepTranslated(seat_->widget(), this, [menu, levels, group] {
        menu->setTitle(tr("&Уровень"));
        for (int i = 0; i < int(std::size(levels)); ++i)
            group->actions()[i]->setText(tr(levels[i].second));
    });
}

void ComputerOpponent::addPacingItem()
{
    QAction* paced = seat_->viewMenu()->addAction(QString());
    keepTranslated(seat_->widget(), this, [paced] { paced->setText(tr("&Ход компьютера по шагам")); });
    paced->setObjectName(QStringLiteral("pacedTurn"));
    paced->setCheckable(true);
    pacing_ = seat_->settings().flag(kPacedKey, true);
    paced->setChecked(pacing_);
    connect(paced, &QAction::toggled, this, [this](bool on) {
        pacing_ = on;
        seat_->settings().setFlag(kPacedKey, on);
    });
}

void ComputerOpponent::useLevel(Level level)
{
    if (auto* action = seat_->widget()->findChild<QAction*>(nameOf(level)))
        action->trigger();
}

void ComputerOpponent::chooseLevel(Level level)
{
    level_ = level;
    seat_->settings().setText(kLevelKey, nameOf(level));
    restartThinkingAhead();
}

void ComputerOpponent::setLimits(const TurnLimits& limits)
{
    limits_ = limits;
    // An answer thought out within other limits may not be the one these give.
    restartThinkingAhead();
}

void ComputerOpponent::setThinksAhead(bool on)
{
    thinksAhead_ = on;
    restartThinkingAhead();
}

void ComputerOpponent::stopThinkingAhead() { ahead_->stop(); }

void ComputerOpponent::restartThinkingAhead()
{
    ahead_->forget();
    thinkAheadIfDue();
}

void ComputerOpponent::thinkAheadIfDue()
{
    if (thinksAhead_ && level_ == Level::Strong && !turnPending() && s.game.CurPlayer() == 1 &&
        !s.game.roundOver())
        ahead_->start(s.game.VLine(), s.game.HLine(), random_, limits_);
}

bool ComputerOpponent::eventFilter(QObject* watched, QEvent* event)
{
    const bool minimised = event->type() == QEvent::WindowStateChange && seat_->widget()->isMinimized();
    if (minimised || event->type() == QEvent::Hide)
        ahead_->stop();
    return Opponent::eventFilter(watched, event);
}

void ComputerOpponent::load()
{
    random_.randomize();
    s.CompTurn = kFalse;
}

bool ComputerOpponent::takesClick() const { return !turnPending() && s.game.CurPlayer() == 1; }

void ComputerOpponent::edgeDrawn(const Edge&) { ahead_->stop(); }

void ComputerOpponent::clicked()
{
    // The computer moves when the user's edge closed no box.
    if (s.game.CurPlayer() != 2)
        return;
    phase_ = Phase::Due;
    s.CompTurn = kTrue;
    Mozgi->start();
}

void ComputerOpponent::Mozgi_Timer()
{
    // One step a hand-over: a tick while a turn is under way (one that comes
    // while it waits in its round-end message) starts no second turn.
    if (phase_ == Phase::Thinking || phase_ == Phase::Drawing)
        return;
    if (phase_ == Phase::Idle) {
        // The tick after the load: nothing handed over, the step only shows the human's turn.
        phase_ = Phase::Drawing;
        endTurn();
        return;
    }
    if (level_ == Level::Original) {
        phase_ = Phase::Drawing;
        const auto draw = [this] { return random_.next(); };
        playTurn(computerTurn(level_, s.game.VLine(), s.game.HLine(), draw));
        return;
    }
    // The worker thinking ahead ends first: one core for the thinking. The
    // timer ticks on until it has.
    if (ahead_->running())
        return;
    if (level_ == Level::Strong) {
        if (const std::optional<TurnsAhead::Turn> known = ahead_->find(s.game.VLine(), s.game.HLine(), random_)) {
            decided(known->edges, known->random);
            return;
        }
    }
    Mozgi->stop();
    phase_ = Phase::Thinking;
    thought_->start(level_, s.game.VLine(), s.game.HLine(), random_, limits_,
                    [this](const TurnThought::Decision& decision) { decided(decision.edges, decision.random); });
}

void ComputerOpponent::decided(const std::vector<Edge>& edges, const SeededUniform& random)
{
    static_cast<SeededUniform&>(random_) = random;
    phase_ = Phase::Drawing;
    playTurn(edges);
}

void ComputerOpponent::playTurn(const std::vector<Edge>& edges)
{
    whenBoardFree([this, edges] { drawTurn(edges); });
}

void ComputerOpponent::drawTurn(const std::vector<Edge>& edges)
{
    if (!pacing_ || edges.size() <= 1) {
        for (const Edge& e : edges)
            seat_->play(2, e);
        endTurn();
        return;
    }
    Mozgi->stop();
    paced_->start(
        edges, [this](std::function<void()> next) { whenBoardFree(std::move(next)); },
        [this](const Edge& e) { seat_->play(2, e); }, [this] { endTurn(); });
}

void ComputerOpponent::whenBoardFree(std::function<void()> step)
{
    if (!seat_->busy()) {
        step();
        return;
    }
    // Its ticks meanwhile would only find the turn running.
    Mozgi->stop();
    seat_->whenFree([this, drops = drops_, step = std::move(step)] {
        if (drops == drops_)
            step();
    });
}

void ComputerOpponent::endTurn()
{
    seat_->moveOver();
    Mozgi->stop();
    // Over before the turn is back: whoever hears of the human's turn finds none pending.
    phase_ = Phase::Idle;
    s.game.giveTurn(1);
    seat_->showTurn();
    thinkAheadIfDue();
}

void ComputerOpponent::dropTurn()
{
    thought_->drop();
    paced_->drop();
    Mozgi->stop();
    phase_ = Phase::Idle;
    ++drops_;
}

void ComputerOpponent::boardReset()
{
    if (turnPending()) {
        dropTurn();
        // The reset has given the turn back.
        seat_->showTurn();
    }
    restartThinkingAhead();
}

void ComputerOpponent::positionReplaced() { restartThinkingAhead(); }

void ComputerOpponent::closing()
{
    dropTurn();
    ahead_->forget();
}

}  // namespace tromel
