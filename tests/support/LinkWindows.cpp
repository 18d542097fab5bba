#include "support/LinkWindows.h"

#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

namespace tromel::test {

void click(QWidget* w, const char* name) { QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton); }

void clickOption(QWidget* w, const char* name)
{
    auto* option = child<QRadioButton>(w, name);
    QStyleOptionButton o;
    o.initFrom(option);
    const QRect r = option->style()->subElementRect(QStyle::SE_RadioButtonClickRect, &o, option);
    QTest::mouseClick(option, Qt::LeftButton, {}, r.center());
}

void tick(QWidget* w, const char* name)
{
    auto* box = child<QCheckBox>(w, name);
    QStyleOptionButton o;
    o.initFrom(box);
    QTest::mouseClick(box, Qt::LeftButton, {}, box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &o, box).center());
}

QString roleControls(QWidget* window)
{
    QStringList on;
    for (const char* name : {"Option1", "Option2", "Label1", "Text1", "Command1", "Command2"})
        if (child<QWidget>(window, name)->isEnabled())
            on << QString::fromLatin1(name);
    return on.join(QLatin1Char(' '));
}

}  // namespace tromel::test
