#include "meeting/MeetingWay.h"

#include <utility>

#include <QWidget>

#include "meeting/InternetChoice.h"
#include "meeting/Meeting.h"
#include "meeting/MeetingLink.h"

namespace tromel {

MeetingWay::MeetingWay(QWidget* window, Settings& settings, int top)
    : LinkWay(window), choice_(new InternetChoice(window, settings, top))
{
}

int MeetingWay::rowsHeight() const { return InternetChoice::kHeight; }

bool MeetingWay::chosen() const { return choice_->chosen(); }

void MeetingWay::setEnabled(bool on) { choice_->setEnabled(on); }

QString MeetingWay::start(bool calling, const QString& field)
{
    QString failure;
    const std::optional<MeetingServer> server = choice_->server(failure);
    const std::optional<MeetingCode> code = calling ? MeetingCode::parse(field.toStdString()) : std::nullopt;
    if (server && calling && !code)
        failure = tr("Код встречи — это двенадцать цифр, например 4829-1533-7104.");
    if (!failure.isEmpty())
        return failure;
    choice_->setEnabled(false);
    meeting_ = new Meeting(*server, times, this);
    connect(meeting_, &Meeting::codeReady, this, [this](const QString& shown) {
        emit lineChanged(tr("Код встречи: %1 — назовите его другому игроку").arg(shown), shown);
    });
    connect(meeting_, &Meeting::met, this, &MeetingWay::met);
    connect(meeting_, &Meeting::expired, this, &MeetingWay::expired);
    connect(meeting_, &Meeting::failed, this, &MeetingWay::failed);
    if (calling) {
        meeting_->join(*code);
    } else {
        emit lineChanged(tr("Соединение с сервером встреч %1…").arg(server->shown()), {});
        meeting_->host();
    }
    return {};
}

void MeetingWay::callOff()
{
    // Possibly from inside the meeting's own signal: deaf now, gone at the next pass.
    if (Meeting* meeting = std::exchange(meeting_, nullptr)) {
        meeting->disconnect(this);
        meeting->deleteLater();
    }
    choice_->setEnabled(true);
}

void MeetingWay::met(MeetingLink* link, bool asGuest)
{
    std::exchange(meeting_, nullptr)->deleteLater();
    emit stands(link, asGuest ? 1 : 2);
}

}  // namespace tromel
