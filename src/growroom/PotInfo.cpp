#include "growroom/PotInfo.h"

#include "platform/ui/tools.h"

void PotInfo::OnCreate() {
    static const std::array<const char*, 5> names{"PotNumber1", "PotNumber2", "PotNumber3", "PotNumber4",
                                                  "PotNumber5"};
    for (int i = 0; i < 5; ++i)
        if (PotName == names[static_cast<std::size_t>(i)]) potNumber = i;
}

void PotInfo::SetOnPotWeedIcon(int progressLvl) {
    for (auto& icon : onPotsWeedIconsGOArr)
        if (engine::Object* o = icon.Get()) engine::UiHide(o);
    for (int i = 0; i < static_cast<int>(onPotsWeedIconsGOArr.size()); ++i)
        if (progressLvl > 0 && i < progressLvl)
            if (engine::Object* o = onPotsWeedIconsGOArr[static_cast<std::size_t>(i)].Get())
                engine::UiShow(o);
}
