#include "platform/MessageBox.h"

#include <QMessageBox>

namespace tromel {

bool MessageBox::confirm(QWidget* parent, const QString& title)
{
    return show(parent, QStringLiteral("Вы уверены?"), title, MsgIcon::Question, MsgButtons::YesNo) == MsgAnswer::Yes;
}

void MessageBox::warn(QWidget* parent, const QString& text, const QString& title)
{
    show(parent, text, title, MsgIcon::Exclamation, MsgButtons::Ok);
}

void MessageBox::error(QWidget* parent, const QString& description)
{
    show(parent, description, QStringLiteral("Error"), MsgIcon::Critical, MsgButtons::Ok);
}

std::unique_ptr<QMessageBox> QtMessageBox::build(QWidget* parent, const QString& text, const QString& title,
                                                 MsgIcon icon, MsgButtons buttons)
{
    static const QMessageBox::Icon icons[] = {QMessageBox::NoIcon, QMessageBox::Question, QMessageBox::Warning,
                                              QMessageBox::Critical};
    auto box = std::make_unique<QMessageBox>(icons[static_cast<int>(icon)], title, text,
                                             buttons == MsgButtons::YesNo ? QMessageBox::Yes | QMessageBox::No
                                                                          : QMessageBox::Ok,
                                             parent);
    // Text from the other machine must never be read as markup.
    box->setTextFormat(Qt::PlainText);
    return box;
}

MsgAnswer QtMessageBox::show(QWidget* parent, const QString& text, const QString& title, MsgIcon icon,
                             MsgButtons buttons)
{
    auto box = build(parent, text, title, icon, buttons);
    switch (box->exec()) {
    case QMessageBox::Yes:
        return MsgAnswer::Yes;
    case QMessageBox::No:
        return MsgAnswer::No;
    default:
        return buttons == MsgButtons::YesNo ? MsgAnswer::No : MsgAnswer::Ok;
    }
}

}  // namespace tromel
