#include "remote/LinkWindow.h"

#include <algorithm>

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "platform/Look.h"
#include "platform/MessageBox.h"
#include "platform/Settings.h"

namespace tromel {

LinkWindow::LinkWindow(Module1& state, MessageBox& messages, Settings& settings, const char* name, int top,
                       const char* fieldKey)
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      s(state), settings_(settings), messages_(messages), fieldKey_(QString::fromLatin1(fieldKey))
{
    setObjectName(QString::fromLatin1(name));
    setFont(look::windowFont());
    look::placeTwips(this, 0, 0, 5025, 3465 + top);

    Option1 = look::placed(new QRadioButton(this), "Option1", 240, 600 + top, 375, 375);
    Frame1 = look::placed(new QGroupBox(this), "Frame1", 720, 240 + top, 3975, 1095);
    Label1 = look::placed(new QLabel(Frame1), "Label1", 240, 240, 1815, 255);
    Text1 = look::placed(new QLineEdit(Frame1), "Text1", 240, 480, 2175, 285);
    Command1 = look::button(Frame1, "Command1", QString(), 2640, 360, 1095, 495);
    Option2 = look::placed(new QRadioButton(this), "Option2", 240, 1800 + top, 375, 375);
    Frame2 = look::placed(new QGroupBox(this), "Frame2", 720, 1560 + top, 3975, 975);
    Command2 = look::button(Frame2, "Command2", QString(), 240, 360, 3495, 375);
    Command4 = look::button(this, "Command4", QString(), 720, 2880 + top, 1575, 375);
    Command3 = look::button(this, "Command3", QString(), 3000, 2880 + top, 1695, 375);
    Label1->setTextFormat(Qt::PlainText);
    // The label names the field for a screen reader.
    Label1->setBuddy(Text1);
    Option1->setChecked(true);
    Command2->setEnabled(false);
    Text1->setText(rememberedField());

    connect(Option1, &QRadioButton::clicked, this, &LinkWindow::Option1_Click);
    connect(Option2, &QRadioButton::clicked, this, &LinkWindow::Option2_Click);
    connect(Command1, &QPushButton::clicked, this, &LinkWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &LinkWindow::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &LinkWindow::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &LinkWindow::Command4_Click);
    // Return and the keypad's Enter alike; a disabled button takes no click.
    connect(Text1, &QLineEdit::returnPressed, Command1, &QPushButton::click);
}

void LinkWindow::setTexts()
{
    // The option buttons show no text; their names, and their frames', tell a screen reader the roles.
    //: The calling role's option button, as a screen reader reads it: this computer calls the other.
    const QString calls = tr("Соединиться с другим компьютером");
    //: The waiting role's option button, as a screen reader reads it: this computer waits for the other's call.
    const QString waits = tr("Ждать, пока соединится другой компьютер");
    Option1->setAccessibleName(calls);
    Frame1->setAccessibleName(calls);
    Option2->setAccessibleName(waits);
    Frame2->setAccessibleName(waits);
    Command1->setText(tr("Соединить"));
    Command4->setText(tr("Отмена"));
    Command3->setText(tr("Закрыть порт"));
}

void LinkWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

void LinkWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Command4->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

QString LinkWindow::rememberedField() const
{
    // A text the field could not have held is not one it was given.
    const QString text = settings_.text(fieldKey_, QString());
    const bool oneLine =
        std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
    return oneLine ? text : QString();
}

void LinkWindow::rememberField() { settings_.setText(fieldKey_, Text1->text()); }

void LinkWindow::Option1_Click() { callerState(); }
void LinkWindow::Option2_Click() { waiterState(); }

void LinkWindow::Command1_Click()
{
    disableRoleControls();
    if (remembersField())
        rememberField();
    if (shownFailure(call()))
        callerState();
}

void LinkWindow::Command2_Click()
{
    disableRoleControls();
    if (shownFailure(wait()))
        waiterState();
}

void LinkWindow::Command3_Click()
{
    roleState();
    callOff();
}

void LinkWindow::Command4_Click()
{
    Command3_Click();
    closeWindow();
    emit menuRequested();
}

void LinkWindow::attemptFailed(const QString& description)
{
    messages_.error(this, description);
    Command3_Click();
}

bool LinkWindow::shownFailure(const QString& failure)
{
    if (failure.isEmpty())
        return false;
    messages_.error(this, failure);
    return true;
}

void LinkWindow::disableRoleControls()
{
    const std::initializer_list<QWidget*> roles{Option1, Option2, Command2, Command1, Label1, Text1};
    // Left on a control being disabled, the focus would move on to "Отмена",
    // and a second Enter would leave the window; it stays with the window.
    const bool focused = std::any_of(roles.begin(), roles.end(), [](QWidget* w) { return w->hasFocus(); });
    for (QWidget* w : roles)
        w->setEnabled(false);
    if (focused)
        setFocus();
}

void LinkWindow::callerState()
{
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    Command2->setEnabled(false);
    Command1->setEnabled(true);
    Label1->setEnabled(true);
    Text1->setEnabled(true);
}

void LinkWindow::waiterState()
{
    Option1->setEnabled(true);
    Option2->setEnabled(true);
    Command2->setEnabled(true);
    Command1->setEnabled(false);
    Label1->setEnabled(false);
    Text1->setEnabled(false);
}

void LinkWindow::roleState()
{
    if (Option1->isChecked())
        callerState();
    else
        waiterState();
}

void LinkWindow::closeWindow()
{
    closing_.letGo();
    hide();
    deleteLater();
}

// Left only through its buttons or a connection.
void LinkWindow::closeEvent(QCloseEvent* event) { closing_.judge(event); }

}  // namespace tromel
