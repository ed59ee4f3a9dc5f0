/*
 * Hands out random numbers from one shared generator, unless values have been queued with Force.
 * Each draw first asks NextForced; a queued value is used up by that draw and leaves the generator
 * where it was, so the later sequence does not shift. A forced value the range does not allow is
 * replaced by an allowed one and noted as a fault, kept until TakeForcedFaults or ClearForced
 * empties the list. Generator and queue are unlocked statics, so draws belong on one thread.
 */
#include "platform/core/random.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <deque>
#include <random>

namespace engine {
namespace {
// The fixed seed makes each run repeat the same sequence until Seed is called.
std::mt19937_64& Gen() {
    static std::mt19937_64 gen(20261227);
    return gen;
}
// Unbiased draw in [0, n) by rejection, so sequences are the same on every standard library.
std::uint64_t Below(std::uint64_t n) {
    if (n == 0) return 0;
    // The largest multiple of n that fits: for n = 10, UINT64_MAX % 10 is 5, so the top 6 values
    // are redrawn and each remainder stays equally likely.
    std::uint64_t limit = UINT64_MAX - (UINT64_MAX % n);
    std::uint64_t v;
    do v = Gen()();
    while (v >= limit);
    return v % n;
}

struct Forced {
    std::deque<double> values;
    std::vector<std::string> faults;
};
Forced& Queue() {
    static Forced f;
    return f;
}

template <class T>
std::string Text(T v) {
    char buf[40];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("?");
}

// The next forced value, when one is queued.
bool NextForced(double& out) {
    auto& q = Queue().values;
    if (q.empty()) return false;
    out = q.front();
    q.pop_front();
    return true;
}

void Fault(double v, const std::string& range) {
    Queue().faults.push_back("a forced draw of " + Text(v) + " is outside the range asked, " + range);
}

// A forced whole number within lo..hi (both included); the nearest one it allows otherwise.
int ForcedInt(double v, int lo, int hi, const std::string& range) {
    // The negated test makes NaN fail too. In 1 to 6, 2.5 becomes 3 and 9 becomes 6, each with a
    // fault; NaN or infinity gives lo.
    if (!(v >= lo && v <= hi) || v != std::floor(v)) {
        Fault(v, range);
        if (!std::isfinite(v)) return lo;
        return static_cast<int>(std::clamp(std::round(v), static_cast<double>(lo), static_cast<double>(hi)));
    }
    return static_cast<int>(v);
}

float ForcedFloat(double v, float lo, float hi, const std::string& range) {
    if (!(v >= lo && v <= hi)) {
        Fault(v, range);
        if (!std::isfinite(v)) return lo;
        return static_cast<float>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
    }
    return static_cast<float>(v);
}

float StreamValue() {
    // 24 random bits over 2^24 - 1 steps, so that both 0 and 1 can come out.
    std::uint64_t bits = Gen()() >> 40;
    return static_cast<float>(static_cast<double>(bits) / static_cast<double>((1u << 24) - 1));
}
}  // namespace

void Random::Seed(std::uint64_t seed) {
    Gen().seed(seed);
}

int Random::RangeInclusive(int min, int max) {
    if (max < min) std::swap(min, max);
    if (double v; NextForced(v))
        return ForcedInt(v, min, max, std::to_string(min) + " to " + std::to_string(max) + " inclusive");
    // Widened to 64 bits because the full int range has 2^32 values, too many for 32 bits.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

int Random::RangeExclusive(int min, int maxExcluded) {
    if (double v; NextForced(v)) {
        std::string range = std::to_string(min) + " to " + std::to_string(maxExcluded) + " excluded";
        // An empty range gives min, and so may only be forced to min.
        return ForcedInt(v, min, maxExcluded <= min ? min : maxExcluded - 1, range);
    }
    // Reversed bounds are not swapped as in RangeInclusive, and nothing is drawn from the
    // generator.
    if (maxExcluded <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExcluded) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Value() {
    if (double v; NextForced(v)) return ForcedFloat(v, 0, 1, "0 to 1");
    return StreamValue();
}

float Random::Range(float min, float max) {
    if (double v; NextForced(v)) {
        float lo = std::min(min, max), hi = std::max(min, max);
        return ForcedFloat(v, lo, hi, Text(min) + " to " + Text(max));
    }
    return min + (max - min) * StreamValue();
}

void Random::Force(const std::vector<double>& values) {
    auto& q = Queue().values;
    q.insert(q.end(), values.begin(), values.end());
}

void Random::ClearForced() {
    Queue().values.clear();
    Queue().faults.clear();
}

std::size_t Random::ForcedLeft() {
    return Queue().values.size();
}

std::vector<std::string> Random::TakeForcedFaults() {
    std::vector<std::string> out;
    // The swap leaves the stored list empty, so each fault is handed out once.
    out.swap(Queue().faults);
    return out;
}

}  // namespace engine
