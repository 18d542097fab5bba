#include "app/HelpWindow.h"

#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tromel {

HelpWindow::HelpWindow()
{
    setObjectName(QStringLiteral("helpWindow"));
    setWindowTitle(QStringLiteral("Что это за игра?"));
    setAttribute(Qt::WA_DeleteOnClose);
    auto* text = new QTextBrowser(this);
    text->setObjectName(QStringLiteral("helpText"));
    text->setOpenLinks(false);
    QFile file(QStringLiteral(":/help_ru.html"));
    if (file.open(QIODevice::ReadOnly))
        text->setHtml(QString::fromUtf8(file.readAll()));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    resize(560, 520);
}

}  // namespace tromel
