// Value reflection: scripts read, set and walk into fields of every kind a component or
// a static can hold.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/core/bindings.h"
#include "platform/core/reflect.h"
#include "platform/core/world.h"
#include "shell/SaveRecords.h"

namespace {
using namespace engine;
using namespace engine::reflect;

enum class Tint { Red, Green };

// ReflectMembers fills in the type's description; scripts see the field as "Reput", not under its
// C++ name.
struct Inner {
    int reput = 3;
    static void ReflectMembers(Type& t) { AddMember(t, "Reput", &Inner::reput); }
};

// One field for each kind of value to be walked: fixed array, vector, shared pointer, enum, vector
// of coordinates and object handle.
struct Holder {
    std::array<Inner, 4> arr;
    std::vector<float> speeds{1.5f, 2.f};
    std::shared_ptr<UserData> user = std::make_shared<UserData>();
    Tint tint = Tint::Green;
    Vec3 pos{1, 2, 3};
    Ref<Object> target;
};

// Follows pointers until it reaches something else, then looks the member up by its script name. A
// null pointer, a non-record or an unknown name gives an empty Place, so calls can be chained and
// tested once at the end.
Place Walk(Place p, std::string_view member) {
    while (p && p.type->kind == Kind::Pointer) p = Place{p.type->pointee, p.type->deref(p.ptr)};
    if (!p || p.type->kind != Kind::Record) return {};
    const Member* m = p.type->FindMember(member);
    return m ? Place{m->type, m->address(p.ptr)} : Place{};
}
// The list's own at checks the bounds and answers null past the end, which makes the returned
// Place test false.
Place Index(Place p, std::size_t i) {
    if (!p || p.type->kind != Kind::List) return {};
    return Place{p.type->element, p.type->at(p.ptr, i)};
}

TEST(Reflect, WalksRecordsListsPointersAndVectors) {
    // An enum has no text of its own in C++, so its names are registered before format and parse
    // need them.
    EnumNames<Tint>({{Tint::Red, "Red"}, {Tint::Green, "Green"}});
    Holder h;
    Place arr = PlaceOf(h.arr);
    EXPECT_EQ(arr.type->size(arr.ptr), 4u);
    Place reput = Walk(Index(arr, 3), "Reput");
    ASSERT_TRUE(reput);
    EXPECT_TRUE(reput.type->parse(reput.ptr, "12"));
    // The parse wrote into h itself: a Place refers to the original value and holds no copy.
    EXPECT_EQ(h.arr[3].reput, 12);
    EXPECT_FALSE(Index(arr, 4));

    Place lamp = Walk(PlaceOf(h.user), "Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp.type->format(lamp.ptr), "0");
    h.user.reset();
    // With the shared pointer empty the walk ends in an empty Place instead of reading through
    // null.
    EXPECT_FALSE(Walk(PlaceOf(h.user), "Lamp"));

    Place tint = PlaceOf(h.tint);
    EXPECT_EQ(tint.type->format(tint.ptr), "Green");
    EXPECT_TRUE(tint.type->parse(tint.ptr, "Red"));
    EXPECT_EQ(h.tint, Tint::Red);
    EXPECT_FALSE(tint.type->parse(tint.ptr, "Blue"));

    Place y = Walk(PlaceOf(h.pos), "y");
    EXPECT_EQ(y.type->format(y.ptr), "2");
    Place speed = Index(PlaceOf(h.speeds), 0);
    EXPECT_EQ(speed.type->format(speed.ptr), "1.5");
    // A Ref is a kind of its own, not a Pointer, so Walk does not step through it.
    EXPECT_EQ(PlaceOf(h.target).type->kind, Kind::Handle);
}

TEST(Reflect, ScalarParsingRejectsJunk) {
    int i = 0;
    Place p = PlaceOf(i);
    EXPECT_FALSE(p.type->parse(p.ptr, "12x"));
    EXPECT_FALSE(p.type->parse(p.ptr, ""));
    // An int accepts "true" as 1, while a bool refuses "yes" below.
    EXPECT_TRUE(p.type->parse(p.ptr, "true"));
    EXPECT_EQ(i, 1);
    bool b = false;
    Place pb = PlaceOf(b);
    EXPECT_FALSE(pb.type->parse(pb.ptr, "yes"));
}

// At namespace scope because the registry keeps its address beyond the test.
std::vector<int> gStaticList{4, 5};

TEST(Reflect, StaticValuesKeepTheirPlaceAndReset) {
    Bindings::StaticValue("ReflectTest.list", &gStaticList);
    const auto* f = Bindings::FindStatic("ReflectTest.list");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->place);
    EXPECT_EQ(f->place.type->size(f->place.ptr), 2u);
    gStaticList.push_back(6);
    // Puts back the value copied at registration, {4, 5}, so the 6 pushed since is gone.
    f->reset();
    EXPECT_EQ(gStaticList.size(), 2u);
}
}  // namespace

namespace {
using namespace engine;

class FarAway : public Behaviour {
    KV_CLASS(FarAway)
};

struct HoldsFar {
    Ref<FarAway> far;
};

class Base : public Behaviour {
    KV_CLASS(Base)
public:
    int hits = 0;
    void Hit(int n) { hits += n; }
};
// Registers no bindings of its own; those of Base answer for it through the link KV_SUBCLASS
// makes.
class Derived : public Base {
    KV_SUBCLASS(Derived, Base)
};

enum class Side { Left, Right };

class Taker : public Behaviour {
    KV_CLASS(Taker)
public:
    std::string seen;
    // Takes one parameter of each convertible sort and writes "-" for an empty object, component
    // or handle, so a single string shows how every argument arrived.
    void Take(Object* o, Base* b, Ref<Base> r, Side side, std::string_view note) {
        seen = (o ? o->name : "-") + "," + (b ? b->object().name : "-") + "," + (r ? r->object().name : "-") +
               "," + (side == Side::Right ? "R" : "L") + "," + std::string(note);
    }
};

// A handle reads through its slot and finds its component by class name, so that a
// field may be registered where its target class is only declared.
TEST(Reflect, HandlesAreSetByNamingAnObjectThatHasTheirComponent) {
    // These tests have no fixture to prepare the world, so they empty it themselves before and
    // after.
    World::Reset();
    HoldsFar h;
    Place p = PlaceOf(h.far);
    Object* far = World::CreateObject("Far");
    Object* plain = World::CreateObject("Plain");
    EXPECT_FALSE(p.type->assign(p.ptr, plain));  // no FarAway on it
    far->AddComponent<FarAway>();
    ASSERT_TRUE(p.type->assign(p.ptr, far));
    // The handle holds the component, but object() answers with the object that owns it.
    EXPECT_EQ(p.type->object(p.ptr), far);
    EXPECT_NE(h.far.Get(), nullptr);
    World::Destroy(far);
    // Destruction waits for the end of a frame; only then does the handle read empty.
    World::Frame(1.0 / 60);
    EXPECT_EQ(p.type->object(p.ptr), nullptr);
    World::Reset();
}

TEST(Reflect, ColoursReadAsHexAndNumbersStayInTheirRange) {
    Color c{1, 0, 0, 1};
    Place p = PlaceOf(c);
    EXPECT_EQ(p.type->format(p.ptr), "FF0000FF");
    // The digits are red, green, blue, alpha. Hex 80 is 128, stored as about 0.502, and must round
    // back to 80 when formatted.
    EXPECT_TRUE(p.type->parse(p.ptr, "00FF0080"));
    EXPECT_EQ(p.type->format(p.ptr), "00FF0080");
    // The leading # is optional, and six digits mean full alpha, replacing the half alpha set just
    // before.
    EXPECT_TRUE(p.type->parse(p.ptr, "#0000FF"));
    EXPECT_EQ(c.a, 1.0f);
    EXPECT_FALSE(p.type->parse(p.ptr, "blue"));
    EXPECT_EQ(MemberOf(p, "b").type->format(MemberOf(p, "b").ptr), "1");

    int i = 1;
    short sh = 1;
    float f = 1;
    // Each text is a valid number that its type cannot hold: an int ends at 2147483647 and a short
    // at 32767. A refused parse leaves the old value in place.
    EXPECT_FALSE(PlaceOf(i).type->parse(&i, "3000000000"));
    EXPECT_FALSE(PlaceOf(sh).type->parse(&sh, "40000"));
    EXPECT_FALSE(PlaceOf(f).type->parse(&f, "1e300"));
    EXPECT_EQ(i, 1);
    EXPECT_EQ(sh, 1);
}

TEST(Reflect, BindingsAnswerForSubclassesAndTakeObjectsAsArguments) {
    // A static initialiser runs once per process, so repeating the test does not register the
    // bindings again.
    static bool once = [] {
        Bindings::Method<&Base::Hit>("Hit");
        Bindings::Field<&Base::hits>("hits");
        Bindings::Method<&Taker::Take>("Take");
        EnumNames<Side>({{Side::Left, "Left"}, {Side::Right, "Right"}});
        return true;
    }();
    (void)once;
    World::Reset();
    Object* o = World::CreateObject("D");
    auto* d = o->AddComponent<Derived>();
    // A message and a bound call reach the subclass through the base's registration.
    o->SendMessage("Hit", 2);
    EXPECT_EQ(d->hits, 2);
    // Adds 3 to the 2 already there from the message.
    EXPECT_TRUE(Bindings::Invoke(*d, "Hit", {3}));
    EXPECT_EQ(d->hits, 5);
    auto f = Bindings::FindFieldFor(*d, "hits");
    ASSERT_TRUE(f.value);
    // The address is worked out from the Derived object, although the field was registered on
    // Base.
    EXPECT_EQ(*static_cast<int*>(f.value->address(*d)), 5);
    EXPECT_FALSE(Bindings::FindFieldFor(*d, "misses"));

    auto* taker = World::CreateObject("T")->AddComponent<Taker>();
    const Binding* take = Bindings::Find("Taker.Take");
    ASSERT_NE(take, nullptr);
    EXPECT_EQ(take->arity, 5);
    // Each text is converted to its parameter's type: "D" names an object, and for the component
    // pointer and the handle it yields the Base found on that object.
    take->fn(*taker,
             {std::string("D"), std::string("D"), std::string("D"), std::string("Right"), std::string("hi")});
    EXPECT_EQ(taker->seen, "D,D,D,R,hi");
    // The object T is found, "null" gives an empty handle, and empty text arrives as an empty
    // note.
    take->fn(*taker,
             {std::string("T"), std::string("T"), std::string("null"), std::string("Left"), std::string("")});
    EXPECT_EQ(taker->seen, "T,-,-,L,");  // T has no Base component
    World::Reset();
}
}  // namespace
