#pragma once
// The engine-wide seedable generator. Each draw names its range form.
#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(std::uint64_t seed);
    // min..max, both ends included.
    static int RangeInclusive(int min, int max);
    // min..max, the upper end excluded (min when the range is empty).
    static int RangeExclusive(int min, int maxExcluded);
    // min..max, both ends included.
    static float Range(float min, float max);
    // 0..1 inclusive.
    static float Value();
};

}  // namespace engine
