/*
 * Runs the window's attempts to meet someone over the internet, one at a time, and turns their
 * signals into the window's own. start() and seekRandom() settle the kind of attempt and the list
 * of servers, then attemptOn() makes a Meeting or a Lobby for one of them and listens to it. A
 * host or a random search that fails before reaching its server moves on to the next through
 * attemptFailed(). Success, failure and callOff() let go of the attempt with endAttempt().
 */
#include "meeting/MeetingWay.h"

#include <utility>

#include <QWidget>

#include "meeting/CodeValidator.h"
#include "meeting/InternetChoice.h"
#include "meeting/Meeting.h"
#include "meeting/MeetingLink.h"

namespace tromel {

MeetingWay::MeetingWay(QWidget* window, Settings& settings, int top)
    : LinkWay(window), choice_(new InternetChoice(window, settings, top)), validator_(new CodeValidator(this))
{
    connect(choice_, &InternetChoice::chosenChanged, this, &LinkWay::chosenChanged);
    connect(choice_, &InternetChoice::randomAsked, this, &MeetingWay::seekRandom);
}

int MeetingWay::rowsHeight() const { return InternetChoice::kHeight; }

bool MeetingWay::chosen() const { return choice_->chosen(); }

LinkWay::RoleTexts MeetingWay::roleTexts() const
{
    return {tr("Код встречи:"), tr("Войти по коду"), tr("Получить код")};
}

QValidator* MeetingWay::fieldValidator() const { return validator_; }

void MeetingWay::setEnabled(bool on) { choice_->setEnabled(on); }

QString MeetingWay::start(bool calling, const QString& field)
{
    QString failure;
    const std::optional<ServerList> servers = choice_->servers(publicServers, failure);
    code_ = calling ? MeetingCode::parse(field.toStdString()) : std::nullopt;
    // A fault in the choice of servers is told first: the code is only complained of when the
    // servers are there.
    if (servers && calling && !code_)
        failure = tr("Код встречи — это двенадцать цифр, например 4829-1533-7104.");
    if (!failure.isEmpty())
        return failure;
    kind_ = calling ? Kind::Guest : Kind::Host;
    // Dereferenced on the strength of servers() filling failure whenever it returns nothing.
    servers_ = *servers;
    failures_.clear();
    choice_->setEnabled(false);
    attemptOn(0);
    return {};
}

void MeetingWay::seekRandom()
{
    // This begins in the rows and not in start(), so the window hears of it by signal, and a bad
    // server list is reported by failed() instead of a returned text.
    emit attemptStarted();
    QString failure;
    const std::optional<ServerList> servers = choice_->servers(publicServers, failure);
    if (!servers) {
        emit failed(failure);
        return;
    }
    kind_ = Kind::Random;
    servers_ = *servers;
    failures_.clear();
    choice_->setEnabled(false);
    attemptOn(0);
}

void MeetingWay::attemptOn(std::size_t at)
{
    at_ = at;
    reached_ = false;
    if (kind_ == Kind::Random) {
        const MeetingServer& server = servers_.servers[at];
        auto* lobby = new Lobby(server, times, lobbyTimes, this);
        attempt_ = lobby;
        connect(lobby, &Lobby::looking, this, &MeetingWay::reached);
        connect(lobby, &Lobby::met, this, &MeetingWay::met);
        connect(lobby, &Lobby::expired, this, &MeetingWay::expired);
        connect(lobby, &Lobby::failed, this, &MeetingWay::attemptFailed);
        emit lineChanged(tr("Поиск соперника на сервере встреч %1…").arg(server.shown()), {}, {});
        lobby->seek();
        return;
    }
    // A guest's code decides its server, so at plays no part; a host goes by the place in the
    // list.
    const MeetingServer& server = kind_ == Kind::Guest ? servers_.forGuest(*code_) : servers_.servers[at];
    auto* meeting = new Meeting(server, times, this);
    attempt_ = meeting;
    connect(meeting, &Meeting::codeReady, this, [this](const QString& shown) {
        reached();
        const std::string link = servers_.invitation(at_, *MeetingCode::parse(shown.toStdString())).link();
        emit lineChanged(tr("Код встречи: %1 — назовите его другому игроку").arg(shown), shown,
                         QString::fromStdString(link));
    });
    connect(meeting, &Meeting::met, this, &MeetingWay::met);
    connect(meeting, &Meeting::expired, this, &MeetingWay::expired);
    connect(meeting, &Meeting::failed, this, &MeetingWay::attemptFailed);
    if (kind_ == Kind::Guest) {
        meeting->join(*code_);
    } else {
        emit lineChanged(tr("Соединение с сервером встреч %1…").arg(server.shown()), {}, {});
        meeting->host(servers_.freshCode(at));
    }
}

void MeetingWay::reached() { reached_ = true; }

void MeetingWay::attemptFailed(const QString& description)
{
    endAttempt();
    // Once its server is reached, a host's code may already have been given to someone, and
    // another server would need another code.
    if (reached_ || kind_ == Kind::Guest) {
        emit failed(description);
        return;
    }
    failures_ << description;
    // With two servers that both fail, at_ is 1 at the second failure, and the two descriptions go
    // out together on separate lines.
    if (at_ + 1 < servers_.servers.size())
        attemptOn(at_ + 1);
    else
        emit failed(failures_.join(QLatin1Char('\n')));
}

void MeetingWay::callOff()
{
    endAttempt();
    choice_->setEnabled(true);
}

void MeetingWay::endAttempt()
{
    // Possibly from inside the attempt's own signal: deaf now, gone at the next pass.
    if (QObject* attempt = std::exchange(attempt_, nullptr)) {
        attempt->disconnect(this);
        attempt->deleteLater();
    }
}

void MeetingWay::met(MeetingLink* link, bool asGuest)
{
    // A Meeting has given its client to the link by now, so deleting it does not cut the
    // connection.
    endAttempt();
    emit stands(link, asGuest ? 1 : 2);
}

QString MeetingWay::takeInvitation(const Invitation& invitation)
{
    // The rows take their part of the invitation; the grouped code returned is a form that start()
    // can parse, dashes included.
    choice_->take(invitation);
    return QString::fromStdString(invitation.code.shown());
}

}  // namespace tromel
