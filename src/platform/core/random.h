#pragma once
// The engine-wide seedable generator. Each draw names its range form.
//
// Scripts can set the next draws (`draws V1 V2 ...`): each draw then takes the next value
// instead of the stream, and the seeded stream goes on where it was once they are used
// up. A forced value outside the range the draw asks for is a fault of the script, not of
// the game: the draw returns the value moved into its range and the fault is kept for
// the driver to report (TakeForcedFaults).
#include <cstdint>
#include <string>
#include <vector>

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

    // The values the next draws return, in order, after those already queued.
    static void Force(const std::vector<double>& values);
    static void ClearForced();
    static std::size_t ForcedLeft();
    // One line for each forced value that fell outside its draw's range, since last taken.
    static std::vector<std::string> TakeForcedFaults();
};

}  // namespace engine
