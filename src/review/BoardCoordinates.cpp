#include "review/BoardCoordinates.h"

#include <QEvent>
#include <QPainter>

#include "board/BoardView.h"
#include "board/Geometry.h"
#include "platform/Look.h"

namespace tromel {

namespace {
// Light on the board's black, and apart from the colours of its edges.
const QColor kLabel(200, 200, 200);
// Twips between a number and the border it stands beside.
constexpr int kGap = 90;
}  // namespace

BoardCoordinates::BoardCoordinates(BoardView* board) : QWidget(board), board_(board)
{
    setObjectName(QStringLiteral("coordinates"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board->rect());
    board->installEventFilter(this);
}

bool BoardCoordinates::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == board_ && event->type() == QEvent::Resize)
        setGeometry(board_->rect());
    return false;
}

QRectF BoardCoordinates::twipsRect(double left, double top, double width, double height) const
{
    return {board_->toPixels(left, top), board_->toPixels(left + width, top + height)};
}

// Box (r, c) spans kCell twips from (kCell * c, kBoardTop + kCell * (r - 1)).
QRectF BoardCoordinates::rowLabel(int row) const
{
    return twipsRect(0, kBoardTop + kCell * (row - 1), kBoardLeft - kGap, kCell);
}

QRectF BoardCoordinates::columnLabel(int col) const { return twipsRect(kCell * col, 0, kCell, kBoardTop - kGap); }

void BoardCoordinates::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    QFont font = look::windowFont();
    font.setPixelSize(std::max(1, int(rowLabel(1).height() * 0.45)));
    p.setFont(font);
    p.setPen(kLabel);
    for (int row = 1; row <= kRows; ++row)
        p.drawText(rowLabel(row), Qt::AlignRight | Qt::AlignVCenter, QString::number(row));
    for (int col = 1; col <= kCols; ++col)
        p.drawText(columnLabel(col), Qt::AlignHCenter | Qt::AlignBottom, QString::number(col));
}

}  // namespace tromel
