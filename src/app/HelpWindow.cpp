#include "app/HelpWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tromel {

namespace {
const QSize kOwnSize{560, 520};
}  // namespace

HelpWindow::HelpWindow(const QWidget* askedFrom)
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
    setScreen(askedFrom ? askedFrom->screen() : QGuiApplication::primaryScreen());
    // The window manager's frame is known once it has framed the window; till
    // then the asking window's stands in for it.
    fit(askedFrom ? askedFrom->frameGeometry().size() - askedFrom->size() : QSize());
    // Escape closes it as it closes a dialog, wherever the focus is in it.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void HelpWindow::moveEvent(QMoveEvent* event)
{
    // The window system's first move puts the window into its frame.
    if (!framed_ && event->spontaneous()) {
        framed_ = true;
        fit(frameGeometry().size() - size());
    }
    QWidget::moveEvent(event);
}

void HelpWindow::fit(const QSize& frame)
{
    const QRect area = screen()->availableGeometry();
    const QSize client = kOwnSize.boundedTo(area.size() - frame);
    resize(client);
    move(area.topLeft() + QPoint(area.width() - client.width() - frame.width(),
                                 area.height() - client.height() - frame.height()) / 2);
}

}  // namespace tromel
