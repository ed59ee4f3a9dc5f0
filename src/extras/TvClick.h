#pragma once
// On the TV set: a tap opens the TV controls, unless another panel owns the input.
#include "platform/core/object.h"
#include "platform/input/input.h"

class RecordManager;

class TvClick : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(TvClick)
public:
    static void Register();
    engine::Ref<RecordManager> recordManager;
    void OnClick() override;
};
