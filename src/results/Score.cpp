#include "results/Score.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "app/App.h"
#include "board/BoardWindow.h"
#include "board/Rules.h"
#include "platform/Look.h"
#include "platform/Twips.h"

namespace tromel {

namespace {
QString rightName(uint8_t mode)
{
    switch (mode) {
    case 2:
        return QStringLiteral("Комп");
    case 3:
        return QStringLiteral("Модем");
    case 4:
        return QStringLiteral("Сеть");
    default:
        return QStringLiteral("Игрок 2");
    }
}
}  // namespace

Score::Score(App& app)
    : OkDialog(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      app_(app)
{
    setObjectName(QStringLiteral("score"));
    setWindowTitle(QStringLiteral("Итак..."));
    look::placeTwips(this, 0, 0, 3765, 2805);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Label1 = look::label(this, "Label1", QStringLiteral("Итоги раунда"), 120, 0, 3495, 375, look::kYellow, centred);
    Label1->setFont(look::msSansSerif(13.5));
    Label2 = look::label(this, "Label2", QStringLiteral("-"), 360, 600, 1455, 255, look::kCyan, centred);
    Label3 = look::label(this, "Label3", QStringLiteral("-"), 2040, 600, 1455, 255, look::kCyan, centred);
    Label4 = look::label(this, "Label4", QStringLiteral("0"), 600, 960, 855, 495, look::kLightBlue, centred);
    Label5 = look::label(this, "Label5", QStringLiteral("0"), 2280, 960, 855, 495, look::kLightBlue, centred);
    Label6 = look::label(this, "Label6", QStringLiteral("-"), 240, 1560, 1575, 375, look::kRed, centred, look::kBlack);
    Label7 = look::label(this, "Label7", QStringLiteral("-"), 2040, 1560, 1575, 375, look::kRed, centred);
    for (QLabel* l : {Label2, Label3})
        l->setFont(look::msSansSerif(9.75));
    for (QLabel* l : {Label4, Label5})
        l->setFont(look::msSansSerif(24));
    for (QLabel* l : {Label6, Label7})
        l->setFont(look::msSansSerif(12, true, true));

    Command1 = new QPushButton(QStringLiteral("OK"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    look::placeTwips(Command1, 1200, 2280, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &Score::Command1_Click);

    Form_Load();
}

void Score::Form_Load()
{
    Module1& s = app_.state();
    Label2->setText(QStringLiteral("Игрок 1"));
    Label3->setText(rightName(s.GameMode));
    const BoxTotals totals = countOwners(s.BoxOwner);
    if (totals.player1 > totals.player2) {
        addWin(s.Wins1);
        Label6->setText(QStringLiteral("Выиграл"));
        Label7->setText(QStringLiteral("Продул"));
    } else if (totals.player1 < totals.player2) {
        addWin(s.Wins2);
        Label6->setText(QStringLiteral("Продул"));
        Label7->setText(QStringLiteral("Выиграл"));
    } else {
        Label6->setText(QStringLiteral("Ничья"));
        Label7->setText(QStringLiteral("Ничья"));
    }
    Label4->setText(QString::number(s.Wins1));
    Label5->setText(QString::number(s.Wins2));
}

void Score::Command1_Click()
{
    if (BoardWindow* board = app_.boardOfMode())
        board->ResetBoard(ResetVariant::NextRound);
    app_.reenableBoard();
    closeByOk();
}

void Score::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(look::kGreen, 4));
    p.setBrush(Qt::NoBrush);
    const QRect outline = Twips::rect(120, 480, 3495, 1575);
    const int radius = Twips::toPixelsX(200);
    p.drawRoundedRect(QRectF(outline).adjusted(2, 2, -2, -2), radius, radius);
    p.drawLine(Twips::toPixels(1920, 480), Twips::toPixels(1920, 2040));
}

}  // namespace tromel
