#pragma once
// For what puts texts on a window it does not own (a menu's items, a label
// of its own): its texts set now, and again whenever the window's language
// changes. A window sets its own in its changeEvent.

#include <functional>

class QObject;
class QWidget;

namespace tromel {

// setTexts runs now and at each LanguageChange of window, while owner lives.
void keepTranslated(QWidget* window, QObject* owner, std::function<void()> setTexts);

}  // namespace tromel
