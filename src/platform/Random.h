#pragma once
// The one random-number generator of a program instance, uniform in [0, 1).

#include "platform/Uniform.h"

namespace tromel {

class Random : public SeededUniform {
public:
    // Seeds from the time of day in seconds since midnight.
    void randomize();
};

}  // namespace tromel
