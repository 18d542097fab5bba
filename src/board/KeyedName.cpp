#include "board/KeyedName.h"

#include <algorithm>

#include <QFontMetricsF>
#include <QPainter>

#include "board/BoardLook.h"

namespace tromel {

KeyedName::KeyedName(QWidget* parent, uint8_t owner) : QLabel(parent), owner_(owner) {}

void KeyedName::setByShape(bool on)
{
    byShape_ = on;
    update();
}

QRectF KeyedName::keyRect() const
{
    // A box marker's size beside a name of the frame's height: 135 of 255 twips.
    const double size = height() * 135.0 / 255.0;
    const QFontMetricsF metrics(font());
    const QRectF text = contentsRect();
    const double gap = metrics.averageCharWidth();
    const double left = std::min(text.left() + metrics.horizontalAdvance(this->text()) + gap, text.right() - size);
    // On the middle of the small letters.
    const double middle = text.top() + metrics.ascent() - metrics.xHeight() / 2;
    return QRectF(left, middle - size / 2, size, size);
}

void KeyedName::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    QPainter p(this);
    boardlook::paintOwner(p, keyRect(), owner_, byShape_);
}

}  // namespace tromel
