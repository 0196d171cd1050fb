#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "framework/core/device.h"
#include "game/ball/vozazezi.h"
#include "game/data/players/positions.h"
#include "game/fielding/control/user_fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/records/base_type.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A person's left fielder in a match that stands at its first pitch.
class UserFielding : public ScenarioTest {
protected:
    UserFielding() : _match(*this, {}) {
        _match.Start();
        RunUntil([&] { return LeftFielder() != nullptr && LeftFielder()->FielderBT() != nullptr; },
                 "the left fielder and his tree", 600);
    }

    Fielder* LeftFielder() const { return _match.Model().GetFielder(eDefensePosition::ke_LeftField).Get(); }
    BallGameModel& Model() const { return _match.Model(); }

private:
    probe::BareMatch _match;
};

// A base that he stands on is run to, not thrown to, be the throw a real or a fake one; from his own spot either is
// kept as asked.
TEST_F(UserFielding, ABaseUnderHisFeetIsRunToWhateverThrowIsAsked) {
    struct Case {
        bool onTheBase;
        eThrowType asked;
        eThrowLocation kept;
        eThrowType keptType;
    };
    const Case cases[] = {
        {.onTheBase = true,
         .asked = eThrowType::OutAttempt,
         .kept = eThrowLocation::ke_None,
         .keptType = eThrowType::None},
        {.onTheBase = true,
         .asked = eThrowType::FakeThrow,
         .kept = eThrowLocation::ke_None,
         .keptType = eThrowType::None},
        {.onTheBase = false,
         .asked = eThrowType::FakeThrow,
         .kept = eThrowLocation::ke_SecondBase,
         .keptType = eThrowType::FakeThrow},
    };
    Fielder& fielder = *LeftFielder();
    const engine::Vec3 ownSpot = fielder.GetPosition();
    for (const Case& test : cases) {
        const engine::Vec2 base = Model().GetBasePosition(eBaseType::ke_SecondBase);
        fielder.SetPosition(test.onTheBase ? engine::Vec3(base.x, 0.0f, base.y) : ownSpot);
        fielder.ClearThrowRequest();
        UserFielderController controller(Model(), fielder, nullptr, framework::Device::LocalPadDevice1);

        controller.CheckDoThrow(eThrowLocation::ke_SecondBase, test.asked);

        EXPECT_EQ(fielder.ThrowLocation(), test.kept) << "on the base " << test.onTheBase;
        EXPECT_EQ(fielder.ThrowType(), test.keptType) << "on the base " << test.onTheBase;
    }
}

// An infielder is never let throw to the base he stands on or has been sent to, while an uncovered base is only
// warned of; only an outfielder relays to a cut-off man, and only when there is one.
TEST_F(UserFielding, AThrowAskedForIsKeptOnlyWhereTheThrowerMayMakeIt) {
    RunUntil([&] { return Model().Vozazezi() != nullptr && Model().Vozazezi()->IsPitched(); }, "a pitch");
    Fielder& outfielder = *LeftFielder();
    Fielder& infielder = *Model().GetFielder(eDefensePosition::ke_SecondBase);
    Fielder& relay = *Model().GetFielder(eDefensePosition::ke_Shortstop);
    const engine::Vec3 infieldSpot = infielder.GetPosition();
    const engine::Vec2 second = Model().GetBasePosition(eBaseType::ke_SecondBase);
    const eRole relayRole = relay.FielderBT()->GetRole();
    struct Case {
        const char* name;
        Fielder& thrower;
        bool onSecond;
        eBaseType assigned;
        bool isThereACutoff;
        eThrowLocation asked;
        eThrowLocation kept;
    };
    using enum eThrowLocation;
    const Case cases[] = {
        {"an infielder to the base under him", infielder, true, eBaseType::ke_None, false, ke_SecondBase, ke_None},
        {"an infielder to the base he was sent to", infielder, false, eBaseType::ke_SecondBase, false, ke_SecondBase,
         ke_None},
        {"an infielder to a base nobody covers", infielder, false, eBaseType::ke_None, false, ke_ThirdBase,
         ke_ThirdBase},
        {"an infielder to the cut-off man", infielder, false, eBaseType::ke_None, true, ke_Cutoff, ke_None},
        {"an outfielder with nobody to relay", outfielder, false, eBaseType::ke_None, false, ke_Cutoff, ke_None},
        {"an outfielder to the cut-off man", outfielder, false, eBaseType::ke_None, true, ke_Cutoff, ke_Cutoff},
    };
    for (const Case& test : cases) {
        infielder.SetPosition(test.onSecond ? engine::Vec3(second.x, 0.0f, second.y) : infieldSpot);
        infielder.AssignedBase = test.assigned;
        relay.FielderBT()->SetRole(test.isThereACutoff ? eRole::Cutoff : relayRole);
        test.thrower.ClearThrowRequest();
        UserFielderController controller(Model(), test.thrower, nullptr, framework::Device::LocalPadDevice1);

        controller.CheckDoThrow(test.asked, eThrowType::OutAttempt);

        EXPECT_EQ(test.thrower.ThrowLocation(), test.kept) << test.name;
        EXPECT_EQ(test.thrower.ThrowType(), test.kept == ke_None ? eThrowType::None : eThrowType::OutAttempt)
            << test.name;
    }
    infielder.SetPosition(infieldSpot);
    infielder.AssignedBase = eBaseType::ke_None;
    relay.FielderBT()->SetRole(relayRole);
}

// The classic throw button aims where the direction pad points; left alone, it throws an out attempt to first base,
// and nothing else to anywhere.
TEST_F(UserFielding, TheClassicThrowWithNoDirectionGoesToFirstBase) {
    UserFielderController controller(Model(), *LeftFielder(), nullptr, framework::Device::LocalPadDevice1);
    EXPECT_EQ(controller.GetThrowLocationTypeFromInput(eThrowType::OutAttempt), eThrowLocation::ke_FirstBase);
    EXPECT_EQ(controller.GetThrowLocationTypeFromInput(eThrowType::FakeThrow), eThrowLocation::ke_None);
}

}  // namespace
}  // namespace game
