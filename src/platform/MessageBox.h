#pragma once
// Every modal message box and confirmation of the program goes through this seam,
// so that tests can answer them and read what was asked, and so that what
// must not happen inside an open box (a window closing under it) can wait
// until the last one is dismissed.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include <QPointer>
#include <QString>

class QMessageBox;
class QObject;
class QWidget;

namespace tromel {

enum class MsgIcon { None, Question, Exclamation, Critical };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

class MessageBox {
public:
    virtual ~MessageBox() = default;

    // A modal box: the event loop runs nested inside it until it is answered.
    MsgAnswer show(QWidget* parent, const QString& text, const QString& title, MsgIcon icon, MsgButtons buttons);
    // "Вы уверены?" with a question mark, Yes and No; true only on Yes.
    bool confirm(QWidget* parent, const QString& title);
    void warn(QWidget* parent, const QString& text, const QString& title);
    // A failure of a link step: its description under "Error", critical icon, OK.
    void error(QWidget* parent, const QString& description);

    bool anyOpen() const { return open_ > 0; }
    // Runs work now if no box is open, otherwise at the turn of the event loop
    // after the last open box has been dismissed; never once context has gone.
    void whenNoneOpen(QObject* context, std::function<void()> work);

protected:
    virtual MsgAnswer ask(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                          MsgButtons buttons) = 0;

private:
    int open_ = 0;
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> waiting_;
};

// The real boxes, shown with exec().
class QtMessageBox : public MessageBox {
public:
    // Text from the other machine is plain text, never markup; a text too long
    // for the screen, in whatever fonts draw it, is cut with "…", so that the
    // box's OK stays in reach, and marks past the 16th on one letter are
    // dropped, so that shaping it stays cheap. A box is at least as wide as its
    // title in the title bar.
    static std::unique_ptr<QMessageBox> build(QWidget* parent, const QString& text, const QString& title,
                                              MsgIcon icon, MsgButtons buttons);

protected:
    MsgAnswer ask(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                  MsgButtons buttons) override;
};

}  // namespace tromel
