#pragma once
// The visitor characters: one plain class per person, each writing the person's small
// line into the door's label and the large line into the visit's label. The visit
// builds its district's ten at the scene start (DistrictCharacters); thirteen classes
// exist with their lines but no district creates them.
#include <memory>
#include <vector>

#include "platform/core/handle.h"

class DoorManager;
class WhoIsInManager;
namespace engine::reflect {
struct Type;
}

class CustomerBase {
public:
    // Finds the scene objects "DoorManager" and "WhosInManager" and keeps their
    // components; empty when the scene has none.
    CustomerBase();
    virtual ~CustomerBase() = default;

    engine::Ref<DoorManager> doormanager;
    engine::Ref<WhoIsInManager> whoIsInManager;

    // The small line into DoorManager.Words.
    virtual void DisplaySmallText() = 0;
    // The large line into WhoIsInManager.LargeText.
    virtual void DisplayLargeText() = 0;

    // District 1's persons 0..9 for district 1, district 2's for any other district.
    static std::vector<std::shared_ptr<CustomerBase>> DistrictCharacters(int district);
    static void ReflectMembers(engine::reflect::Type& t);

protected:
    void WriteSmall(const std::string& line);
    void WriteLarge(const std::string& line);
};

#define KV_CUSTOMER(Name)                 \
    class Name : public CustomerBase {    \
    public:                               \
        void DisplaySmallText() override; \
        void DisplayLargeText() override; \
    };

// District 1, persons 0..9.
KV_CUSTOMER(Invalid)
KV_CUSTOMER(DropperGuy)
KV_CUSTOMER(DrunkCowgirl)
KV_CUSTOMER(Granny)
KV_CUSTOMER(Mafioso)
KV_CUSTOMER(SuperHero)
KV_CUSTOMER(Hindu)
KV_CUSTOMER(DogDude)
KV_CUSTOMER(JapanRobot)
KV_CUSTOMER(Fairy)
// District 2, persons 0..9.
KV_CUSTOMER(ChickenMan)
KV_CUSTOMER(Lamb)
KV_CUSTOMER(Housemaid)
KV_CUSTOMER(Ninja)
KV_CUSTOMER(Cosmonaut)
KV_CUSTOMER(RockerGirl)
KV_CUSTOMER(MimeMan)
KV_CUSTOMER(Gnome)
KV_CUSTOMER(BuilderGirl)
KV_CUSTOMER(UncleSam)
// Never created.
KV_CUSTOMER(Alien)
KV_CUSTOMER(BusinesMan)
KV_CUSTOMER(Death)
KV_CUSTOMER(DiscoMan)
KV_CUSTOMER(Doctor)
KV_CUSTOMER(Farmer)
KV_CUSTOMER(Hippy)
KV_CUSTOMER(MafioMan)
KV_CUSTOMER(Nurce)
KV_CUSTOMER(OldMan)
KV_CUSTOMER(Prostitute)
KV_CUSTOMER(Rapper)
KV_CUSTOMER(Rasta)

#undef KV_CUSTOMER
