#include "meetload/Games.h"

#include <QEventLoop>
#include <QPointer>
#include <QTimer>

#include "meeting/Meeting.h"
#include "meeting/MeetingLink.h"
#include "meetload/Player.h"
#include "meetload/Schedule.h"

namespace tromel::meetload {

// A game: its round's order, the send times and moves' times its sides share, and the two sides.
struct Pair {
    Pair(unsigned seed, int thinkMs)
        : order(shuffledEdges(seed)), host(order, false, thinkMs, 2 * seed, sendTimes, moveMilliseconds),
          guest(order, true, thinkMs, 2 * seed + 1, sendTimes, moveMilliseconds)
    {
    }
    std::vector<Edge> order;
    SendTimes sendTimes{};
    std::vector<double> moveMilliseconds;
    Player host;
    Player guest;
    std::vector<MeetingLink*> links;
    bool settled = false;  // met, or failed
    bool met() const { return links.size() == 2; }
};

Games::Games(const Options& options, unsigned long firstSeed, unsigned long count) : options_(options)
{
    for (unsigned long i = 0; i < count; ++i)
        pairs_.push_back(std::make_unique<Pair>(static_cast<unsigned>(firstSeed + i), static_cast<int>(options.thinkMs)));
}

Games::~Games() = default;

void Games::meet()
{
    if (pairs_.empty())
        return;
    QEventLoop loop;
    connect(this, &Games::allSettled, &loop, &QEventLoop::quit);
    // K games under way, each stretching one code at a time (the guest's after the host's): K stretches at once.
    for (std::size_t i = 0; i < options_.stretches && i < pairs_.size(); ++i)
        next();
    loop.exec();
}

void Games::next()
{
    if (started_ == pairs_.size())
        return;
    Pair& pair = *pairs_[started_++];
    auto* host = new Meeting(options_.server, {}, this);
    connect(host, &Meeting::codeReady, this, [this, &pair, host](const QString& shown) {
        auto* guest = new Meeting(options_.server, {}, this);
        watch(pair, guest, host);
        guest->join(*MeetingCode::parse(shown.toStdString()));
    });
    watch(pair, host, nullptr);
    host->host();
}

// A host whose guest failed is let go; one that failed itself is gone already.
void Games::watch(Pair& pair, Meeting* meeting, Meeting* host)
{
    connect(meeting, &Meeting::met, this, [this, &pair, meeting](MeetingLink* link, bool asGuest) {
        pair.links.push_back(link);
        (asGuest ? pair.guest : pair.host).adopt(link);
        meeting->deleteLater();
        if (pair.met())
            settle(pair, false);
    });
    const auto lost = [this, &pair, meeting, host = QPointer<Meeting>(host)](const QString& why) {
        if (firstFailure_.isEmpty())
            firstFailure_ = why;
        meeting->deleteLater();
        if (host)
            host->deleteLater();
        settle(pair, true);
    };
    connect(meeting, &Meeting::failed, this, lost);
    connect(meeting, &Meeting::expired, this, [lost] { lost(QStringLiteral("the wait expired")); });
}

void Games::settle(Pair& pair, bool failed)
{
    if (pair.settled)
        return;
    pair.settled = true;
    failed_ += failed;
    if (++settled_ == pairs_.size())
        emit allSettled();
    else
        next();
}

void Games::play()
{
    QEventLoop loop;
    std::size_t waiting = 0;
    const auto sideDone = [&] {
        if (--waiting == 0)
            loop.quit();
    };
    for (auto& pair : pairs_)
        if (pair->met())
            for (Player* side : {&pair->host, &pair->guest}) {
                ++waiting;
                connect(side, &Player::done, &loop, sideDone);
            }
    QTimer::singleShot(std::chrono::seconds(options_.timeoutSeconds), &loop, &QEventLoop::quit);
    for (auto& pair : pairs_)
        if (pair->met())
            for (Player* side : {&pair->host, &pair->guest})
                side->play();
    if (waiting > 0)
        loop.exec();
    // What comes after the rounds' ends came uncalled for: wait a moment for it.
    QEventLoop grace;
    QTimer::singleShot(200, &grace, &QEventLoop::quit);
    grace.exec();
}

Figures Games::figures() const
{
    Figures figures;
    figures.games = pairs_.size();
    for (const auto& pair : pairs_) {
        if (pair->host.finished() && pair->guest.finished())
            ++figures.finished;
        for (const Player* side : {&pair->host, &pair->guest}) {
            figures.add(side->arrivals());
            figures.unexpected += side->surplus();
        }
        for (const MeetingLink* link : pair->links) {
            figures.unopened += link->drops().unopened;
            figures.replayed += link->drops().replayed;
            figures.early += link->drops().early;
        }
        figures.moveMilliseconds.insert(figures.moveMilliseconds.end(), pair->moveMilliseconds.begin(),
                                        pair->moveMilliseconds.end());
    }
    return figures;
}

}  // namespace tromel::meetload
