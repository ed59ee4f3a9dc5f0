#pragma once
// The room's newspaper: the company name table (one header per company number), the tap
// that opens the panel of eight ads from player level 3, and the panel's closing.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/input/input.h"

namespace engine {
class UILabel;
}
class InfoClickManager;

class NewspaperController : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(NewspaperController)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<engine::Object> NewspaperPanel;
    engine::Ref<engine::Object> newspaperDarkPanel;
    // A phone icon at the bottom of the open newspaper.
    engine::Ref<engine::Object> botPhoneIconPanel;
    engine::Ref<engine::Object> tvControlsPanel;
    engine::Ref<engine::Object> recordOptionsGO;
    // The header labels of the newspaper's ads.
    std::vector<engine::Ref<engine::UILabel>> headerTextLblArr;
    // Filled when the component is made, before any scene-start step.
    std::vector<std::string> headerTextList = HeaderTexts();

    void OnStart() override;
    // The tap (its release) on the newspaper.
    void OnPress(bool pressed) override;

    void ShowNewspaperScreen();
    void ClosePanel();

    // The company name table in company-number order.
    static std::vector<std::string> HeaderTexts();
    static void Register();
};
