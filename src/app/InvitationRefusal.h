#pragma once
// What the player is told of a link the program does not follow: another
// address under the scheme, or an invitation damaged on its way (a chat that
// cut it, a code mistyped).

#include <QString>

namespace tromel {

// Empty for an invitation the program takes.
QString invitationRefusal(const QString& link);

}  // namespace tromel
