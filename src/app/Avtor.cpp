#include "app/Avtor.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <qdrawutil.h>

#include "platform/Look.h"

namespace tromel {

Avtor::Avtor() : OkDialog(Qt::Dialog | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("avtor"));
    look::placeTwips(this, 0, 0, 2130, 3675);

    Image2 = new QLabel(this);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setScaledContents(true);
    look::placeTwips(Image2, 240, 120, 1620, 1935);
    look::setPicture(Image2, QStringLiteral(":/about.png"));

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Label1 = look::label(this, "Label1", QString(), 240, 2280, 1815, 255, look::kGreen, centred);
    Label2 = look::label(this, "Label2", QString(), 240, 2520, 1815, 255, look::kGreen, centred);
    Label3 = look::label(this, "Label3", QString(), 240, 2760, 1815, 255, look::kGreen, centred);
    for (QLabel* l : {Label1, Label2, Label3})
        l->setFont(look::arial(9.75));

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    look::placeTwips(Command1, 360, 3120, 1455, 375);
    connect(Command1, &QPushButton::clicked, this, &Avtor::Command1_Click);
    setTexts();
}

void Avtor::setTexts()
{
    // Not shown, since the box has no title bar: for the window list and a screen reader.
    setWindowTitle(tr("Об авторе"));
    //: The about box's picture: two boxes taken, one with a red circle, one with a crimson one.
    Image2->setAccessibleName(tr("Две взятые клетки: с красным кружком и с малиновым"));
    //: The game's name, as the about box shows it.
    Label1->setText(tr("tromel"));
    Label2->setText(tr("Версия %1").arg(QStringLiteral(TROMEL_VERSION)));
    Label3->setText(QStringLiteral("© " TROMEL_YEAR));
    Command1->setText(tr("OK"));
}

void Avtor::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    OkDialog::changeEvent(event);
}

void Avtor::reject() { Command1_Click(); }

void Avtor::paintEvent(QPaintEvent*)
{
    // A raised two-pixel frame whose dark side stands out on a black background too.
    QPalette frame = palette();
    frame.setColor(QPalette::Light, look::kWhite);
    frame.setColor(QPalette::Midlight, QColor(192, 192, 192));
    frame.setColor(QPalette::Dark, QColor(128, 128, 128));
    frame.setColor(QPalette::Shadow, QColor(64, 64, 64));
    QPainter p(this);
    qDrawWinPanel(&p, rect(), frame, false);
}

void Avtor::Command1_Click()
{
    emit dismissed();
    closeByOk();
}

}  // namespace tromel
