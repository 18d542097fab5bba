#pragma once
// The client area of a board window: the border, the edge items Line1 and
// Line2 and the box markers Shape1, painted from their twip places.

#include <array>

#include <QColor>
#include <QWidget>

#include "board/Geometry.h"

namespace tromel {

class BoardView : public QWidget {
    Q_OBJECT
public:
    explicit BoardView(QWidget* parent);

    QColor line1Colour(int k) const { return line1_[k]; }
    QColor line2Colour(int k) const { return line2_[k]; }
    void setLine1Colour(int k, const QColor& colour);
    void setLine2Colour(int k, const QColor& colour);
    void setEdgeColour(EdgeKind kind, int k, const QColor& colour);
    void setAllEdges(const QColor& colour);

    bool shape1Visible(int k) const { return shape1Visible_[k]; }
    QColor shape1Colour(int k) const { return shape1_[k]; }
    void showShape1(int k, const QColor& fill);
    void hideAllShapes();

signals:
    // A mouse button went down at a place in twips.
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // The second press of a double click is no new move: the platform reports
    // it as a double click, not as a button going down.
    bool secondPressOfDoubleClick(const QMouseEvent* event);

    Qt::MouseButton lastButton_ = Qt::NoButton;
    quint64 lastPressTime_ = 0;
    QPointF lastPressPlace_;
    std::array<QColor, kLine1Slots> line1_;
    std::array<QColor, kLine2Slots> line2_;
    std::array<QColor, kBoxes> shape1_;
    std::array<bool, kBoxes> shape1Visible_{};
};

}  // namespace tromel
