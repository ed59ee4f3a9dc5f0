#include "platform/core/random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& Gen() {
    static std::mt19937_64 gen(20261227);
    return gen;
}
// Unbiased draw in [0, n) by rejection, so sequences are the same on every standard library.
std::uint64_t Below(std::uint64_t n) {
    if (n == 0) return 0;
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n);
    std::uint64_t v;
    do v = Gen()();
    while (v >= limit);
    return v % n;
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Gen().seed(seed);
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

int Random::RangeExclusive(int min, int maxExcluded) {
    if (maxExcluded <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExcluded) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
    std::uint64_t bits = Gen()() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace engine
