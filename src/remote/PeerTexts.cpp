#include "remote/PeerTexts.h"

#include <QApplication>
#include <QPointer>
#include <QStringDecoder>
#include <QStringList>
#include <QWidget>

#include "board/Seat.h"
#include "platform/MessageBox.h"

namespace tromel {

namespace {
// While a menu or another box is open, the next text waits for it.
constexpr int kRetryMs = 100;

// Valid UTF-8 is shown as UTF-8, anything else as Windows-1251, which is what
// a Russian Windows peer sends. A last character cut off by the end of a
// delivery is left out.
QString decode(const std::string& text)
{
    const QByteArrayView bytes(text.data(), static_cast<qsizetype>(text.size()));
    QStringDecoder utf8(QStringConverter::Utf8);
    const QString asUtf8 = utf8(bytes);
    if (!utf8.hasError())
        return asUtf8;
    QStringDecoder windows1251("windows-1251");
    return windows1251.isValid() ? windows1251(bytes) : asUtf8;
}
}  // namespace

PeerTexts::PeerTexts(MessageBox& messages, Seat& seat)
    : QObject(seat.widget()), messages_(messages), seat_(seat)
{
    next_.setSingleShot(true);
    connect(&next_, &QTimer::timeout, this, &PeerTexts::showWaiting);
}

void PeerTexts::add(std::string_view text)
{
    waiting_.add(text);
    if (!open_ && !next_.isActive())
        next_.start(static_cast<int>(pause_.remainingTime()));
}

void PeerTexts::showWaiting()
{
    // A board that is closing shows nothing more.
    if (waiting_.empty() || !seat_.standing())
        return;
    if (messages_.anyOpen() || QApplication::activePopupWidget()) {
        next_.start(kRetryMs);
        return;
    }
    const net::TextJoin::Joined joined = waiting_.take();
    QStringList lines;
    for (const std::string& text : joined.texts)
        lines << decode(text);
    QString shown = lines.join(QLatin1Char('\n'));
    if (joined.cut)
        shown += QStringLiteral("…");
    const QPointer<PeerTexts> alive(this);
    open_ = true;
    messages_.show(seat_.widget(), shown, tr("Вам сообщение!"), MsgIcon::None, MsgButtons::Ok);
    if (!alive)
        return;
    open_ = false;
    pause_.setRemainingTime(kPauseMs);
    if (!waiting_.empty())
        next_.start(kPauseMs);
}

}  // namespace tromel
