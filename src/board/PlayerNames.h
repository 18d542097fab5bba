#pragma once
// The first side's name, in the score frames, after "Сейчас ходит:" and in the results.

#include <QString>

namespace tromel {

inline QString player1Name() { return QStringLiteral("Игрок 1"); }

}  // namespace tromel
