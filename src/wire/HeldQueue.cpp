/*
 * Queues messages first in, first out, keeping a running total of their text bytes.
 */
#include "wire/HeldQueue.h"

#include <utility>

namespace tromel::net {

bool HeldQueue::push(Message message)
{
    // The total never passes the limit, so the unsigned subtraction cannot wrap.
    if (messages_.size() >= kMax || message.text.size() > kMaxTextBytes - textBytes_)
        return false;
    textBytes_ += message.text.size();
    messages_.push_back(std::move(message));
    return true;
}

Message HeldQueue::pop()
{
    Message m = std::move(messages_.front());
    messages_.pop_front();
    textBytes_ -= m.text.size();
    return m;
}

}  // namespace tromel::net
