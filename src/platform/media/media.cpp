#include "platform/media/media.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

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

// The clips started since the run began, each once in the order first heard, for
// "expect sound". A voice is seen
// while it sounds: each frame before the voices move on, and again at the check.
struct StartedClips {
    std::vector<std::string> names;
    std::vector<std::uint64_t> known;  // the voices seen at the last look
};
StartedClips& Started() {
    static StartedClips s;
    return s;
}

// Runs every frame: allocates only when a clip sounds for the first time in the run.
void NoteStartedVoices() {
    auto& s = Started();
    static std::vector<std::uint64_t> now;
    now.clear();
    for (const Voice& v : AudioMixer::Voices()) {
        now.push_back(v.id);
        if (!v.clip || std::find(s.known.begin(), s.known.end(), v.id) != s.known.end()) continue;
        if (std::find(s.names.begin(), s.names.end(), v.clip->name) == s.names.end())
            s.names.push_back(v.clip->name);
    }
    s.known.swap(now);
}

// expect sound "CLIP": a clip of that name started since the run began.
bool ExpectSound(const script::Args& args, std::string& found, std::string& error) {
    if (args.size() != 1) {
        error = "usage: expect sound \"CLIP\"";
        return false;
    }
    NoteStartedVoices();
    const auto& names = Started().names;
    if (std::find(names.begin(), names.end(), args[0]) != names.end()) return found = args[0], true;
    found.clear();
    for (const auto& n : names) found += (found.empty() ? "" : ", ") + n;
    if (found.empty()) found = "no sound since the run began";
    return false;
}

}  // namespace

void InstallMedia() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The mixer keeps its voices in one list for the whole run.
    const std::vector<Voice>& voices = AudioMixer::Voices();
    World::AddSystem(Phase::Animate, [&voices] {
        Animation::AdvanceAll();
        Animator::AdvanceAll();
        if (voices.empty() && Started().known.empty()) return;  // silence, as at the last look
        NoteStartedVoices();
        if (!voices.empty()) AudioMixer::Advance(Time::unscaledDeltaTime());
    });
    World::AddSystem(Phase::Reset, [] {
        AudioMixer::StopAll();
        AudioListener::volume = 1;
        Started() = {};
    });
    script::RegisterExpect("volume", ExpectVolume);
    script::RegisterExpect("sound", ExpectSound);
}

}  // namespace engine
