#pragma once
// The builders of the ads, the game service and the rating prompt, called only from the
// folder's front door (Extras.cpp).
#include "shell/RoomContext.h"

namespace extras {

// The loader's kept objects: the interstitial ads' clock and the analytics hook.
void AddLoaderServices();
// The map's game-service controller and its "Leaderboards" button.
void AddMapServices(RoomContext& ctx);
// A district's ads wrapper with the rewarded button and the reward icons, and the rating
// prompt "Review" with its panel.
void AddRoomServices(RoomContext& ctx);

}  // namespace extras
