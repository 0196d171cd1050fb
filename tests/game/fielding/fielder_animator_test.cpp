#include <gtest/gtest.h>

#include "game/animation/animator/animator_bridge.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/data/players/positions.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The shortstop of a match that stands at its first pitch.
class FielderAnimatorBools : public ScenarioTest {
protected:
    FielderAnimatorBools() : _match(*this, {}) {
        _match.Start();
        RunUntil([&] { return Shortstop() != nullptr && Shortstop()->AnimatorBridge()->Animator() != nullptr; },
                 "the shortstop and his animator", 600);
    }

    Fielder* Shortstop() const { return _match.Model().GetFielder(eDefensePosition::ke_Shortstop).Get(); }
    AnimatorBridge& Animator() const { return *Shortstop()->AnimatorBridge(); }

private:
    probe::BareMatch _match;
};

// A shuffle step keeps him from being stopped, whether the stop is asked for once or again, and never keeps him from
// being set going; a bool that holds what is asked stays as it is.
TEST_F(FielderAnimatorBools, AShuffleStepRefusesOnlyTheStartOfAStop) {
    struct Case {
        bool shuffleStep;
        bool before;
        bool asked;
        bool after;
    };
    const Case cases[] = {
        {.shuffleStep = false, .before = false, .asked = true, .after = true},
        {.shuffleStep = false, .before = true, .asked = false, .after = false},
        {.shuffleStep = false, .before = true, .asked = true, .after = true},
        {.shuffleStep = true, .before = false, .asked = true, .after = false},
        {.shuffleStep = true, .before = true, .asked = true, .after = true},
        {.shuffleStep = true, .before = true, .asked = false, .after = false},
        {.shuffleStep = true, .before = false, .asked = false, .after = false},
    };
    for (const Case& test : cases) {
        Animator().SetBool(DefAnimHelper::FlyBallHash, test.shuffleStep, true);
        Animator().SetBool(DefAnimHelper::StoppingHash, test.before, true);

        Shortstop()->SetAnimatorBool(DefAnimHelper::StoppingHash, test.asked);

        EXPECT_EQ(Animator().GetBool(DefAnimHelper::StoppingHash), test.after)
            << "shuffle step " << test.shuffleStep << ", before " << test.before << ", asked " << test.asked;
    }
}

}  // namespace
}  // namespace game
