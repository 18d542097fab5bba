#pragma once
// The one random-number generator of a program instance, uniform in [0, 1).

#include <cstdint>
#include <random>

namespace tromel {

class Random {
public:
    // Seeds from the time of day in seconds since midnight.
    void randomize();
    void seed(uint32_t value) { engine_.seed(value); }
    double next() { return static_cast<double>(engine_()) / 4294967296.0; }

private:
    std::mt19937 engine_;
};

}  // namespace tromel
