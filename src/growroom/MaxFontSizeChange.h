#pragma once
// The unlimited-water mark: while unlimited water is owned the infinity text shows and the
// bottle count is kept topped up.
#include "platform/core/object.h"

namespace engine {
class UILabel;
}

class MaxFontSizeChange : public engine::Behaviour {
    KV_CLASS(MaxFontSizeChange)
public:
    engine::Ref<engine::UILabel> infinity;

    // The count never falls below this between frames.
    static constexpr int kBottlesFloor = 99'999'700;
    static constexpr int kBottlesTopUp = 100'000'000;

    void OnStart() override;
    void OnFrame() override;

    static void Register();

private:
    // The store's change serial when "UnlimitedBottles" was last read as not owned (0: none).
    unsigned long long notUnlimitedSerial_ = 0;
};
