/*
 * Drives the cameras' view of a match by raising the match's own events on a model that has no
 * ball. Without a match or without a ball, every query tested gives a fixed answer at home plate.
 * Between StartWatching and StopWatching, a throw or an overthrow sets a flag, which stays set
 * until the matching check reads and clears it.
 */
#include "game/camera/ball_game_model_abstraction.h"

#include <cmath>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "game/match/ball_game_model.h"
#include "support/engine_test.h"

namespace game {
namespace {

class BallGameModelAbstractionTest : public EngineTest {
protected:
    BallGameModelAbstractionTest() : _match(engine::CreateNode("Match")->AddComponent<BallGameModel>()) {
        _match->SetEnabled(false);
    }

    engine::Ref<BallGameModel> _match;
};

// Before a match has its ball, and while its scene is taken down, a camera still gets an answer.
TEST_F(BallGameModelAbstractionTest, WithoutABallThePlayStaysAtHomePlate) {
    BallGameModelAbstraction unattached;
    BallGameModelAbstraction ballless;
    ballless.SetMatch(*_match);
    for (const BallGameModelAbstraction* view : {&unattached, &ballless}) {
        // Starts as ones, so that the zero found afterwards must have been written by the call,
        // although it returned false.
        engine::Vec3 bounce{1.0f};
        EXPECT_FALSE(view->GetFirstBouncePosition(bounce));
        EXPECT_EQ(bounce, engine::kZero);
        EXPECT_TRUE(view->DoesBallStopWithinDistance(0.0f));
        EXPECT_TRUE(view->DoesBallStopWithinDistanceXZ(0.0f));
        EXPECT_EQ(view->GetBallPosition(), engine::kZero);
        EXPECT_FALSE(view->BallPassedDistanceFromHomePlate(0.0f));
        EXPECT_FALSE(view->ThereAreMultipleRunners());
    }
}

TEST_F(BallGameModelAbstractionTest, WatchingKeepsEachFlagUntilItIsCheckedAndTheFlatDirectionOfAnOverthrow) {
    BallGameModelAbstraction view;
    view.SetMatch(*_match);
    // Raised before StartWatching, so it must leave no flag behind.
    _match->OnBallThrownAttempt.Raise(nullptr, nullptr, eThrowType{}, 1.0f);
    EXPECT_FALSE(view.CheckBallThrownAndClearFlag());

    view.StartWatching();
    _match->OnBallThrownAttempt.Raise(nullptr, nullptr, eThrowType{}, 1.0f);
    // Two throws before a check make one flag, not a count: the first check clears both.
    _match->OnBallThrownAttempt.Raise(nullptr, nullptr, eThrowType{}, 1.0f);
    EXPECT_TRUE(view.CheckBallThrownAndClearFlag());
    EXPECT_FALSE(view.CheckBallThrownAndClearFlag());

    _match->OnOverthrow.Raise(eThrowLocation{}, {0.0f, 10.0f, 10.0f});
    EXPECT_TRUE(view.CheckOverthrownAndClearFlag());
    EXPECT_FALSE(view.CheckOverthrownAndClearFlag());
    // The direction is scaled to length one before its height is dropped: (0, 10, 10) has length
    // 14.14, so z is 10 / 14.14 = 0.707, and it is not stretched back to 1 once y is 0.
    EXPECT_NEAR(view.OverthrowDirection().z, std::sqrt(0.5f), 1e-5f);
    EXPECT_EQ(view.OverthrowDirection().x, 0.0f);
    EXPECT_EQ(view.OverthrowDirection().y, 0.0f);

    view.StopWatching();
    _match->OnOverthrow.Raise(eThrowLocation{}, {1.0f, 0.0f, 0.0f});
    EXPECT_FALSE(view.CheckOverthrownAndClearFlag());
}

}  // namespace
}  // namespace game
