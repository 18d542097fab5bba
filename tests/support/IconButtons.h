#pragma once
// A style whose dialog buttons show icons, as they do under X; the offscreen
// platform's show none, and what a box's icons leave behind shows only with them.

#include <QProxyStyle>

namespace tromel::test {

class IconButtons : public QProxyStyle {
public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1
                                                           : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

}  // namespace tromel::test
