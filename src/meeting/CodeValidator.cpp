#include "meeting/CodeValidator.h"

#include "meeting/MeetingCode.h"

namespace tromel {

namespace {
// "4829-1533-7104".
constexpr int kShownLength = MeetingCode::kDigits + 2;
}  // namespace

QValidator::State CodeValidator::validate(QString& input, int&) const
{
    // Spaces around a code pasted go, where keeping them as dashes would make it too long.
    const QString text = input.size() > kShownLength ? input.trimmed() : input;
    QString code;
    int digits = 0;
    for (const QChar c : text) {
        if (c.isSpace() || c == QLatin1Char('-')) {
            code += QLatin1Char('-');
        } else if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) {
            code += c;
            ++digits;
        } else {
            return Invalid;
        }
    }
    if (digits > MeetingCode::kDigits || code.size() > kShownLength)
        return Invalid;
    input = code;
    return Acceptable;
}

}  // namespace tromel
