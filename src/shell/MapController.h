#pragma once
// The city map: five district cards over a background the camera glides along. A tap on
// an unlocked district loads its scene behind a loading percentage; a tap on a locked one
// brings its card forward with an unlock button that spends cash once the level is high
// enough.
#include <array>
#include <memory>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace engine {
class Camera;
class UILabel;
}  // namespace engine
class DistrObj;

class MapController : public engine::Behaviour {
    KV_CLASS(MapController)
    static void Register();

public:
    static constexpr int kDistricts = 5;

    engine::Ref<engine::Object> gameCamT;
    engine::Ref<engine::Camera> gameCam;
    // The loading overlay shown while a district loads, its percentage and spinning icon.
    engine::Ref<engine::Object> loaderScreenGO;
    engine::Ref<engine::UILabel> loadingPercentLbl;
    engine::Ref<engine::Object> loaderIconT;
    float rotSpeed = -200;
    engine::Ref<engine::UILabel> moneyLbl;
    // Index = district number - 1.
    std::array<engine::Ref<engine::Object>, kDistricts> districtContainersGO_Arr;
    std::array<engine::Ref<DistrObj>, kDistricts> distrObj_Arr;
    std::array<engine::Ref<engine::Object>, kDistricts> locksIcons_Arr;
    // The background, whose box collider limits the camera; the dark overlay that the
    // pressed district's container moves under; the pointer hint shown once.
    engine::Ref<engine::Object> bgPanel;
    engine::Ref<engine::Object> darkFadeBgPanel;
    engine::Ref<engine::Object> handContainer;
    int lastClickedDistrBtn = 0;

    std::shared_ptr<engine::LoadOperation> async;
    int percLoaded = 0;
    float delay = 0;
    float nextIterationTime = 0;

    engine::Vec2 minBgRect;
    engine::Vec2 maxBgRect;
    float delayUnlockBtnsUpdate = 0.2f;
    float nextUnlockBtnsUpdTime = 0;
    engine::Vec2 pressedDistrictPos;
    bool allowMove = false;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;
    void OnFrame() override;
    void OnLateFrame() override;

    // Button handlers of the district cards.
    void LoadDistrict_1() { LoadDistrict(1); }
    void LoadDistrict_2() { LoadDistrict(2); }
    void LoadDistrict_3() { LoadDistrict(3); }
    void LoadDistrict_4() { LoadDistrict(4); }
    void LoadDistrict_5() { LoadDistrict(5); }
    void UnlockDistr2Btn() { UnlockDistr(2); }
    void UnlockDistr3Btn() { UnlockDistr(3); }
    void UnlockDistr4Btn() { UnlockDistr(4); }
    void UnlockDistr5Btn() { UnlockDistr(5); }

    // Starts loading district n's scene (a tap while a load is pending is ignored).
    void StartDistrictLoad(int n);
    // "District2" to "District5" for 2 to 5, "District1" for any other number.
    static std::string GetDistrictByNum(int n);

    void ShowDistrMenu(int index);
    void HideDarkBgPanel();
    void MoveCamToDistrictPos(engine::Vec2 position);

    // "District<n>Unlocked".
    static std::string UnlockKey(int n) { return "District" + std::to_string(n) + "Unlocked"; }

private:
    void LoadDistrict(int n);
    void UnlockDistr(int n);
    engine::Routine LoadDistrictSceneByNum(int n);
    engine::Routine ActivateDistrict();
    engine::Routine ShowContainers();
    void RefreshUnlockBtns();
    // World x of the view's left and right edges.
    float ViewEdgeX(float viewportX) const;
    void ShiftCamera(float dx);
    // Puts every container back under the background, drawn in the row again.
    void ContainersBackUnderBg();
    // The camera x at which the view, kept on the background, best covers the row of
    // cards: x itself when that already holds.
    float XOverCards(float x) const;
    // World x under the pointer at the last step of a drag of the map.
    float dragLastX = 0;
};
