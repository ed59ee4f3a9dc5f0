#pragma once
// The bakery's saved records: a walk-in person and a company, each with its reputation.
// Kept as JSON texts in preference strings ("CustomPersData", "CustomCompData"); scripts
// reach them as "CustomersPersCtrl.customerArr[3].Reput".
#include <string>

#include "platform/core/reflect.h"
#include "platform/save/record.h"

namespace bakery_detail {
// The reputation as a script sets it: a negative value is stored as 0, as the records'
// setter does.
const engine::reflect::Type* ReputType();
}  // namespace bakery_detail

// One walk-in person: number 0..9, reputation (-1 = locked), picture name.
struct CustomerPers {
    int ID = 0;
    int reput = -1;
    std::string spriteName;

    int Reput() const { return reput; }
    // A negative value is stored as 0.
    void SetReput(int value) { reput = value < 0 ? 0 : value; }

    static constexpr auto Fields() {
        return engine::RecordFields(engine::Field("ID", &CustomerPers::ID),
                                    engine::Field("reput", &CustomerPers::reput),
                                    engine::Field("spriteName", &CustomerPers::spriteName));
    }
    static void ReflectMembers(engine::reflect::Type& t) {
        engine::reflect::AddMember(t, "ID", &CustomerPers::ID);
        engine::reflect::AddMember(t, "reput", &CustomerPers::reput);
        engine::reflect::AddMember(t, "spriteName", &CustomerPers::spriteName);
        t.members.push_back({"Reput", bakery_detail::ReputType(),
                             [](void* p) -> void* { return &static_cast<CustomerPers*>(p)->reput; }});
    }
};

// One company: number 0..14, business reputation, name from the company table.
struct CustomerComp {
    int ID = 0;
    int reput = 0;
    std::string name;

    int Reput() const { return reput; }
    void SetReput(int value) { reput = value < 0 ? 0 : value; }

    static constexpr auto Fields() {
        return engine::RecordFields(engine::Field("ID", &CustomerComp::ID),
                                    engine::Field("reput", &CustomerComp::reput),
                                    engine::Field("name", &CustomerComp::name));
    }
    static void ReflectMembers(engine::reflect::Type& t) {
        engine::reflect::AddMember(t, "ID", &CustomerComp::ID);
        engine::reflect::AddMember(t, "reput", &CustomerComp::reput);
        engine::reflect::AddMember(t, "name", &CustomerComp::name);
        t.members.push_back({"Reput", bakery_detail::ReputType(),
                             [](void* p) -> void* { return &static_cast<CustomerComp*>(p)->reput; }});
    }
};
