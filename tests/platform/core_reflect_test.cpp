// Value reflection: scripts read, set and walk into fields of every kind a component or
// a static can hold.
#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "platform/core/bindings.h"
#include "platform/core/reflect.h"
#include "shell/SaveRecords.h"

namespace {
using namespace engine;
using namespace engine::reflect;

enum class Tint { Red, Green };

struct Inner {
    int reput = 3;
    static void ReflectMembers(Type& t) { AddMember(t, "Reput", &Inner::reput); }
};

struct Holder {
    std::array<Inner, 4> arr;
    std::vector<float> speeds{1.5f, 2.f};
    std::shared_ptr<UserData> user = std::make_shared<UserData>();
    Tint tint = Tint::Green;
    Vec3 pos{1, 2, 3};
    Ref<Object> target;
};

Place Walk(Place p, std::string_view member) {
    while (p && p.type->kind == Kind::Pointer) p = Place{p.type->pointee, p.type->deref(p.ptr)};
    if (!p || p.type->kind != Kind::Record) return {};
    const Member* m = p.type->FindMember(member);
    return m ? Place{m->type, m->address(p.ptr)} : Place{};
}
Place Index(Place p, std::size_t i) {
    if (!p || p.type->kind != Kind::List) return {};
    return Place{p.type->element, p.type->at(p.ptr, i)};
}

TEST(Reflect, WalksRecordsListsPointersAndVectors) {
    EnumNames<Tint>({{Tint::Red, "Red"}, {Tint::Green, "Green"}});
    Holder h;
    Place arr = PlaceOf(h.arr);
    EXPECT_EQ(arr.type->size(arr.ptr), 4u);
    Place reput = Walk(Index(arr, 3), "Reput");
    ASSERT_TRUE(reput);
    EXPECT_TRUE(reput.type->parse(reput.ptr, "12"));
    EXPECT_EQ(h.arr[3].reput, 12);
    EXPECT_FALSE(Index(arr, 4));

    Place lamp = Walk(PlaceOf(h.user), "Lamp");
    ASSERT_TRUE(lamp);
    EXPECT_EQ(lamp.type->format(lamp.ptr), "0");
    h.user.reset();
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
    EXPECT_EQ(PlaceOf(h.target).type->kind, Kind::Handle);
}

TEST(Reflect, ScalarParsingRejectsJunk) {
    int i = 0;
    Place p = PlaceOf(i);
    EXPECT_FALSE(p.type->parse(p.ptr, "12x"));
    EXPECT_FALSE(p.type->parse(p.ptr, ""));
    EXPECT_TRUE(p.type->parse(p.ptr, "true"));
    EXPECT_EQ(i, 1);
    bool b = false;
    Place pb = PlaceOf(b);
    EXPECT_FALSE(pb.type->parse(pb.ptr, "yes"));
}

std::vector<int> gStaticList{4, 5};

TEST(Reflect, StaticValuesKeepTheirPlaceAndReset) {
    Bindings::StaticValue("ReflectTest.list", &gStaticList);
    const auto* f = Bindings::FindStatic("ReflectTest.list");
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->place);
    EXPECT_EQ(f->place.type->size(f->place.ptr), 2u);
    gStaticList.push_back(6);
    f->reset();
    EXPECT_EQ(gStaticList.size(), 2u);
}
}  // namespace
