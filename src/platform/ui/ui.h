#pragma once
// The UI toolkit and pointer input in one include, and their installation.
#include "platform/input/camera.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"
#include "platform/ui/click_list.h"
#include "platform/ui/draw.h"
#include "platform/ui/layout.h"
#include "platform/ui/markup.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"

namespace engine {

// Registers, once per process: the input phases, tweens in the animate phase, the draw
// list in the draw phase (while a renderer wants frames), the toolkit's bound methods
// ("TweenScale.PlayForward", "UIPlayTween.Play", "UIGrid.Reposition", ...) and the script
// commands (tap, press, release, drag, expect text, expect prop ...).
void InstallUi();

// The script commands alone (InstallUi calls it).
void InstallUiScriptCommands();

}  // namespace engine
