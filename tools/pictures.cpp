// Draws the two turn pictures of the board against the computer, at 32 × 32
// and at twice that for high-density screens, into the folder given:
// hand.png, hand@2x.png (a red raised hand), walker.png, walker@2x.png (a
// green walking figure), both on black. scripts/pictures runs it.

#include <functional>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);

void hand(QPainter& p)
{
    QPainterPath shape;
    shape.setFillRule(Qt::WindingFill);
    shape.addRoundedRect(QRectF(9, 14, 15, 14), 4, 4);
    // Four fingers of slightly different lengths, and the thumb to the left.
    const qreal tops[] = {6, 4, 5, 7};
    for (int i = 0; i < 4; ++i)
        shape.addRoundedRect(QRectF(9.5 + 3.6 * i, tops[i], 3.2, 14), 1.6, 1.6);
    QPainterPath thumb;
    thumb.addRoundedRect(QRectF(-1.6, -6, 3.2, 10), 1.6, 1.6);
    shape.addPath(QTransform().translate(8, 19).rotate(-35).map(thumb));
    p.fillPath(shape.simplified(), kRed);
}

void walker(QPainter& p)
{
    p.setBrush(kGreen);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(18, 5), 3, 3);
    p.setPen(QPen(kGreen, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(17, 10), QPointF(15, 19));                                       // body
    p.drawPolyline(QPolygonF({QPointF(10, 17), QPointF(12, 12), QPointF(17, 11)}));     // arm behind
    p.drawPolyline(QPolygonF({QPointF(17, 11), QPointF(21, 15), QPointF(25, 14)}));     // arm in front
    p.drawPolyline(QPolygonF({QPointF(15, 19), QPointF(11, 23), QPointF(8, 28)}));      // leg behind
    p.drawPolyline(QPolygonF({QPointF(15, 19), QPointF(19, 23), QPointF(19, 28), QPointF(23, 28)}));
}

bool save(const QString& folder, const QString& name, const std::function<void(QPainter&)>& draw)
{
    for (int scale : {1, 2}) {
        QImage image(32 * scale, 32 * scale, QImage::Format_RGB32);
        image.fill(Qt::black);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.scale(scale, scale);
        draw(p);
        p.end();
        const QString file = QDir(folder).filePath(scale == 1 ? name + ".png" : name + "@2x.png");
        if (!image.save(file))
            return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    return save(folder, QStringLiteral("hand"), hand) && save(folder, QStringLiteral("walker"), walker) ? 0 : 1;
}
