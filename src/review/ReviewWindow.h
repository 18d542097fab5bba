#pragma once
// "Разбор партии": steps through a round's moves (←, →, Home, End, the
// slider), shows the board at each step and, once the values are computed
// off the window's thread, what each move was worth to its mover, the
// mistakes with a better edge, and the mistakes of each side.

#include <array>
#include <optional>
#include <vector>

#include <QWidget>

#include "board/Game.h"
#include "review/RoundReview.h"

class QLabel;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QPushButton;
class QSlider;

namespace tromel {

class BoardView;
class ReviewMarks;
template <typename Result>
class OffThread;

class ReviewWindow : public QWidget {
    Q_OBJECT
public:
    // names: the two sides' names as their source texts (board/PlayerNames.h), player 1's first.
    ReviewWindow(const std::vector<Move>& moves, const std::array<const char*, 2>& names);

    // The board after this many moves.
    int step() const;
    void showStep(int step);
    bool computing() const;
    // Stops the computing, or starts it again after a stop.
    void computeButton_Click();
    const std::vector<ReviewedMove>& reviewed() const { return reviewed_; }
    const BoardView* board() const { return view_; }
    const ReviewMarks* marks() const { return marks_; }

signals:
    // The values are in, or the computing has stopped without them.
    void computed();
    void stopped();

protected:
    void changeEvent(QEvent* event) override;

private:
    void build();
    // The window's texts in the language in use, the step's and the mistakes' too.
    void setTexts();
    void showMoveLine();
    void showComputeButton();
    void compute();
    void finished(std::optional<std::vector<ReviewedMove>> reviewed);
    void fillMistakes();
    void showValues();
    QString sideName(uint8_t side) const;

    const std::shared_ptr<const RoundReview> review_;
    const std::array<const char*, 2> names_;
    std::array<QLabel*, 2> mistakeCaptions_;
    std::vector<ReviewedMove> reviewed_;
    // The position shown: the moves replayed up to the step.
    Game shown_;
    // Dropped with the window: the work ends at its next position.
    OffThread<std::optional<std::vector<ReviewedMove>>>* work_;

    BoardView* view_;
    ReviewMarks* marks_;
    QSlider* slider_;
    QLabel* moveLabel_;
    QLabel* valueLabel_;
    QLabel* mistakeLabel_;
    std::array<QListWidget*, 2> mistakes_;
    QProgressBar* progress_;
    QPushButton* computeButton_;
};

}  // namespace tromel
