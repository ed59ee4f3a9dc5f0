#pragma once
// The posters on the room's wall: at scene start the first "Posters" wall slots are shown
// (at most the eleven there are).
#include <string>
#include <vector>

#include "platform/core/object.h"

class PosterManager : public engine::Behaviour {
    KV_CLASS(PosterManager)
public:
    static void Register();
    static constexpr int kMaxPosters = 11;

    std::vector<std::string> postersSprites2DList;
    std::vector<engine::Ref<engine::Object>> postersContainersOnTheWallList;

    void OnStart() override;
    // Shows wall slot postNum; a number of no slot is logged and changes nothing.
    void OpenNextPoster(int postNum);
};
