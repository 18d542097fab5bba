#pragma once
// What the game's record gives a board played at one machine, in "Игра":
// "Отменить ход" and "Вернуть ход", "Подсказка", "Сохранить партию…" and
// "Открыть партию…". Enabled as the position allows: never while the
// opponent's turn is pending, never past the round's start or end. Its file
// dialogs start in the folder used last, else in the documents folder.

#include <optional>

#include <QObject>

#include "board/Grids.h"
#include "computer/TurnLimits.h"
#include "platform/Random.h"
#include "record/TakeBack.h"

class QAction;

namespace tromel {

class BoardWindow;
class ComputerOpponent;
class FileDialogs;
class MessageBox;
class Settings;
class TurnThought;
struct BoardParts;
struct Module1;
struct SavedGameRead;

class RecordMenu : public QObject {
    Q_OBJECT
public:
    RecordMenu(BoardWindow& board, const BoardParts& parts, TakeBackRule rule);

    // An opened game takes the place of the board's, and goes on from its last position in its level.
    void take(const SavedGameRead& read);

    void undo_Click();
    void redo_Click();
    void hint_Click();
    void save_Click();
    void open_Click();

    // The hint's own generator, apart from the computer's; what it may spend.
    Random& hintRandom() { return hintRandom_; }
    void setHintLimits(const TurnLimits& limits) { hintLimits_ = limits; }

signals:
    // The player chose a saved game to open.
    void openRequested(const QString& path);

private:
    // A hint and the position it was asked in: it stands while that position does.
    struct Hint {
        VGrid v;
        HGrid h;
        uint8_t side;
        std::optional<Edge> edge;
    };
    bool canTakeBack() const;
    bool canReplay() const;
    bool canHint() const;
    bool canSaveOrOpen() const;
    bool stands(const Hint& hint) const;
    std::optional<Edge> standingHint() const;
    void positionChanged();
    void refresh();
    ComputerOpponent* computer() const;
    // Where the file dialogs start: the folder last used, else the documents folder.
    QString gamesFolder() const;
    void rememberFolder(const QString& path);

    BoardWindow& board_;
    Module1& s;
    MessageBox& messages_;
    FileDialogs& files_;
    Settings& settings_;
    const TakeBackRule rule_;
    TurnThought* hintThought_;
    Random hintRandom_;
    TurnLimits hintLimits_;
    std::optional<Hint> hint_;  // asked, or come
    QAction* undo;
    QAction* redo;
    QAction* hint;
    QAction* save;
    QAction* open;
};

}  // namespace tromel
