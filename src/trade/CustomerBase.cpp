/*
 * Writes each visitor's lines into two labels of the scene: the small one at the door and the
 * large one of the visit. The base class finds the two managers and does the writing, while the
 * person classes differ only in which text they pass. Their method bodies come from one macro, and
 * DistrictCharacters builds the set of ten for a district. A missing manager or label makes the
 * write do nothing.
 */
#include "trade/CustomerBase.h"

#include <string>

#include "platform/core/reflect.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "shell/TextsHolder.h"
#include "trade/DoorManager.h"
#include "trade/WhoIsInManager.h"

// The lookup runs once for each character built and is not repeated, so the two managers must
// already be in the scene when DistrictCharacters is called.
CustomerBase::CustomerBase() {
    if (engine::Object* door = engine::World::Find("DoorManager"))
        doormanager = door->GetComponent<DoorManager>();
    if (engine::Object* visit = engine::World::Find("WhosInManager"))
        whoIsInManager = visit->GetComponent<WhoIsInManager>();
}

// The label is fetched through the manager at each write, so a label assigned to Words after
// construction is used too.
void CustomerBase::WriteSmall(const std::string& line) {
    if (DoorManager* door = doormanager.Get())
        if (engine::UILabel* label = door->Words.Get()) label->text = line;
}

void CustomerBase::WriteLarge(const std::string& line) {
    if (WhoIsInManager* visit = whoIsInManager.Get())
        if (engine::UILabel* label = visit->LargeText.Get()) label->text = line;
}

// These are plain classes and not behaviours, so their members are registered on a reflection type
// instead of through Bindings::Field.
void CustomerBase::ReflectMembers(engine::reflect::Type& t) {
    engine::reflect::AddMember(t, "doormanager", &CustomerBase::doormanager);
    engine::reflect::AddMember(t, "whoIsInManager", &CustomerBase::whoIsInManager);
}

// The lines are read from the text table at each call, so a changed text shows.
#define KV_LINES(Name, Small, Large)    \
    void Name::DisplaySmallText() {     \
        WriteSmall(Small);              \
    }                                   \
    void Name::DisplayLargeText() {     \
        WriteLarge(TextsHolder::Large); \
    }

// The second argument is pasted as a whole expression, so it may be a literal or a qualified name.
// The third is a bare member name that the macro prefixes with TextsHolder::, so writing the
// prefix here as well would not compile. Some member names differ from the class name, such as
// ninjaManText2 for Ninja.
KV_LINES(Invalid, "", invalidText2)
KV_LINES(DropperGuy, "", dropperGuyText2)
KV_LINES(DrunkCowgirl, "", drunkCowgirlText2)
KV_LINES(Granny, "", grannyText2)
KV_LINES(Mafioso, "", mafiosoText2)
KV_LINES(SuperHero, "", superHeroText2)
KV_LINES(Hindu, "", hinduText2)
KV_LINES(DogDude, "", dogDudeText2)
KV_LINES(JapanRobot, "", japanRobotText2)
KV_LINES(Fairy, "", fairyText2)
KV_LINES(ChickenMan, "", chickenManText2)
KV_LINES(Lamb, "", lambText2)
KV_LINES(Housemaid, "", housemaidText2)
KV_LINES(Ninja, "", ninjaManText2)
KV_LINES(Cosmonaut, "", cosmonautText2)
KV_LINES(RockerGirl, "", rockerGirlText2)
KV_LINES(MimeMan, "", mimeManText2)
KV_LINES(Gnome, "", gnomeManText2)
KV_LINES(BuilderGirl, "", builderGirlText2)
KV_LINES(UncleSam, "", uncleSamText2)
KV_LINES(Alien, TextsHolder::alienText1, alienText2)
KV_LINES(BusinesMan, TextsHolder::bisinessmanText1, bisinessmanText2)
KV_LINES(Death, TextsHolder::deathText1, deathText2)
KV_LINES(DiscoMan, TextsHolder::discoManText1, discoManText2)
KV_LINES(Doctor, TextsHolder::doctorText1, doctorText2)
KV_LINES(Farmer, TextsHolder::farmerText1, farmerText2)
KV_LINES(Hippy, TextsHolder::hippyText1, hippyText2)
KV_LINES(MafioMan, TextsHolder::mafioManText1, mafioManText2)
KV_LINES(Nurce, TextsHolder::nurceText1, nurceText2)
KV_LINES(OldMan, TextsHolder::oldmanText1, oldmanText2)
KV_LINES(Prostitute, TextsHolder::prostituteText1, prostituteText2)
KV_LINES(Rapper, TextsHolder::rapperText1, rapperText2)
KV_LINES(Rasta, TextsHolder::rastaText1, rastaText2)

#undef KV_LINES

std::vector<std::shared_ptr<CustomerBase>> CustomerBase::DistrictCharacters(int district) {
    // The position in the list is the person's number, so the order must not change: in district
    // 1, Granny is 3 and Fairy is 9. Each call makes new objects, owned by the returned pointers.
    if (district == 1)
        return {std::make_shared<Invalid>(), std::make_shared<DropperGuy>(), std::make_shared<DrunkCowgirl>(),
                std::make_shared<Granny>(),  std::make_shared<Mafioso>(),    std::make_shared<SuperHero>(),
                std::make_shared<Hindu>(),   std::make_shared<DogDude>(),    std::make_shared<JapanRobot>(),
                std::make_shared<Fairy>()};
    // Reached for every value but 1, so an unexpected district number still gives ten characters
    // and not an empty list.
    return {std::make_shared<ChickenMan>(), std::make_shared<Lamb>(),      std::make_shared<Housemaid>(),
            std::make_shared<Ninja>(),      std::make_shared<Cosmonaut>(), std::make_shared<RockerGirl>(),
            std::make_shared<MimeMan>(),    std::make_shared<Gnome>(),     std::make_shared<BuilderGirl>(),
            std::make_shared<UncleSam>()};
}
