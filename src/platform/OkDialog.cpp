#include "platform/OkDialog.h"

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
    closing_.letGo();
    close();
}

void OkDialog::closeEvent(QCloseEvent* event) { closing_.judge(event); }

void OkDialog::reject() {}

}  // namespace tromel
