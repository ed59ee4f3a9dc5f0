#pragma once
// The background music's keeper: one object, tagged "Music", kept across scene loads. A
// second one (the loader built again) gives way to the first. The music is its audio.
#include "platform/core/object.h"

class MusicLooper : public engine::Behaviour {
    KV_CLASS(MusicLooper)
public:
    static void Register();
    static constexpr const char* kTag = "Music";

    void OnCreate() override;
};
