#include "platform/OkDialog.h"

#include <QCloseEvent>

#include "platform/Look.h"

namespace tromel {

OkDialog::OkDialog(Qt::WindowFlags flags) : QDialog(nullptr, flags)
{
    setAttribute(Qt::WA_DeleteOnClose);
    look::paintBlack(this);
    setFont(look::windowFont());
}

void OkDialog::closeByOk()
{
    closingByOk_ = true;
    close();
}

void OkDialog::closeEvent(QCloseEvent* event)
{
    if (closingByOk_)
        event->accept();
    else
        event->ignore();
}

void OkDialog::reject() {}

}  // namespace tromel
