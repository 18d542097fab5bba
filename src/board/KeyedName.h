#pragma once
// A side's name in a score frame with a small mark of its box markers just
// after it, in their colour and, with the owners by shape, their shape, so
// that the board says who is who.

#include <cstdint>

#include <QLabel>

namespace tromel {

class KeyedName : public QLabel {
    Q_OBJECT
public:
    KeyedName(QWidget* parent, uint8_t owner);

    // The mark's place in the label.
    QRectF keyRect() const;
    void setByShape(bool on);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    uint8_t owner_;
    bool byShape_ = false;
};

}  // namespace tromel
