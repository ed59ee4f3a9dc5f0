#include "tutorial/TutorialManager.h"

#include "platform/core/bindings.h"

void TutorialManager::Register() {
    engine::Bindings::Static("TutorialManager.guideStageChange", &guideStageChange);
}
