#pragma once
// Audio clips by name, sources, and the voices they play.
//
// No recordings ship with the game: a clip that was not registered is synthesized from
// its name (clicks, coins, knocks, water, a siren, music loops...), the same samples in
// every run. Playing is tracked here without any sound device: which voices sound, from
// which source, how far they have got, at what volume. A front end with a device (the SDL
// backend) mirrors these voices each frame; headless runs only keep the state, so tests
// and scripts can check what plays and the listener's volume.
//
// Sound runs on real time: the time scale does not slow it, as players expect of music.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

struct AudioClip {
    static constexpr int kSampleRate = 22050;
    std::string name;
    std::vector<std::int16_t> samples;  // mono
    bool loopable = false;              // a music loop or a siren: meant to be looped
    double Length() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

// The synthesized clip for a name (pure: the same name gives the same samples).
AudioClip SynthesizeClip(std::string_view name);

class AudioClips {
public:
    // A registered clip (a recording) wins over synthesis.
    static void Register(AudioClip clip);
    // Never null for a non-empty name; synthesized on first use and kept.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);
};

class AudioListener {
public:
    // The master volume, 0..1 (values outside are clamped when sounding). Back to 1 when
    // the world is reset.
    static inline float volume = 1;
};

class AudioSource;

// One sound being played.
struct Voice {
    std::uint64_t id = 0;
    Ref<AudioSource> source;  // empty for a sound played at a world point
    std::shared_ptr<const AudioClip> clip;
    double position = 0;    // seconds into the clip
    float volumeScale = 1;  // the one-shot's or point sound's own volume
    bool loop = false;
    bool oneShot = false;
    bool atPoint = false;
    Vec3 point;
};

class AudioSource : public Behaviour {
    KV_CLASS(AudioSource)
public:
    std::string clip;  // clip name
    float volume = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;  // plays `clip` each time the object becomes active

    // Plays `clip` from the start, replacing what Play started before (one-shots go on).
    // Nothing plays while the source is disabled or its object inactive.
    void Play();
    // Stops the clip and the one-shots of this source.
    void Stop();
    // Plays a clip once over whatever the source plays.
    void PlayOneShot(std::string_view clipName, float volumeScale = 1);
    // The clip or a one-shot of this source sounds.
    bool isPlaying() const;
    // Seconds into the clip that Play started (0 when it does not play).
    double time() const;

    // A sound that plays once at a world point, owned by no source.
    static void PlayClipAtPoint(std::string_view clipName, Vec3 point, float volume = 1);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool CanPlay();
    std::uint64_t mainVoice_ = 0;
    bool toldInactive_ = false;
};

class AudioMixer {
public:
    static const std::vector<Voice>& Voices();
    // The volume a voice sounds at: listener x source x its own scale, 0 when muted.
    static float EffectiveVolume(const Voice& v);
    // Moves every voice on by dt seconds; voices that end or lose their source drop out.
    static void Advance(double dt);
    static void StopAll();
    // Whether a clip of this name sounds anywhere.
    static bool IsPlaying(std::string_view clipName);
};

}  // namespace engine
