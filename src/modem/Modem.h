#pragma once
// The modem settings window: choose the serial port, then dial the other
// machine's number or wait for its call. The modem's answers come through
// the comm component's event; on "CONNECT" the window hands the line to the
// game as its link, and hides. A line under the role rows tells the port
// waited on, or what the modem answered to a call that failed; the port
// options rest while a call is waited for. The port chosen and the number
// dialled last are remembered for the next opening.

#include <array>
#include <functional>

#include "remote/LinkWindow.h"
#include "wire/ModemAnswers.h"

namespace tromel {

class MSComm;

class Modem : public LinkWindow {
    Q_OBJECT
public:
    Modem(Module1& state, MessageBox& messages, Settings& settings);

    // The comm component, until the link stands and the game takes it.
    MSComm* MSComm1;

private:
    void setTexts() override;
    QString call() override;
    QString wait() override;
    void callOff() override;

    void Form_Load();
    void MSComm1_OnComm();
    // "CONNECT": the line goes to the game, with what came after the answer.
    void handOver(const QByteArray& afterConnect, const ModemAnswer& answer);

    // Opens the selected port and writes the command; the description of the
    // last failure, or an empty text.
    QString openAndWrite(const QByteArray& command);
    int16_t selectedPort() const;
    // The attempt's line, made anew in each language: nothing, or how the
    // attempt goes; the port options are off while a call is waited for.
    using AttemptLine = std::function<QString()>;
    void showAttempt(const AttemptLine& line, bool waiting);
    // The port options, COM1 to COM4.
    std::array<QRadioButton*, 4> portOptions() const;

    QGroupBox* Frame3;
    QRadioButton* Option3;
    QRadioButton* Option4;
    QRadioButton* Option5;
    QRadioButton* Option6;
    QLabel* attemptLine;
    AttemptLine attempt_;
    ModemAnswers answers_;
};

}  // namespace tromel
