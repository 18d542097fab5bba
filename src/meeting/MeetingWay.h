#pragma once
// The TCP/IP window's way through the internet: its rows (InternetChoice) and
// the meetings the window's roles start under the texts of a meeting: the
// calling side comes with the code typed into the window's field, the waiting
// side shows a fresh code and the invitation to it in the window's line;
// "Случайный соперник" meets whoever else is looking (Lobby). A host tries
// the public servers in order until one answers; its code names that one.

#include <cstddef>
#include <optional>

#include <QStringList>

#include "meeting/Lobby.h"
#include "meeting/MeetingTimes.h"
#include "meeting/ServerList.h"
#include "remote/LinkWay.h"

class QWidget;

namespace tromel {

class CodeValidator;
class InternetChoice;
class MeetingLink;
class Settings;

class MeetingWay : public LinkWay {
    Q_OBJECT
public:
    // The rows are placed in `window` from `top` twips down.
    MeetingWay(QWidget* window, Settings& settings, int top);
    int rowsHeight() const override;
    bool chosen() const override;
    RoleTexts roleTexts() const override;
    QValidator* fieldValidator() const override;
    void setEnabled(bool on) override;
    QString start(bool calling, const QString& field) override;
    void callOff() override;
    QString takeInvitation(const Invitation& invitation) override;

    // How long the meetings through a broker may take.
    MeetingTimes times;
    LobbyTimes lobbyTimes;
    // The servers an empty server field stands for.
    ServerList publicServers = ServerList::publicServers();

private:
    enum class Kind { Guest, Host, Random };

    void seekRandom();
    // The attempt on servers_.servers[at]; one that fails before it reached
    // its server goes on to the next.
    void attemptOn(std::size_t at);
    void reached();
    void attemptFailed(const QString& description);
    void met(MeetingLink* link, bool asGuest);
    void endAttempt();

    InternetChoice* choice_;
    CodeValidator* validator_;
    QObject* attempt_ = nullptr;  // the Meeting or Lobby under way
    Kind kind_ = Kind::Guest;
    ServerList servers_;
    std::optional<MeetingCode> code_;
    std::size_t at_ = 0;
    bool reached_ = false;
    QStringList failures_;
};

}  // namespace tromel
