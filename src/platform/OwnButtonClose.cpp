#include "platform/OwnButtonClose.h"

#include <QCloseEvent>

namespace tromel {

void OwnButtonClose::judge(QCloseEvent* event) const { event->setAccepted(letGo_); }

}  // namespace tromel
