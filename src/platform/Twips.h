#pragma once
// Places and sizes are kept in twips; the screen's logical DPI turns them into
// pixels (15 twips per pixel at 96 dpi).

#include <QPointF>
#include <QRect>

namespace tromel {

class Twips {
public:
    static double perPixelX();
    static double perPixelY();
    static int toPixelsX(double twips);
    static int toPixelsY(double twips);
    static QPointF toPixels(double x, double y);
    static QRect rect(int left, int top, int width, int height);
    static QPointF toTwips(QPointF pixels);
};

}  // namespace tromel
