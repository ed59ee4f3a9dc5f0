/*
 * Checks how showing, hiding, restarting and destroying act on a tree of UI objects. The rule
 * table builds a small tree from a string of flags, makes one call and reads the flags back as a
 * string to compare. The other tests attach recorders that write to a shared journal, or count
 * widget starts, so that the order and the moment of each effect can be checked.
 */
#include "core_fixture.h"
#include "ui_fixture.h"

using namespace engine;
using J = std::vector<std::string>;

namespace {

// Menu with children Row and Empty; Row with children A and B. Flags in that order:
// Menu, Row, Empty, A, B.
struct Tree {
    Object *menu, *row, *empty, *a, *b;
    // This order gives each flag its place in the string; Build and Flags both depend on it.
    std::vector<Object*> all() const { return {menu, row, empty, a, b}; }
};

// Needs at least five characters in flags, since each object reads its own by index.
Tree Build(const std::string& flags) {
    Tree t;
    Object* canvas = World::CreateObject("Canvas", nullptr, Layer::UI);
    t.menu = World::CreateObject("Menu", canvas);
    t.row = World::CreateObject("Row", t.menu);
    t.empty = World::CreateObject("Empty", t.menu);
    t.a = World::CreateObject("A", t.row);
    t.b = World::CreateObject("B", t.row);
    auto all = t.all();
    // Sets each object's own flag directly, so a state such as "00010", with A on under a hidden
    // Row, can be built.
    for (std::size_t i = 0; i < all.size(); ++i) all[i]->SetActive(flags[i] == '1');
    return t;
}

std::string Flags(const Tree& t) {
    std::string s;
    for (Object* o : t.all()) s += o->activeSelf() ? '1' : '0';
    return s;
}

}  // namespace

TEST_F(UiTest, ShowRuleTable) {
    struct Case {
        const char* before;
        bool show;
        const char* after;
        const char* why;
    };
    // In "00101" Empty and B are on. Showing Menu finds Empty already on, so Row stays off and the
    // result is "10101".
    const Case cases[] = {
        {"00000", true, "11111", "no child shown: every child shown, and theirs by the same rule"},
        {"01000", true, "11000", "a child shown: only the menu switched on"},
        {"00010", true, "11110", "Row has a shown child: Row alone; Empty has none"},
        {"10000", true, "11111", "an already shown menu with hidden children shows them"},
        {"11111", false, "01111", "hiding switches off the object alone"},
        {"00101", true, "10101", "Empty counts as shown: nothing below changes"},
    };
    for (const Case& c : cases) {
        World::Reset();
        Tree t = Build(c.before);
        UITools::SetActive(t.menu, c.show);
        EXPECT_EQ(Flags(t), c.after) << c.before << (c.show ? " show: " : " hide: ") << c.why;
    }
}

TEST_F(UiTest, ShowWakesTheHiddenTreeInsideTheCallInCreationOrder) {
    Tree t = Build("00000");
    t.menu->AddComponent<Recorder>(&j, "menu");
    t.a->AddComponent<Recorder>(&j, "a");
    t.b->AddComponent<Recorder>(&j, "b");
    EXPECT_TRUE(j.empty());
    // No frame runs before the next check, so the waking must happen inside this call.
    UiShow(t.menu);
    EXPECT_EQ(j, (J{"menu:create", "menu:enable", "a:create", "a:enable", "b:create", "b:enable"}));
    j.clear();
    UiHide(t.menu);
    EXPECT_EQ(j, (J{"menu:disable", "a:disable", "b:disable"}));
    UITools::SetActive(nullptr, true);  // no object: nothing happens
}

TEST_F(UiTest, RestartWidgetsRunsTheStartStepOfEveryWidgetAgain) {
    UIRoot* root = MakeUiRoot();
    UISprite* bg = MakeSprite(root->gameObject(), "Bg", "Map", {0, 0}, {100, 100});
    UILabel* name = MakeLabel(bg->gameObject(), "Name", "District", {0, 0});
    UISprite* other = MakeSprite(root->gameObject(), "Other", "X", {0, 0}, {10, 10});
    Frames(1);
    EXPECT_EQ(bg->StartCount(), 1);
    // Reaches bg and the label under it, but not its sibling; the counts are read without another
    // frame.
    UITools::RestartWidgets(bg->gameObject());
    EXPECT_EQ(bg->StartCount(), 2);
    EXPECT_EQ(name->StartCount(), 2);
    EXPECT_EQ(other->StartCount(), 1);
}

TEST_F(UiTest, ToolkitDestroyDetachesAtOnceAndNeverWakesAHiddenObject) {
    Object* shelf = World::CreateObject("Shelf");
    Object* hidden = World::CreateObject("Parent", shelf);
    hidden->SetActive(false);
    Object* msg = World::CreateObject("ShopMessageLabel", hidden);
    msg->AddComponent<Recorder>(&j, "msg");
    Ref<Object> ref(msg);
    // The label's own flag is still on and only its parent is hidden, so detaching it could wake
    // it; the empty journal below rules that out.
    UITools::Destroy(msg);
    EXPECT_EQ(hidden->childCount(), 0);  // gone from its parent now
    EXPECT_TRUE(ref);
    Frames(1);
    EXPECT_FALSE(ref);
    EXPECT_TRUE(j.empty());  // never woke on the way out

    Object* child = UITools::AddChild(shelf, "Row");
    EXPECT_EQ(child->parent(), shelf);
    EXPECT_TRUE(child->activeInHierarchy());
}
