#include "app/HelpWindow.h"

#include <QFile>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMoveEvent>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>

#include "platform/Language.h"

namespace tromel {

namespace {
const QSize kOwnSize{560, 520};
}  // namespace

HelpWindow::HelpWindow(const QWidget* askedFrom)
{
    setObjectName(QStringLiteral("helpWindow"));
    setAttribute(Qt::WA_DeleteOnClose);
    text_ = new QTextBrowser(this);
    text_->setObjectName(QStringLiteral("helpText"));
    text_->setOpenLinks(false);
    setTexts();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text_);
    setScreen(askedFrom ? askedFrom->screen() : QGuiApplication::primaryScreen());
    // The window manager's frame is known once it has framed the window; till
    // then the asking window's stands in for it.
    fit(askedFrom ? askedFrom->frameGeometry().size() - askedFrom->size() : QSize());
    // Escape closes it as it closes a dialog, wherever the focus is in it.
    new QShortcut(QKeySequence(Qt::Key_Escape), this, this, &QWidget::close);
}

void HelpWindow::setTexts()
{
    setWindowTitle(tr("Что это за игра?"));
    text_->setAccessibleName(windowTitle());
    QFile file(QStringLiteral(":/help_%1.html").arg(language::inUse()));
    if (file.open(QIODevice::ReadOnly))
        text_->setHtml(QString::fromUtf8(file.readAll()));
}

void HelpWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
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
