#pragma once
// The security tab of the shop window (trade licences and the strongbox); its panel is
// tab 4 of the shop in districts 1 and 2. Keeps a static instance.
#include "platform/core/object.h"

class SecurityPanelManager : public engine::Behaviour {
    KV_CLASS(SecurityPanelManager)
public:
    static inline engine::Ref<SecurityPanelManager> instance;
    void OnCreate() override { instance = this; }
};
