#pragma once
// Floating messages over the room: cash gains, harvest amounts, smell, reputation changes,
// hints and the price that floats up from a shop button. Each message is an instance of a
// template added under a parent; the template carries the look, the motion and the end of
// the message's life, the service only creates and fills it.
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

class ScreenMessageCtrl : public engine::Behaviour {
    KV_CLASS(ScreenMessageCtrl)
public:
    // The panel under which every message but the shop-button message is created.
    engine::Ref<engine::Object> messagePanel_GO;
    // Template paths.
    std::string messageLblPrefab = "Messages/messageLblPrefab";
    std::string messageDollarLblPrefab = "Messages/messageDollarLblPrefab";
    std::string messageReputLblPrefab = "Messages/messageReputLblPrefab";
    std::string shopMessageLblPrefab = "Messages/ShopMessageLabel";
    std::string harvestWeedMsgPrefab = "Messages/harvestWeedMsgPrefab";
    std::string smellAddedMsgPrefab = "Messages/smellAddedMsgPrefab";
    std::string createSettableSpr2DMsgPref = "Messages/createSettableSpr2DMsgPref";

    void CreateMessage(const std::string& msgText);
    void CreateMessage(const std::string& msgText, engine::Color textColor);
    void CreateMessageDollarIcon(const std::string& msgText, engine::Color textColor);
    void CreateMessageReputIcon(const std::string& msgText, bool isPositiveReput);
    // Under parentT; rises from parentT's local position to 30 units above it.
    void CreateShopBtnMessage(const std::string& msgText, engine::Object* parentT, engine::Color textColor,
                              int lblDepth);
    void CreateHarvestWeedMessage(const std::string& msgText, engine::Object* snapTarget_T);
    void CreateSmellAddedMessage(const std::string& msgText, engine::Object* snapTarget_T);
    void CreateSettableSpr2DMsg(const std::string& msgText, engine::Object* snapTarget_T,
                                const std::string& imgSprite);

    static constexpr engine::Color kPositiveReputColor{1, 0.92156863f, 0.015686275f, 1};
    static constexpr engine::Color kNegativeReputColor{1, 0.45f, 0.14f, 1};

    // The message templates of the room scenes.
    static void Register();

private:
    engine::Object* AddUnderPanel(const std::string& templatePath) const;
    engine::Object* AddSnapped(const std::string& templatePath, engine::Object* snapTarget_T) const;
};

// Keeps a message over a room object: horizontally only, or in both axes with
// needYposCorrection.
class SnapToSceneGO : public engine::Behaviour {
    KV_CLASS(SnapToSceneGO)
    static void Register();

public:
    bool needYposCorrection = false;
    engine::Vec3 startLocalPos;
    engine::Ref<engine::Object> plaxObj_T;
    engine::Ref<engine::Object> targetObj_T;

    void OnStart() override;
    void OnLateFrame() override;
};

// Ends a message: destroys its object `lifetime` real seconds after it appeared, so a
// message goes away on a paused game too.
class ScreenMessageLife : public engine::Behaviour {
    KV_CLASS(ScreenMessageLife)
    static void Register();

public:
    float lifetime = 1.5f;
    void OnFrame() override;
    void DestroySelf();

private:
    float age_ = 0;
    bool ended_ = false;
};
