#pragma once
// District 3's licence counter in the top bar: the count, the licence icon while licences
// are held and the police icon while the count is below 0. Every bakery sale takes one
// licence, with no floor and no police interest.
#include "platform/core/object.h"

namespace engine {
class UILabel;
}
class SecurityPanelManager;

class LicenseCtrl : public engine::Behaviour {
    KV_CLASS(LicenseCtrl)
public:
    engine::Ref<engine::Object> policeUI_GO;
    engine::Ref<engine::Object> licenseUI_GO;
    engine::Ref<engine::UILabel> licenseLbl;

    void OnStart() override;
    void OnDestroy() override;

    void ChangeIconsState(int LICENSE_NUM);
    void OnSellAction();
    void OnChangeLicAction();

    static void Register();

private:
    // The security tab whose event this counter joined (district 3 has none).
    engine::Ref<SecurityPanelManager> tab_;
};
