#pragma once
// The room's air conditioner: its stored level ("ConditionerLvl" + district, 0 for none,
// 1 to 30 installed), the model and leaves of that level, the cooling it gives, and its six
// room images (index 0 for no conditioner) with their broken images and fans.
#include <array>

#include "platform/core/object.h"

class InfoClickManager;

class ConditionerManager : public engine::Behaviour {
    KV_CLASS(ConditionerManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    bool needRepair = false;
    // "Conditioner0" to "Conditioner5".
    std::array<engine::Ref<engine::Object>, 6> conditionerGOArr;

    void OnStart() override;

    // The cooling at the stored level: 0 without a model or while broken.
    int CoolLvl() { return GetCoolLvl(GetCurCondLvl()); }
    // The cooling with the leaves of COND_LVL and the model of the stored level.
    int GetCoolLvl(int COND_LVL);
    // The stored level; a missing key is written 0.
    int GetCurCondLvl();
    // The model of the stored level: 0 for none, 1 to 5.
    int GetCondIntType();
    // (L - 1) mod 6 for L in 1..30, else 0.
    int GetProgressCondLvl(int condLv);
    // Writes the level, at most 30.
    void SetConditionerLvl(int newLvlNum);

    // The room image of the current model and its broken image (null when missing).
    engine::Object* GetCurCondGO();
    engine::Object* GetCurBrokenCondImage();
    // Shows the current image's broken image and stops its fan; the restart hides it and
    // starts the fan.
    void StopConditioners();
    void StartConditioners();
    void HideAllConditioners();
    // Hides all six images, then shows the model's (0 for none).
    void SetConditionerImage(int COND_TYPE);

    // The cooling of a model at a number of leaves (0 for no model).
    static int CoolingOf(int model, int leaves);

    static void Register();

private:
    void SetFan(bool on);
};
