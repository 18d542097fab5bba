#pragma once
// "Разбор партии": any round of the game, chosen in the window, stepped
// through move by move (←, →, Home, End, the buttons beside the slider, the
// slider), the board shown at each step with its rows and columns named;
// once the values are computed off the window's thread, what each move was
// worth to its mover, the mistakes with a better edge and a reason where the
// position shows one, and the mistakes of each side.

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "board/Game.h"
#include "review/ReviewRounds.h"
#include "review/RoundReview.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QSlider;
class QToolButton;

namespace tromel {

class BoardCoordinates;
class BoardView;
class ReviewMarks;
template <typename Result>
class OffThread;

class ReviewWindow : public QWidget {
    Q_OBJECT
public:
    // rounds: at least one, shown from the last. names: the two sides'
    // names as their source texts (board/PlayerNames.h), player 1's first.
    ReviewWindow(std::vector<RoundToReview> rounds, const std::array<const char*, 2>& names);

    // The round shown, as an index into the rounds; another chosen, from its end.
    int round() const { return round_; }
    void showRound(int index);
    // The board after this many moves of the round.
    int step() const;
    void showStep(int step);
    bool computing() const;
    // Stops the computing, or starts it again after a stop.
    void computeButton_Click();
    // The shown round's values; none until they are computed.
    const std::vector<ReviewedMove>& reviewed() const { return valued_[round_]; }
    const BoardView* board() const { return view_; }
    const ReviewMarks* marks() const { return marks_; }
    const BoardCoordinates* coordinates() const { return coordinates_; }

signals:
    // The shown round's values are in, or the computing has stopped without them.
    void computed();
    void stopped();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    QLayout* buildBoard();
    QLayout* buildSteps();
    QLayout* buildPanel();
    // The window's texts in the language in use, the step's and the mistakes' too.
    void setTexts();
    void showRoundNames();
    void showMoveLine();
    void showComputeButton();
    void compute();
    void finished(int round, std::optional<std::vector<ReviewedMove>> reviewed);
    void showComputed();
    void fillMistakes();
    void showValues();
    QString sideName(uint8_t side) const;
    // What a mistake lost and the better edge; why it lost, said of the mover, or nothing.
    static QString mistakeText(const ReviewedMove& r);
    static QString reasonText(const MistakeReason& r);

    const std::vector<RoundToReview> rounds_;
    const std::array<const char*, 2> names_;
    // The values of each round, once computed; kept while the window stands.
    std::vector<std::vector<ReviewedMove>> valued_;
    int round_ = -1;
    std::shared_ptr<const RoundReview> review_;
    // The position shown: the moves replayed up to the step.
    Game shown_;
    // Dropped with the window: the work ends at its next position.
    OffThread<std::optional<std::vector<ReviewedMove>>>* work_;

    QComboBox* roundChoice_;
    BoardView* view_;
    ReviewMarks* marks_;
    BoardCoordinates* coordinates_;
    QSlider* slider_;
    QToolButton* previous_;
    QToolButton* next_;
    QLabel* moveLabel_;
    QLabel* valueLabel_;
    QLabel* mistakeLabel_;
    std::array<QLabel*, 2> mistakeCaptions_;
    std::array<QListWidget*, 2> mistakes_;
    QLabel* noteLabel_;
    QProgressBar* progress_;
    QPushButton* computeButton_;
};

}  // namespace tromel
