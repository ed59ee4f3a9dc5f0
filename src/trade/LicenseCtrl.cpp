/*
 * Keeps a licence counter on screen in step with the saved licence count. A bakery sale lowers the
 * saved number and redraws, while the two licence-change events only read it back and redraw. The
 * class keeps no count of its own, so the saved value decides. OnStart joins the events and
 * OnDestroy has to leave the same ones.
 */
#include "trade/LicenseCtrl.h"

#include <string>

#include "bakery/CustomersCtrl.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "trade/SecurityPanelManager.h"
#include "trade/TradeKeys.h"

using engine::Prefs;

void LicenseCtrl::OnStart() {
    CustomersCtrl::OnSellProduct.Add(this, &LicenseCtrl::OnSellAction);
    if (SecurityPanelManager* tab = SecurityPanelManager::Instance.Get()) {
        // The tab is remembered in tab_ so that OnDestroy leaves the event of this very tab,
        // whatever Instance holds by then.
        tab->OnBoughtLicenses.Add(this, &LicenseCtrl::OnChangeLicAction);
        tab_ = tab;
    }
    CustomersPersCtrl::OnChangeLicenseNum.Add(this, &LicenseCtrl::OnChangeLicAction);
    ChangeIconsState(Prefs::GetInt(trade::key::kLicense, 0));
}

void LicenseCtrl::OnDestroy() {
    // The static events outlive the scene: a counter left subscribed would take a licence
    // for every time district 3 was entered.
    CustomersCtrl::OnSellProduct.Remove(this, &LicenseCtrl::OnSellAction);
    CustomersPersCtrl::OnChangeLicenseNum.Remove(this, &LicenseCtrl::OnChangeLicAction);
    if (SecurityPanelManager* tab = tab_.Get())
        tab->OnBoughtLicenses.Remove(this, &LicenseCtrl::OnChangeLicAction);
}

// At 1 the licence icon shows, at -1 the police icon, and at 0 neither. An empty reference is
// skipped.
void LicenseCtrl::ChangeIconsState(int LICENSE_NUM) {
    if (engine::UILabel* label = licenseLbl.Get()) label->text = std::to_string(LICENSE_NUM);
    if (engine::Object* police = policeUI_GO.Get()) police->SetActive(LICENSE_NUM < 0);
    if (engine::Object* licence = licenseUI_GO.Get()) licence->SetActive(LICENSE_NUM > 0);
}

// A missing key reads as 0, so a first sale without licences saves -1.
void LicenseCtrl::OnSellAction() {
    const int licences = Prefs::GetInt(trade::key::kLicense, 0) - 1;
    Prefs::SetInt(trade::key::kLicense, licences);
    ChangeIconsState(licences);
}

void LicenseCtrl::OnChangeLicAction() {
    ChangeIconsState(Prefs::GetInt(trade::key::kLicense, 0));
}

void LicenseCtrl::Register() {
    using C = LicenseCtrl;
    using engine::Bindings;
    Bindings::Field<&C::policeUI_GO>("policeUI_GO");
    Bindings::Field<&C::licenseUI_GO>("licenseUI_GO");
    Bindings::Field<&C::licenseLbl>("licenseLbl");
    Bindings::Method<&C::ChangeIconsState>("ChangeIconsState");
    Bindings::Method<&C::OnSellAction>("OnSellAction");
    Bindings::Method<&C::OnChangeLicAction>("OnChangeLicAction");
}
