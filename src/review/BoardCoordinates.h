#pragma once
// Lies over a board view and writes the names the review gives the boxes
// along the board's edges: the row numbers at the left, the column numbers
// at the top, so that an edge named V7,5 or H7,5 (a side of the box in row 7,
// column 5) is found by eye. Takes no clicks.

#include <QRectF>
#include <QWidget>

namespace tromel {

class BoardView;

class BoardCoordinates : public QWidget {
    Q_OBJECT
public:
    explicit BoardCoordinates(BoardView* board);

    // Where the number of a row or a column is written, in the board's pixels.
    QRectF rowLabel(int row) const;
    QRectF columnLabel(int col) const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QRectF twipsRect(double left, double top, double width, double height) const;

    const BoardView* board_;
};

}  // namespace tromel
