#pragma once
// What the system said went wrong with a file, for a box in the interface's
// language: the C library's own texts follow the locale, not the game's choice.

#include <QString>

namespace tromel {

QString systemErrorText(int error);

}  // namespace tromel
