#pragma once
// What the two link settings windows share: a calling role (the upper row,
// with the text field and "Соединить") and a waiting role (the lower row),
// "Отмена" and "Закрыть порт", and no close box. Once the link stands the
// window hands it to the game, hides, and stays until the game's board closes.
// The text field shows what was last typed into it, remembered in the settings;
// Enter in it presses "Соединить", and Escape anywhere in the window "Отмена".

#include <QWidget>

#include "platform/OwnButtonClose.h"

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tromel {

class Link;
class MessageBox;
struct Invitation;
class Settings;
struct Module1;

class LinkWindow : public QWidget {
    Q_OBJECT
public:
    void Option1_Click();
    void Option2_Click();
    // "Соединить", and the waiting role's button: the six role controls are
    // off while the attempt runs; one that fails at once shows the failure's
    // description under "Error", and the controls of its role come back.
    void Command1_Click();
    void Command2_Click();
    // "Закрыть порт": back to the chosen role, the attempt called off.
    void Command3_Click();
    // "Отмена": as "Закрыть порт", then the window closes and the menu shows.
    void Command4_Click();

    // Closes and destroys the window; it has no close box of its own.
    void closeWindow();
    // Comes to the meeting an invitation names, as the player would: the
    // window set as it says, then the calling role's button pressed; false
    // from a window that takes none.
    virtual bool takeInvitation(const Invitation&) { return false; }

signals:
    // The link stands and CurPlayer says who opens: the game takes the link over.
    void linkStands(Link* link);
    void menuRequested();

protected:
    // The role rows start `top` twips lower than on a window without a row above them;
    // fieldKey is the setting that remembers the text field.
    LinkWindow(Module1& state, MessageBox& messages, Settings& settings, const char* name, int top,
               const char* fieldKey);

    // The window's texts in the language in use: its own, and those of the
    // kind of link (caption, the field's label, the waiting role's button),
    // which each window sets on top; called at the end of its construction
    // and at each change of language.
    virtual void setTexts();

    // Start the calling and the waiting role's attempt; each returns the
    // description of a failure found at once, or an empty text.
    virtual QString call() = 0;
    virtual QString wait() = 0;
    // Ends the attempt, its errors passed over.
    virtual void callOff() = 0;
    // Whether what the text field holds is kept for the next opening when "Соединить" is pressed.
    virtual bool remembersField() const { return true; }
    // The attempt has failed after it began: the failure's description under
    // "Error", then back as after "Закрыть порт".
    void attemptFailed(const QString& description);
    // An attempt begun by a control of the window's own: the role controls rest as for theirs.
    void attemptBegun() { disableRoleControls(); }

    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

    Module1& s;
    Settings& settings_;
    QRadioButton* Option1;
    QRadioButton* Option2;
    QGroupBox* Frame1;
    QGroupBox* Frame2;
    QLabel* Label1;
    QLineEdit* Text1;
    QPushButton* Command1;
    QPushButton* Command2;
    QPushButton* Command3;
    QPushButton* Command4;

private:
    QString rememberedField() const;
    // Keeps the text field's text for the next opening.
    void rememberField();
    // Shows a failure's description under "Error"; whether there was one.
    bool shownFailure(const QString& failure);

    void disableRoleControls();
    void callerState();
    void waiterState();
    // The state of the selected role, as after a click on its option button.
    void roleState();

    MessageBox& messages_;
    const QString fieldKey_;
    OwnButtonClose closing_;
};

}  // namespace tromel
