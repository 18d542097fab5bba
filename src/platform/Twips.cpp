#include "platform/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtMath>

namespace tromel {

namespace {
double dpiX()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInchX() > 0 ? screen->logicalDotsPerInchX() : 96.0;
}
double dpiY()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->logicalDotsPerInchY() > 0 ? screen->logicalDotsPerInchY() : 96.0;
}
}  // namespace

double Twips::perPixelX() { return 1440.0 / dpiX(); }
double Twips::perPixelY() { return 1440.0 / dpiY(); }
int Twips::toPixelsX(double twips) { return qRound(twips / perPixelX()); }
int Twips::toPixelsY(double twips) { return qRound(twips / perPixelY()); }

QPointF Twips::toPixels(double x, double y) { return {x / perPixelX(), y / perPixelY()}; }

QRect Twips::rect(int left, int top, int width, int height)
{
    return {toPixelsX(left), toPixelsY(top), toPixelsX(width), toPixelsY(height)};
}

QPointF Twips::toTwips(QPointF pixels) { return {pixels.x() * perPixelX(), pixels.y() * perPixelY()}; }

}  // namespace tromel
