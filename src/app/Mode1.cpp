#include "app/Mode1.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include "platform/Look.h"

namespace tromel {

Mode1::Mode1()
    : QWidget(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Mode1"));
    setAttribute(Qt::WA_DeleteOnClose);
    look::paintBlack(this);
    setFont(look::windowFont());
    look::placeTwips(this, 0, 0, 3450, 2700);

    Label1 = look::label(this, "Label1", QString(), 240, 240, 3135, 495, look::kYellow);
    Label1->setFont(look::msSansSerif(12, true, true));
    Command1 = look::button(this, "Command1", QString(), 360, 720, 2775, 375);
    Command2 = look::button(this, "Command2", QString(), 360, 1200, 2775, 375);
    Command3 = look::button(this, "Command3", QString(), 360, 1680, 2775, 375);
    Command4 = look::button(this, "Command4", QString(), 360, 2160, 2775, 375);
    setTexts();
    // Modem play is reached from the menu only in builds that ask for it.
    Command3->setEnabled(TROMEL_MODEM_BUTTON);

    connect(Command1, &QPushButton::clicked, this, &Mode1::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Mode1::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Mode1::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Mode1::Command4_Click);
}

void Mode1::setTexts()
{
    setWindowTitle(tr("Игровое меню"));
    Label1->setText(tr("Выбираем противника."));
    Command1->setText(tr("Другой игрок"));
    Command2->setText(tr("Компьютер"));
    Command3->setText(tr("Модем (в проекте)"));
    Command4->setText(tr("TCP/IP"));
}

void Mode1::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    QWidget::changeEvent(event);
}

void Mode1::Command1_Click() { emit chosen(Mode::TwoPlayers); }
void Mode1::Command2_Click() { emit chosen(Mode::Computer); }
void Mode1::Command3_Click() { emit chosen(Mode::Modem); }
void Mode1::Command4_Click() { emit chosen(Mode::Network); }

void Mode1::closeEvent(QCloseEvent* event)
{
    // Only the close box gets here; a choice hides the menu without closing it.
    event->accept();
    emit closedByUser();
}

}  // namespace tromel
