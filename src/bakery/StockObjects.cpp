/*
 * Builds the stock displays of the bakery room and wires their taps. The entry function registers
 * the painter of the four pictures, then builds each display: a controller on an object of its
 * own, and its views only where the room or the UI exists. Product pictures are stored in id
 * order, so a position in a controller's array is the product's id. Taps are bound to controller
 * methods by name, so renaming a method means changing the string here too. The customers get
 * their handles last, in a finisher that reads their controllers from the context when it runs.
 */
#include "bakery/StockObjects.h"

#include <string>

#include "bakery/CookieShelfCtrl.h"
#include "bakery/CustomersCtrl.h"
#include "bakery/FridgeController.h"
#include "bakery/IngridientsCtrl.h"
#include "bakery/OvensController.h"
#include "bakery/RoomItemsClicksDistr3.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/world.h"
#include "platform/media/sprite_library.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"
#include "shell/UIHelpers.h"

using engine::Object;
using engine::World;

namespace {
// Left of the stations, between them and the door: the fridge, the cookie shelf and the
// ingredients shelf, standing on the floor.
constexpr engine::Vec3 kFridgePos{-12.5f, -1.0f, 0};
constexpr engine::Vec2 kFridgeSize{2.6f, 4.6f};
constexpr engine::Vec3 kCookieShelfPos{-17.5f, -1.9f, 0};
constexpr engine::Vec2 kCookieShelfSize{5.0f, 3.0f};
constexpr engine::Vec3 kIngrShelfPos{-22.5f, -1.3f, 0};
constexpr engine::Vec2 kIngrShelfSize{2.6f, 3.6f};
// Three rows of five would hold 15, so the last place of the bottom row stays free.
constexpr int kIngrPlaces = 14;
const engine::Color kCountColor{1, 0.92f, 0.2f, 1};

// The pictures of the fridge, its open view and the two shelves (unit square, y up). The
// open view's glass shelves and the cookie shelf's boards lie under the pictures' rows.
bool StockSprites(const engine::SpriteName& name, engine::SpriteLook& look) {
    using namespace engine::sprite;
    // The lowercase form is compared, so "FridgeOpen" as asked for below matches "fridgeopen"
    // here.
    const std::string& l = name.lower;
    const engine::Color white = Rgb(232, 238, 244);
    const engine::Color steel = Rgb(120, 130, 145);
    const engine::Color wood = Rgb(160, 108, 62);
    const engine::Color darkWood = Rgb(104, 66, 36);
    look.caption = "";
    if (l == "fridge") {
        look.family = "fridge";
        look.shape = engine::SpriteShape::Machine;
        look.base = white;
        look.accent = steel;
        look.parts.push_back(RoundRect({0.04f, 0.02f, 0.92f, 0.96f}, 0.08f, white));
        look.parts.push_back(RoundRect({0.04f, 0.02f, 0.92f, 0.96f}, 0.08f, steel, 0.025f));
        look.parts.push_back(RoundRect({0.04f, 0.655f, 0.92f, 0.012f}, 0, steel));
        look.parts.push_back(Capsule({0.8f, 0.72f}, {0.8f, 0.9f}, 0.03f, steel));
        look.parts.push_back(Capsule({0.8f, 0.38f}, {0.8f, 0.6f}, 0.03f, steel));
    } else if (l == "fridgeopen") {
        look.family = "fridge";
        look.shape = engine::SpriteShape::Machine;
        look.base = Rgb(205, 228, 242);
        look.accent = steel;
        look.parts.push_back(RoundRect({0.04f, 0.02f, 0.92f, 0.96f}, 0.08f, white));
        look.parts.push_back(RoundRect({0.1f, 0.05f, 0.8f, 0.9f}, 0.04f, look.base));
        look.parts.push_back(Ellipse({0.4f, 0.9f, 0.2f, 0.035f}, Rgb(255, 245, 190)));
        // These heights carry the bars placed in AddFridge. For the top board, (0.625 + 0.016 -
        // 0.5) x 4.6 puts its upper edge at about 0.65, and a bar of size 0.85 centred at 1.1
        // reaches down to 0.675. Moving a board or changing kFridgeSize means moving the bars as
        // well.
        for (float y : {0.625f, 0.375f, 0.125f})
            look.parts.push_back(RoundRect({0.1f, y, 0.8f, 0.016f}, 0, Rgb(150, 182, 204)));
        // The door, swung open to the left.
        look.parts.push_back(
            Poly({{0.0f, 0.06f}, {0.1f, 0.02f}, {0.1f, 0.98f}, {0.0f, 0.94f}}, Shade(white, 0.85f)));
        look.parts.push_back(RoundRect({0.04f, 0.02f, 0.92f, 0.96f}, 0.08f, steel, 0.025f));
    } else if (l == "cookieshelf") {
        look.family = "shelf";
        look.shape = engine::SpriteShape::Panel;
        look.base = wood;
        look.accent = darkWood;
        look.parts.push_back(RoundRect({0.01f, 0.01f, 0.98f, 0.98f}, 0.04f, wood));
        look.parts.push_back(RoundRect({0.04f, 0.06f, 0.92f, 0.9f}, 0.02f, darkWood));
        // The cookies of AddCookieShelf stand on these. The upper edge of the first board is
        // (0.535 + 0.045 - 0.5) x 3 = 0.24, and a cookie of size 0.8 centred at 0.62 ends at 0.22.
        for (float y : {0.535f, 0.06f})
            look.parts.push_back(RoundRect({0.02f, y, 0.96f, 0.045f}, 0.01f, Shade(wood, 1.2f)));
    } else if (l == "ingredientsshelf") {
        look.family = "shelf";
        look.shape = engine::SpriteShape::Panel;
        look.base = wood;
        look.accent = darkWood;
        look.parts.push_back(RoundRect({0.02f, 0.01f, 0.96f, 0.98f}, 0.05f, wood));
        look.parts.push_back(RoundRect({0.07f, 0.05f, 0.86f, 0.9f}, 0.02f, darkWood));
        // The goods below start just above these boards: the lowest board ends at 0.04 + 0.035 =
        // 0.075, which is where the sack and the jar begin.
        for (float y : {0.04f, 0.36f, 0.68f})
            look.parts.push_back(RoundRect({0.03f, y, 0.94f, 0.035f}, 0.01f, Shade(wood, 1.2f)));
        // A flour sack and a cocoa jar, butter and a jar of weed, two spice jars.
        look.parts.push_back(Ellipse({0.13f, 0.075f, 0.34f, 0.25f}, Rgb(245, 240, 225)));
        look.parts.push_back(RoundRect({0.57f, 0.075f, 0.28f, 0.21f}, 0.05f, Rgb(110, 62, 34)));
        look.parts.push_back(RoundRect({0.55f, 0.27f, 0.32f, 0.04f}, 0.02f, Rgb(200, 170, 120)));
        look.parts.push_back(
            Poly({{0.14f, 0.395f}, {0.46f, 0.395f}, {0.52f, 0.49f}, {0.2f, 0.49f}}, Rgb(250, 222, 100)));
        look.parts.push_back(RoundRect({0.6f, 0.395f, 0.24f, 0.22f}, 0.05f, Rgb(90, 170, 80)));
        look.parts.push_back(RoundRect({0.58f, 0.6f, 0.28f, 0.04f}, 0.02f, Rgb(200, 200, 200)));
        look.parts.push_back(RoundRect({0.18f, 0.715f, 0.18f, 0.17f}, 0.04f, Rgb(220, 120, 60)));
        look.parts.push_back(RoundRect({0.56f, 0.715f, 0.18f, 0.2f}, 0.04f, Rgb(230, 200, 80)));
    } else {
        // Names other than the four above are not drawn by this painter.
        return false;
    }
    return true;
}

// Returns its argument so that an object can be switched off in the expression that stores or
// returns it. The object must not be null.
Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// A product picture whose first child's first child is its count text.
Object* ProductPicture(Object* parent, const std::string& name, const std::string& sprite, engine::Vec3 pos,
                       float size, int order) {
    // The count's offset grows with the picture: at size 0.8 it sits at (0.256, -0.304), towards
    // the lower right corner. The text is drawn one order higher so that the picture can't cover
    // it.
    Object* picture = engine::MakeWorldSprite(parent, name, sprite, pos, {size, size}, order)->gameObject();
    Object* count = World::CreateObject("Count", picture);
    count->localPosition = {size * 0.32f, -size * 0.38f, 0};
    engine::MakeWorldText(count, "Text", "", {0, 0, 0}, 40, order + 1)->color = kCountColor;
    // The picture is handed out switched off, so it has to be activated before anything shows.
    return Hidden(picture);
}

// The controller exists even without a room; its picture list is then empty, so code that indexes
// the list has to allow for that.
CookieShelfCtrl* AddCookieShelf(Object* room) {
    auto* shelf = World::CreateObject("CookieShelfCtrl")->AddComponent<CookieShelfCtrl>();
    if (!room) return shelf;
    Object* board =
        engine::MakeWorldSprite(room, "CookieShelf", "CookieShelf", kCookieShelfPos, kCookieShelfSize, 2)
            ->gameObject();
    // Two boards of five cookies, ids 0..4 on the top board.
    for (int id = 0; id < CustomersCtrl::kCookies; ++id) {
        // Cookie 7 gets column 7 % 5 = 2, so x = -1.9 + 1.9 = 0, on the lower board. The layout
        // has room for ten: an id of 10 would land on cookie 5.
        const float x = -1.9f + 0.95f * static_cast<float>(id % 5);
        const float y = id < 5 ? 0.62f : -0.78f;
        // Appending in loop order is what makes the array index equal the cookie's id.
        shelf->productsOnShelfsArr.emplace_back(ProductPicture(board, "Cookie" + std::to_string(id),
                                                               OvensController::GetProdSpriteByNum(id),
                                                               {x, y, 0}, 0.8f, 4));
    }
    return shelf;
}

// Like the cookie shelf, the controller is returned even when there is no room, but then without a
// door view or pictures. The sounds are set before that check, so it has them either way.
FridgeController* AddFridge(Object* room, ItemsSoundsCtrl* sounds) {
    auto* fridge = World::CreateObject("FridgeController")->AddComponent<FridgeController>();
    fridge->itemsSoundsCtrl = sounds;
    if (!room) return fridge;
    Object* shut =
        engine::MakeWorldSprite(room, "Fridge", "Fridge", kFridgePos, kFridgeSize, 2, true)->gameObject();
    // A tap takes two steps: the event trigger calls Clicked on this component, and the opening of
    // the door is bound to the component's own OnClick. Its item type has to be set for this
    // object, as it is the part that tells it apart as the fridge.
    auto* tap = shut->AddComponent<RoomItemsClicksDistr3>();
    tap->itemType = RoomItemsClicksDistr3::ItemTYPE::FRIDGE;
    tap->OnClick.Bind(fridge, "OpenFridgeDoor");
    shut->AddComponent<engine::EventTrigger>()->onClick.Bind(tap, "Clicked");

    // The open view lies over the shut fridge; a tap on it shuts the door.
    Object* open =
        engine::MakeWorldSprite(shut, "fridgeDoorGO", "FridgeOpen", {0, 0, 0}, kFridgeSize, 3, true)
            ->gameObject();
    // The open view has the same size and centre as the shut fridge and is drawn one order higher.
    // Its own collider takes the closing tap, which goes straight to the controller.
    open->AddComponent<engine::EventTrigger>()->onClick.Bind(fridge, "CloseFridgeDoor");
    fridge->fridgeDoorGO = open;
    // Three shelves of two bars.
    for (int id = 0; id < CustomersCtrl::kChocolates; ++id) {
        // Even ids stand left and odd ids right, and the integer division gives the shelf: bar 3
        // is at x = 0.5, y = 1.1 - 1.15 = -0.05, on the middle one.
        const float x = id % 2 == 0 ? -0.5f : 0.5f;
        const float y = 1.1f - 1.15f * static_cast<float>(id / 2);
        // The bars are children of the open view, so they go out of sight with it when the door is
        // shut.
        fridge->productsInFridgeArr.emplace_back(ProductPicture(
            open, "Chocolate" + std::to_string(id), "Chocolate" + std::to_string(id), {x, y, 0}, 0.85f, 5));
    }
    // The door starts shut. The bars under it are also switched off one by one, so opening the
    // door alone doesn't show them.
    Hidden(open);
    return fridge;
}

// The panel: dark background, shelf, title, close button and the item places.
Object* AddIngredientsPanel(Object* ui, IngridientsCtrl* ingr) {
    Object* panel = World::CreateObject("shelfGO", ui);
    panel->AddComponent<engine::UIPanel>()->depth = 40;
    // The backdrop is far larger than the 1300 x 760 shelf and has a collider, so taps beside the
    // shelf land on it.
    auto* dark = engine::MakeSprite(panel, "Dark", "DarkPanel", {0, 0}, {3840, 3840}, 0);
    dark->color = shell::kDark;
    engine::AddCollider(dark->gameObject());
    engine::MakeSprite(panel, "Shelf", "ShelfPanel", {0, -10}, {1300, 760}, 1)->color =
        shell::DistrictTint(3);
    engine::MakeLabel(panel, "Title", "Ingredients", {0, 320}, {600, 80}, 52, 2);
    auto* close = engine::MakeButton(panel, "CloseBtn", "ButtonGrey", {565, 295}, {100, 100}, ingr,
                                     "IngridientsCtrl.ShelfClose", {}, 3);
    engine::MakeLabel(close->gameObject(), "Label", "X", {0, 0}, {100, 100}, 44, 4)->color = shell::kPaper;
    // The close button also hides the panel itself.
    auto* hide = close->gameObject()->AddComponent<SetOnOffObject>();
    hide->target = panel;
    // Added next to the controller's ShelfClose handler, which stays in the click list.
    close->onClick.Add(hide, "SetOffTarget");
    for (int i = 0; i < kIngrPlaces; ++i) {
        // The last place, i = 13, is in column 3 of row 2: x = -480 + 720 = 240, y = 170 - 340 =
        // -170.
        const float x = -480.0f + 240.0f * static_cast<float>(i % 5);
        const float y = 170.0f - 170.0f * static_cast<float>(i / 5);
        // Object names count from 1 while the array counts from 0: "Place1" is shelfItemsArr[0].
        auto* place =
            engine::MakeSprite(panel, "Place" + std::to_string(i + 1), "stash(78_83)", {x, y}, {73, 78}, 2);
        engine::MakeLabel(place->gameObject(), "Text", "", {0, -62}, {220, 40}, 28, 3);
        Object* count = World::CreateObject("Count", place->gameObject());
        count->localPosition = {60, 34, 0};
        engine::MakeLabel(count, "Text", "", {0, 0}, {90, 40}, 30, 3)->color = kCountColor;
        ingr->shelfItemsArr.emplace_back(Hidden(place->gameObject()));
    }
    return Hidden(panel);
}

// The room's shelf and the UI panel are built independently, since either parent may be missing.
// Without a UI root, shelfGO stays unset although the shelf in the room can still be tapped.
IngridientsCtrl* AddIngredientsShelf(RoomContext& ctx) {
    auto* ingr = World::CreateObject("IngridientsCtrl")->AddComponent<IngridientsCtrl>();
    if (ctx.room) {
        Object* shelf = engine::MakeWorldSprite(ctx.room, "IngredientsShelf", "IngredientsShelf",
                                                kIngrShelfPos, kIngrShelfSize, 2, true)
                            ->gameObject();
        shelf->AddComponent<engine::EventTrigger>()->onClick.Bind(ingr, "ShelfOpen");
    }
    if (ctx.uiRoot) ingr->shelfGO = AddIngredientsPanel(ctx.uiRoot, ingr);
    return ingr;
}
}  // namespace

// Does nothing outside district 3. The painter is registered before the first display is made,
// because the displays ask for its pictures by name.
void AddStockObjects(RoomContext& ctx, ItemsSoundsCtrl* sounds) {
    if (ctx.scene != RoomContext::Scene::District || ctx.district != 3) return;
    engine::RegisterSpriteFamily(StockSprites);
    CookieShelfCtrl* shelf = AddCookieShelf(ctx.room);
    FridgeController* fridge = AddFridge(ctx.room, sounds);
    AddIngredientsShelf(ctx);
    // The customers copy the displays' pictures into their order images.
    ctx.roomFinishers.emplace_back([shelfRef = engine::Ref<CookieShelfCtrl>(shelf),
                                    fridgeRef = engine::Ref<FridgeController>(fridge)](RoomContext& c) {
        // Either controller may be absent, so each is tested before it gets the handles. The
        // lambda holds Refs rather than raw pointers because it runs after this function has
        // returned.
        for (CustomersCtrl* customers : {static_cast<CustomersCtrl*>(c.customersPersCtrl),
                                         static_cast<CustomersCtrl*>(c.customersCompCtrl)})
            if (customers) {
                customers->cookieShelfCtrl = shelfRef;
                customers->fridgeCtrl = fridgeRef;
            }
    });
}
