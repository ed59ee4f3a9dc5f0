// Sound through SDL2_mixer: every voice of the media module's mixer gets a mixer channel
// while it lasts. Clips become Mix_Chunks once (through an in-memory WAV, so the mixer
// converts them to the device's format).
#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/sdl/sdl_backend.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"

namespace engine::sdl {
namespace {

constexpr int kChannels = 32;

struct AudioOut {
    bool open = false;
    std::map<const AudioClip*, std::pair<std::shared_ptr<const AudioClip>, Mix_Chunk*>> chunks;
    std::map<std::uint64_t, int> channelOf;  // voice id -> channel
};

AudioOut& A() {
    static AudioOut a;
    return a;
}

void Le(std::vector<std::uint8_t>& v, std::uint32_t x, int bytes) {
    for (int i = 0; i < bytes; ++i) v.push_back(static_cast<std::uint8_t>(x >> (8 * i)));
}

Mix_Chunk* ChunkFor(const std::shared_ptr<const AudioClip>& clip) {
    auto& chunks = A().chunks;
    auto it = chunks.find(clip.get());
    if (it != chunks.end()) return it->second.second;
    std::uint32_t dataBytes = static_cast<std::uint32_t>(clip->samples.size() * 2);
    std::vector<std::uint8_t> wav{'R', 'I', 'F', 'F'};
    Le(wav, 36 + dataBytes, 4);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Le(wav, 16, 4);
    Le(wav, 1, 2);  // PCM
    Le(wav, 1, 2);  // mono
    Le(wav, AudioClip::kSampleRate, 4);
    Le(wav, AudioClip::kSampleRate * 2, 4);
    Le(wav, 2, 2);
    Le(wav, 16, 2);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    Le(wav, dataBytes, 4);
    for (std::int16_t s : clip->samples) Le(wav, static_cast<std::uint16_t>(s), 2);
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (!chunk) Log::Error("Audio: cannot load clip \"" + clip->name + "\": " + Mix_GetError());
    chunks[clip.get()] = {clip, chunk};
    return chunk;
}

// Runs fn with the process's standard error sent nowhere: the sound libraries print
// their whole search for a device there, which a player never needs; what it came to
// is logged in one line instead.
template <class F>
int Quietly(F&& fn) {
    std::fflush(stderr);
    const int saved = ::dup(STDERR_FILENO);
    const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (saved >= 0 && null >= 0) ::dup2(null, STDERR_FILENO);
    int result = fn();
    std::fflush(stderr);
    if (saved >= 0) {
        ::dup2(saved, STDERR_FILENO);
        ::close(saved);
    }
    if (null >= 0) ::close(null);
    return result;
}

}  // namespace

bool StartAudio(bool mute) {
    if (A().open) return true;
    if (mute) {
        Log::Info("Sound off (--mute)");
        return false;
    }
    if (Quietly([] { return SDL_InitSubSystem(SDL_INIT_AUDIO); }) != 0) {
        Log::Info(std::string("No audio device, sound off: ") + SDL_GetError());
        return false;
    }
    if (Quietly([] { return Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024); }) != 0) {
        Log::Info(std::string("No audio device, sound off: ") + Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    A().open = true;
    return true;
}

bool AudioActive() {
    return A().open;
}

void SyncAudio() {
    AudioOut& a = A();
    if (!a.open) return;
    const auto& voices = AudioMixer::Voices();
    // Voices that ended or were stopped: their channels go quiet.
    for (auto it = a.channelOf.begin(); it != a.channelOf.end();) {
        bool alive = false;
        for (const Voice& v : voices)
            if (v.id == it->first) alive = true;
        if (!alive) {
            Mix_HaltChannel(it->second);
            it = a.channelOf.erase(it);
        } else {
            ++it;
        }
    }
    for (const Voice& v : voices) {
        auto it = a.channelOf.find(v.id);
        int channel = it != a.channelOf.end() ? it->second : -1;
        if (channel < 0) {
            Mix_Chunk* chunk = v.clip ? ChunkFor(v.clip) : nullptr;
            if (!chunk) continue;
            channel = Mix_PlayChannel(-1, chunk, v.loop ? -1 : 0);
            if (channel < 0) continue;  // every channel busy: this sound is skipped
            // A channel that finished on its own may be handed out again; it is no
            // longer the old voice's.
            for (auto o = a.channelOf.begin(); o != a.channelOf.end();)
                o = o->second == channel ? a.channelOf.erase(o) : std::next(o);
            a.channelOf[v.id] = channel;
        }
        Mix_Volume(channel, static_cast<int>(AudioMixer::EffectiveVolume(v) * MIX_MAX_VOLUME + 0.5f));
    }
}

void StopAudio() {
    AudioOut& a = A();
    if (!a.open) return;
    Mix_HaltChannel(-1);
    for (auto& [key, entry] : a.chunks)
        if (entry.second) Mix_FreeChunk(entry.second);
    a.chunks.clear();
    a.channelOf.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    a.open = false;
}

}  // namespace engine::sdl
