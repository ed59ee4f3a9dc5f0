/*
 * Builds the service objects of the loader, the map and a district room in code, with their
 * buttons, icons and panels. Each Add function creates a component first and then the widgets that
 * name it as their click target, handing the finished widgets back through its fields. Room
 * services also queue a filler that links the rating prompt to other panels later, when those can
 * exist. The helpers above only build or look up; what the buttons do lies in the components.
 */
#include "extras/ServiceObjects.h"

#include <string>

#include "extras/CalcAdShowingTime.h"
#include "extras/LeaderBoardController.h"
#include "extras/Review.h"
#include "extras/SendAnalyticsEvent.h"
#include "extras/VorneAds.h"
#include "platform/core/bindings.h"
#include "platform/core/reflect.h"
#include "platform/core/world.h"
#include "platform/services/service_settings.h"
#include "platform/ui/ui.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::Vec2;
using engine::World;

namespace extras {

namespace {

// A yellow button with its caption.
engine::UIButton* CaptionedButton(Object* parent, const std::string& name, const std::string& caption,
                                  Vec2 pos, Vec2 size, engine::Behaviour* target, std::string_view method,
                                  int depth, int font = 40) {
    // The caption is a child of the button, has the same size and sits one depth higher, so it is
    // drawn over the button's picture.
    engine::UIButton* b =
        engine::MakeButton(parent, name, "ButtonYellow", pos, size, target, method, {}, depth);
    engine::UILabel* label =
        engine::MakeLabel(b->gameObject(), "Label", caption, {0, 0}, size, font, depth + 1);
    label->color = shell::kInk;
    return b;
}

// A reward icon over the room: its picture and the amount, hidden until a reward shows it.
Object* RewardIcon(Object* parent, const std::string& name, const std::string& sprite,
                   const std::string& amount, Vec2 pos) {
    Object* icon = World::CreateObject(name, parent);
    icon->localPosition = {pos.x, pos.y, 0};
    // The back lies at depth 40, with picture and amount at 41, so both stay readable on top of
    // it.
    engine::MakeSprite(icon, "Back", "DarkPanel", {0, 0}, {300, 170}, 40)->color = shell::kDark;
    engine::MakeSprite(icon, "Icon", sprite, {-60, 0}, {130, 130}, 41);
    engine::MakeLabel(icon, "Amount", amount, {70, 0}, {150, 100}, 64, 41);
    icon->SetActive(false);
    return icon;
}

// The rating panel, above everything else of the room.
Object* BuildReviewPanel(Object* parent, Review* review) {
    // Depths inside the panel rise from back to front: backdrop 0, opaque back 1, window 2, texts
    // 3, buttons 4 and their captions 5. A new widget has to fit into this order to be visible.
    Object* panel = World::CreateObject("ReviewPanel", parent);
    panel->AddComponent<engine::UIPanel>()->depth = 95;
    engine::UISprite* dark = engine::MakeSprite(panel, "DarkBg", "DarkPanel", {0, 0}, {1920, 1920}, 0);
    dark->color = shell::kDark;
    engine::AddCollider(dark->gameObject());
    // An opaque back, so the room does not show through the window.
    engine::MakeImage(panel, "WindowBack", "", {0, 0}, {990, 550}, 1)->color = {0.15f, 0.16f, 0.19f, 1};
    engine::MakeSprite(panel, "Window", "PopupWindow", {0, 0}, {1020, 580}, 2);
    engine::MakeLabel(panel, "Title", "Enjoying Kelvaroth?", {0, 180}, {900, 90}, 60, 3);
    engine::MakeLabel(panel, "RateText",
                      "If you like the game, please rate it in the store.\nIt helps us a lot!", {0, 40},
                      {900, 160}, 38, 3);
    engine::UIButton* rate =
        CaptionedButton(panel, "Rate", "Rate", {-200, -170}, {320, 110}, review, "Review.RateButton", 4, 44);
    // Rate carries three handlers: RateButton from its creation, then the two that Later also has.
    // Both buttons therefore end with the panel being put away.
    rate->onClick.Add(review, "Close");
    rate->onClick.Add(review, "SetOffReviewPanel");
    engine::UIButton* later =
        CaptionedButton(panel, "Later", "Later", {200, -170}, {320, 110}, review, "Review.Close", 4, 44);
    later->onClick.Add(review, "SetOffReviewPanel");
    panel->SetActive(false);
    return panel;
}

// A panel the trade's room objects keep in a field, read through the field's registered name
// ("PhoneDialogs.phoneChatPanel"); empty while the room has no such panel.
engine::Ref<Object> PanelField(Object* holder, std::string_view qualified) {
    // The lookup gives an empty reference for a null holder, an unregistered name or a field of
    // another type. The type comparison is what makes the cast below valid, so it must stay ahead
    // of it.
    const engine::Bindings::ValueField* field = engine::Bindings::FindField(qualified);
    if (!holder || !field || field->type != engine::reflect::TypeOf<engine::Ref<Object>>()) return {};
    // The holder may carry several components; those for which address returns null are passed
    // over, and the first that has the field decides the result, even if its reference is empty.
    for (const auto& c : holder->components())
        if (void* p = field->address(*c)) return *static_cast<engine::Ref<Object>*>(p);
    return {};
}

}  // namespace

void AddLoaderServices() {
    World::CreateObject("CalcAdShowingTime")->AddComponent<CalcAdShowingTime>();
    World::CreateObject("SendAnalyticsEvent")->AddComponent<SendAnalyticsEvent>();
}

void AddMapServices(RoomContext& ctx) {
    // The controller is created even without a UI root; only the button depends on it.
    auto* boards = World::CreateObject("LeaderBoardController")->AddComponent<LeaderBoardController>();
    if (ctx.uiRoot)
        CaptionedButton(ctx.uiRoot, "Leaderboards", "Leaderboards", {740, -482}, {360, 96}, boards,
                        "LeaderBoardController.ShowTable", 2);
}

void AddRoomServices(RoomContext& ctx) {
    Object* ui = ctx.uiRoot;
    // Without a UI root nothing is built and ctx.review is left untouched.
    if (!ui) return;
    const int d = ctx.district;

    Object* adsObj = World::CreateObject("VorneAds", ui);
    auto* ads = adsObj->AddComponent<VorneAds>();
    ads->androidGameId = engine::ServiceSettings::GetString(engine::setting::kAdsAndroidGameId);
    ads->iosGameId = engine::ServiceSettings::GetString(engine::setting::kAdsIosGameId);
    engine::UIButton* rewarded = CaptionedButton(ui, "RewardedButton", "Watch ad: +$50", {70, -470},
                                                 {380, 110}, ads, "VorneAds.ShowRewardedAd", 2, 38);
    // The button starts hidden, and the ads component receives its object so that it can be shown
    // later.
    rewarded->gameObject()->SetActive(false);
    ads->RewardedButton = rewarded->gameObject();
    ads->Cash50 = RewardIcon(ui, "Cash50", "cashicon", "+50", {0, 120});
    // Reward icons depend on the district: 1 and 2 get water, 3 gets gas, and any other has only
    // the cash icon, leaving the remaining fields unset. The two icons of a pair share one
    // position, so they would overlap if shown together.
    if (d == 1 || d == 2) {
        ads->Water2 = RewardIcon(ui, "Water2", "waterbottle", "+2", {0, -80});
        ads->Water5 = RewardIcon(ui, "Water5", "waterbottle", "+5", {0, -80});
    } else if (d == 3) {
        ads->gasBank5IconGO = RewardIcon(ui, "gasBank5IconGO", "gasbag", "+5", {0, -80});
        ads->gasBank10IconGO = RewardIcon(ui, "gasBank10IconGO", "gasbag", "+10", {0, -80});
    }

    // The rating prompt; the map button finds it by its name.
    Object* reviewObj = World::CreateObject("Review", ui);
    auto* review = reviewObj->AddComponent<Review>();
    review->androidLink = engine::ServiceSettings::GetString(engine::setting::kLinkRateAndroid);
    review->iosLink = engine::ServiceSettings::GetString(engine::setting::kLinkRateIos);
    // The component has to exist by now, since the panel's buttons take it as their target.
    review->ReviewPanel = BuildReviewPanel(reviewObj, review);
    // While any of these is open the prompt waits. The trade builds them with its desk once
    // the shop window stands, in a filler added before this one.
    ctx.shopPageFillers.push_back([review = engine::Ref<Review>(review)](RoomContext& room) {
        // The filler runs later, so it holds a reference instead of a raw pointer and gives up if
        // the prompt is gone by then.
        Review* r = review.Get();
        if (!r) return;
        r->newspaperPanel = PanelField(room.newsPaper, "NewspaperController.NewspaperPanel");
        // The chat panel and the notebook are both fields of components on the phone object; a
        // room without a phone leaves both references empty.
        r->phoneChatPanel = PanelField(room.phone, "PhoneDialogs.phoneChatPanel");
        r->notebookPanel = PanelField(room.phone, "PhoneDialogs.NotebookPanel");
    });
    ctx.review = review;
}

}  // namespace extras
