#pragma once
// What the system said went wrong with a file, in Russian for a box: the
// C library's own texts follow the locale, and the game speaks Russian in any.

#include <QString>

namespace tromel {

QString systemErrorText(int error);

}  // namespace tromel
