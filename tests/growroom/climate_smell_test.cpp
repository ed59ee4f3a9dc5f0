// The smell excess against the police: the chance of the next knock by the excess of the
// last check, on forced draws.
#include "growroom/SmellManager.h"
#include "growroom_fixture.h"
#include "platform/core/random.h"

namespace {

class ClimateSmell : public GrowroomTest {};

TEST_F(ClimateSmell, PoliceChanceByExcessAndDraw) {
    EnterRoom(1, 1);
    SmellManager* smell = hub->smellManager.Get();
    ASSERT_NE(smell, nullptr);
    struct Case {
        int excess;
        double draw;  // the forced draw of 1..100 (none taken below 3)
        bool police;
    } cases[] = {{-5, 100, false}, {2, 100, false}, {3, 1, true},  {4, 69, false},
                 {4, 70, true},    {5, 49, false},  {5, 50, true}, {12, 50, true}};
    for (const Case& c : cases) {
        smell->deltaSmell = c.excess;
        engine::Random::Force({c.draw});
        EXPECT_EQ(smell->GetCopsAppearanceAbility(), c.police) << "excess " << c.excess << " draw " << c.draw;
        EXPECT_EQ(engine::Random::ForcedLeft(), c.excess < 3 ? 1u : 0u) << "excess " << c.excess;
        engine::Random::ClearForced();
    }
}

}  // namespace
