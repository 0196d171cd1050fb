#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "framework/core/device.h"
#include "game/data/players/positions.h"
#include "game/fielding/control/user_fielder_controller.h"
#include "game/fielding/fielder.h"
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

}  // namespace
}  // namespace game
