/*
 * Checks clip synthesis from names, the clip registry, and how audio sources become voices in the
 * mixer. Voices and the listener's volume are shared static state, so the fixture resets the World
 * around each test. The playback tests start sounds through a source or at a point, move time on
 * with World::Frame in steps of 0.1 s, and then read the mixer's voices and effective volumes. The
 * last test also puts the listener's volume through a script expectation.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/script/script_registry.h"

using namespace engine;

namespace {

class MediaAudio : public ::testing::Test {
protected:
    void SetUp() override {
        InstallMedia();
        World::Reset();
        Log::Clear();
    }
    void TearDown() override { World::Reset(); }
    // Rounds the time to whole frames of 0.1 s. Adding 0.5 before the cast gives the nearest
    // count: 0.2 becomes int(2.5) = 2 frames and 0.33 becomes int(3.8) = 3.
    static void Seconds(double s) {
        for (int i = 0, n = static_cast<int>(s * 10 + 0.5); i < n; ++i) World::Frame(0.1);
    }
    static AudioSource* Source(const char* name, const char* clip) {
        auto* s = World::CreateObject(name)->AddComponent<AudioSource>();
        s->clip = clip;
        return s;
    }
};

}  // namespace

TEST_F(MediaAudio, SynthesisIsDeterministicAndLeavesTheGameRandomAlone) {
    Random::Seed(7);
    int before = Random::RangeInclusive(0, 1000000);
    Random::Seed(7);
    std::vector<std::string> names{"ButtonClick", "Coins",       "DoorKnock1",  "WaterDrain",  "PoliceSiren",
                                   "MusicTrack0", "MusicTrack1", "ChainPull",   "FridgeOpen",  "VentSound1",
                                   "LampSound",   "GrownSound",  "HarvestSnip", "FingerLeave", "whatever"};
    std::vector<AudioClip> clips;
    for (const auto& n : names) clips.push_back(SynthesizeClip(n));
    // The generator was seeded with 7 again before the synthesis, so this draw repeats the first
    // one as long as synthesizing took no number from it.
    EXPECT_EQ(Random::RangeInclusive(0, 1000000), before);
    for (std::size_t i = 0; i < names.size(); ++i) {
        AudioClip again = SynthesizeClip(names[i]);
        EXPECT_EQ(clips[i].samples, again.samples) << names[i];
        ASSERT_FALSE(clips[i].samples.empty()) << names[i];
        int peak = 0;
        for (auto s : clips[i].samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 3000) << names[i] << " is nearly silent";
        // In integers the ceiling is 32767 * 7 / 10 = 22936, plus 1 for rounding.
        EXPECT_LE(peak, 32767 * 7 / 10 + 1) << names[i] << " leaves no headroom";
        // Comparing with the earlier names covers each pair once: 15 names give 105 comparisons.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(clips[i].samples, clips[j].samples) << names[i] << " / " << names[j];
    }
    // Music and the siren are loops; a click is short.
    EXPECT_TRUE(clips[5].loopable);
    EXPECT_TRUE(clips[4].loopable);
    EXPECT_FALSE(clips[0].loopable);
    EXPECT_LT(clips[0].Length(), 0.2);
    EXPECT_GT(clips[5].Length(), 4.0);
    // The registry hands out one clip per name; a registered recording wins.
    EXPECT_EQ(AudioClips::Get("Coins"), AudioClips::Get("Coins"));
    EXPECT_EQ(AudioClips::Get(""), nullptr);
    AudioClip rec;
    rec.name = "Recorded";
    rec.samples = {1, 2, 3};
    AudioClips::Register(rec);
    // Three samples come back, so Get returned the registered clip and did not synthesize one for
    // the name.
    EXPECT_EQ(AudioClips::Get("Recorded")->samples.size(), 3u);
}

TEST_F(MediaAudio, PlayRunsForTheClipsLengthLoopGoesOnStopEndsAll) {
    AudioSource* knock = Source("Door", "DoorKnock");
    double len = AudioClips::Get("DoorKnock")->Length();
    EXPECT_FALSE(knock->isPlaying());
    knock->Play();
    EXPECT_TRUE(knock->isPlaying());
    EXPECT_TRUE(AudioMixer::IsPlaying("DoorKnock"));
    Seconds(0.2);
    EXPECT_NEAR(knock->time(), 0.2, 1e-6);
    // 0.2 s have already played, so the full length on top passes the end even when Seconds rounds
    // len down by up to 0.05 s.
    Seconds(len);
    EXPECT_FALSE(knock->isPlaying());

    AudioSource* music = Source("Deck", "MusicTrack2");
    music->loop = true;
    music->Play();
    Seconds(AudioClips::Get("MusicTrack2")->Length() * 2 + 0.5);
    EXPECT_TRUE(music->isPlaying());
    // After two full turns the position must have wrapped, so it stays below one clip length
    // instead of adding up.
    EXPECT_LT(music->time(), AudioClips::Get("MusicTrack2")->Length());
    music->PlayOneShot("ButtonClick");
    // The one-shot has its own voice beside the looping one, and the Stop below must end both.
    EXPECT_EQ(AudioMixer::Voices().size(), 2u);
    music->Stop();
    EXPECT_FALSE(music->isPlaying());
    EXPECT_TRUE(AudioMixer::Voices().empty());
    // Play again replaces the clip rather than doubling it.
    music->Play();
    music->Play();
    EXPECT_EQ(AudioMixer::Voices().size(), 1u);
}

TEST_F(MediaAudio, OneShotsOverlapAndCountAsPlaying) {
    AudioSource* s = Source("Items", "");
    s->Play();  // no clip: nothing
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot("VentSound1");
    s->PlayOneShot("VentSound2", 0.5f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(AudioMixer::Voices().size(), 2u);
    EXPECT_FLOAT_EQ(AudioMixer::EffectiveVolume(AudioMixer::Voices()[1]), 0.5f);
    Seconds(3);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(MediaAudio, InactiveOrDestroyedSourcesFallSilent) {
    AudioSource* s = Source("Radio", "MusicTrack0");
    s->loop = true;
    s->Play();
    s->gameObject()->SetActive(false);
    // No frame runs between SetActive and this check, so deactivating has to silence the source at
    // once.
    EXPECT_FALSE(s->isPlaying());
    s->Play();  // on an inactive object: nothing
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Log::Contains("disabled or inactive"));
    // Set while the object is still inactive, so that the activation on the next line is what
    // starts the clip.
    s->playOnAwake = true;
    s->gameObject()->SetActive(true);
    EXPECT_TRUE(s->isPlaying());  // plays again when shown
    World::Destroy(s->gameObject());
    Seconds(0.1);
    EXPECT_TRUE(AudioMixer::Voices().empty());

    AudioSource::PlayClipAtPoint("HarvestSnip", {1, 2, -10});
    ASSERT_EQ(AudioMixer::Voices().size(), 1u);
    EXPECT_TRUE(AudioMixer::Voices()[0].atPoint);
    Seconds(1);
    EXPECT_TRUE(AudioMixer::Voices().empty());
}

TEST_F(MediaAudio, ListenerVolumeAndMuteScaleWhatSoundsAndResetRestoresIt) {
    AudioSource* s = Source("Deck", "MusicTrack0");
    s->volume = 0.8f;
    s->Play();
    // The same voice is read again after each change below, which shows that the effective volume
    // is worked out from the current source and listener settings and not fixed when Play is
    // called.
    const Voice& v = AudioMixer::Voices().at(0);
    EXPECT_FLOAT_EQ(AudioMixer::EffectiveVolume(v), 0.8f);
    AudioListener::volume = 0.5f;
    EXPECT_FLOAT_EQ(AudioMixer::EffectiveVolume(v), 0.4f);
    AudioListener::volume = 7;  // out of range: clamped when sounding
    // A listener volume of 7 counts as 1, giving 0.8 * 1 and not 5.6.
    EXPECT_FLOAT_EQ(AudioMixer::EffectiveVolume(v), 0.8f);
    s->mute = true;
    EXPECT_FLOAT_EQ(AudioMixer::EffectiveVolume(v), 0.0f);

    // The script check reads the listener's volume.
    const script::ExpectFn* expect = script::FindExpect("volume");
    ASSERT_NE(expect, nullptr);
    std::string found, error;
    AudioListener::volume = 0;
    EXPECT_TRUE((*expect)({"==", "0"}, found, error));
    EXPECT_FALSE((*expect)({">", "0.5"}, found, error));
    EXPECT_EQ(found, "0");
    AudioListener::volume = 1;
    EXPECT_TRUE((*expect)({">=", "1"}, found, error));
    // An operator without a value to compare with fails and fills error, unlike a comparison that
    // is merely false.
    EXPECT_FALSE((*expect)({"=="}, found, error));
    EXPECT_FALSE(error.empty());

    AudioListener::volume = 0.25f;
    World::Reset();
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.0f);
    EXPECT_TRUE(AudioMixer::Voices().empty());
}
