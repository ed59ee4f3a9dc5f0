/*
 * Runs a game session from start to end: Begin opens the prefs store and seeds Random, RunSeconds
 * advances the world frame by frame, and End shuts it all down.
 */
#include "platform/script/session.h"

#include <cmath>

#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"

namespace engine {

void Session::Begin(std::uint64_t seed) {
    auto file = DataFolder::File(kStoreFile);
    if (!Prefs::IsOpen() || Prefs::File() != file) Prefs::Open(file);
    Random::Seed(seed);
}

void Session::End() {
    // The quit message goes out while the objects still exist and Prefs is open, so both remain
    // usable during it.
    World::SendAppQuit();
    World::Reset();
    Prefs::Close();
}

long long Session::FixedSteps() {
    // Rounds because the division may land just under a whole step, such as 2.9999999 for 3.
    return std::llround(Time::fixedTime() / Time::kFixedDelta);
}

bool Session::RunSeconds(double seconds, const std::function<void(double)>& perFrame) {
    double elapsed = 0;
    for (long long frames = 0; elapsed + 1e-9 < seconds; ++frames) {
        if (frames >= kMaxFrames) return false;
        if (perFrame) perFrame(elapsed);
        double before = Time::TimeD();
        // Read before the frame, which may change the scale. With time stopped the clock adds
        // nothing, so a plain frame is counted to let the loop finish.
        bool stopped = Time::timeScale() == 0;
        World::Frame(kFrameDelta);
        // Game time that went backwards (the world was reset) counts as one plain frame.
        double advanced = Time::TimeD() - before;
        elapsed += (stopped || advanced <= 0) ? kFrameDelta : advanced;
    }
    return true;
}

}  // namespace engine
