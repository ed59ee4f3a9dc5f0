#pragma once
// The room's door: takes up a raised knock, shows who stands at the door and lets the
// visitor in or sends them away. The room hub holds it.
#include <string>
#include <vector>

#include "platform/core/hot.h"
#include "platform/core/object.h"
#include "platform/ui/tools.h"

namespace engine {
class UILabel;
class UIButton;
class SpriteRenderer;
class AudioSource;
class Camera;
struct Vec3;
}  // namespace engine

class InfoClickManager;
class WhoIsInManager;
class ReputationController;

class DoorManager : public engine::Behaviour {
    KV_CLASS(DoorManager)
public:
    // The door pictures of the district's persons, by person number ("person" + N + d).
    std::vector<std::string> iconsList;
    // The door icon: the visitor's picture at the door, and its sprite renderer.
    engine::Ref<engine::Object> imageAtDoor_GO;
    engine::Ref<engine::SpriteRenderer> imageAtDoor_SprRend;
    // The knock bubble over the door and its buttons (the second let-in button stays hidden).
    engine::Ref<engine::Object> knockingDoorBubble_GO;
    engine::Ref<engine::Object> yesButtonGO;
    engine::Ref<engine::Object> yesButtonDeathGO;
    engine::Ref<engine::Object> noButtonGO;
    // The sign shown for a moment after a visitor was sent away.
    engine::Ref<engine::Object> fingerUpGO;
    // The HUD button that glides the camera to the door; its sprite shows a knock.
    engine::Ref<engine::UIButton> moveToDoorBtn;
    // The small speech label at the door.
    engine::Ref<engine::UILabel> Words;
    // The current knock has been taken up.
    int CycleOnce = 0;
    // The knock sounds (clip names).
    std::vector<std::string> Knocking;
    // Index of the chosen visitor in the reputation's available lists.
    int WhichPerson = 0;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<WhoIsInManager> whoIsInManager;
    engine::Ref<ReputationController> reputationController;
    // The room camera and the UI toolkit's camera (the UI tree's own when empty).
    engine::Ref<engine::Camera> main_Cam;
    engine::Ref<engine::Camera> Plax_Cam;

    void OnStart() override;
    KV_HOT void OnFixedStep() override;
    // Keeps the knock bubble over the door icon.
    KV_HOT void OnLateFrame() override;
    // 2 s after the knock: the visitor at the door and the police decision.
    void Step1();
    void SmbAtDoor(int WhichPerson);
    void LetThemIn();
    void GetLost();
    void BackToNormal();
    // A world position through the room camera and the UI camera into the space of
    // trans's parent.
    static engine::Vec3 WorldToLocal(engine::Object* trans, engine::Vec3 worldPos, engine::Camera* worldCam,
                                     engine::Camera* myCam);

    static void Register();

private:
    void SetDoorButton(const char* sprite);
    void HideBubble();
    // The knock taken up: the knock sound, and the visitor in 2 s.
    void TakeUpKnock();
    // The bubble's place over the icon, worked out again only when what it depends on moves.
    engine::KeptWorldToLocal bubblePlace_;
};
