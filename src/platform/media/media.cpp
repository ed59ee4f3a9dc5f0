#include "platform/media/media.h"

#include <cstdio>
#include <string>

#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/media/audio.h"
#include "platform/script/script_registry.h"

namespace engine {
namespace {

bool IsOp(const std::string& s) {
    return s == "==" || s == "!=" || s == "<" || s == "<=" || s == ">" || s == ">=";
}

// "expect volume OP X": the words may come with or without the leading kind.
bool ExpectVolume(const script::Args& args, std::string& found, std::string& error) {
    std::size_t i = 0;
    while (i < args.size() && !IsOp(args[i])) ++i;
    if (i + 1 >= args.size()) {
        error = "expect volume needs OP and a number";
        return false;
    }
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(AudioListener::volume));
    found = buf;
    return script::Compare(found, args[i], args[i + 1]);
}

}  // namespace

void InstallMedia() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    World::AddSystem(Phase::Animate, [] {
        Animation::AdvanceAll();
        Animator::AdvanceAll();
        AudioMixer::Advance(Time::unscaledDeltaTime());
    });
    World::AddSystem(Phase::Reset, [] {
        AudioMixer::StopAll();
        AudioListener::volume = 1;
    });
    script::RegisterExpect("volume", ExpectVolume);
}

}  // namespace engine
