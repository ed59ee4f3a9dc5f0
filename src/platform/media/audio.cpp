/*
 * Turns clip names into samples and keeps the list of voices that sound. A source asks the clip
 * cache for a name, which synthesizes the clip on a miss, and wraps the result in a voice on one
 * shared list. The mixer then moves the voices' positions on and drops the finished ones, while
 * sources find theirs by id or owner. Cache and list are shared without a lock, so the calls
 * belong on one thread.
 */
#include "platform/media/audio.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>

#include "platform/core/log.h"
#include "platform/media/sprite_library.h"

namespace engine {
namespace {

constexpr double kPi = 3.14159265358979323846;
// A double, so that dividing a sample index by it gives fractional seconds instead of an integer
// quotient.
constexpr double kRate = AudioClip::kSampleRate;

// The synthesis has its own generator, seeded from the name, so that making a sound
// never moves the game's random sequence.
struct Noise {
    std::uint32_t s;
    // The shifts and xors of Next turn 0 into 0, so a zero seed would give -1 for ever; a fixed
    // non-zero one replaces it.
    explicit Noise(std::uint32_t seed) : s(seed ? seed : 0x9e3779b9u) {}
    float Next() {
        s ^= s << 13;
        s ^= s >> 17;
        s ^= s << 5;
        return static_cast<float>(s) / 2147483648.0f - 1.0f;
    }
};

// Call Length first, then layer tones and hisses, which add into the buffer, then Finish. Without
// Length the buffer is empty and the layers write nothing.
struct Synth {
    std::vector<float> buf;
    Noise noise;
    explicit Synth(std::uint32_t seed) : noise(seed) {}
    void Length(double seconds) { buf.assign(static_cast<std::size_t>(seconds * kRate), 0.0f); }
    std::size_t At(double t) const {
        // Clamping both ends keeps the layers inside the buffer; what runs over is cut. The last
        // link of the chain sound starts at 0.42 and lasts 0.3, so in a 0.6 s buffer its final
        // 0.12 s is lost.
        return std::min(buf.size(), static_cast<std::size_t>(std::max(0.0, t) * kRate));
    }
    // A decaying tone from `start`, `dur` long; harmonics give it some body.
    void Tone(double start, double dur, double freq, float amp, double decay, double harmonics = 0,
              double freqEnd = -1) {
        std::size_t a = At(start), b = At(start + dur);
        double phase = 0;
        if (freqEnd < 0) freqEnd = freq;
        for (std::size_t i = a; i < b; ++i) {
            double t = (i - a) / kRate;
            double f = freq + (freqEnd - freq) * (t / dur);
            // The phase is summed sample by sample because the pitch may glide; computing it as
            // frequency times time would give the wrong pitch during a glide.
            phase += 2 * kPi * f / kRate;
            // Short ramps at both ends (4 ms in, 10 ms out) bring the wave to zero there, which
            // avoids a click.
            double attack = std::min(1.0, t / 0.004);
            double release = std::min(1.0, (dur - t) / 0.01);
            double env = attack * release * std::exp(-decay * t);
            double v =
                std::sin(phase) + harmonics * std::sin(3 * phase) / 3 + harmonics * std::sin(5 * phase) / 5;
            buf[i] += static_cast<float>(amp * env * v);
        }
    }
    // Filtered noise: `smooth` near 1 is dull, near 0 bright.
    void Hiss(double start, double dur, float amp, double decay, double smooth, double wobbleHz = 0) {
        std::size_t a = At(start), b = At(start + dur);
        float lp = 0;
        for (std::size_t i = a; i < b; ++i) {
            double t = (i - a) / kRate;
            // A one-pole low-pass: each output keeps `smooth` of the last one and takes the rest
            // from new noise.
            lp = static_cast<float>(smooth * lp + (1 - smooth) * noise.Next());
            double attack = std::min(1.0, t / 0.01);
            double release = std::min(1.0, (dur - t) / 0.05);
            double wob =
                wobbleHz > 0 ? 0.6 + 0.4 * std::sin(2 * kPi * wobbleHz * t + 3 * std::sin(7.3 * t)) : 1.0;
            // Smoothing makes the noise quieter, so the division restores some level: 0.96 divides
            // by 0.09, 0.1 by 0.95. The 0.05 keeps the divisor above zero when `smooth` is 1.
            buf[i] += static_cast<float>(amp * attack * release * wob * std::exp(-decay * t) * lp /
                                         (1 - smooth + 0.05));
        }
    }
    std::vector<std::int16_t> Finish() const {
        float peak = 0;
        for (float v : buf) peak = std::max(peak, std::fabs(v));
        // Only loud mixes are scaled: a peak of 1.4 gets a gain of 0.5, a peak of 0.5 stays as it
        // is.
        float gain = peak > 0.7f ? 0.7f / peak : 1.0f;
        std::vector<std::int16_t> out(buf.size());
        for (std::size_t i = 0; i < buf.size(); ++i)
            out[i] =
                static_cast<std::int16_t>(std::lround(std::clamp(buf[i] * gain, -1.0f, 1.0f) * 32767.0f));
        return out;
    }
};

// Matches anywhere inside the name, so short words catch longer ones: "win" is found in "window".
// The words must be in lower case.
bool Any(const std::string& lower, std::initializer_list<std::string_view> words) {
    for (auto w : words)
        if (lower.find(w) != std::string::npos) return true;
    return false;
}

int TrailingNumber(std::string_view name) {
    std::size_t end = name.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(name[end - 1]))) --end;
    // -1 means no number. More than six digits also count as none, which keeps stoi within int;
    // "Knock12" gives 12.
    if (end == name.size() || name.size() - end > 6) return -1;
    return std::stoi(std::string(name.substr(end)));
}

double Note(int semitonesFromA4) {
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

void Music(Synth& s, std::uint32_t h, int number) {
    // A loop of 16 beats: bass on the beat, an arpeggio on the half beats, a soft hat.
    int track = number >= 0 ? number : static_cast<int>(h % 16);
    // The track number alone fixes tempo, key, mode and chord order. Track 3 has 117 beats a
    // minute, key -9 and the minor pattern.
    double bpm = 96 + (track * 7) % 40;
    double beat = 60.0 / bpm;
    int key = -12 + (track * 5) % 12;  // semitones from A4
    static constexpr int kMinor[] = {0, 3, 7, 10, 12, 7, 3, 7};
    static constexpr int kMajor[] = {0, 4, 7, 11, 12, 7, 4, 7};
    const int* scale = track % 2 ? kMinor : kMajor;
    static constexpr int kChords[] = {0, 5, 3, 7};
    s.Length(16 * beat);
    for (int b = 0; b < 16; ++b) {
        // The chord changes every four beats and the track rotates the starting point: track 3
        // goes 7, 0, 5, 3.
        int chord = kChords[(b / 4 + track) % 4];
        s.Tone(b * beat, beat * 0.9, Note(key + chord - 24), 0.35f, 3.0, 0.4);
        for (int half = 0; half < 2; ++half) {
            // Eight half beats run through the pattern once, so it comes round twice under each
            // chord.
            int step = (b * 2 + half) % 8;
            s.Tone(b * beat + half * beat / 2, beat * 0.45, Note(key + chord + scale[step]), 0.16f, 6.0, 0.2);
        }
        s.Hiss(b * beat + beat / 2, 0.05, 0.06f, 40, 0.1);
    }
}

}  // namespace

// The first matching group wins, so the order of the tests matters: "BuyButton" gets the coin
// sound, not the click. Moving a group can change the sound of existing names.
AudioClip SynthesizeClip(std::string_view name) {
    AudioClip clip;
    clip.name = std::string(name);
    std::string lower;
    for (char c : name) lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    std::uint32_t h = NameHash(name);
    int number = TrailingNumber(name);
    float var = static_cast<float>(h % 1000) / 1000.0f;  // 0..1, the name's own shade
    Synth s(h);

    if (Any(lower, {"music", "track", "song", "loop", "record", "radio", "beat"})) {
        Music(s, h, number);
        clip.loopable = true;
    } else if (Any(lower, {"siren", "police", "cop"})) {
        // Two wails of a second each, so the loop joins up.
        s.Length(2.0);
        double phase = 0;
        for (std::size_t i = 0; i < s.buf.size(); ++i) {
            double t = i / kRate;
            // `tri` falls from 1 to 0 and returns within each second, so the pitch goes from 650
            // to 1100 and back. The mean of 875 over two seconds makes 1750 whole cycles, so the
            // phase also meets at the loop point.
            double tri = std::fabs(std::fmod(t, 1.0) * 2 - 1);
            double f = 650 + 450 * (1 - tri);
            phase += 2 * kPi * f / kRate;
            s.buf[i] = static_cast<float>(0.4 * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
        }
        clip.loopable = true;
    } else if (Any(lower, {"knock", "door"})) {
        // Two to four knocks: "Knock4" gives 2 + 4 % 3 = 3.
        int knocks = 2 + (number >= 0 ? number : static_cast<int>(h % 3)) % 3;
        double gap = 0.16 + 0.04 * var;
        s.Length(knocks * gap + 0.25);
        for (int k = 0; k < knocks; ++k) {
            s.Tone(k * gap, 0.12, 120 + 30 * var, 0.7f, 30, 0.3, 90);
            s.Hiss(k * gap, 0.05, 0.3f, 60, 0.6);
        }
    } else if (Any(lower, {"coin", "cash", "sell", "sale", "buy", "money", "dollar", "pay"})) {
        s.Length(0.45);
        s.Tone(0.0, 0.1, 988 * (1 + 0.05 * var), 0.45f, 8, 0.5);
        s.Tone(0.08, 0.37, 1319 * (1 + 0.05 * var), 0.45f, 7, 0.5);
    } else if (Any(lower, {"water", "drain", "pour", "pump", "pomp", "splash", "bottle", "drip"})) {
        s.Length(1.3);
        s.Hiss(0, 1.3, 0.5f, 0.8, 0.93, 6 + 4 * var);
        // The drips draw from the same generator as the hiss above, so changing the length of that
        // hiss also changes their times and pitches.
        for (int i = 0; i < 6; ++i)
            s.Tone(0.1 + 0.18 * i + 0.05 * s.noise.Next(), 0.06, 500 + 300 * (s.noise.Next() + 1), 0.15f, 40,
                   0, 900);
    } else if (Any(lower, {"chain"})) {
        s.Length(0.6);
        for (int i = 0; i < 7; ++i) s.Tone(0.07 * i, 0.3, 2200 + 900 * (s.noise.Next() + 1), 0.18f, 14, 0.2);
    } else if (Any(lower, {"fridge"})) {
        // Names containing "door" were taken by the knock group and do not get here.
        bool close = Any(lower, {"close"});
        s.Length(0.4);
        s.Tone(0, 0.3, close ? 70 : 95, 0.6f, 14, 0.2);
        s.Hiss(0, close ? 0.08 : 0.3, 0.25f, close ? 40 : 8, 0.8);
    } else if (Any(lower, {"vent", "fan", "conditioner", "cond", "hum", "aircon"})) {
        s.Length(1.5);
        s.Hiss(0, 1.5, 0.45f, 0.3, 0.96);
        s.Tone(0, 1.5, 100 + 20 * var, 0.15f, 0.3, 0.5);
    } else if (Any(lower, {"lamp", "light", "shield", "electric", "zap", "spark", "switch"})) {
        s.Length(0.45);
        s.Tone(0, 0.45, 120, 0.3f, 4, 1.0);
        for (int i = 0; i < 5; ++i) s.Hiss(0.05 + 0.07 * i, 0.03, 0.3f, 30, 0.1);
    } else if (Any(lower,
                   {"grow", "ripe", "chime", "level", "reward", "bonus", "success", "unlock", "win"})) {
        s.Length(0.8);
        // The notes are 3, 7, 11 and 14 semitones above A4; each starts 0.09 s after the one
        // before and all end together at 0.8 s.
        for (int i = 0; i < 4; ++i)
            s.Tone(0.09 * i, 0.8 - 0.09 * i, Note(3 + 4 * i - (i > 2 ? 1 : 0)), 0.3f, 5, 0.2);
    } else if (Any(lower, {"harvest", "snip", "cut", "scissor"})) {
        s.Length(0.35);
        s.Hiss(0, 0.06, 0.5f, 30, 0.05);
        s.Hiss(0.15, 0.06, 0.5f, 30, 0.05);
    } else if (Any(lower, {"finger", "fail", "wrong", "leave", "getoff", "error", "deny"})) {
        s.Length(0.45);
        s.Tone(0, 0.45, 420, 0.4f, 3, 0.4, 220);
    } else if (Any(lower, {"click", "btn", "button", "tap", "select", "tick", "step", "plant", "seed"})) {
        s.Length(0.07);
        s.Tone(0, 0.07, 1700 + 600 * var, 0.5f, 70, 0.3);
        s.Hiss(0, 0.01, 0.2f, 200, 0.2);
    } else {
        // The fallback gives every other name a sound too, pitched between 400 and 1200 Hz by its
        // hash.
        s.Length(0.22);
        s.Tone(0, 0.22, 400 + 800 * var, 0.45f, 12, 0.3);
    }
    clip.samples = s.Finish();
    return clip;
}

namespace {

std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>>& ClipCache() {
    static std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> cache;
    return cache;
}

struct MixerState {
    std::vector<Voice> voices;
    // Ids start at 1 because 0 means "no voice". They are not reused, so an id kept after its
    // voice ended matches nothing.
    std::uint64_t nextId = 1;
};

MixerState& M() {
    static MixerState m;
    return m;
}

std::uint64_t StartVoice(Voice v) {
    if (!v.clip || v.clip->samples.empty()) return 0;
    v.id = M().nextId++;
    M().voices.push_back(std::move(v));
    return M().voices.back().id;
}

void StopVoice(std::uint64_t id) {
    auto& vs = M().voices;
    vs.erase(std::remove_if(vs.begin(), vs.end(), [id](const Voice& v) { return v.id == id; }), vs.end());
}

// The pointer goes into the voice vector and holds only until a voice is added or removed.
const Voice* FindVoice(std::uint64_t id) {
    for (const Voice& v : M().voices)
        if (v.id == id) return &v;
    return nullptr;
}

std::string Where(const Behaviour& b) {
    return b.gameObject() ? b.gameObject()->PathName() : std::string("?");
}

}  // namespace

void AudioClips::Register(AudioClip clip) {
    // Copied first, because the move below takes the name along with the clip. Voices already
    // playing an older clip of this name keep it through their shared pointer.
    std::string name = clip.name;
    ClipCache()[name] = std::make_shared<const AudioClip>(std::move(clip));
}

std::shared_ptr<const AudioClip> AudioClips::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& cache = ClipCache();
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(std::string(name), std::make_shared<const AudioClip>(SynthesizeClip(name))).first;
    return it->second;
}

// ---- AudioSource --------------------------------------------------------------

// A source that is switched off or on an inactive object does not play: the first such
// call is logged so that a script can tell why nothing sounds.
bool AudioSource::CanPlay() {
    if (enabled && gameObject() && gameObject()->activeInHierarchy()) return true;
    if (!toldInactive_)
        Log::Debug("Audio: source on " + Where(*this) + " is disabled or inactive; nothing plays");
    toldInactive_ = true;  // once per source: the log is kept in memory
    return false;
}

void AudioSource::Play() {
    // The old voice stops before the check, so a refused Play still silences what ran before.
    if (mainVoice_) StopVoice(mainVoice_);
    mainVoice_ = 0;
    if (!CanPlay()) return;
    auto c = AudioClips::Get(clip);
    if (!c) return;
    Voice v;
    v.source = Ref<AudioSource>(this);
    v.clip = std::move(c);
    // Copied at the start: changing the source's `loop` later does not affect this voice, whereas
    // its volume and mute are read whenever the effective volume is asked for.
    v.loop = loop;
    mainVoice_ = StartVoice(std::move(v));
    Log::Debug("Audio: play \"" + clip + "\" on " + Where(*this));
}

void AudioSource::Stop() {
    auto& vs = M().voices;
    vs.erase(std::remove_if(vs.begin(), vs.end(), [this](const Voice& v) { return v.source == this; }),
             vs.end());
    mainVoice_ = 0;
}

void AudioSource::PlayOneShot(std::string_view clipName, float volumeScale) {
    if (!CanPlay()) return;
    auto c = AudioClips::Get(clipName);
    if (!c) return;
    Voice v;
    v.source = Ref<AudioSource>(this);
    v.clip = std::move(c);
    v.volumeScale = std::max(volumeScale, 0.0f);
    // `mainVoice_` is left alone, so time() goes on reporting the clip that Play started.
    v.oneShot = true;
    StartVoice(std::move(v));
    Log::Debug("Audio: one-shot \"" + std::string(clipName) + "\" on " + Where(*this));
}

bool AudioSource::isPlaying() const {
    for (const Voice& v : M().voices)
        if (v.source == this) return true;
    return false;
}

double AudioSource::time() const {
    // The mixer drops ended voices without telling the source, so `mainVoice_` may be stale; the
    // lookup then fails and the time is 0.
    const Voice* v = mainVoice_ ? FindVoice(mainVoice_) : nullptr;
    return v ? v->position : 0.0;
}

void AudioSource::PlayClipAtPoint(std::string_view clipName, Vec3 point, float volume) {
    Voice v;
    v.clip = AudioClips::Get(clipName);
    v.volumeScale = std::max(volume, 0.0f);
    // Marks the voice as having no source on purpose; otherwise the mixer would mute it and drop
    // it at the next advance.
    v.atPoint = true;
    v.point = point;
    if (StartVoice(std::move(v))) Log::Debug("Audio: at point \"" + std::string(clipName) + "\"");
}

void AudioSource::OnEnable() {
    if (playOnAwake && !clip.empty())
        Play();
    else if (!clip.empty())
        AudioClips::Get(clip);  // made while the scene loads, not in the frame of the first play
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    Stop();
}

// ---- mixer ------------------------------------------------------------------------

const std::vector<Voice>& AudioMixer::Voices() {
    // The list object lives for the whole run, so the reference may be kept, but iterators and
    // element pointers may not.
    return M().voices;
}

float AudioMixer::EffectiveVolume(const Voice& v) {
    float listener = Clamp01(AudioListener::volume);
    float own = v.volumeScale;
    if (!v.atPoint) {
        AudioSource* s = v.source.Get();
        if (!s || s->mute || !s->enabled) return 0;
        own *= s->volume;
    }
    // The listener is clamped first and the product again, so a source volume of 3 at listener 0.5
    // sounds at 1, not 1.5.
    return Clamp01(listener * own);
}

void AudioMixer::Advance(double dt) {
    if (dt < 0) dt = 0;
    auto& vs = M().voices;
    for (Voice& v : vs) {
        v.position += dt;
        double len = v.clip ? v.clip->Length() : 0;
        // The remainder keeps the overshoot: in a 10 s loop, 9.98 plus 0.05 lands at 0.03. The
        // length test avoids a remainder by zero.
        if (v.loop && len > 0) v.position = std::fmod(v.position, len);
    }
    vs.erase(std::remove_if(vs.begin(), vs.end(),
                            [](const Voice& v) {
                                // A lost source ends even a looping voice; otherwise only voices
                                // that do not loop end, on reaching the clip's length.
                                if (!v.atPoint && (!v.source || v.source->IsDead())) return true;
                                return !v.loop && (!v.clip || v.position >= v.clip->Length());
                            }),
             vs.end());
}

void AudioMixer::StopAll() {
    M().voices.clear();
}

bool AudioMixer::IsPlaying(std::string_view clipName) {
    // Compares the exact name, case included, and counts muted voices as well.
    for (const Voice& v : M().voices)
        if (v.clip && v.clip->name == clipName) return true;
    return false;
}

}  // namespace engine
