/*
 * Checks the base coaches in a running one-inning match: who is shown, where they stand, what they
 * wear and how they move. Every test goes in through `EnterMatch`, which returns only once a play
 * has started. The checks at each half inning share `ExpectTheCoachesOf`, which looks only at the
 * coaches visible at that moment. A disabled test takes pictures of the two boxes instead.
 */
#include <cstdlib>
#include <vector>

#include "engine/camera/camera_brain.h"
#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "game/camera/camera_manager.h"
#include "game/characters/records/uniform_info.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/stadium/coaches/base_coach.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The middle of the coaches' boxes drawn on the field, by first and by third base.
constexpr engine::Vec3 kFirstBaseBox{24.4f, 0.0f, -7.0f};
constexpr engine::Vec3 kThirdBaseBox{-7.0f, 0.0f, 24.4f};
/// Half the length of a box's longer side.
constexpr float kBoxReach = 3.0f;

class BaseCoaches : public ScenarioTest, public engine::Trackable {
protected:
    void EnterMatch() {
        BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
        match.OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        RunUntil([this] { return _playsStarted > 0; }, "the first pitch", 120 * probe::kFramesPerSecond);
    }

    static std::vector<BaseCoach*> ShownCoaches() {
        std::vector<BaseCoach*> shown;
        for (BaseCoach* coach : engine::FindComponents<BaseCoach>()) {
            // The scene holds four coaches through the whole match and two of them are visible at
            // a time, so the hidden pair must be left out here.
            if (coach->GetPlayerVisibility()) {
                shown.push_back(coach);
            }
        }
        return shown;
    }

    /// Both shown coaches wear the uniform of the side at bat and stand one in each box.
    static void ExpectTheCoachesOf(TeamSide atBat) {
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        const std::vector<BaseCoach*> shown = ShownCoaches();
        ASSERT_EQ(shown.size(), 2u);
        int inFirst = 0;
        int inThird = 0;
        for (const BaseCoach* coach : shown) {
            EXPECT_EQ(coach->TeamSide(), atBat);
            EXPECT_EQ(coach->UniformInfo(), BallGameModel::Instance()->Uniform(atBat));
            // The height is dropped, so the distance is measured along the ground: a coach at
            // (24.4, 1.2, -6.0) is 1.0 from the middle of the first-base box, well within the
            // reach of 3.
            const engine::Vec3 at = coach->GetNode().Position() * engine::Vec3(1, 0, 1);
            inFirst += engine::Distance(at, kFirstBaseBox) < kBoxReach ? 1 : 0;
            inThird += engine::Distance(at, kThirdBaseBox) < kBoxReach ? 1 : 0;
        }
        // Counting per box catches two coaches in the same one, which would give 2 and 0.
        EXPECT_EQ(inFirst, 1);
        EXPECT_EQ(inThird, 1);
    }

    // Counts plays since the match was entered; above zero means the match is under way.
    int _playsStarted = 0;
};

TEST_F(BaseCoaches, TwoCoachesOfTheSideAtBatStandInTheBoxesMoveIdlyTouchNothingAndChangeWithTheHalfInning) {
    EnterMatch();
    ASSERT_EQ(engine::FindComponents<BaseCoach>().size(), 4u);
    const TeamSide first = GameSetup::Current().GetOffenseTeamSide();
    ExpectTheCoachesOf(first);

    // Nothing of theirs can meet a ball, a fielder or a runner.
    for (BaseCoach* coach : engine::FindComponents<BaseCoach>()) {
        for (const engine::Collider* collider : coach->GetNode().GetComponentsInChildren<engine::Collider>(true)) {
            EXPECT_TRUE(collider->IsTrigger()) << collider->GetNode().Name();
        }
    }

    // Never frozen: the head of each moves as his stances follow one another.
    std::vector<engine::Vec3> heads;
    for (BaseCoach* coach : ShownCoaches()) {
        heads.push_back(Player::FindChildRecursive(coach->GetNode(), "joint_Head")->Position());
    }
    RunSeconds(4.0f);
    const std::vector<BaseCoach*> shown = ShownCoaches();
    // Heads and coaches are matched by index, so both calls must list the same number of coaches,
    // in the same order.
    ASSERT_EQ(shown.size(), heads.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_GT(engine::Distance(Player::FindChildRecursive(shown[i]->GetNode(), "joint_Head")->Position(), heads[i]),
                  0.01f);
    }

    // The side is captured by value, as it was at the start; the wait ends at the first change of
    // sides.
    RunUntil([first] { return GameSetup::Current().GetOffenseTeamSide() != first; }, "the other side at bat",
             900 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    ExpectTheCoachesOf(GameSetup::Current().GetOffenseTeamSide());
}

/// By hand: ZARVO_SHOTS=DIR game-tests --gtest_also_run_disabled_tests --gtest_filter=BaseCoaches.DISABLED_*
TEST_F(BaseCoaches, DISABLED_PicturesOfTheCoachesInTheirBoxes) {
    const char* folder = std::getenv("ZARVO_SHOTS");
    ASSERT_NE(folder, nullptr);
    OpenRenderer();
    EnterMatch();
    engine::Camera& lens = *CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    // With the brain off, the lens stays where the loop below puts it.
    lens.GetComponent<engine::CameraBrain>()->SetEnabled(false);
    const std::pair<const char*, engine::Vec3> views[] = {{"coach_first_base", kFirstBaseBox},
                                                          {"coach_third_base", kThirdBaseBox}};
    for (const auto& [name, box] : views) {
        // From the infield grass, towards the box and the stands behind it.
        const engine::Vec3 towardsField = engine::Normalized(engine::Vec3(13.7f, 0.0f, 13.7f) - box);
        // Seven units from the box towards the infield and 1.5 up: for first base the direction is
        // about (-0.46, 0, 0.89), which puts the lens near (21.2, 1.5, -0.8).
        lens.GetNode().SetPosition(box + towardsField * 7.0f + engine::Vec3(0.0f, 1.5f, 0.0f));
        lens.GetNode().SetRotation(
            engine::LookRotation(box + engine::Vec3(0.0f, 1.0f, 0.0f) - lens.GetNode().Position()));
        lens.fieldOfView = 40.0f;
        RunFrames(2);
        SaveScreenshot(engine::Path(folder) / fmt::format("{}.png", name));
    }
}

}  // namespace
}  // namespace game
