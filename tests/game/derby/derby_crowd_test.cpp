/*
 * Checks how the derby's crowd answers a hit, in two separate ways: the routine DerbyCrowdReaction
 * raises either the cheer or the sit event, and DerbyCrowdAudio plays sounds at the hit and again
 * when the ball comes down. The fixture's Hit launches a real trajectory and keeps it in path,
 * from which FlightTime tells the tests how long to wait. Hit therefore has to be called before
 * FlightTime.
 */
#include "game/derby/derby_crowd.h"

#include <cmath>
#include <memory>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/sound_bank.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/ball/ball_constants.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/boot/records/global_data.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_vozazezi.h"
#include "support/engine_test.h"

namespace game {
namespace {

constexpr const char* kGroan = "sfx_crowd_groan";
constexpr const char* kSwell = "sfx_derby_crowd_anticipation";
constexpr const char* kCheer = "sfx_crowd_roar";
constexpr const char* kOhhh = "sfx_crowd_ooh";

/// A derby whose crowd has one sound of each kind, so that every pick is known.
class DerbyCrowd : public EngineTest, public engine::Trackable {
protected:
    DerbyCrowd() {
        engine::CreateNode("Managers")->AddComponent<GlobalData>();
        derby = engine::CreateNode("Derby")->AddComponent<DerbyGame>();
        auto constants = std::make_shared<DerbyConstants>();
        constants->nonHomeRunSounds = {kGroan};
        constants->anticipationSounds = {kSwell};
        constants->homeRunSounds = {kCheer};
        constants->ohhhSounds = {kOhhh};
        // The constants are put into the derby through reflection, by field name, before the first
        // frame runs.
        engine::Reflected::Of(*derby).FindField("derbyConstants").Set(std::shared_ptr<DerbyConstants>(constants));
        _subscriptions.Add(DerbyCrowdController::OnCrowdCheer(), this, [this] { ++cheers; });
        _subscriptions.Add(DerbyCrowdController::OnCrowdSit(), this, [this] { ++sits; });
        for (const auto& bank : _banks) {
            Mixer().AddBank(bank);
        }
        RunFrame();
    }

    // The mixer is reached through a global and not owned by the fixture, so the banks added by
    // the constructor are taken out again.
    ~DerbyCrowd() override {
        for (const auto& bank : _banks) {
            Mixer().RemoveBank(bank);
        }
    }

    /// A fly ball hit `degreesOffCentre` round from straightaway centre field, whose ball is `feetFromWall` short of
    /// the fence; a negative distance gives the record no ball.
    DerbyHitInfoData Hit(HitResult result, float degreesOffCentre, float feetFromWall) {
        const float up = 35.0f * engine::kPi / 180.0f;
        // The angle is measured from the z axis towards x, and centre field lies at 45 degrees,
        // halfway between the two axes.
        const float round = (45.0f + degreesOffCentre) * engine::kPi / 180.0f;
        TrajectoryLaunch launch;
        launch.position = {0.0f, 1.0f, 0.0f};
        // The speed of 38 is split by the 35-degree climb into about 31.1 along the ground and
        // 21.8 upwards.
        launch.velocity = engine::Vec3(std::sin(round), 0.0f, std::cos(round)) * (std::cos(up) * 38.0f) +
                          engine::Vec3(0.0f, std::sin(up) * 38.0f, 0.0f);
        launch.startTime = engine::Time::Now();
        const TrajectoryTuning tuning{*_ball, *_batted, *_thrown, 3.0f, 2.0f, 1};
        // Each call replaces the stored path, so FlightTime speaks of the latest hit only.
        path = std::make_shared<const VozazeziTrajectory>(launch, tuning, nullptr);
        DerbyHitInfoData hit(result, path, 380.0f);
        hit.hitType = eHitType::FlyBall;
        if (feetFromWall >= 0.0f) {
            engine::Node* ball = engine::CreateNode("Ball");
            ball->SetPosition({20.0f, 10.0f, 20.0f});
            ball->AddComponent<DerbyVozazezi>()->distanceFromWall = feetFromWall;
            hit.vozazeziObject = ball;
        }
        return hit;
    }

    // The seconds from launch to first bounce. There is no path until Hit has made one.
    float FlightTime() const { return path->FirstBounceTime() - path->StartTime(); }

    static engine::Audio& Mixer() { return engine::Global<engine::Audio>(); }

    DerbyGame* derby = nullptr;
    std::shared_ptr<const VozazeziTrajectory> path;
    int cheers = 0;
    int sits = 0;

private:
    engine::Subscriptions _subscriptions;
    // These members are initialised before the constructor's body runs, which is why that body can
    // already add the banks to the mixer.
    const std::shared_ptr<engine::SoundBank> _banks[1] = {engine::LoadAsset<engine::SoundBank>("audio/sounds.json")};
    std::shared_ptr<BallConstants> _ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    std::shared_ptr<BallPhysicsContext> _batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    std::shared_ptr<BallPhysicsContext> _thrown = engine::LoadAsset<BallPhysicsContext>("ball/tuning/thrown_ball.json");
};

TEST_F(DerbyCrowd, TheFansStandOnlyForABallThatComesDownNearTheWall) {
    struct Case {
        HitResult result;
        float feetFromWall;  // negative: the record has no ball
        bool stands;
    };
    // The limit is exclusive: a ball 149 feet from the wall brings the fans to their feet and one
    // at 150 does not. Without a ball in the record they sit, even for a home run.
    const Case cases[] = {
        {HitResult::HomeRun, 30.0f, true}, {HitResult::Hit, 149.0f, true},    {HitResult::Hit, 150.0f, false},
        {HitResult::Hit, 400.0f, false},   {HitResult::Strike, -1.0f, false}, {HitResult::HomeRun, -1.0f, false},
    };
    for (const Case& c : cases) {
        // Both counters start again for each case, so exactly one event has to come from the
        // routine started below.
        cheers = 0;
        sits = 0;
        derby->StartRoutine(
            DerbyCrowdController::DerbyCrowdReaction(Hit(c.result, 0.0f, c.feetFromWall), derby->derbyConstants()));
        RunFrames(2);
        EXPECT_EQ(cheers, c.stands ? 1 : 0) << c.feetFromWall;
        EXPECT_EQ(sits, c.stands ? 0 : 1) << c.feetFromWall;
    }
}

TEST_F(DerbyCrowd, AHomeRunNearTheWallSwellsAtOnceAndIsCheeredWhenItComesDown) {
    DerbyCrowdAudio::OnHit(Hit(HitResult::HomeRun, 20.0f, 30.0f));
    // The flight has to last longer than a second for the two waits below to make sense: the first
    // ends half a second before the ball lands, the second half a second after.
    ASSERT_GT(FlightTime(), 1.0f);
    EXPECT_TRUE(Mixer().IsPlaying(kSwell));
    RunSeconds(FlightTime() - 0.5f);
    EXPECT_FALSE(Mixer().IsPlaying(kCheer));
    RunSeconds(1.0f);
    EXPECT_TRUE(Mixer().IsPlaying(kCheer));
    EXPECT_FALSE(Mixer().IsPlaying(kOhhh));
    EXPECT_FALSE(Mixer().IsPlaying(kGroan));
}

TEST_F(DerbyCrowd, AFlyBallShortOfTheFenceSwellsAndEndsInAnOhhhAndOneFarFromTheWallOnlyInTheOhhh) {
    DerbyCrowdAudio::OnHit(Hit(HitResult::Hit, 10.0f, 120.0f));
    EXPECT_TRUE(Mixer().IsPlaying(kSwell));
    RunSeconds(FlightTime() + 0.5f);
    EXPECT_TRUE(Mixer().IsPlaying(kOhhh));
    EXPECT_FALSE(Mixer().IsPlaying(kCheer));

    // The first ball's swell and ohhh are silenced, or they would be taken for sounds of the
    // second ball.
    Mixer().StopAll(0.0f);
    DerbyCrowdAudio::OnHit(Hit(HitResult::Hit, 10.0f, 200.0f));
    EXPECT_FALSE(Mixer().IsPlaying(kSwell));
    RunSeconds(FlightTime() + 0.5f);
    EXPECT_TRUE(Mixer().IsPlaying(kOhhh));
}

TEST_F(DerbyCrowd, ABallHookedFarFoulOnlyGroansAndNothingFollowsItDown) {
    // 62 degrees off centre is 107 from the z axis, 17 beyond the x axis. At 30 feet from the wall
    // the ball is near enough to swell for, so it is the angle that leaves only the groan.
    DerbyCrowdAudio::OnHit(Hit(HitResult::Hit, 62.0f, 30.0f));
    EXPECT_TRUE(Mixer().IsPlaying(kGroan));
    EXPECT_FALSE(Mixer().IsPlaying(kSwell));
    // Stopping the groan here lets the last check show that no second one follows when the ball
    // lands.
    Mixer().StopAll(0.0f);
    RunSeconds(FlightTime() + 0.5f);
    EXPECT_FALSE(Mixer().IsPlaying(kOhhh));
    EXPECT_FALSE(Mixer().IsPlaying(kCheer));
    EXPECT_FALSE(Mixer().IsPlaying(kGroan));
}

}  // namespace
}  // namespace game
