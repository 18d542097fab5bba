#pragma once
// Numbers at random, in plain C++: the program's seeded generator, uniform in
// [0, 1); the pick among n choices by one of its numbers; and the 64-bit
// mixer that fills the strong level's tables of position keys.

#include <cstdint>
#include <functional>
#include <random>

namespace tromel {

// Numbers uniform in [0, 1), as the program's generator gives them.
using UniformSource = std::function<double()>;

// The program's generator: a 32-bit Mersenne Twister, each number its draw
// over 2^32.
class SeededUniform {
public:
    explicit SeededUniform(uint32_t seed = std::mt19937::default_seed) : engine_(seed) {}
    void seed(uint32_t value) { engine_.seed(value); }
    double next() { return static_cast<double>(engine_()) / 4294967296.0; }
    // Whether both will give the same numbers.
    bool operator==(const SeededUniform& other) const { return engine_ == other.engine_; }

private:
    std::mt19937 engine_;
};

// Of n > 0 choices the one at floor(n * u), u in [0, 1); the last where
// rounding reaches n.
constexpr int uniformPick(double u, int n)
{
    const int i = static_cast<int>(u * n);
    return i < n ? i : n - 1;
}

// 2^64 over the golden ratio, odd: consecutive multiples of it spread evenly.
constexpr uint64_t kGoldenGamma = 0x9E3779B97F4A7C15ull;

// SplitMix64: the next of a sequence of well-mixed 64-bit numbers.
constexpr uint64_t splitMix(uint64_t& state)
{
    uint64_t z = (state += kGoldenGamma);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

}  // namespace tromel
