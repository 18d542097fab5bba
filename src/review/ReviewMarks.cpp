#include "review/ReviewMarks.h"

#include <QEvent>
#include <QPainter>

#include "board/BoardView.h"
#include "board/Geometry.h"
#include "platform/Look.h"

namespace tromel {

namespace {
constexpr int kMarkWidth = 4;  // pixels: wider than an edge, so that it shows over one
}

ReviewMarks::ReviewMarks(BoardView* board) : QWidget(board), board_(board)
{
    setObjectName(QStringLiteral("marks"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(board->rect());
    board->installEventFilter(this);
}

bool ReviewMarks::eventFilter(QObject* watched, QEvent* event)
{
    // Over the whole board, at whatever size it is given.
    if (watched == board_ && event->type() == QEvent::Resize)
        setGeometry(board_->rect());
    return false;
}

void ReviewMarks::setBetter(std::optional<Edge> edge)
{
    if (edge == better_)
        return;
    better_ = edge;
    update();
}

void ReviewMarks::paintEvent(QPaintEvent*)
{
    if (!better_)
        return;
    const Segment s = segment(*better_);
    QPainter p(this);
    QPen pen(look::kWhite, kMarkWidth, Qt::CustomDashLine, Qt::FlatCap);
    pen.setDashPattern({1.5, 1});
    p.setPen(pen);
    p.drawLine(board_->toPixels(s.x1, s.y1), board_->toPixels(s.x2, s.y2));
}

}  // namespace tromel
