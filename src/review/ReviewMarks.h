#pragma once
// Lies over a board view and marks one edge on it: the better edge of a
// mistake. Takes no clicks; the board under it paints everything else.

#include <optional>

#include <QWidget>

#include "board/Edge.h"

namespace tromel {

class BoardView;

class ReviewMarks : public QWidget {
    Q_OBJECT
public:
    explicit ReviewMarks(BoardView* board);

    void setBetter(std::optional<Edge> edge);
    const std::optional<Edge>& better() const { return better_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const BoardView* board_;
    std::optional<Edge> better_;
};

}  // namespace tromel
