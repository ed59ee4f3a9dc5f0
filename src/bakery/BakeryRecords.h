#pragma once
// The bakery's saved records: an oven and a pan of a station, a walk-in person and a
// company. Kept as JSON texts in preference strings ("OvensData", "PansData",
// "CustomPersData", "CustomCompData"); scripts reach them as
// "CustomersPersCtrl.customerArr[3].Reput" or "OvensController.OvensArr[0].ovenLvl".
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

// One station's oven: level (1000 = no oven), wear timer, broken flag and the product in it.
struct Oven {
    int ovenLvl = 1000;
    float ovenWorkTime = 0;
    bool needRepair = false;
    bool isProdInCurOven = false;
    int bakingProdID = 0;
    float bakingTime = 0;

    static constexpr auto Fields() {
        return engine::RecordFields(engine::Field("ovenLvl", &Oven::ovenLvl),
                                    engine::Field("ovenWorkTime", &Oven::ovenWorkTime),
                                    engine::Field("needRepair", &Oven::needRepair),
                                    engine::Field("isProdInCurOven", &Oven::isProdInCurOven),
                                    engine::Field("bakingProdID", &Oven::bakingProdID),
                                    engine::Field("bakingTime", &Oven::bakingTime));
    }
};

// One station's pan: level (1000 = no pan) and the batch in it; usedEnergy is kept in the
// stored form and never read.
struct PanObj {
    int panLvl = 1000;
    int usedEnergy = 0;
    bool isProdInCurPan = false;
    int preparedProdID = 0;
    float preparTime = 0;

    static constexpr auto Fields() {
        return engine::RecordFields(engine::Field("panLvl", &PanObj::panLvl),
                                    engine::Field("usedEnergy", &PanObj::usedEnergy),
                                    engine::Field("isProdInCurPan", &PanObj::isProdInCurPan),
                                    engine::Field("preparedProdID", &PanObj::preparedProdID),
                                    engine::Field("preparTime", &PanObj::preparTime));
    }
};
