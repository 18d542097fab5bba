#pragma once
// The TCP/IP window's way through the internet: its rows (InternetChoice) and
// the meeting the window's roles start, the calling side with the code typed
// into the window's field, the waiting side showing a fresh code in the
// window's line.

#include "meeting/MeetingTimes.h"
#include "remote/LinkWay.h"

class QWidget;

namespace tromel {

class InternetChoice;
class Meeting;
class MeetingLink;
class Settings;

class MeetingWay : public LinkWay {
    Q_OBJECT
public:
    // The rows are placed in `window` from `top` twips down.
    MeetingWay(QWidget* window, Settings& settings, int top);
    int rowsHeight() const override;
    bool chosen() const override;
    void setEnabled(bool on) override;
    QString start(bool calling, const QString& field) override;
    void callOff() override;

    // How long the meetings through a broker may take.
    MeetingTimes times;

private:
    void met(MeetingLink* link, bool asGuest);

    InternetChoice* choice_;
    Meeting* meeting_ = nullptr;
};

}  // namespace tromel
