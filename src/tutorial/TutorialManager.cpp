#include "tutorial/TutorialManager.h"

#include "platform/core/bindings.h"

void TutorialManager::RegisterStatics() {
    engine::Bindings::Static("TutorialManager.guideStageChange", &guideStageChange);
}
