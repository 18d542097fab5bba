#include "wire/StreamReader.h"

namespace tromel::net {

void StreamReader::feed(std::string_view delivery, HeldQueue& into)
{
    buffer_.append(delivery);
    const std::size_t size = buffer_.size();
    std::size_t i = 0;
    while (i < size) {
        if (buffer_[i] != '$') {
            ++i;
            continue;
        }
        if (i + 1 == size)
            break;  // a tag cut in two
        const char tag = buffer_[i + 1];
        if (tag == 'P') {
            into.push({MessageKind::Pass, {}, {}});
            i += 2;
        } else if (tag == 'T') {
            into.push({MessageKind::Text, {}, buffer_.substr(i + 2)});
            i = size;
        } else if (tag == 'V' || tag == 'H') {
            // No coordinate is a '$': a move cut short gives way to the message after it.
            if (i + 2 < size && buffer_[i + 2] == '$') {
                i += 2;
                continue;
            }
            if (i + 3 >= size)
                break;  // a move cut in two
            if (buffer_[i + 3] == '$') {
                i += 3;
                continue;
            }
            if (const std::optional<Edge> edge = decodeMove(std::string_view(buffer_).substr(i, 4)))
                into.push({MessageKind::Move, *edge, {}});
            i += 4;
        } else {
            ++i;
        }
    }
    buffer_.erase(0, i);
}

}  // namespace tromel::net
