#include "record/RecordMenu.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>

#include "board/BoardView.h"
#include "board/BoardWindow.h"
#include "board/Module1.h"
#include "computer/ComputerOpponent.h"
#include "computer/TurnThought.h"
#include "platform/FileDialogs.h"
#include "platform/MessageBox.h"
#include "platform/Retranslated.h"
#include "platform/Settings.h"
#include "record/GameHistory.h"
#include "record/SavedGameFile.h"

namespace tromel {

namespace {
// Longer than the computer's own turn: the player asked, and waits for it.
constexpr TurnLimits kHintLimits{TurnLimits::kStandardNodes, std::chrono::milliseconds(1000), nullptr};
// The folder of the game saved or opened last, where the dialogs start.
const QString kFolderKey = QStringLiteral("record/folder");

QAction* item(QMenu* menu, QAction* before, const char* name, QList<QKeySequence> keys)
{
    auto* a = new QAction(menu);
    a->setObjectName(QString::fromLatin1(name));
    a->setShortcuts(keys);
    menu->insertAction(before, a);
    return a;
}
}  // namespace

RecordMenu::RecordMenu(BoardWindow& board, const BoardParts& parts, TakeBackRule rule)
    : QObject(&board),
      board_(board),
      s(parts.state),
      messages_(parts.messages),
      files_(parts.files),
      settings_(parts.settings),
      rule_(rule),
      hintThought_(new TurnThought(this)),
      hintLimits_(kHintLimits)
{
    setObjectName(QStringLiteral("record"));
    hintRandom_.randomize();
    QMenu* game = board.gameMenu();
    QAction* end = board.gameMenuSeparator();
    game->insertSeparator(end);
    undo = item(game, end, "undo", {QKeySequence::Undo});
    redo = item(game, end, "redo", {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    hint = item(game, end, "hint", {QKeySequence(Qt::Key_H)});
    game->insertSeparator(end);
    save = item(game, end, "save", {QKeySequence::Save});
    open = item(game, end, "open", {QKeySequence::Open});
    keepTranslated(&board, this, [this] {
        undo->setText(tr("&Отменить ход"));
        redo->setText(tr("&Вернуть ход"));
        hint->setText(tr("&Подсказка"));
        save->setText(tr("&Сохранить партию…"));
        open->setText(tr("О&ткрыть партию…"));
    });
    connect(undo, &QAction::triggered, this, &RecordMenu::undo_Click);
    connect(redo, &QAction::triggered, this, &RecordMenu::redo_Click);
    connect(hint, &QAction::triggered, this, &RecordMenu::hint_Click);
    connect(save, &QAction::triggered, this, &RecordMenu::save_Click);
    connect(open, &QAction::triggered, this, &RecordMenu::open_Click);
    connect(&board, &BoardWindow::positionChanged, this, &RecordMenu::positionChanged);
    board.view()->setHintRule([this] { return standingHint(); });
    refresh();
}

ComputerOpponent* RecordMenu::computer() const { return qobject_cast<ComputerOpponent*>(board_.opponent()); }

// A round over waits for its results, which count its win: a game saved or replaced before that would lose it.
bool RecordMenu::canSaveOrOpen() const
{
    return !board_.busy() && !board_.opponent()->turnPending() && !s.game.roundOver();
}

bool RecordMenu::canTakeBack() const
{
    return canSaveOrOpen() && tromel::canTakeBack(s.game, rule_);
}

bool RecordMenu::canReplay() const { return canSaveOrOpen() && tromel::canReplay(s.game, rule_); }

bool RecordMenu::canHint() const
{
    const bool playersTurn = rule_ == TakeBackRule::OneEdge || s.game.CurPlayer() == 1;
    return canSaveOrOpen() && playersTurn && !hintThought_->running() && !standingHint();
}

void RecordMenu::refresh()
{
    undo->setEnabled(canTakeBack());
    redo->setEnabled(canReplay());
    hint->setEnabled(canHint());
    save->setEnabled(canSaveOrOpen());
    open->setEnabled(canSaveOrOpen());
}

bool RecordMenu::stands(const Hint& h) const
{
    return h.side == s.game.CurPlayer() && h.v == s.game.VLine() && h.h == s.game.HLine();
}

std::optional<Edge> RecordMenu::standingHint() const
{
    return hint_ && hint_->edge && stands(*hint_) ? hint_->edge : std::nullopt;
}

void RecordMenu::positionChanged()
{
    if (hint_ && !stands(*hint_)) {
        hintThought_->drop();
        hint_.reset();
    }
    board_.view()->hintChanged();
    refresh();
}

void RecordMenu::undo_Click()
{
    if (!board_.isEnabled() || !canTakeBack() || !takeBack(s.game, rule_))
        return;
    s.game.countTakeBack();
    board_.showPosition();
}

void RecordMenu::redo_Click()
{
    if (!board_.isEnabled() || !canReplay() || !replay(s.game, rule_))
        return;
    board_.showPosition();
}

void RecordMenu::hint_Click()
{
    if (!board_.isEnabled() || !canHint())
        return;
    if (ComputerOpponent* c = computer())
        c->stopThinkingAhead();
    hint_ = Hint{s.game.VLine(), s.game.HLine(), s.game.CurPlayer(), std::nullopt};
    hintThought_->start(Level::Strong, hint_->v, hint_->h, hintRandom_, hintLimits_,
                        [this](const TurnThought::Decision& decision) {
                            static_cast<SeededUniform&>(hintRandom_) = decision.random;
                            if (!hint_ || decision.edges.empty())
                                return;
                            hint_->edge = decision.edges.front();
                            s.game.countHint();
                            positionChanged();
                        });
    refresh();
}

void RecordMenu::save_Click()
{
    if (!board_.isEnabled() || !canSaveOrOpen())
        return;
    //: The name a saved game is first offered under; %1 is the date and the time.
    const QString suggested = QDir(gamesFolder()).filePath(
        tr("Партия %1").arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH-mm"))) +
        QLatin1Char('.') + kSavedGameSuffix);
    QString path = files_.saveFileName(&board_, tr("Сохранить партию"), suggested, savedGameFilter());
    if (path.isEmpty())
        return;
    rememberFolder(path);
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + kSavedGameSuffix;
    const Level level = computer() ? computer()->level() : Level::Original;
    const QString error = writeSavedGameFile(QFile::encodeName(path), historyOf(s.game, s.GameMode, level));
    if (!error.isEmpty())
        messages_.error(&board_, error);
}

void RecordMenu::open_Click()
{
    if (!board_.isEnabled() || !canSaveOrOpen())
        return;
    const QString path = files_.openFileName(&board_, tr("Открыть партию"), gamesFolder(), savedGameFilter());
    if (path.isEmpty())
        return;
    rememberFolder(path);
    emit openRequested(path);
}

QString RecordMenu::gamesFolder() const
{
    const QString last = settings_.text(kFolderKey, QString(), 4096);
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void RecordMenu::rememberFolder(const QString& path)
{
    settings_.setText(kFolderKey, QFileInfo(path).absolutePath());
}

void RecordMenu::take(const SavedGameRead& read)
{
    s.game = read.game;
    if (ComputerOpponent* c = computer())
        c->useLevel(read.history.level);
    board_.showPosition();
    // The player's part is over: the computer moves if the game stopped at its turn.
    board_.opponent()->clicked();
}

}  // namespace tromel
