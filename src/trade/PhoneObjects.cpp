#include "trade/PhoneObjects.h"

#include <string>

#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/ChoosePanel.h"
#include "shell/RoomContext.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/ShellStyle.h"
#include "trade/LicenseCtrl.h"
#include "trade/SecurityPanelManager.h"

using engine::Object;
using engine::Vec2;
using engine::World;

namespace {

constexpr std::size_t kSecurityTab = 4;

// One row of the security page: background, picture, name (and a second line),
// and the buy button with its price on a holder, so that the bought message
// floats up from the holder.
struct Row {
  engine::UILabel *name = nullptr;
  engine::UILabel *line2 = nullptr;
  engine::UIButton *button = nullptr;
  engine::UILabel *price = nullptr;
};

Row MakeRow(Object *page, const std::string &name, Vec2 at,
            const std::string &picture, engine::Behaviour *target,
            const std::string &method) {
  Row r;
  Object *obj = World::CreateObject(name, page);
  obj->localPosition = {at.x, at.y, 0};
  engine::MakeImage(obj, "RowBg", "", {0, 0}, {700, 150}, 3)->color = {
      0.93f, 0.88f, 0.72f, 1};
  engine::MakeSprite(obj, "Picture", picture, {-280, 0}, {110, 110}, 4);
  r.name = engine::MakeLabel(obj, "Name", "", {-40, 30}, {340, 50}, 30, 4);
  r.name->color = shell::kInk;
  r.line2 =
      engine::MakeLabel(obj, "Capacity", "", {-40, -30}, {340, 44}, 24, 4);
  r.line2->color = {0.25f, 0.25f, 0.3f, 1};
  r.button = engine::MakeButton(obj, "BuyBtn", "ButtonYellow", {235, 0},
                                {190, 100}, target, method, {}, 4);
  Object *holder = engine::UITools::AddChild(r.button->gameObject(), "Content");
  r.price = engine::MakeLabel(holder, "Price", "", {0, 0}, {190, 100}, 34, 5);
  r.price->color = shell::kInk;
  return r;
}

void FillSecurityPage(RoomContext &ctx) {
  ChoosePanel *shop = ctx.shopWindow;
  // The shell puts the tab's component beside the window, under the window's
  // manager.
  Object *holder =
      shop ? shop->gameObject()->FindChild("SecurityPanelManager") : nullptr;
  SecurityPanelManager *tab =
      holder ? holder->GetComponent<SecurityPanelManager>() : nullptr;
  if (!tab || kSecurityTab >= shop->shopPanelsArr.size())
    return;
  Object *page = shop->shopPanelsArr[kSecurityTab].Get();
  if (!page)
    return;
  tab->Shop = shop->newShopSceneGO;
  tab->screenMessageCtrl = ctx.screenMessageCtrl;

  Row box = MakeRow(page, "Box1", {-362, 140}, "SafeIcon", tab,
                    "SecurityPanelManager.BuyBox1");
  tab->Box1BuyButton = box.button;
  tab->Box1Text = box.name;
  tab->BoxCapasityText = box.line2;
  tab->Box1PriceText = box.price;

  const char *methods[3] = {"SecurityPanelManager.BuyLicense1",
                            "SecurityPanelManager.BuyLicense2",
                            "SecurityPanelManager.BuyLicense3"};
  Row packs[3];
  for (int i = 0; i < 3; ++i)
    packs[i] = MakeRow(page, "License" + std::to_string(i + 1),
                       {362, 140.0f - 165.0f * static_cast<float>(i)},
                       "LicenseIcon", tab, methods[i]);
  tab->License1BuyButton = packs[0].button;
  tab->License2BuyButton = packs[1].button;
  tab->License3BuyButton = packs[2].button;
  tab->License1PriceText = packs[0].price;
  tab->License2PriceText = packs[1].price;
  tab->License3PriceText = packs[2].price;
  tab->_10LicensesShopLbl = packs[0].name;
  tab->_50LicensesShopLbl = packs[1].name;
  tab->_100LicensesShopLbl = packs[2].name;
}

// District 3's licence counter, beside the top bar's police icon.
void AddBakeryLicenceCounter(RoomContext &ctx) {
  Object *bar = ctx.topBar;
  if (!bar)
    return;
  Object *holder = World::CreateObject("LicenseCtrl", bar);
  auto *counter = holder->AddComponent<LicenseCtrl>();
  counter->policeUI_GO = bar->FindChild("policeUIIconGO");
  auto *icon = engine::MakeSprite(holder, "licenseUI_GO", "LicenseIcon",
                                  {-250, 490}, {70, 70}, 2);
  counter->licenseUI_GO = icon->gameObject();
  auto *count = engine::MakeLabel(holder, "licenseLbl", "0", {-250, 440},
                                  {90, 40}, 28, 3);
  counter->licenseLbl = count;
  icon->gameObject()->SetActive(false);
}

void FillDesk(RoomContext &ctx) {
  if (ctx.district == 3) {
    AddBakeryLicenceCounter(ctx);
    return;
  }
  if (ctx.district != 1 && ctx.district != 2)
    return;
  FillSecurityPage(ctx);
}

} // namespace

namespace trade {

void AddDeskObjects(RoomContext &ctx) {
  if (ctx.scene != RoomContext::Scene::District)
    return;
  ctx.shopPageFillers.push_back(FillDesk);
}

} // namespace trade
