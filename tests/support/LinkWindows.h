#pragma once
// Driving the link settings windows as a user would: their buttons, their
// option buttons and which of the six role controls are enabled.

#include <QString>
#include <QWidget>

namespace tromel::test {

template <typename W>
W* child(QWidget* w, const char* name)
{
    return w->findChild<W*>(QString::fromLatin1(name));
}

void click(QWidget* w, const char* name);
// A click on an option button's indicator, which also works without a caption.
void clickOption(QWidget* w, const char* name);
// A click on a check box's own box, wherever its caption ends.
void tick(QWidget* w, const char* name);

// The enabled ones among the six role controls, in the window's order.
QString roleControls(QWidget* window);
inline const QString kCallerControls = QStringLiteral("Option1 Option2 Label1 Text1 Command1");
inline const QString kWaiterControls = QStringLiteral("Option1 Option2 Command2");

}  // namespace tromel::test
