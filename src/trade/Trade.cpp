#include "trade/Trade.h"

#include <string>

#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "trade/PhoneDialogs.h"
#include "trade/QuestGenerator.h"
#include "trade/ReputationController.h"

using engine::Object;
using engine::World;

void RegisterTrade() {
    ReputationController::Register();
}

void AddTradeObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || (ctx.district != 1 && ctx.district != 2)) return;
    Object* room = ctx.room;

    // The newspaper and the phone come at player level 3.
    Object* newsPaper =
        engine::MakeWorldSprite(room, "NewsPaper", "NewsPaper", {7.7f, -3.3f, 0}, {2, 1.4f}, 6, true)
            ->gameObject();
    newsPaper->SetActive(false);
    Object* phone = engine::MakeWorldSprite(room, "Phone", "Phone", {7.7f, -1.3f, 0}, {1.2f, 1.4f}, 6, true)
                        ->gameObject();
    phone->AddComponent<PhoneDialogs>();
    phone->SetActive(false);
    Object* ads = World::CreateObject("NewsPaperAds", newsPaper);
    for (int i = 0; i < 8; ++i) {
        Object* q = World::CreateObject("Quest" + std::to_string(i + 1), ads);
        q->AddComponent<QuestGenerator>()->slot = i + 1;
        ctx.quests[static_cast<std::size_t>(i)] = q;
    }
    ctx.newsPaper = newsPaper;
    ctx.phone = phone;
}
