#pragma once
// The game's own help: the rules and the play modes, in the interface's language.

#include <QWidget>

class QTextBrowser;

namespace tromel {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // Opens on the screen of the window it is asked from, wholly within the
    // screen's free area, at its own size where that fits.
    explicit HelpWindow(const QWidget* askedFrom);

protected:
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The title and the help's text, in the language in use.
    void setTexts();
    // The size and place that keep the window, in a frame of that size, on the free area.
    void fit(const QSize& frame);

    bool framed_ = false;
    QTextBrowser* text_;
};

}  // namespace tromel
