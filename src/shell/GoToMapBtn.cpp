/*
 * Leaves the room for the city map. A toolkit button comes in through GoToMapSceneBtn and a
 * collider tap through OnClick; isThisPlaxBtn lets just one of them pass. Both meet in Act, which
 * starts the GoToMap routine.
 */
#include "shell/GoToMapBtn.h"

#include "extras/Review.h"
#include "growroom/RepairManager.h"
#include "platform/core/bindings.h"
#include "platform/core/reflect.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"

using engine::World;

void GoToMapBtn::GoToMapSceneBtn() {
    if (!Globals::PlaxOpened && isThisPlaxBtn == IsThisPlaxBtn::yes) Act();
}

void GoToMapBtn::OnClick() {
    if (isThisPlaxBtn == IsThisPlaxBtn::no && !Globals::PlaxOpened) Act();
}

void GoToMapBtn::Act() {
    // A second tap within the half second (or any pending scene change) starts nothing.
    if (leaving || World::SceneChangePending()) return;
    // Nothing here clears the flag again, so one button starts at most one departure.
    leaving = true;
    StartRoutine(GoToMap());
}

engine::Routine GoToMapBtn::GoToMap() {
    // Both saves run before the wait; a room without one of these objects skips that save and
    // still leaves.
    if (engine::Object* o = World::Find("RepairManager"))
        if (auto* repairs = o->GetComponent<RepairManager>()) repairs->Save();
    if (engine::Object* o = World::Find("Review"))
        if (auto* review = o->GetComponent<Review>()) review->SaveWaitForReviewTime();
    co_await engine::WaitSeconds(0.5);
    World::LoadScene("Map");
}

void GoToMapBtn::Register() {
    using engine::Bindings;
    engine::reflect::EnumNames<IsThisPlaxBtn>({{IsThisPlaxBtn::yes, "yes"}, {IsThisPlaxBtn::no, "no"}});
    Bindings::Field<&GoToMapBtn::isThisPlaxBtn>("isThisPlaxBtn");
    Bindings::Method<&GoToMapBtn::GoToMapSceneBtn>("GoToMapSceneBtn");
}
