#pragma once
// Every modal message box and confirmation of the program goes through this seam,
// so that tests can answer them and read what was asked.

#include <memory>

#include <QString>

class QMessageBox;
class QWidget;

namespace tromel {

enum class MsgIcon { None, Question, Exclamation, Critical };
enum class MsgButtons { Ok, YesNo };
enum class MsgAnswer { Ok, Yes, No };

class MessageBox {
public:
    virtual ~MessageBox() = default;
    virtual MsgAnswer show(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                           MsgButtons buttons) = 0;

    // "Вы уверены?" with a question mark, Yes and No; true only on Yes.
    bool confirm(QWidget* parent, const QString& title);
    void warn(QWidget* parent, const QString& text, const QString& title);
    // A failure of a link step: its description under "Error", critical icon, OK.
    void error(QWidget* parent, const QString& description);
};

// The real boxes, shown with exec().
class QtMessageBox : public MessageBox {
public:
    MsgAnswer show(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                   MsgButtons buttons) override;
    static std::unique_ptr<QMessageBox> build(QWidget* parent, const QString& text, const QString& title,
                                              MsgIcon icon, MsgButtons buttons);
};

}  // namespace tromel
