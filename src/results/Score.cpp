#include "results/Score.h"

#include <tuple>

#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

#include "board/Game.h"
#include "board/PlayerNames.h"
#include "platform/Look.h"
#include "platform/Twips.h"

namespace tromel {

Score::Score(Game& game, const char* rightName)
    : OkDialog(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      game_(game), rightName_(rightName)
{
    setObjectName(QStringLiteral("score"));
    look::placeTwips(this, 0, 0, 3765, 2805);

    const Qt::Alignment centred = Qt::AlignHCenter | Qt::AlignTop;
    Label1 = look::label(this, "Label1", QString(), 120, 0, 3495, 375, look::kYellow, centred);
    Label1->setFont(look::msSansSerif(13.5));
    Label2 = look::label(this, "Label2", QStringLiteral("-"), 360, 600, 1455, 255, look::kCyan, centred);
    Label3 = look::label(this, "Label3", QStringLiteral("-"), 2040, 600, 1455, 255, look::kCyan, centred);
    Label4 = look::label(this, "Label4", QStringLiteral("0"), 600, 960, 855, 495, look::kLightBlue, centred);
    Label5 = look::label(this, "Label5", QStringLiteral("0"), 2280, 960, 855, 495, look::kLightBlue, centred);
    Label6 = look::label(this, "Label6", QStringLiteral("-"), 240, 1560, 1575, 375, look::kRed, centred, look::kBlack);
    Label7 = look::label(this, "Label7", QStringLiteral("-"), 2040, 1560, 1575, 375, look::kRed, centred);
    // The round's boxes, player 1 first: between the outline and OK, clear of the dividing line.
    roundBoxes = look::label(this, "roundBoxes", QString(), 120, 2070, 3495, 210, look::kCyan, centred);
    roundBoxes->setFont(look::msSansSerif(8.25));
    for (QLabel* l : {Label2, Label3})
        l->setFont(look::msSansSerif(9.75));
    for (QLabel* l : {Label4, Label5})
        l->setFont(look::msSansSerif(24));
    for (QLabel* l : {Label6, Label7})
        l->setFont(look::msSansSerif(12, true, true));

    Command1 = new QPushButton(this);
    Command1->setObjectName(QStringLiteral("Command1"));
    look::placeTwips(Command1, 1200, 2280, 1335, 375);
    connect(Command1, &QPushButton::clicked, this, &Score::Command1_Click);

    Form_Load();
}

void Score::Form_Load()
{
    verdict_ = game_.finishRound();
    Label4->setText(QString::number(game_.Wins1()));
    Label5->setText(QString::number(game_.Wins2()));
    setTexts();
}

void Score::setTexts()
{
    setWindowTitle(tr("Итак..."));
    Label1->setText(tr("Итоги раунда"));
    Label2->setText(player1Name());
    Label3->setText(boardText(rightName_));
    //: Of a side: it won the round.
    const QString won = tr("Выиграл");
    //: Of a side, colloquial: it lost the round.
    const QString lost = tr("Продул");
    const QString drawn = tr("Ничья");
    Label6->setText(verdict_.winner == 1 ? won : verdict_.winner == 2 ? lost : drawn);
    Label7->setText(verdict_.winner == 2 ? won : verdict_.winner == 1 ? lost : drawn);
    //: The round's boxes: player 1's, then the other side's.
    roundBoxes->setText(tr("Точки: %1 : %2").arg(verdict_.boxes1).arg(verdict_.boxes2));
    nameSides();
    Command1->setText(tr("OK"));
    if (review) {
        review->setText(tr("Разбор…"));
        review->setToolTip(tr("Разбор партии"));
    }
    if (aids) {
        const RoundRecord& round = game_.round();
        aids->setText(round.clean() ? tr("Чистая игра: без подсказок и отмен")
                                    : tr("подсказок: %1, ходов отменено: %2").arg(round.hints).arg(round.takeBacks));
    }
}

void Score::nameSides()
{
    QStringList sides;
    for (const auto& [name, verdict, wins] : {std::tuple(Label2, Label6, Label4), std::tuple(Label3, Label7, Label5)}) {
        //: A side's result as a screen reader reads it: the side, its verdict, the rounds it has won
        //: ("Игрок 1: Выиграл, 1").
        const QString side = tr("%1: %2, %3").arg(name->text(), verdict->text(), wins->text());
        name->setAccessibleName(side);
        //: A side's verdict as a screen reader reads it ("Игрок 1: Выиграл").
        verdict->setAccessibleName(tr("%1: %2").arg(name->text(), verdict->text()));
        //: A side's rounds won as a screen reader reads it.
        wins->setAccessibleName(tr("%1, выиграно раундов: %2").arg(name->text(), wins->text()));
        sides << side;
    }
    setAccessibleDescription(sides.join(QLatin1String("; ")));
}

void Score::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        setTexts();
    OkDialog::changeEvent(event);
}

void Score::Command1_Click()
{
    emit nextRound();
    closeByOk();
}

void Score::offerReview()
{
    if (review)
        return;
    // Right of OK, within the dialog.
    review = look::button(this, "review", QString(), 2640, 2280, 1005, 375);
    setTexts();
    connect(review, &QPushButton::clicked, this, &Score::reviewRequested);
    review->show();
}

void Score::showAids()
{
    if (aids)
        return;
    aids = look::label(this, "aids", QString(), 120, 2730, 3495, 210, look::kCyan, Qt::AlignHCenter | Qt::AlignTop);
    setTexts();
    aids->setFont(look::msSansSerif(8.25));
    aids->show();
    setFixedSize(Twips::rect(0, 0, 3765, 3015).size());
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
