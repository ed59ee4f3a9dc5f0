// The small UI behaviours: show/hide and destroy helpers, the UI-open flag, menu scaling,
// button text colours, level numbers on room sprites, the mover and the scroll bar.
#include <gtest/gtest.h>

#include <memory>

#include "growroom/InfoClickManager.h"
#include "platform/input/camera.h"
#include "platform/services/services.h"
#include "shell/RemoteValues.h"
#include "shell/SaveRecords.h"
#include "shell/TopBarPoliceSwitch.h"
#include "shell/UIAtlasesHolder.h"
#include "shell/UIBehaviours.h"
#include "shell/UIHelpers.h"
#include "shop_fixture.h"

using engine::Object;
using engine::Vec3;
using engine::World;

namespace {

class UiBehavioursTest : public ShopTest {
protected:
    // The user and the window aspect are shared by the whole process, so they are put back here by
    // hand; a leftover 1.5 aspect would change the camera's view in later tests.
    void TearDown() override {
        InfoClickManager::user.reset();
        engine::Camera::SetWindowAspect(16.0f / 9.0f);
        ShopTest::TearDown();
    }
};

// SetOnOffObject, DestroyPlaxObject and DestroyMyself are tried without a target first or
// throughout, and must then act on the object they sit on. An assigned target takes its place, and
// the owner is left alone.
TEST_F(UiBehavioursTest, ShowHideAndDestroyHelpersDefaultToTheirOwnObject) {
    Object* own = World::CreateObject("Own");
    auto* onOff = own->AddComponent<SetOnOffObject>();
    Object* other = World::CreateObject("Other");
    auto* aimed = World::CreateObject("Aimed")->AddComponent<SetOnOffObject>();
    aimed->target = other;
    Steps(1);
    onOff->SetOffTarget();
    EXPECT_FALSE(own->activeSelf());
    aimed->SetOffTarget();
    EXPECT_FALSE(other->activeSelf());
    aimed->SetOnTarget();
    EXPECT_TRUE(other->activeSelf());

    // A target that has been destroyed is not replaced by the own object.
    World::Destroy(other);
    Steps(1);
    aimed->SetOffTarget();
    EXPECT_TRUE(aimed->gameObject()->activeSelf());

    Object* doomed = World::CreateObject("Doomed");
    doomed->AddComponent<DestroyPlaxObject>();
    Object* self = World::CreateObject("Self");
    self->AddComponent<DestroyMyself>();
    Steps(1);
    // A Ref turns false once its object is gone, so it can still be asked after the destruction,
    // when the raw pointers may no longer be used.
    engine::Ref<Object> d = doomed, s = self;
    doomed->GetComponent<DestroyPlaxObject>()->DestroyTarget();
    self->GetComponent<DestroyMyself>()->DestroySelf();
    Steps(1);
    EXPECT_FALSE(d);
    EXPECT_FALSE(s);
}

TEST_F(UiBehavioursTest, PlaxOpenedHelperSetsOrClearsAndLogs) {
    auto* c = World::CreateObject("Dark")->AddComponent<SetGlobalsPlaxOpened>();
    // The shared instance is there as soon as the component is added, before a frame has run.
    EXPECT_EQ(SetGlobalsPlaxOpened::instance.Get(), c);
    Globals::PlaxOpened = true;
    c->OnClick();  // SetTrue on a flag already set
    EXPECT_TRUE(Globals::PlaxOpened);
    c->setTo = SetGlobalsPlaxOpened::SetTo::SetFalse;
    c->OnClick();
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_TRUE(engine::Log::Contains("PlaxOpened: False"));
}

TEST_F(UiBehavioursTest, MenusScaleToTheAspectWithoutCompounding) {
    engine::Camera::SetWindowAspect(1.5f);
    World::CreateObject("Main Camera")->AddComponent<engine::Camera>();
    Object* shopWin = World::CreateObject("Shop");
    Object* seeds = World::CreateObject("Seeds");
    seeds->localScale = {2, 2, 1};
    Object* holder = World::CreateObject("Resizer");
    // The holder stays inactive while its fields are filled in, because the scaling happens on
    // activation and needs the menus by then.
    holder->SetActive(false);
    auto* r = holder->AddComponent<ResizeMenusDependToAspectRatio>();
    r->newShopSceneGO = shopWin;
    r->seedsUIMenu = seeds;
    holder->SetActive(true);
    // The factor here is the aspect divided by 1.6, so 1.5 gives 0.9375. The shop window takes it
    // on three axes, while the seeds menu multiplies its own 2 in x and y and ends with z at 0.
    EXPECT_EQ(shopWin->localScale, (Vec3{0.9375f, 0.9375f, 0.9375f}));
    EXPECT_EQ(seeds->localScale, (Vec3{1.875f, 1.875f, 0}));
    EXPECT_TRUE(engine::Log::Contains("Camera.main.aspect: 1.5"));
    // Enabled again: the factor applies to the scene's scale, not to the last result.
    holder->SetActive(false);
    holder->SetActive(true);
    // Applied to its own result, the factor would have given 1.875 * 0.9375 = 1.758.
    EXPECT_EQ(seeds->localScale, (Vec3{1.875f, 1.875f, 0}));

    // A wide screen grows less than its ratio: 16:9 divided by 1.6 would be 1.11, but the factor
    // is 1.05. A 4:3 screen takes the plain ratio, 0.8333.
    EXPECT_FLOAT_EQ(ResizeMenusDependToAspectRatio::ScaleFor(16.0f / 9.0f), 1.05f);
    EXPECT_FLOAT_EQ(ResizeMenusDependToAspectRatio::ScaleFor(1.6f), 1.0f);
    EXPECT_NEAR(ResizeMenusDependToAspectRatio::ScaleFor(4.0f / 3.0f), 0.8333f, 1e-4);
}

TEST_F(UiBehavioursTest, ButtonTextIsGreyWhileTheButtonIsOffOrItsPictureIsGrey) {
    Object* root = engine::MakeUiRoot()->gameObject();
    auto* button = engine::MakeEngineButton(root, "Buy", "ButtonYellow", {0, 0}, {200, 100}, nullptr, "");
    auto* text = engine::MakeText(button->gameObject(), "Price", "$10", {0, 0});
    button->gameObject()->AddComponent<TextColorManager>();
    Steps(2);  // the text is found first, coloured from the next frame
    EXPECT_EQ(text->color, TextColorManager::kYellow);
    button->interactable = false;
    Steps(1);
    EXPECT_EQ(text->color, TextColorManager::kGrey);
    button->interactable = true;
    Steps(1);
    EXPECT_EQ(text->color, TextColorManager::kYellow);
    // The button can still be pressed here, so the grey comes from the picture's name alone;
    // either condition is enough.
    button->gameObject()->GetComponent<engine::Image>()->spriteName = "ButtonGrey";
    Steps(1);
    EXPECT_EQ(text->color, TextColorManager::kGrey);
}

TEST_F(UiBehavioursTest, SpriteTextShowsTheLevelOfItsItem) {
    Globals::curDistrictNum = 2;
    auto user = std::make_shared<UserData>();
    user->Lamp = 4;
    InfoClickManager::user = user;
    engine::Prefs::SetInt("PompePots3", 9);  // the key of another district's form
    // Level keys are the item's name followed by the district number, so in district 2 PompePots3
    // reads "PompePots32" and Pots2 reads "Pots22". The 9 stored above must not appear.
    engine::Prefs::SetInt("PompePots32", 3);
    engine::Prefs::SetInt("Pots22", 7);

    auto text = [](Object* parent, const char* name) {
        return engine::MakeWorldText(parent, name, "", {0, 0, 0});
    };
    auto* lamp = engine::MakeWorldSprite(nullptr, "Lamp", "Lamp0", {0, 0, 0}, {1, 1}, 5);
    lamp->sortingLayerName = "Items";
    auto* lampText = text(lamp->gameObject(), "Text");
    Object* pump = World::CreateObject("PompePots3");
    auto* pumpText = text(World::CreateObject("PompeLevel", pump), "Text");
    Object* pot = World::CreateObject("Pots2");
    // The texts sit at different depths: the pump's is two levels below its item, the pot's three,
    // with a holder in between. SpriteText has to climb the right number of parents to find the
    // item's name.
    Object* potLevel = World::CreateObject("PotLevel", World::CreateObject("Holder", pot));
    auto* potText = text(potLevel, "TextLevel");
    // It has the same parent as the pot's text but another name, and must stay untouched: the text
    // object's own name counts too.
    auto* otherPotText = text(potLevel, "Other");
    auto* otherText = text(World::CreateObject("Sofa"), "Text");
    for (auto* t : {lampText, pumpText, potText, otherPotText, otherText}) {
        // The dash marks a text that SpriteText has not written to.
        t->text = "-";
        t->gameObject()->AddComponent<SpriteText>();
    }
    Steps(1);
    EXPECT_EQ(lampText->text, "4");
    EXPECT_EQ(lampText->sortingLayerName, "Items");
    // The text takes the lamp sprite's layer and goes one above its order of 5, so that it is
    // drawn over the picture.
    EXPECT_EQ(lampText->sortingOrder, 6);
    EXPECT_EQ(pumpText->text, "3");
    EXPECT_EQ(potText->text, "7");
    EXPECT_EQ(otherPotText->text, "-");
    EXPECT_EQ(otherText->text, "-");
}

TEST_F(UiBehavioursTest, MoverStopsOnceEitherAxisMatches) {
    Object* goal = World::CreateObject("Goal");
    goal->localPosition = {10, 8, 0};
    Object* mover = World::CreateObject("Mover");
    mover->localPosition = {0, 0, 3};
    auto* t = mover->AddComponent<UIPosTweener>();
    t->target = goal;
    Steps(1);
    // A step covers half of what is left in x and y, here 5 of 10 and 4 of 8; the mover keeps its
    // own z although the goal's is 0.
    EXPECT_EQ(mover->localPosition, (Vec3{5, 4, 3}));
    EXPECT_TRUE(t->allowMove);

    // Already level with the target in x: one step, then it stops.
    mover->localPosition = {10, 0, 3};
    Steps(1);
    EXPECT_EQ(mover->localPosition, (Vec3{10, 4, 3}));
    // One matching axis is enough to stop, so y rests at 4, short of the goal's 8. Move starts it
    // again and y gains half of the remaining 4.
    EXPECT_FALSE(t->allowMove);
    Steps(1);
    EXPECT_EQ(mover->localPosition, (Vec3{10, 4, 3}));
    t->Move();
    Steps(1);
    EXPECT_EQ(mover->localPosition, (Vec3{10, 6, 3}));
}

TEST_F(UiBehavioursTest, ScrollBarShowsOnlyWhileTheContentMoves) {
    Object* view = World::CreateObject("View");
    auto* rect = view->AddComponent<engine::ScrollRect>();
    Object* content = World::CreateObject("Content", view);
    Object* barObj = World::CreateObject("Bar", view);
    auto* bar = barObj->AddComponent<engine::Scrollbar>();
    rect->content = content;
    rect->verticalScrollbar = bar;
    auto* hide = view->AddComponent<AutoHideUIScrollbar>();
    hide->scrollBarObject = barObj;
    hide->scrollBar = bar;
    hide->MoveRect = content;
    Steps(1);
    // Hiding is done in two parts that go together: the bar object is switched off and the scroll
    // rect lets go of it. Showing it has to undo both.
    EXPECT_FALSE(barObj->activeSelf());
    EXPECT_FALSE(rect->verticalScrollbar);

    content->localPosition.y = 40;
    Steps(1);
    EXPECT_TRUE(barObj->activeSelf());
    EXPECT_EQ(rect->verticalScrollbar.Get(), bar);
    // It stands still from here: the sample after 0.5 s takes its place and the bar hides.
    Steps(26);
    EXPECT_FALSE(barObj->activeSelf());
    EXPECT_FALSE(rect->verticalScrollbar);

    // Hidden in the middle of a sample, it samples anew when shown and still hides.
    content->localPosition.y = 80;
    Steps(1);
    // Switching the view off breaks off the sample that is running. If it were not started anew,
    // nothing would notice that the content stands still and the bar would stay visible.
    view->SetActive(false);
    view->SetActive(true);
    Steps(30);
    EXPECT_FALSE(barObj->activeSelf());
}

TEST_F(UiBehavioursTest, DiagnosticsShowThePriceOnceAndLogTheOrientation) {
    Object* root = engine::MakeUiRoot()->gameObject();
    auto* diag = World::CreateObject("Diag")->AddComponent<UITest_Plax>();
    diag->testTextUILbl = engine::MakeLabel(root, "Price", "", {0, 0});
    const int old = RemoteValuesHolder::weedSellingPrice_SD;
    RemoteValuesHolder::weedSellingPrice_SD = 17;
    Steps(1);
    // The label is filled once and isInited records it, so the second price must not replace the
    // 17.
    RemoteValuesHolder::weedSellingPrice_SD = 18;
    Steps(1);
    EXPECT_EQ(diag->testTextUILbl->text, "17");
    EXPECT_TRUE(diag->isInited);
    // The price is a static shared with other tests, so the old value is put back by hand.
    RemoteValuesHolder::weedSellingPrice_SD = old;

    World::CreateObject("LeftBtn")->AddComponent<IPhoneXLeftMoveBtnRepos>();
    Steps(1);
    // The expected line is built from what the device reports, so the test doesn't depend on the
    // orientation it happens to run in.
    const char* want = engine::Services::Device().Orientation() == engine::ScreenOrientation::Portrait
                           ? "Screen.orientation: Portrait"
                           : "Screen.orientation: Landscape";
    EXPECT_TRUE(engine::Log::Contains(want));
}

// The bar reads the key through a kept look-up: it must follow every way the key comes
// and goes, and put back a bar switched from outside.
TEST_F(UiBehavioursTest, PoliceBarFollowsTheTutorialKey) {
    Object* bar = World::CreateObject("Police");
    World::CreateObject("TopBar")->AddComponent<TopBarPoliceSwitch>()->Police = bar;
    Steps(1);
    EXPECT_FALSE(bar->activeSelf());
    engine::Prefs::SetInt("TutorComplete", 1);
    Steps(1);
    EXPECT_TRUE(bar->activeSelf());
    // The key has not changed here, so the switch can't act on key changes alone; it has to set
    // the bar's state again.
    bar->SetActive(false);
    Steps(1);
    EXPECT_TRUE(bar->activeSelf());
    engine::Prefs::DeleteKey("TutorComplete");
    Steps(1);
    EXPECT_FALSE(bar->activeSelf());
    // The bar depends on whether the key exists and not on a number in it, so a key stored as a
    // string shows it too.
    engine::Prefs::SetString("TutorComplete", "");
    Steps(1);
    EXPECT_TRUE(bar->activeSelf());
    // Clearing the whole store is another way to lose the key than DeleteKey, and the kept look-up
    // has to notice both.
    engine::Prefs::DeleteAll();
    Steps(1);
    EXPECT_FALSE(bar->activeSelf());
}

TEST_F(UiBehavioursTest, MissingAtlasSpriteIsEmptyAndLogged) {
    Object* o = World::CreateObject("Atlases");
    // The list is filled while the object is inactive, so that it is complete when activation lets
    // the holder start.
    o->SetActive(false);
    auto* atlas = o->AddComponent<UIAtlasesHolder>();
    atlas->UIAtlasList = {"seeds"};
    o->SetActive(true);
    // A listed sprite is answered with its own name, in the same frame as the activation.
    EXPECT_EQ(atlas->UI("seeds"), "seeds");
    EXPECT_EQ(atlas->UI("Oven9"), "");
    EXPECT_TRUE(engine::Log::Contains("no sprite \"Oven9\" in UIAtlas"));
}

}  // namespace
