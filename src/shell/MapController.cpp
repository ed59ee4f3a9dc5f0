/*
 * Runs the city map: locked and unlocked district cards, buying a district, moving the camera and
 * loading a district scene. LoadDistrict looks for a saved unlock key and either starts the load
 * or opens the card over a dark overlay; UnlockDistr writes that key after checking cash and
 * level. Camera movement is split in two: OnFrame handles drags, and OnLateFrame glides towards
 * pressedDistrictPos while allowMove is set. Once async holds a load, dragging and further loads
 * are refused, and OnFixedStep carries the percentage to 100 before activation is allowed.
 */
#include "shell/MapController.h"

#include <algorithm>
#include <cmath>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/input/camera.h"
#include "platform/input/input.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/DistrObj.h"
#include "shell/Globals.h"
#include "shell/LoaderController.h"

using engine::Object;
using engine::Prefs;
using engine::World;

namespace {
// Sorting orders at or above this draw a container above the dark overlay.
constexpr int kForwardSorting = 1000;

void Show(Object* o) {
    if (o) engine::UiShow(o);
}
void Hide(Object* o) {
    if (o) engine::UiHide(o);
}

// World sprites and texts sort by their order, not by their parent, so a container moved
// under the dark overlay is lifted above it (and lowered again when it goes back).
void Restack(Object* container, bool forward) {
    if (!container) return;
    // The order itself records whether a renderer is lifted, so repeating a call changes nothing:
    // 5 becomes 1005, stays there on a second lift, and returns to 5. This round trip needs
    // original orders from 0 to 999.
    auto shift = [forward](int& order) {
        if (forward && order < kForwardSorting) order += kForwardSorting;
        if (!forward && order >= kForwardSorting) order -= kForwardSorting;
    };
    for (auto* s : container->GetComponentsInChildren<engine::SpriteRenderer>(true)) shift(s->sortingOrder);
    for (auto* t : container->GetComponentsInChildren<engine::WorldText>(true)) shift(t->sortingOrder);
}
}  // namespace

// Numbers outside 2 to 5 fall back to the first district, so 0 and 6 both give "District1".
std::string MapController::GetDistrictByNum(int n) {
    if (n >= 2 && n <= 5) return "District" + std::to_string(n);
    return "District1";
}

void MapController::OnCreate() {
    // The checks in this class ask whether the key exists, not what it holds, so writing it is
    // what opens district 1. A key already saved is left alone.
    if (!Prefs::HasKey(UnlockKey(1))) Prefs::SetInt(UnlockKey(1), 1);
}

void MapController::OnStart() {
    if (Object* bg = bgPanel.Get())
        if (auto* box = bg->GetComponent<engine::BoxCollider>()) {
            engine::Bounds b = box->bounds();
            minBgRect = {b.min().x, b.min().y};
            maxBgRect = {b.max().x, b.max().y};
        }
    // The view's left edge starts on the background's left edge.
    if (gameCam && gameCamT) {
        // The shift is the gap between the two edges: a view edge at 3 and a background edge at -5
        // move the camera by -8.
        const float left = ViewEdgeX(0);
        if (left != minBgRect.x) ShiftCamera(minBgRect.x - left);
    }
    StartRoutine(ShowContainers());
    if (!Prefs::HasKey("IsFirstHandShowed")) {
        Show(handContainer.Get());
        Prefs::SetInt("IsFirstHandShowed", 1);
    }
}

engine::Routine MapController::ShowContainers() {
    co_await engine::WaitSeconds(0.1);
    for (int i = 0; i < kDistricts; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        if (DistrObj* card = distrObj_Arr[slot].Get()) card->ActivateDistrObjTweeners();
        if (Object* lock = locksIcons_Arr[slot].Get()) {
            // Slots count from 0 and districts from 1, so slot 2 looks up the key of district 3.
            if (Prefs::HasKey(UnlockKey(i + 1)))
                Hide(lock);
            else
                Show(lock);
        }
        Show(districtContainersGO_Arr[slot].Get());
    }
}

// Takes 0 for the left edge of the view and 1 for the right. Without a camera it returns 0, which
// a caller cannot tell from a real edge at 0.
float MapController::ViewEdgeX(float viewportX) const {
    engine::Camera* cam = gameCam.Get();
    return cam ? cam->ViewportToWorldPoint({viewportX, 0.5f, 0}).x : 0.0f;
}

void MapController::ShiftCamera(float dx) {
    if (Object* cam = gameCamT.Get()) cam->localPosition.x += dx;
}

void MapController::OnFixedStep() {
    if (async && !async->isDone) {
        // A load with activation held waits at 0.9, so the icon stops turning there while the
        // percentage still climbs.
        if (async->progress < 0.9f)
            if (Object* icon = loaderIconT.Get())
                icon->localEulerAngles.z += engine::Time::fixedDeltaTime() * rotSpeed;
        if (!async->allowSceneActivation) {
            const bool reached = LoadingPercent::Step(*async, percLoaded, delay, nextIterationTime);
            if (engine::UILabel* label = loadingPercentLbl.Get())
                label->text = LoadingPercent::Text(percLoaded);
            if (reached) StartRoutine(ActivateDistrict());
        }
    }
    // Cash and level are read from the saved values on each refresh, not pushed by whoever changes
    // them. After a purchase the money label and the buttons therefore catch up at the next
    // refresh.
    if (engine::Time::fixedTime() > nextUnlockBtnsUpdTime) {
        RefreshUnlockBtns();
        nextUnlockBtnsUpdTime = engine::Time::fixedTime() + delayUnlockBtnsUpdate;
    }
}

void MapController::RefreshUnlockBtns() {
    const int cash = Prefs::GetInt("Cash", 0);
    const int level = Prefs::GetInt("Level", 0);
    for (auto& ref : distrObj_Arr)
        if (DistrObj* card = ref.Get()) card->RefreshUnlockBtn(cash, level);
    if (engine::UILabel* money = moneyLbl.Get()) money->text = std::to_string(cash);
}

engine::Routine MapController::ActivateDistrict() {
    co_await engine::WaitSeconds(0.5);
    if (async) async->allowSceneActivation = true;
}

// Limits a camera x so that the view stays over the cards and the background. The card extent is
// measured from the colliders on each call, so it follows cards that have moved. With no collider
// or no camera object, x comes back unchanged.
float MapController::XOverCards(float x) const {
    float lo = 0, hi = 0;
    bool any = false;
    for (const auto& ref : distrObj_Arr)
        if (DistrObj* card = ref.Get())
            if (auto* box = card->gameObject()->GetComponent<engine::BoxCollider>()) {
                const engine::Bounds b = box->bounds();
                // The first box sets both limits outright; otherwise the initial 0 would count as
                // a card edge and stretch a row that lies wholly to one side of it.
                lo = any ? std::min(lo, b.min().x) : b.min().x;
                hi = any ? std::max(hi, b.max().x) : b.max().x;
                any = true;
            }
    Object* cam = gameCamT.Get();
    if (!any || !cam) return x;
    const float half = (ViewEdgeX(1) - ViewEdgeX(0)) / 2;
    const float left = std::max(lo, minBgRect.x), right = std::min(hi, maxBgRect.x);
    // A view narrower than the row stays inside it; a wider one holds the whole row and
    // stays on the background.
    float from = left + half, to = right - half;
    // Take cards from -20 to 20 on a background from -30 to 30. A half view of 8 allows -12 to 12.
    // A half view of 25 gives 5 and -5, which are crossed, so the second pair allows -5 to 5. A
    // half view of 35 crosses again and settles on the centre, 0. std::clamp needs its lower limit
    // not to exceed its upper one, so the crossed cases must be settled first.
    if (from > to) {
        from = std::max(minBgRect.x + half, right - half);
        to = std::min(maxBgRect.x - half, left + half);
        if (from > to) from = to = (left + right) / 2;
    }
    return std::clamp(x, from, to);
}

// A drag pans the map: the spot under the pointer follows it, and the view stays on the
// background and over the row of cards, so District 1 can always be brought back.
void MapController::OnFrame() {
    engine::Camera* cam = gameCam.Get();
    Object* camT = gameCamT.Get();
    Object* dark = darkFadeBgPanel.Get();
    // Panning is off while a load exists or the overlay is showing, so the card opened over the
    // overlay is not dragged out of view.
    if (!cam || !camT || async || (dark && dark->activeInHierarchy())) return;
    const engine::Vec3 pointer = engine::Input::mousePosition();
    if (engine::Input::GetMouseButtonDown(0)) {
        dragLastX = cam->ScreenToWorldPoint(pointer).x;
    } else if (engine::Input::GetMouseButton(0)) {
        const float x = cam->ScreenToWorldPoint(pointer).x;
        if (x == dragLastX) return;
        // A drag takes over from a running glide; with the flag left set, OnLateFrame would pull
        // the camera back towards its old target.
        allowMove = false;
        // The camera moves against the pointer: if the pointer's world x goes from 10 to 12, a
        // camera at 5 is asked to go to 3.
        const float to = XOverCards(camT->localPosition.x + dragLastX - x);
        ShiftCamera(to - camT->localPosition.x);
        // Moving the camera changes the world point under a still pointer, so it is read again.
        // Keeping the x from before the shift would make the next frame take the camera's own
        // movement for a drag.
        dragLastX = cam->ScreenToWorldPoint(pointer).x;
    }
}

void MapController::OnLateFrame() {
    if (!allowMove) return;
    Object* cam = gameCamT.Get();
    if (!cam) {
        allowMove = false;
        return;
    }
    // Each call covers 15% of the distance left, so a glide from 0 to 100 passes 15 and then
    // 27.75, slowing as it nears the target.
    cam->localPosition.x += (pressedDistrictPos.x - cam->localPosition.x) * 0.15f;
    const float left = ViewEdgeX(0);
    const float right = ViewEdgeX(1);
    // The background edge wins over the target and ends the glide. The step has to come before
    // this test: a glide to the right that begins flush with the left edge has then already moved
    // off it.
    if (left <= minBgRect.x) {
        ShiftCamera(minBgRect.x - left);
        allowMove = false;
    } else if (right >= maxBgRect.x) {
        ShiftCamera(maxBgRect.x - right);
        allowMove = false;
    }
    if (std::fabs(cam->localPosition.x - pressedDistrictPos.x) < 1.0f) allowMove = false;
}

// Only records the target and raises the flag; OnLateFrame does the moving and uses just the x. A
// call during a glide redirects it from where the camera is.
void MapController::MoveCamToDistrictPos(engine::Vec2 position) {
    pressedDistrictPos = position;
    allowMove = true;
}

// District numbers start at 1 and menu indexes at 0, so a locked district 3 opens menu 2.
void MapController::LoadDistrict(int n) {
    if (Prefs::HasKey(UnlockKey(n)))
        StartDistrictLoad(n);
    else
        ShowDistrMenu(n - 1);
}

void MapController::StartDistrictLoad(int n) {
    if (async || World::SceneChangePending()) return;  // one load at a time
    StartRoutine(LoadDistrictSceneByNum(n));
}

engine::Routine MapController::LoadDistrictSceneByNum(int n) {
    engine::Log::Info("LoadDistrictSceneByNum: " + std::to_string(n));
    // The number and the scene always agree: anything outside 1..5 enters district 1.
    if (n < 1 || n > kDistricts) n = 1;
    Globals::curDistrictNum = n;
    async = World::LoadSceneAsync(GetDistrictByNum(n));
    // A failed start leaves async null, so the map stays usable and a later request can pass the
    // guard in StartDistrictLoad.
    if (!async) co_return;
    Show(loaderScreenGO.Get());
    // Held until the percentage reaches 100 in OnFixedStep and ActivateDistrict releases it half a
    // second later.
    async->allowSceneActivation = false;
    co_return;
}

void MapController::ContainersBackUnderBg() {
    Object* bg = bgPanel.Get();
    if (!bg) return;
    for (auto& ref : districtContainersGO_Arr)
        if (Object* container = ref.Get()) {
            // Only containers that were moved away are attached again. Lowering the others is
            // harmless, as their orders are below the lifted range.
            if (container->parent() != bg) container->SetParent(bg, true);
            Restack(container, false);
        }
    engine::UITools::RestartWidgets(bg);
}

void MapController::ShowDistrMenu(int index) {
    // The index is checked before it reaches the arrays, because this method is also bound by name
    // and can be called with any number.
    if (index < 0 || index >= kDistricts) {
        engine::Log::Error("MapController.ShowDistrMenu: no district card " + std::to_string(index));
        return;
    }
    const auto slot = static_cast<std::size_t>(index);
    lastClickedDistrBtn = index;
    // Bringing every container back first means that at most one is above the overlay, even when
    // another card was already open.
    ContainersBackUnderBg();
    Object* dark = darkFadeBgPanel.Get();
    Object* container = districtContainersGO_Arr[slot].Get();
    Show(dark);
    if (dark && container) {
        container->SetParent(dark, true);
        Restack(container, true);
    }
    if (DistrObj* card = distrObj_Arr[slot].Get()) card->ShowDistrObjParmElmnts();
    if (container) MoveCamToDistrictPos({container->position().x, container->position().y});
    if (dark) engine::UITools::RestartWidgets(dark);
}

void MapController::HideDarkBgPanel() {
    ContainersBackUnderBg();
    Hide(darkFadeBgPanel.Get());
    if (lastClickedDistrBtn >= 0 && lastClickedDistrBtn < kDistricts)
        if (DistrObj* card = distrObj_Arr[static_cast<std::size_t>(lastClickedDistrBtn)].Get())
            card->HideDistrObjParmElmnts();
    lastClickedDistrBtn = 0;
    // The camera glides back over the row, never left looking past its end.
    if (Object* cam = gameCamT.Get()) {
        // With the limit at 10 and the camera at 20, the target becomes 9.01. OnLateFrame stops
        // once less than 1 unit remains, so the camera comes to rest close to 10 instead of almost
        // a unit short.
        const float x = cam->localPosition.x, to = XOverCards(x);
        // The glide stops within a unit of its target: aim a unit past, to stop on `to`.
        if (to != x) MoveCamToDistrictPos({to + (to < x ? -0.99f : 0.99f), cam->localPosition.y});
    }
}

// All the refusals come before the first write, so a refused purchase leaves the saved values
// untouched. The limits are inclusive: 500 cash buys a district priced at 500 and leaves 0.
void MapController::UnlockDistr(int n) {
    if (n < 1 || n > kDistricts) return;
    const auto slot = static_cast<std::size_t>(n - 1);
    DistrObj* card = distrObj_Arr[slot].Get();
    if (!card) return;
    const int cash = Prefs::GetInt("Cash", 0);
    if (cash < card->unlocCurDistrPrice) return;
    if (Prefs::GetInt("Level", 0) < card->unlockCurDistrGameLvl) return;
    Prefs::SetInt(UnlockKey(n), 1);
    Prefs::SetInt("Cash", cash - card->unlocCurDistrPrice);
    HideDarkBgPanel();
    Hide(locksIcons_Arr[slot].Get());
}

void MapController::Register() {
    using engine::Bindings;
    Bindings::Field<&MapController::gameCamT>("gameCamT");
    Bindings::Field<&MapController::gameCam>("gameCam");
    Bindings::Field<&MapController::loaderScreenGO>("loaderScreenGO");
    Bindings::Field<&MapController::loadingPercentLbl>("loadingPercentLbl");
    Bindings::Field<&MapController::loaderIconT>("loaderIconT");
    Bindings::Field<&MapController::rotSpeed>("rotSpeed");
    Bindings::Field<&MapController::moneyLbl>("moneyLbl");
    Bindings::Field<&MapController::districtContainersGO_Arr>("districtContainersGO_Arr");
    Bindings::Field<&MapController::distrObj_Arr>("distrObj_Arr");
    Bindings::Field<&MapController::locksIcons_Arr>("locksIcons_Arr");
    Bindings::Field<&MapController::bgPanel>("bgPanel");
    Bindings::Field<&MapController::darkFadeBgPanel>("darkFadeBgPanel");
    Bindings::Field<&MapController::handContainer>("handContainer");
    Bindings::Field<&MapController::lastClickedDistrBtn>("lastClickedDistrBtn");
    Bindings::Field<&MapController::percLoaded>("percLoaded");
    Bindings::Field<&MapController::delay>("delay");
    Bindings::Field<&MapController::nextIterationTime>("nextIterationTime");
    Bindings::Field<&MapController::minBgRect>("minBgRect");
    Bindings::Field<&MapController::maxBgRect>("maxBgRect");
    Bindings::Field<&MapController::delayUnlockBtnsUpdate>("delayUnlockBtnsUpdate");
    Bindings::Field<&MapController::nextUnlockBtnsUpdTime>("nextUnlockBtnsUpdTime");
    Bindings::Field<&MapController::pressedDistrictPos>("pressedDistrictPos");
    Bindings::Field<&MapController::allowMove>("allowMove");
    // Exposes only whether a load operation is held, as text, not the operation itself.
    Bindings::ComputedField("MapController.async", [](engine::Behaviour& b) {
        return std::string(static_cast<MapController&>(b).async ? "set" : "null");
    });
    Bindings::Method<&MapController::LoadDistrict_1>("LoadDistrict_1");
    Bindings::Method<&MapController::LoadDistrict_2>("LoadDistrict_2");
    Bindings::Method<&MapController::LoadDistrict_3>("LoadDistrict_3");
    Bindings::Method<&MapController::LoadDistrict_4>("LoadDistrict_4");
    Bindings::Method<&MapController::LoadDistrict_5>("LoadDistrict_5");
    Bindings::Method<&MapController::UnlockDistr2Btn>("UnlockDistr2Btn");
    Bindings::Method<&MapController::UnlockDistr3Btn>("UnlockDistr3Btn");
    Bindings::Method<&MapController::UnlockDistr4Btn>("UnlockDistr4Btn");
    Bindings::Method<&MapController::UnlockDistr5Btn>("UnlockDistr5Btn");
    Bindings::Method<&MapController::ShowDistrMenu>("ShowDistrMenu");
    Bindings::Method<&MapController::HideDarkBgPanel>("HideDarkBgPanel");
    // The bound name differs from the method on purpose of the guard: callers by name go through
    // StartDistrictLoad and cannot start a second load over a running one.
    Bindings::Method<&MapController::StartDistrictLoad>("LoadDistrictSceneByNum");
    Bindings::StaticMethod("MapController.GetDistrictByNum", &MapController::GetDistrictByNum);
    // The camera glide takes the district's position as two numbers.
    Bindings::Register("MapController", "MoveCamToDistrictPos", 2,
                       [](engine::Behaviour& b, const engine::BindArgs& a) {
                           // Arguments left out count as 0, so a call with one number still sets a
                           // full position.
                           const float x = !a.empty() ? engine::detail::ArgToFloat(a[0]) : 0.0f;
                           const float y = a.size() > 1 ? engine::detail::ArgToFloat(a[1]) : 0.0f;
                           static_cast<MapController&>(b).MoveCamToDistrictPos({x, y});
                       });
}
