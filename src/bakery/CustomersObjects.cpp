#include "bakery/CustomersObjects.h"

#include <string>

#include "bakery/CustomersCtrl.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"

void AddCustomersObjects(RoomContext& ctx) {
    if (ctx.scene != RoomContext::Scene::District || ctx.district != 3) return;
    engine::Object* holder = engine::World::CreateObject("CustomersCtrl");
    // The pictures are set before the components are created: their count sets the records.
    auto* persons = holder->AddComponent<CustomersPersCtrl>();
    for (int n = 0; n < 10; ++n) {
        const std::string picture = "person" + std::to_string(n) + "3";
        persons->customersSprites.push_back(picture);
        persons->custInDoorSprites.push_back(picture);
    }
    if (ctx.room) {
        engine::Object* inside =
            engine::MakeWorldSprite(ctx.room, "persContainerGO", "person03", {4, -1.2f, 0}, {2.2f, 3.2f}, 8)
                ->gameObject();
        inside->SetActive(false);
        persons->persContainerGO = inside;
    }
    auto* companies = holder->AddComponent<CustomersCompCtrl>();
    ctx.customersPersCtrl = persons;
    ctx.customersCompCtrl = companies;
}
