#include "modem/Modem.h"

#include <algorithm>
#include <utility>

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "board/Module1.h"
#include "modem/CommRead.h"
#include "modem/MSComm.h"
#include "modem/ModemLink.h"
#include "platform/Look.h"
#include "platform/Settings.h"

namespace tromel {

namespace {
constexpr int kPortRowHeight = 480;  // the port row above the role rows
const QString kPortKey = QStringLiteral("modem/port");  // 1 to 4, for COM1 to COM4

// What the modem answered when a call failed or ended before a connection.
QString failedCall(const ModemAnswer& answer)
{
    if (answer.busy)
        return QCoreApplication::translate("tromel::Modem", "Линия занята");
    if (answer.noDialTone)
        return QCoreApplication::translate("tromel::Modem", "Нет гудка");
    return QCoreApplication::translate("tromel::Modem", "Нет связи");
}
}  // namespace

Modem::Modem(Module1& state, MessageBox& messages, Settings& settings)
    : LinkWindow(state, messages, settings, "modem", kPortRowHeight, "modem/phone")
{
    Frame3 = look::placed(new QGroupBox(this), "Frame3", 720, 120, 3975, 615);
    Option3 = look::placed(new QRadioButton(QStringLiteral("COM1"), Frame3), "Option3", 240, 240, 855, 255);
    Option4 = look::placed(new QRadioButton(QStringLiteral("COM2"), Frame3), "Option4", 1200, 240, 855, 255);
    Option5 = look::placed(new QRadioButton(QStringLiteral("COM3"), Frame3), "Option5", 2160, 240, 855, 255);
    Option6 = look::placed(new QRadioButton(QStringLiteral("COM4"), Frame3), "Option6", 3000, 240, 855, 255);
    // The port chosen last, COM2 where none was.
    const auto ports = portOptions();
    ports[settings_.number(kPortKey, 2, 1, 4) - 1]->setChecked(true);
    for (int port = 1; port <= 4; ++port)
        connect(ports[port - 1], &QRadioButton::clicked, this, [this, port] { settings_.setNumber(kPortKey, port); });

    // Under the role rows, above "Отмена" and "Закрыть порт": how the attempt goes.
    attemptLine = look::placed(new QLabel(this), "attemptLine", 720, 3060, 3975, 255);
    attemptLine->setTextFormat(Qt::PlainText);

    MSComm1 = new MSComm(this);
    MSComm1->setObjectName(QStringLiteral("MSComm1"));

    connect(MSComm1, &MSComm::OnComm, this, &Modem::MSComm1_OnComm);
    Form_Load();
    setTexts();
}

void Modem::setTexts()
{
    LinkWindow::setTexts();
    setWindowTitle(tr("Установки модема"));
    //: The frame of the four COM ports, as a screen reader reads it.
    Frame3->setAccessibleName(tr("Порт модема"));
    Label1->setText(tr("Телефон:"));
    Command2->setText(tr("Ждать звонка"));
    if (attempt_)
        attemptLine->setText(attempt_());
}

void Modem::Form_Load() { s.ModemOnline = kFalse; }

std::array<QRadioButton*, 4> Modem::portOptions() const { return {Option3, Option4, Option5, Option6}; }

int16_t Modem::selectedPort() const
{
    const auto options = portOptions();
    const auto selected = std::find_if(options.begin(), options.end(), [](QRadioButton* o) { return o->isChecked(); });
    return selected == options.end() ? 2 : static_cast<int16_t>(selected - options.begin() + 1);
}

QString Modem::openAndWrite(const QByteArray& command)
{
    MSComm1->CommPort = selectedPort();
    answers_ = {};
    const QString openFailure = MSComm1->setPortOpen(true);
    const QString writeFailure = MSComm1->Output(command);
    return writeFailure.isEmpty() ? openFailure : writeFailure;
}

void Modem::showAttempt(const AttemptLine& line, bool waiting)
{
    attempt_ = line;
    attemptLine->setText(line ? line() : QString());
    // The port of a call being waited for stays as it is until the wait ends.
    for (QRadioButton* port : portOptions())
        port->setEnabled(!waiting);
}

QString Modem::call()
{
    showAttempt({}, false);
    s.ModemRole = 1;
    // Pulse dialling of the number exactly as typed.
    return openAndWrite("ATDP" + Text1->text().toLatin1() + '\r');
}

QString Modem::wait()
{
    s.ModemRole = 2;
    // The modem answers on the first ring.
    const QString failure = openAndWrite("ATS0=1\r");
    if (failure.isEmpty())
        showAttempt([port = portOptions()[selectedPort() - 1]->text()] { return tr("Ждём звонка на %1…").arg(port); },
                    true);
    else
        showAttempt({}, false);
    return failure;
}

void Modem::callOff()
{
    showAttempt({}, false);
    MSComm1->setPortOpen(false);
}

void Modem::MSComm1_OnComm()
{
    const CommRead read = readCommEvent(*MSComm1, answers_);
    if (read.kind == CommRead::Kind::LineLost) {
        // As a port that fails to open.
        attemptFailed(MSComm1->whyClosed());
        return;
    }
    if (read.kind != CommRead::Kind::Text)
        return;
    const ModemAnswer& answer = read.answer;
    if (answer.connect) {
        handOver(read.text.mid(static_cast<qsizetype>(answer.afterConnect)), answer);
        return;
    }
    if (answer.noCarrier || answer.busy || answer.noDialTone) {
        // The call failed or ended before a connection.
        Command3_Click();
        showAttempt([answer] { return failedCall(answer); }, false);
    }
}

void Modem::handOver(const QByteArray& afterConnect, const ModemAnswer& answer)
{
    s.ModemOnline = kTrue;
    s.game.giveTurn(s.ModemRole == 1 ? 1 : 2);  // the dialling machine opens
    hide();
    showAttempt({}, false);
    MSComm1->disconnect(this);
    auto* link = new ModemLink(std::exchange(MSComm1, nullptr), answers_, s.ModemOnline);
    emit linkStands(link);
    // A carrier lost in the same read ends the game it has just opened.
    link->handleRead(afterConnect, answer);
}

}  // namespace tromel
