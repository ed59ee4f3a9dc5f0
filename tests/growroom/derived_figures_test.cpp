// Figures a fixed step derives again only when what they come from has changed: the room's
// energy balance and the count of broken markers. Every change of an input shows in the
// very next step, whichever way it was made.
#include "equipment_fixture.h"
#include "growroom/ConditionerManager.h"
#include "growroom/EnergyBalance.h"
#include "growroom/RepairManager.h"
#include "growroom/SmellManager.h"
#include "growroom/TieredEquipment.h"
#include "platform/core/world.h"

namespace {

// Changes one input at a time, lets one fixed step run and compares the figure on the hub with the
// draw worked out here from the same level. Most inputs are written straight into the fields,
// without a setter, so a step has to notice the change by itself. Each input is put back before
// the next is touched, because later checks compare with totals taken from the restored room. The
// broken count is read by a call instead and, apart from a destroyed marker, must be right without
// a step.
int LampDraw(int level) {
    const tiered::Decoded d = tiered::Decode0(level);
    return tiered::LampDraw(d.model, d.leaves);
}
int PompDraw(int level) {
    const tiered::Decoded d = tiered::Decode0(level);
    return tiered::PompDraw(d.model, d.leaves);
}

class DerivedFigures : public EquipmentTest {
protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        EnterRoom(1, 2, 0);
        // The steps let the first figures be derived, since the cases take their starting values
        // from them.
        Steps(2);
    }
    engine::UILabel* EnergyLabel() const { return hub->energyText.Get(); }
};

TEST_F(DerivedFigures, EnergyBalanceFollowsEveryInput) {
    ASSERT_NE(EnergyLabel(), nullptr);
    ASSERT_EQ(hub->lampEnergyArr[0], LampDraw(0));
    engine::Object* lamp0 = lamps->lampsGOArr[0].Get();
    engine::Object* pomp1 = pomps->pompsGOArr[1].Get();
    ASSERT_NE(lamp0, nullptr);
    ASSERT_NE(pomp1, nullptr);
    // Kept to check that the repaired shield gives back exactly what it held.
    const int total = hub->totalEnergy;
    ASSERT_GT(total, 0);

    lamps->SetNewLampLvl(0, 8);
    Steps(1);
    EXPECT_EQ(hub->lampEnergyArr[0], LampDraw(8)) << "a stored level";
    pomps->SetNewPompLvl(1, 3);
    Steps(1);
    EXPECT_EQ(hub->pompEnergyArr[1], PompDraw(3)) << "a stored pump level";

    // A broken lamp keeps its stored level, so clearing the flag alone brings back the draw of
    // level 8.
    lamps->needRepairArr[0] = true;
    Steps(1);
    EXPECT_EQ(hub->lampEnergyArr[0], 0) << "a broken lamp draws nothing";
    lamps->needRepairArr[0] = false;
    Steps(1);
    EXPECT_EQ(hub->lampEnergyArr[0], LampDraw(8));

    lamp0->SetActive(false);
    Steps(1);
    EXPECT_EQ(hub->lampEnergyArr[0], 0) << "a lamp turned off draws nothing";
    lamp0->SetActive(true);
    Steps(1);
    EXPECT_EQ(hub->lampEnergyArr[0], LampDraw(8));

    lamp0->SetActive(false);
    Steps(1);
    // The slot's level still decides the draw and its object only whether it is on. The lamp is
    // off and the pump's object is on, so the draw of level 8 returns.
    lamps->lampsGOArr[0] = pomp1;  // another object in the slot, an active one
    Steps(1);
    EXPECT_EQ(hub->lampEnergyArr[0], LampDraw(8)) << "the slot's object is read again";
    lamps->lampsGOArr[0] = lamp0;
    Steps(1);
    // The lamp is back in its slot but still switched off, so nothing is drawn.
    EXPECT_EQ(hub->lampEnergyArr[0], 0);
    lamp0->SetActive(true);

    shield->needRepair = true;
    Steps(1);
    EXPECT_EQ(hub->totalEnergy, 0) << "a broken shield holds nothing";
    shield->needRepair = false;
    Steps(1);
    EXPECT_EQ(hub->totalEnergy, total);

    // Taken once every input is restored, as the values the step must come back to.
    const int used = hub->usedEnergy;
    const std::string shown = EnergyLabel()->text;
    EXPECT_EQ(shown, std::to_string(used) + "/" + std::to_string(total));
    // These are results, not inputs: no input changes here, yet the step must still replace them,
    // along with the label's text and colour.
    hub->usedEnergy = -5;
    hub->pompDecreseEnergyArr[0] = -5;
    EnergyLabel()->text = "x";
    EnergyLabel()->color = engine::Color{0, 0, 1, 1};
    Steps(1);
    EXPECT_EQ(hub->usedEnergy, used) << "figures written from outside are counted again";
    EXPECT_EQ(EnergyLabel()->text, shown);
    EXPECT_EQ(EnergyLabel()->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_NE(hub->pompDecreseEnergyArr[0], -5);

    engine::Prefs::DeleteKey(energy::CondKey());
    Steps(1);
    // The default of -1 shows that the 0 was really stored and is not just the fallback.
    EXPECT_EQ(engine::Prefs::GetInt(energy::CondKey(), -1), 0) << "a missing level key is written again";
}

TEST_F(DerivedFigures, EnergyBalanceFollowsItsPartsAndTheirBrokenFlags) {
    const int lampDraw = hub->lampEnergyArr[0];
    ASSERT_GT(lampDraw, 0);
    // The step has to cope with an empty reference and count the lamps as 0, not keep the last
    // figure.
    hub->lampsManager.Reset();
    Steps(1);
    EXPECT_EQ(hub->lampEnergyArr[0], 0) << "a hub without lamps counts none";
    hub->lampsManager = lamps;
    Steps(1);
    EXPECT_EQ(hub->lampEnergyArr[0], lampDraw) << "the lamps handed back";

    ConditionerManager* cond = hub->conditionerManager.Get();
    SmellManager* smell = hub->smellManager.Get();
    ASSERT_NE(cond, nullptr);
    ASSERT_NE(smell, nullptr);
    // Level 7 gives both a draw above zero, so the zeros after the breakdown can't come from
    // missing equipment.
    engine::Prefs::SetInt(energy::CondKey(), 7);
    engine::Prefs::SetInt(energy::VentKey(), 7);
    Steps(1);
    const int condDraw = hub->condEnergy, ventDraw = hub->ventEnergy;
    ASSERT_GT(condDraw, 0);
    ASSERT_GT(ventDraw, 0);
    cond->needRepair = true;
    smell->needRepair = true;
    Steps(1);
    EXPECT_EQ(hub->condEnergy, 0) << "a broken conditioner draws nothing";
    EXPECT_EQ(hub->ventEnergy, 0) << "a broken ventilation draws nothing";
    cond->needRepair = false;
    smell->needRepair = false;
    Steps(1);
    EXPECT_EQ(hub->condEnergy, condDraw);
    EXPECT_EQ(hub->ventEnergy, ventDraw);

    // The label is held here as well, since the hub's own reference is about to be dropped.
    engine::UILabel* label = EnergyLabel();
    const std::string shown = label->text;
    hub->energyText.Reset();
    hub->usedEnergy = -1;
    Steps(1);
    EXPECT_EQ(label->text, shown) << "a label no longer held is not written";
    hub->energyText = label;
    // No figure changes here, so the step must see that the text itself is wrong.
    label->text = "x";
    Steps(1);
    EXPECT_EQ(label->text, shown) << "the label handed back is written again";
}

TEST_F(DerivedFigures, BrokenCountFollowsItsMarkers) {
    auto* repairs = engine::World::FindObjectOfType<RepairManager>();
    ASSERT_NE(repairs, nullptr);
    // The room may have broken markers of its own, so all counts are taken relative to this one.
    const int before = repairs->BrokensLenght();
    engine::Object* marker = engine::World::CreateObject("TestBrokenMarker");
    repairs->AddBroken(marker);
    EXPECT_EQ(repairs->BrokensLenght(), before + 1) << "a marker added";
    marker->SetActive(false);
    // No step runs in between: the call itself has to notice that the marker was switched off.
    EXPECT_EQ(repairs->BrokensLenght(), before) << "a marker hidden";
    marker->SetActive(true);
    EXPECT_EQ(repairs->BrokensLenght(), before + 1) << "a marker shown";
    repairs->activeBrokens.clear();
    EXPECT_EQ(repairs->BrokensLenght(), before + 1) << "the list cleared from outside is built again";
    ASSERT_FALSE(repairs->activeBrokens.empty());
    // The marker was added last, so it must come last in the rebuilt list too.
    EXPECT_EQ(repairs->activeBrokens.back().Get(), marker);
    engine::World::Destroy(marker);
    // The step lets the destruction take effect before the count is read.
    Steps(1);
    EXPECT_EQ(repairs->BrokensLenght(), before) << "a marker destroyed";
    engine::Object* other = engine::World::CreateObject("OtherBrokenMarker");
    // The entry is written straight into the list, past AddBroken, and the active object there
    // must be counted at the next call.
    repairs->brokens.back() = other;
    EXPECT_EQ(repairs->BrokensLenght(), before + 1) << "an entry replaced";
}

}  // namespace
