#include "platform/Random.h"

#include <QTime>

namespace tromel {

void Random::randomize() { seed(static_cast<uint32_t>(QTime::currentTime().msecsSinceStartOfDay() / 1000)); }

}  // namespace tromel
