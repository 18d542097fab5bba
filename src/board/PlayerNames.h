#pragma once
// The boards' captions and the sides' names, kept as their source texts and
// translated where they are shown, so that a window that shows one follows
// the language of the moment.

#include <QCoreApplication>
#include <QString>

namespace tromel {

// A board's caption or a side's name in the language in use.
inline QString boardText(const char* source) { return QCoreApplication::translate("BoardSetup", source); }

//: The first side's name, in the score frames, after "Сейчас ходит:" and in the results.
inline const char* const kPlayer1 = QT_TRANSLATE_NOOP("BoardSetup", "Игрок 1");

inline QString player1Name() { return boardText(kPlayer1); }

}  // namespace tromel
