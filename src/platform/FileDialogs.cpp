#include "platform/FileDialogs.h"

#include <QFileDialog>

namespace tromel {

QString FileDialogs::openFileName(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, caption, folder, filter);
}

QString FileDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                  const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, caption, suggested, filter);
}

}  // namespace tromel
