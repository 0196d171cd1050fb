/*
 * Solves whole ball paths from a launch and checks them against real distances, the park's wall
 * and poles, the foul rules and the rolling and bouncing rules. The fixture turns speed and angles
 * into a launch and solves it under the shipped tuning; a path comes back as a chain of flights,
 * rolls and rests on one clock, which the tests read through times, positions and segments.
 * Loading a park sets the fence that later solves use and fills the foul detector's static pole
 * data, so it must come before a path is solved or judged there. Other tests build walls and
 * ground by hand, and the last ones check the hit tuning by itself.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <numbers>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/assets/bundle.h"
#include "engine/assets/scenes.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/text/unicode.h"
#include "engine/physics/collider.h"
#include "engine/render/batch.h"
#include "engine/render/camera.h"
#include "engine/render/effects/debug_lines.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/ball/ball_constants.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/field/foul_detector.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/trajectory/rolling_trajectory.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "support/game/database_test.h"
#include "utils/misc/constants.h"

namespace game {

namespace {

constexpr float kMetresASecondPerMph = 0.44704f;
constexpr float kToCentreField = 45.0f;

// Height is left out and the distance is taken from the world's origin, not from the point of
// launch, which Hit puts about 0.57 m away from it.
float GroundDistanceOf(engine::Vec3 position) {
    return std::hypot(position.x, position.z);
}

/// Paths under the shipped tuning, on open ground until a park is loaded.
class BallPathTest : public DatabaseTest {
protected:
    // LoadPark loads another scene in the middle of a test, and the managers have to outlive that.
    BallPathTest() { engine::KeepAcrossLoads(*engine::FindNode("Managers")); }
    // The pole data is static, so without this a park's poles would still be there for the next
    // test.
    ~BallPathTest() override { FoulDetector::ClearFoulPoleData(); }

    // Makes a club's park the current one. The code names three things: the bundle in lower case,
    // the scene and the wall's node as it stands. The bundle is opened before the scene that is
    // loaded by name, and the wall and the poles are looked up last because they are objects of
    // that scene. It may be called again for another park, which replaces the bundle and the
    // fence.
    void LoadPark(eTeam club) {
        const std::string code = engine::EnumName(club);
        _park = engine::Bundle::OpenFile(engine::Bundle::ShippedPath("stadiums/stadium_" + engine::ToLower(code)));
        GameSetup::Current().SetTeam(TeamSide::Home, club, eRosterType::Original, false, false);
        engine::LoadSceneNow("Stadium_" + code + "_D");
        _fence = engine::FindNode(code + "_Wall_Collider")->AddComponent<FenceSimpleCollisionDetection>();
        _fence->Init();
        FoulDetector::SetupFoulPoleCollisionData();
    }

    /// `bearing` is in degrees from the first-base line towards third.
    VozazeziTrajectory Hit(float mph, float elevation, float bearing, float lift = 0.0f) const {
        // Bearing 0 points along +x, the first-base line, and 90 along +z. A ball hit at 100 mph,
        // 28 degrees up and at bearing 45 leaves at 44.7 m/s: 21.0 upwards and 27.9 along each of
        // x and z.
        const float up = elevation * std::numbers::pi_v<float> / 180.0f;
        const float round = bearing * std::numbers::pi_v<float> / 180.0f;
        TrajectoryLaunch launch;
        launch.position = {0.4f, 0.9f, 0.4f};
        launch.velocity = engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)) *
                          mph * kMetresASecondPerMph;
        // Only the vertical part of the spin's push is kept, scaled by `lift`; with the default of
        // 0 there is no push at all, so the ball keeps a straight ground track.
        launch.offsetVelocity =
            _batted->GetSpinOffset(launch.velocity, 0.0f, 0.0f, true) * engine::Vec3(0.0f, lift, 0.0f);
        launch.useSlowdownFactor = true;
        launch.wasHit = true;
        return Solve(launch);
    }

    // Until LoadPark has run the fence is null, and the path is solved as if on open ground.
    VozazeziTrajectory Solve(const TrajectoryLaunch& launch) const { return {launch, Tuning(), _fence}; }

    /// A bare hand takes a ball slower than 3 m/s.
    TrajectoryTuning Tuning() const { return {*_ball, *_batted, *_thrown, 3.0f, 2.0f, 1}; }
    const BallConstants& BallTuning() const { return *_ball; }

    // Differs from Hit in one thing: it adds the lift of the shipped fly-ball tuning, so that the
    // ball carries.
    VozazeziTrajectory Fly(float mph, float elevation, float bearing) const {
        return Hit(mph, elevation, bearing, _hits->BattingFlyBallMagnus.VerticalMultiplier);
    }

    // For tests that need the verdict alone; the moment that the detector also reports is dropped.
    static eFoulTrigger Judge(const VozazeziTrajectory& path) {
        float time = 0.0f;
        return FoulDetector::GetFoulTrigger(path, kBallRadius, time);
    }

private:
    // These hold the shared tuning for the whole test, so a test that loads the same file again
    // can reach the values that Hit works with.
    std::shared_ptr<BallConstants> _ball = engine::LoadAsset<BallConstants>("ball/tuning/ball.json");
    std::shared_ptr<BallPhysicsContext> _batted = engine::LoadAsset<BallPhysicsContext>("ball/tuning/batted_ball.json");
    std::shared_ptr<BallPhysicsContext> _thrown = engine::LoadAsset<BallPhysicsContext>("ball/tuning/thrown_ball.json");
    std::shared_ptr<HitConstants> _hits = engine::LoadAsset<HitConstants>("ball/tuning/hits.json");
    std::shared_ptr<engine::Bundle> _park;
    // Owned by the node in the loaded scene, not by the fixture. It goes stale when that scene is
    // replaced, which is why LoadPark sets it afresh after each load.
    FenceSimpleCollisionDetection* _fence = nullptr;
};

TEST_F(BallPathTest, FlyBallsCarryAndHangAsOnARealField) {
    // The ranges are wide enough for small changes of tuning: the drive may land 112 to 128 m out
    // after 4.0 to 5.6 s, the routine fly 82 to 102 m out.
    const VozazeziTrajectory drive = Fly(100.0f, 28.0f, kToCentreField);
    EXPECT_NEAR(GroundDistanceOf(drive.GetPosition(drive.FirstBounceTime())), 120.0f, 8.0f);
    EXPECT_NEAR(drive.FirstBounceTime(), 4.8f, 0.8f);

    const VozazeziTrajectory routine = Fly(85.0f, 38.0f, kToCentreField);
    EXPECT_NEAR(GroundDistanceOf(routine.GetPosition(routine.FirstBounceTime())), 92.0f, 10.0f);
}

// The derby books a hit at the straight distance from the bat to its first bounce, in feet, cut (never rounded) to a
// tenth; a hit booked with a distance of its own keeps that one.
TEST_F(BallPathTest, AHitIsMeasuredInFeetToItsFirstBounceAndCutToATenth) {
    constexpr float kFeetPerMetre = 3.2808399f;
    bool someWouldRoundUp = false;
    std::shared_ptr<const VozazeziTrajectory> path;
    // Twelve speeds, 80 to 98.7 mph, give twelve unrelated distances. The last path stays in
    // `path` and serves the booked hit below.
    for (float mph = 80.0f; mph <= 100.0f; mph += 1.7f) {
        path = std::make_shared<const VozazeziTrajectory>(Fly(mph, 30.0f, kToCentreField));
        const float feet =
            engine::Distance(path->GetPosition(path->FirstBounceTime()), path->GetStartPosition()) * kFeetPerMetre;
        SCOPED_TRACE(testing::Message() << mph << " mph flies " << feet << " feet");
        DerbyHitInfoData hit;
        hit.SetVozazeziTrajectory(path);
        EXPECT_EQ(hit.VozazeziTrajectory(), path);
        // Together the two bounds pin the cut: 371.27 feet must be booked as 371.2, since 371.3
        // would be above the true distance and 371.1 more than a tenth below it.
        EXPECT_LE(hit.distance, feet);
        EXPECT_GT(hit.distance, feet - 0.1f);
        // A tenth has no exact float, so being a whole number of tenths is checked with a small
        // tolerance.
        EXPECT_NEAR(hit.distance * 10.0f, std::round(hit.distance * 10.0f), 1e-3f);
        // 371.27 feet leaves 0.7 of a tenth, which rounding would lift to 371.3. At least one
        // distance has to be of that kind, or the loop could not tell cutting from rounding.
        someWouldRoundUp |= feet * 10.0f - std::floor(feet * 10.0f) >= 0.5f;
    }
    EXPECT_TRUE(someWouldRoundUp);

    // The path is handed over too, yet the distance given must win over the one the path would
    // yield.
    const DerbyHitInfoData booked(HitResult::HomeRun, path, 412.0f);
    EXPECT_EQ(booked.distance, 412.0f);
    EXPECT_EQ(booked.VozazeziTrajectory(), path);
    EXPECT_EQ(booked.hitResult, HitResult::HomeRun);
}

TEST_F(BallPathTest, AStillBallRestsWhereItIsAndSegmentsMeetWithoutGaps) {
    // Without speed there is no flight and no bounce: the path is a single resting piece that ends
    // when it starts, and the time of the first bounce is kNever rather than 0.
    const VozazeziTrajectory still = Hit(0.0f, 0.0f, 0.0f);
    ASSERT_EQ(still.SubTrajectory().size(), 1u);
    EXPECT_TRUE(still.HasStopped(0.0f));
    EXPECT_EQ(still.FirstBounceTime(), kNever);
    EXPECT_EQ(still.EndTime(), still.StartTime());

    const VozazeziTrajectory fly = Fly(90.0f, 30.0f, kToCentreField);
    const float landing = fly.FirstBounceTime();
    // The landing belongs to both pieces, as the end of the first and the start of the second.
    // Asked by time, the path answers with the earlier one.
    EXPECT_EQ(fly.GetSubTrajectoryIndex(landing), 0);
    EXPECT_EQ(fly.SubTrajectory()[1].StartTime(), landing);
    EXPECT_TRUE(fly.HasStopped(fly.EndTime() + 1.0f));
    // Before it starts the path answers with where the ball will rest.
    const engine::Vec3 rest = fly.GetEndPosition();
    EXPECT_EQ(fly.GetPosition(fly.StartTime() - 1.0f), rest);
    // A Solve that finds nothing still writes its result, the end of the path, so a caller has to
    // go by the return value and not by the time.
    float time = 0.0f;
    EXPECT_FALSE(fly.Solve(1000.0f, time));
    EXPECT_EQ(time, fly.EndTime());
}

// The path keeps the velocity that the bat gave, while it flies at the speed that the tuning's slowdown leaves.
TEST_F(BallPathTest, APathKeepsItsLaunchVelocityAndFliesAtTheSlowedOne) {
    engine::BoundField speedFactor =
        engine::Reflected::Of(*engine::LoadAsset<BallConstants>("ball/tuning/ball.json")).FindField("_hitSpeedFactor");
    const float shipped = speedFactor.Get<float>();
    speedFactor.Set(0.5f);
    const VozazeziTrajectory path = Hit(90.0f, 20.0f, kToCentreField);
    // Put back as soon as the path is solved, before the checks, because the object is shared. The
    // path has already taken in the halved factor.
    speedFactor.Set(shipped);

    // 90 mph is 40.2 m/s, which HitVelocity must still report, while the flight itself starts at
    // half of that, 20.1 m/s.
    const engine::Vec3 launch = path.HitVelocity();
    EXPECT_NEAR(engine::Length(launch), 90.0f * kMetresASecondPerMph, 1e-3f);
    EXPECT_NEAR(path.StartHorizontalVelocity().x, launch.x * 0.5f, 1e-4f);
    // The horizontal velocity has two components, so its y is the world's z.
    EXPECT_NEAR(path.StartHorizontalVelocity().y, launch.z * 0.5f, 1e-4f);
    const engine::Vec3 flown = path.GetVelocityAtTime(path.StartTime());
    EXPECT_NEAR(flown.y, launch.y * 0.5f, 1e-3f);
}

// A ball that has used up its bounces and still rolls slower than the speed at which the roll's hops start warns the
// developers, naming its velocity along the ground.
TEST_F(BallPathTest, ABallThatRollsOffTooSlowlyForItsHopsWarnsWithItsGroundVelocity) {
    // The sink has to be in place before the solve, since the warning comes while the path is
    // being built; the path itself is not needed.
    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                               engine::LogLevel::Warning);
    TrajectoryLaunch launch;
    launch.position = {0.0f, 1.0f, 0.0f};
    launch.velocity = {1.0f, 0.0f, 0.5f};
    Solve(launch);

    // The first group is the speed at which hops start, the second and third are the ball's
    // velocity along x and z.
    const std::regex named(
        R"(The ball physics Jump Scale Start Speed (\S+) is too high, it should be under \((\S+), (\S+)\))");
    const auto warning =
        std::ranges::find_if(warnings, [&](const std::string& text) { return std::regex_search(text, named); });
    ASSERT_NE(warning, warnings.end());
    std::smatch parts;
    // The match points into the warning's text, which stays in the vector as long as the parts are
    // read.
    std::regex_search(*warning, parts, named);
    const engine::Vec2 velocity{std::stof(parts[2]), std::stof(parts[3])};
    EXPECT_LE(engine::Length(velocity), std::stof(parts[1]));
    EXPECT_GT(velocity.x, 0.0f);
    // The launch went 0.5 along z for 1.0 along x. Bounces take speed away but must leave that
    // direction, so the ratio shows that the warning names the right two components in the right
    // order.
    EXPECT_NEAR(velocity.y / velocity.x, 0.5f, 1e-3f);
}

// A throw's time is estimated on a path that needs no bounce past the glove at its target.
TEST_F(BallPathTest, AThrowEstimateRestsWhereItFirstLandsBeyondItsTarget) {
    TrajectoryLaunch launch;
    launch.position = {0.0f, 1.8f, 0.0f};
    launch.velocity = {18.0f, 4.0f, 0.0f};
    launch.useThrowBallPhysic = true;
    // First the throw is solved without a limit, to learn where its flights come down; the same
    // launch is then solved with one.
    const VozazeziTrajectory free = Solve(launch);
    const engine::Vec2 target{30.0f, 0.0f};
    const auto& flights = free.SubTrajectory();
    // The first flight that comes down past the target. Rolls are left out, because the estimate
    // is meant to end at a landing.
    const auto beyond = std::ranges::find_if(flights, [&](const VozazeziSubTrajectory& segment) {
        return segment.IsBallistic() && segment.EndPosition().x > target.x;
    });
    ASSERT_NE(beyond, flights.end());
    // Counts the flights up to and including that one. If the third flight is the first to pass
    // the target, this is 3, and the estimate must have 4 pieces: three flights and a rest.
    const auto landings = static_cast<std::size_t>(beyond - flights.begin()) + 1;
    // With a first landing already past the target, the estimate would stop at once and say
    // nothing about the bounces before it.
    ASSERT_GE(landings, 2u) << "the first landing must fall short of the target";

    launch.travelLimit = target;
    const VozazeziTrajectory estimate = Solve(launch);
    ASSERT_EQ(estimate.SubTrajectory().size(), landings + 1);
    EXPECT_TRUE(std::ranges::none_of(estimate.SubTrajectory(), &VozazeziSubTrajectory::IsRolling));
    // The limit may only cut the path short: the place and time of the landing must be those of
    // the free throw.
    EXPECT_LT(engine::Distance(estimate.GetEndPosition(), beyond->EndPosition()), 1e-4f);
    EXPECT_EQ(estimate.EndTime(), beyond->EndTime());
}

TEST_F(BallPathTest, TheWallStopsOrIsClearedAndTheLinesDecideFairAndFoul) {
    LoadPark(eTeam::HRB);

    // A ball over the wall rests where it lands beyond it, with no roll.
    const VozazeziTrajectory homeRun = Fly(112.0f, 28.0f, 20.0f);
    EXPECT_TRUE(homeRun.TerminateOutside());
    // The ball is outside from the moment it crosses the wall, while still in the air. The two
    // pieces are then the flight and the rest at the landing.
    EXPECT_LT(homeRun.OutsideTime(), homeRun.FirstBounceTime());
    EXPECT_EQ(homeRun.SubTrajectory().size(), 2u);
    EXPECT_EQ(homeRun.EndTime(), homeRun.FirstBounceTime());
    EXPECT_EQ(Judge(homeRun), eFoulTrigger::None);

    // A ball that meets the wall comes off it a centimetre in front, at the moment of the contact.
    const VozazeziTrajectory gapper = Hit(105.0f, 14.0f, 20.0f);
    ASSERT_NE(gapper.FirstFenceEvent(), nullptr);
    const FenceEvent& wall = *gapper.FirstFenceEvent();
    EXPECT_TRUE(wall.Collide);
    EXPECT_FALSE(gapper.TerminateOutside());
    EXPECT_TRUE(gapper.BounceInside());
    const auto& segments = gapper.SubTrajectory();
    // The piece that the wall ends carries the contact's own time as its end, so it can be found
    // by exact comparison. The assertion after it makes sure that a rebound follows before it is
    // read.
    const auto met = std::ranges::find(segments, wall.Time, &VozazeziSubTrajectory::EndTime);
    ASSERT_LT(met + 1, segments.end());
    EXPECT_TRUE(met->IsBallistic());
    EXPECT_LT(engine::Distance((met + 1)->StartPosition(), wall.BallPosition + wall.Normal * 0.01f), 1e-4f);
    // Coming to rest nearer to home than the contact shows that the ball went back into the field
    // and not along or through the wall.
    EXPECT_LT(GroundDistanceOf(gapper.GetEndPosition()), GroundDistanceOf(gapper.FirstFenceEvent()->BallPosition));

    // The launch is 0.4 m inside the first-base line. At bearing 3 the ball moves away from the
    // line. At -3 and steeply down it bounces fair about 2.5 m out and crosses the line near 8 m.
    // At -6 and nearly level it is over the line after 4 m, still in the air, and comes down foul.
    EXPECT_EQ(Judge(Hit(90.0f, -4.0f, 3.0f)), eFoulTrigger::None);
    EXPECT_EQ(Judge(Hit(90.0f, -20.0f, -3.0f)), eFoulTrigger::CrossFirstBaseLine);
    EXPECT_EQ(Judge(Hit(90.0f, -4.0f, -6.0f)), eFoulTrigger::TouchGroundFenceOrOutOfPlay);
    EXPECT_NE(Judge(Fly(112.0f, 28.0f, 95.0f)), eFoulTrigger::None);
}

TEST_F(BallPathTest, AGrounderThatRollsFoulIsFoulOnlyBeforeTheBase) {
    LoadPark(eTeam::HRB);
    struct Case {
        float bearing;
        eFoulTrigger trigger;
    };
    // It bounces fair in front of the plate and drifts across the first-base line, before the bag or past it.
    const Case cases[] = {{-3.0f, eFoulTrigger::CrossFirstBaseLine}, {-0.8f, eFoulTrigger::None}};
    for (const Case& c : cases) {
        const VozazeziTrajectory path = Hit(70.0f, -20.0f, c.bearing);
        float crossing = 0.0f;
        EXPECT_EQ(FoulDetector::GetFoulTrigger(path, kBallRadius, crossing), c.trigger) << c.bearing;
        // A fair ball has no moment of crossing, so there is no place to look up on the path and
        // the rest of the checks are skipped.
        if (c.trigger == eFoulTrigger::None) {
            EXPECT_EQ(crossing, kNever);
            continue;
        }
        const engine::Vec3 where = path.GetPosition(crossing);
        // The ball is foul when it is wholly over the line, so its centre is a radius beyond it
        // and not on it.
        EXPECT_NEAR(where.z, -kBallRadius, 0.02f);
        EXPECT_LT(where.x, 27.6225f);
        EXPECT_GE(crossing, path.FirstBounceTime());
    }
}

TEST_F(BallPathTest, ABallThatLandsFoulAndRollsFairIsFairOnlyBeforeTheBase) {
    LoadPark(eTeam::HRB);
    struct Case {
        float upTheLine;
        eFoulTrigger trigger;
    };
    // It comes down just outside the third-base line and rolls across it into fair ground.
    const Case cases[] = {{10.0f, eFoulTrigger::LandedFoulEndInFair},
                          {35.0f, eFoulTrigger::TouchGroundFenceOrOutOfPlay}};
    for (const Case& c : cases) {
        TrajectoryLaunch launch;
        // The ball moves straight along +x, across the line, so its distance up the line stays as
        // given: 10 m is before the base and 35 m past it. From 0.9 m up it falls for about 0.27 s
        // and at 8 m/s covers some 2.2 m, which leaves it just short of the line.
        launch.position = {-3.0f, 0.9f, c.upTheLine};
        launch.velocity = {8.0f, -2.0f, 0.0f};
        launch.useSlowdownFactor = true;
        launch.wasHit = true;
        const VozazeziTrajectory path = Solve(launch);
        // These two assertions check the premise, a foul landing and a fair rest, so that a change
        // of tuning that breaks it is not mistaken for a wrong verdict.
        ASSERT_LT(path.GetPosition(path.FirstBounceTime()).x, -kBallRadius) << c.upTheLine;
        ASSERT_GT(path.GetEndPosition().x, 0.0f) << c.upTheLine;

        float crossing = 0.0f;
        EXPECT_EQ(FoulDetector::GetFoulTrigger(path, kBallRadius, crossing), c.trigger) << c.upTheLine;
        if (c.trigger == eFoulTrigger::LandedFoulEndInFair) {
            EXPECT_GE(crossing, path.FirstBounceTime());
            // Here the ball comes from the foul side, so it counts as in fair ground as soon as
            // its leading edge touches the line, with the centre still a radius outside.
            EXPECT_NEAR(path.GetPosition(crossing).x, -kBallRadius, 0.02f);
        }
    }
}

TEST_F(BallPathTest, EveryPathInEveryParkIsUnbrokenEndsAndLeavesOnlyOverTheWall) {
    for (int club = 0; club < kClubCount; ++club) {
        LoadPark(static_cast<eTeam>(club));
        for (int shot = 0; shot < 120; ++shot) {
            // The remainders spread the shots over 20 to 114 mph, -25 to 74 degrees up and -30 to
            // 119 degrees round, the same in each run. In park 0 shot 3 is 36 mph, 14 up and -21
            // round; each further park turns the bearings by 7, so the parks do not see the same
            // set.
            const float mph = 20.0f + static_cast<float>(shot * 37 % 95);
            const float elevation = -25.0f + static_cast<float>(shot * 13 % 100);
            const float bearing = -30.0f + static_cast<float>((shot * 53 + club * 7) % 150);
            SCOPED_TRACE(fmt::format("park {}, {} mph, {} up, {} round", club, mph, elevation, bearing));
            const VozazeziTrajectory path = Fly(mph, elevation, bearing);
            // Asserted first, because it also bounds the stepping loop below.
            ASSERT_LT(path.EndTime(), 40.0f);
            // Beyond the wall the height is not checked: the walk stops when the ball leaves the
            // park or the path ends, whichever comes first.
            const float until = std::min(path.EndTime(), path.OutsideTime());
            for (float time = 0.0f; time < until; time += 0.05f) {
                const engine::Vec3 position = path.GetPosition(time);
                ASSERT_GT(position.y, -0.01f) << time;
                // 3.5 m in 0.05 s is 70 m/s, well above the fastest shot's 51 m/s, so a larger
                // step is a gap between two pieces and not mere speed.
                ASSERT_LT(engine::Distance(position, path.GetPosition(time + 0.05f)), 3.5f) << time;
            }
            // A path that is not marked as having left must rest inside; a ball that slipped
            // through a wall unnoticed would end up too far out.
            if (!path.TerminateOutside()) {
                ASSERT_LT(GroundDistanceOf(path.GetEndPosition()), 140.0f);
            }
        }
    }
}

TEST_F(BallPathTest, AGrounderSlowsAtTheLipOfTheGrassAndIsSplitWhereABareHandCanTakeIt) {
    LoadPark(eTeam::HRB);
    // Both counts are checked at the end, since the checks in the loop are conditional and would
    // pass without a single lip or split.
    int lips = 0;
    int bareHanded = 0;
    for (float bearing = 5.0f; bearing <= 85.0f; bearing += 10.0f) {
        SCOPED_TRACE(fmt::format("{} round", bearing));
        const VozazeziTrajectory path = Hit(60.0f, -8.0f, bearing);
        const auto& segments = path.SubTrajectory();
        for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
            // Flights and rests give null here, so what remains are two rolls in a row. A piece
            // that ended at the wall is left out as well, because the wall changes the speed for a
            // reason of its own.
            const auto* piece = dynamic_cast<const RollingTrajectory*>(&segments[i].Trajectory());
            const auto* next = dynamic_cast<const RollingTrajectory*>(&segments[i + 1].Trajectory());
            if (piece == nullptr || next == nullptr || piece->HitWall()) {
                continue;
            }
            // The speed just before and just after the joint, both taken at the same moment but
            // from different pieces.
            const float speedBefore = engine::Length(segments[i].GetVelocityAtTime(segments[i].EndTime()));
            const float speedAfter = engine::Length(segments[i + 1].GetVelocityAtTime(segments[i + 1].StartTime()));
            if (piece->ContactSurface() == SurfaceType::Dirt && next->ContactSurface() == SurfaceType::Grass) {
                ++lips;
                // Going from dirt onto grass costs a fifth of the speed: 10 m/s becomes 8. Other
                // joints between rolls only mark a change and must leave the speed alone.
                EXPECT_NEAR(speedAfter, speedBefore * 0.8f, 0.01f);
            } else {
                EXPECT_NEAR(speedAfter, speedBefore, 0.01f);
            }
            if (!piece->IsBarehandedCatchPossible() && next->IsBarehandedCatchPossible()) {
                ++bareHanded;
                EXPECT_LE(speedBefore, 3.0f);
                // The split lies between 2.96 and 3.0 m/s, so it comes right where the ball drops
                // under the limit given in Tuning and not somewhere later.
                EXPECT_GT(speedBefore, 3.0f - 0.02f * 2.0f);
            }
        }
        // Hops never lift the ball more than two metres, nor sink it into the ground.
        for (float time = path.FirstBounceTime(); time < path.EndTime(); time += 0.01f) {
            if (path.IsRolling(time)) {
                // The position is the ball's centre, so a ball lying on the ground is one radius
                // up.
                ASSERT_GE(path.GetPosition(time).y, kBallRadius);
                ASSERT_LE(path.GetPosition(time).y, kBallRadius + 2.0f);
            }
        }
    }
    EXPECT_GT(lips, 0);
    EXPECT_GT(bareHanded, 0);
}

// A roller that reaches the wall ends at the contact; the next piece starts a centimetre in front of the wall, back
// towards the field.
TEST_F(BallPathTest, ARollerThatReachesTheWallComesBackOffItFromJustInFront) {
    LoadPark(eTeam::HRB);
    // This drive only serves to find a real point on the wall, with its normal, for the rollers to
    // be aimed at.
    const VozazeziTrajectory gapper = Hit(105.0f, 14.0f, 20.0f);
    ASSERT_NE(gapper.FirstFenceEvent(), nullptr);
    const FenceEvent& wall = *gapper.FirstFenceEvent();
    int rebounds = 0;
    for (const float metres : {4.0f, 8.0f, 12.0f}) {
        SCOPED_TRACE(fmt::format("{} m from the wall", metres));
        // Backing off along the normal puts the start in the field in front of the wall. The
        // height is then replaced by the ball's radius, so that it starts on the ground.
        const engine::Vec3 from = wall.BallPosition + wall.Normal * metres;
        const VozazeziTrajectory path =
            Solve({.position = {from.x, kBallRadius, from.z}, .velocity = -wall.Normal * 15.0f});
        const auto& segments = path.SubTrajectory();
        for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
            const auto* piece = dynamic_cast<const RollingTrajectory*>(&segments[i].Trajectory());
            // Only rolls that ended at the wall matter here; a ball can also meet it in the middle
            // of a hop or bounce, and such pieces are passed over.
            if (piece == nullptr || !piece->HitWall()) {
                continue;
            }
            ++rebounds;
            const FenceEvent* contact = nullptr;
            for (int e = 0; e < path.FenceEventCount() && contact == nullptr; ++e) {
                // Contact and piece share the same time value, so exact comparison finds the event
                // that ended this roll even when the path has several.
                if (path.GetFenceEvent(e)->Time == segments[i].EndTime()) {
                    contact = path.GetFenceEvent(e);
                }
            }
            ASSERT_NE(contact, nullptr);
            EXPECT_TRUE(contact->Collide);
            // The piece's local end time counts from its own start and still tells how long it
            // would have rolled. The wall must have cut it shorter than that.
            EXPECT_LT(segments[i].EndTime(), segments[i].StartTime() + piece->LocalEndTime());
            const VozazeziSubTrajectory& next = segments[i + 1];
            EXPECT_EQ(next.StartTime(), contact->Time);
            EXPECT_LT(engine::Distance(next.StartPosition(), contact->BallPosition + contact->Normal * 0.01f), 1e-4f);
            // The normal points into the field, so a positive product means that the ball is
            // moving away from the wall.
            EXPECT_GT(engine::Dot(next.GetVelocityAtTime(next.StartTime()), contact->Normal), 0.0f);
        }
    }
    // Not each distance has to give a roll into the wall, but without a single one nothing above
    // was checked.
    EXPECT_GT(rebounds, 0);
}

// A roll's first hop takes its size from what the ball has just crossed: the lip of the grass, else the wall. The
// pieces before it are too slow to hop, so that nothing is carried over.
TEST_F(BallPathTest, ARollOpensWithALipHopOntoTheGrassOrAReboundHopOffTheWall) {
    const BallConstants& ball = BallTuning();
    // The same spot and two speeds: 10 m/s is fast enough for a hop, 1.5 m/s is not.
    const engine::Vec3 start(10.0f, kBallRadius, 10.0f);
    const engine::Vec3 fast(10.0f, 0.0f, 0.0f);
    const engine::Vec3 slow(1.5f, 0.0f, 0.0f);
    struct Case {
        std::string_view name;
        SurfaceType before;
        bool offTheWall;
        SurfaceType after;
        float max;
        float speedMax;
        float randomization;
    };
    // The second case has both a lip and a wall behind it and expects the lip's values, which
    // fixes which of the two wins. The last has neither and gets the ordinary hop.
    const Case cases[] = {
        {"onto the grass", SurfaceType::Dirt, false, SurfaceType::Grass, ball.BobbleLipMax(), ball.BobbleSpeedLipMax(),
         ball.BobbleLipRandomization()},
        {"off the wall onto the grass", SurfaceType::Dirt, true, SurfaceType::Grass, ball.BobbleLipMax(),
         ball.BobbleSpeedLipMax(), ball.BobbleLipRandomization()},
        {"off the wall", SurfaceType::Grass, true, SurfaceType::Grass, ball.BobbleReboundMax(),
         ball.BobbleSpeedReboundMax(), ball.BobbleReboundRandomization()},
        {"on along the dirt", SurfaceType::Dirt, false, SurfaceType::Dirt, ball.BobbleMax(), ball.BobbleSpeedMax(),
         ball.BobbleRandomization()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RollingTrajectory before(start, slow, 5.0f, c.before, nullptr, Tuning());
        // Index -1 asks for the last hop. A force of 0 means that there was none, so nothing can
        // spill over into the next piece.
        ASSERT_EQ(before.GetBobbleStartForce(-1), 0.0f);
        // Set before the next piece is made, because that piece looks at its predecessor while it
        // is being constructed.
        before.SetHitWall(c.offTheWall);
        const RollingTrajectory after(start, fast, 5.0f, c.after, &before, Tuning());

        const float step = 0.02f;
        // The first hop starts one step of 0.02 s into the roll, when 5 m/s² has brought 10 m/s
        // down to 9.9. It is that speed which enters the size of the hop.
        const float speed = engine::Length(fast) - 5.0f * step;
        EXPECT_NEAR(after.GetBobbleStartTime(0), step, 1e-6f);
        const float force = after.GetBobbleStartForce(0);
        // The size is random within a band under its maximum. With a base of 0.2, 0.01 per m/s and
        // a randomization of 0.5, the top would be 0.2 + 9.9 * 0.01 = 0.299 and the bottom half of
        // it, 0.1495.
        EXPECT_LE(force, c.max + speed * c.speedMax + 1e-5f);
        EXPECT_GE(force, (1.0f - c.randomization) * (c.max + speed * c.speedMax) - 1e-5f);
    }
}

// A hop under way when a piece ends goes on in the next one, even on a piece too slow for hops of its own.
TEST_F(BallPathTest, AHopUnderWayGoesOnIntoTheNextPieceWhichTooSlowMakesNoneOfItsOwn) {
    const engine::Vec3 start(10.0f, kBallRadius, 10.0f);
    const RollingTrajectory before(start, {10.01f, 0.0f, 0.0f}, 5.0f, SurfaceType::Grass, nullptr, Tuning());
    // The premise: the first piece has a last hop that can still be going on when it ends.
    ASSERT_GT(before.GetBobbleStartForce(-1), 0.0f);
    // The next piece starts where the first one ends, at a speed too low for hops of its own, so
    // what it shows can only have been carried over.
    const RollingTrajectory after(before.GetPositionAtTime(before.LocalEndTime(), true), {1.5f, 0.0f, 0.0f}, 5.0f,
                                  SurfaceType::Grass, &before, Tuning());

    EXPECT_EQ(after.GetBobbleStartForce(0), before.GetBobbleStartForce(-1));
    // The hop's start is moved onto the new piece's clock. One that began 0.1 s before the end of
    // the first piece starts at -0.1 in the second.
    EXPECT_NEAR(after.GetBobbleStartTime(0), before.GetBobbleStartTime(-1) - before.LocalEndTime(), 1e-5f);
    // After the hop that was carried over nothing follows, since the slow piece adds none.
    EXPECT_EQ(after.GetBobbleStartForce(1), 0.0f);
    for (float time = 0.03f; time < 0.5f; time += 0.01f) {
        // The height must go on without a break. The first piece can still be asked past its end,
        // and its answer there is the measure for the second.
        ASSERT_NEAR(after.GetBobbleHeight(time), before.GetBobbleHeight(before.LocalEndTime() + time), 1e-4f) << time;
    }
}

namespace {

// The ends of the developers' cyan lines drawn since they were last aged, read back from the quads that show them.
std::vector<engine::Vec3> CyanLineEnds() {
    // Lines are turned into quads for a certain camera, so one is made for this single reading and
    // removed again straight after it.
    engine::Camera& camera = *engine::CreateNode("Camera")->AddComponent<engine::Camera>();
    camera.GetNode().SetPosition({0.0f, 30.0f, -30.0f});
    engine::BatchList batches;
    engine::Global<engine::DebugLines>().AddBatches(camera, batches);
    engine::Destroy(&camera.GetNode());
    std::vector<engine::Vec3> ends;
    for (const engine::Batch& batch : batches) {
        // A line is a quad of four vertices, and the first one's colour tells the developers' cyan
        // from other lines. The condition keeps an incomplete quad at the end from being read.
        for (std::size_t quad = 0; quad + 3 < batch.vertices.size(); quad += 4) {
            if (batch.vertices[quad].color == engine::kCyan) {
                // Vertices 0 and 1 lie on either side of one end and 2 and 3 on either side of the
                // other, so the middle of each pair is the line's end without its width.
                for (const std::size_t corner : {quad, quad + 2}) {
                    ends.push_back((batch.vertices[corner].position + batch.vertices[corner + 1].position) * 0.5f);
                }
            }
        }
    }
    // Ages the lines away, so that the next reading finds only what was drawn after this one.
    engine::Global<engine::DebugLines>().Age(1.0f);
    return ends;
}

}  // namespace

// A roll shown in the world gets its line there once; the developers' cyan line is drawn on every call after that, and
// over the whole roll, to where the ball stops, when no span is given.
TEST_F(BallPathTest, AShownRollIsLinedInTheWorldOnceAndForTheDevelopersOnEveryLaterCall) {
    engine::DebugLines& lines = engine::Global<engine::DebugLines>();
    lines.visible = true;
    // Clears what earlier drawing may have left, since the counts below start from none.
    lines.Age(1.0f);
    const engine::Vec3 start(10.0f, kBallRadius, 10.0f);
    const RollingTrajectory roll(start, {1.5f, 0.0f, 0.0f}, 5.0f, SurfaceType::Grass, nullptr, Tuning());

    roll.DebugDraw(0.0f, 0.1f, 2, true);
    EXPECT_NE(engine::FindNode("RollingTrajectory"), nullptr);
    // The first call goes into making the line in the world, and the developers' line is left out
    // that time.
    EXPECT_TRUE(CyanLineEnds().empty());
    roll.DebugDraw(0.0f, 0.1f, 2, true);
    EXPECT_EQ(CyanLineEnds().size(), 2u);
    // With the world's line not asked for, the cyan one is drawn all the same. Two ends are one
    // line.
    roll.DebugDraw(0.0f, 0.1f, 2, false);
    EXPECT_EQ(CyanLineEnds().size(), 2u);

    roll.DebugDraw(2);
    const std::vector<engine::Vec3> whole = CyanLineEnds();
    ASSERT_EQ(whole.size(), 2u);
    const engine::Vec3 stop = roll.GetPositionAtTime(roll.TimeAtVelocityZero(), true);
    // Which end comes first is left open, so the nearer one has to be where the ball stops.
    EXPECT_LT(std::min(engine::Distance(whole[0], stop), engine::Distance(whole[1], stop)), 1e-3f);
    engine::Destroy(engine::FindNode("RollingTrajectory"));
    lines.visible = false;
}

TEST_F(BallPathTest, AFlyThatMeetsAFoulPoleStrikesItAndOneThatPassesCloseIsJudgedBySide) {
    LoadPark(eTeam::HRB);
    // Poles are kept as points on the ground, so y in their position is the world's z.
    const std::vector<FoulPoleData> poles = FoulDetector::GetFoulPoleDataListForBaseLine(eBaseLine::FirstBase);
    ASSERT_EQ(poles.size(), 1u);
    const engine::Vec2 pole = poles.front().position;
    // Straight at it from where the ball leaves the bat: without side spin the ground track is straight.
    const float poleBearing = std::atan2(pole.y - 0.4f, pole.x - 0.4f) * 180.0f / std::numbers::pi_v<float>;

    // Of the flies that reach the pole on the fly, one that meets it.
    std::optional<VozazeziTrajectory> strike;
    // Which launch meets the pole depends on the tuning and the park, so it is searched for: up to
    // 41 elevations by 13 speeds, and the first strike ends both loops.
    for (float elevation = 20.0f; elevation <= 40.0f && !strike; elevation += 0.5f) {
        for (float mph = 95.0f; mph <= 125.0f && !strike; mph += 2.5f) {
            VozazeziTrajectory path = Hit(mph, elevation, poleBearing);
            if (path.FoulPoleCollisionState() == eFoulPoleCollisionState::BallCollision) {
                strike.emplace(std::move(path));
            }
        }
    }
    ASSERT_TRUE(strike);
    ASSERT_TRUE(strike->FoulPoleCollisionEvent());
    const FoulPoleCollisionEvent& event = *strike->FoulPoleCollisionEvent();
    EXPECT_LT(event.Time, strike->FirstBounceTime());
    // At the contact the centres are about the pole's radius apart; the tolerance leaves room for
    // the ball's own size.
    EXPECT_NEAR(engine::Distance(engine::Vec2(event.BallPosition.x, event.BallPosition.z), pole), poles.front().radius,
                0.3f);
    // A ball that strikes the pole is fair, from the moment it strikes it.
    float when = 0.0f;
    EXPECT_EQ(FoulDetector::GetFoulTrigger(*strike, kBallRadius, when), eFoulTrigger::None);
    EXPECT_EQ(when, event.Time);

    // A few metres inside the pole the ball passes on the fair side, a few metres outside it on the foul side.
    const auto passing = [&](float bearing) {
        for (float mph = 100.0f; mph <= 130.0f; mph += 2.5f) {
            const VozazeziTrajectory path = Hit(mph, 30.0f, bearing);
            if (path.TerminateOutside() && path.FoulPoleCollisionState() != eFoulPoleCollisionState::None) {
                return path.FoulPoleCollisionState();
            }
        }
        return eFoulPoleCollisionState::None;
    };
    // How many degrees one metre beside the pole is worth, seen from home. At 100 m it is 0.57, so
    // 4 m are about 2.3 degrees. Adding turns towards third and thus into fair ground, subtracting
    // into foul.
    const float aMetreAtThePole = 180.0f / std::numbers::pi_v<float> / engine::Length(pole);
    const eFoulPoleCollisionState inside = passing(poleBearing + 4.0f * aMetreAtThePole);
    const eFoulPoleCollisionState outside = passing(poleBearing - 4.0f * aMetreAtThePole);
    // Near and very near are both accepted, since the exact distance depends on the speed that was
    // found; what counts is the side.
    EXPECT_TRUE(inside == eFoulPoleCollisionState::BallNearFair || inside == eFoulPoleCollisionState::BallVeryNearFair)
        << engine::EnumName(inside);
    EXPECT_TRUE(outside == eFoulPoleCollisionState::BallNearFoul ||
                outside == eFoulPoleCollisionState::BallVeryNearFoul)
        << engine::EnumName(outside);

    // One that passes just inside is fair from the moment it clears the wall.
    bool judged = false;
    for (float mph = 100.0f; mph <= 130.0f && !judged; mph += 2.5f) {
        const VozazeziTrajectory path = Hit(mph, 30.0f, poleBearing + 4.0f * aMetreAtThePole);
        // The speeds are gone through again, because the lambda gave back only the verdict and not
        // the path. The same state as before picks an equal flight.
        if (path.TerminateOutside() && path.FoulPoleCollisionState() == inside) {
            ASSERT_FALSE(path.FoulPoleCollisionEvent());
            float when = 0.0f;
            EXPECT_EQ(FoulDetector::GetFoulTrigger(path, kBallRadius, when), eFoulTrigger::None);
            // With no contact at the pole, the moment of the decision is that of the crossing of
            // the fence.
            EXPECT_EQ(when, path.FirstFenceTime());
            judged = true;
        }
    }
    // Fails when no speed produced such a flight, as the checks inside would then not have run.
    EXPECT_TRUE(judged);
}

// The poles are the tagged objects with a collider, as wide as it is; the next park's poles replace them all.
TEST_F(BallPathTest, ThePolesAreTheTaggedCollidersAndTheNextParkReplacesThem) {
    const auto place = [](const char* name, const char* tag, engine::Vec3 position) {
        engine::Node* node = engine::CreateNode(name);
        node->SetTag(tag);
        node->SetPosition(position);
        return node;
    };
    engine::Node* right = place("Right pole", "FirstBaseFoulPole", {95.0f, 0.0f, 0.5f});
    // The scale stretches the box along z from 0.8 to 1.6 m, which makes it wider there than its
    // 1.2 m along x. Half of 1.6 is the radius of 0.8 expected below; without the scale it would
    // be 0.6.
    right->SetLocalScale({1.0f, 1.0f, 2.0f});
    right->AddComponent<engine::BoxCollider>()->SetSize({1.2f, 30.0f, 0.8f});
    // Has the tag but no collider, so it must not appear in the list, although it stands on the
    // same line as the right pole.
    engine::Node* bare = place("Bare pole", "FirstBaseFoulPole", {96.0f, 0.0f, 0.0f});
    engine::Node* left = place("Left pole", "ThirdBaseFoulPole", {0.0f, 0.0f, 99.0f});
    left->AddComponent<engine::CapsuleCollider>()->SetRadius(0.3f);
    engine::Node* ball = place("Round pole", "ThirdBaseFoulPole", {0.5f, 0.0f, 101.0f});
    ball->AddComponent<engine::SphereCollider>()->SetRadius(0.25f);
    FoulDetector::SetupFoulPoleCollisionData();

    const std::vector<FoulPoleData> first = FoulDetector::GetFoulPoleDataListForBaseLine(eBaseLine::FirstBase);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].collider->GetNode().Name(), "Right pole");
    EXPECT_EQ(first[0].position, engine::Vec2(95.0f, 0.5f));
    EXPECT_NEAR(first[0].radius, 0.8f, 1e-5f);  // half the box's wider side on the ground
    EXPECT_EQ(first[0].baseLine, eBaseLine::FirstBase);
    const std::vector<FoulPoleData> third = FoulDetector::GetFoulPoleDataListForBaseLine(eBaseLine::ThirdBase);
    ASSERT_EQ(third.size(), 2u);
    EXPECT_FLOAT_EQ(third[0].radius, 0.3f);
    EXPECT_FLOAT_EQ(third[1].radius, 0.25f);
    EXPECT_EQ(third[1].position, engine::Vec2(0.5f, 101.0f));

    for (engine::Node* node : {right, bare, left, ball}) {
        // Destroyed at once, since the setup that follows searches the scene straight away and
        // must find none of them.
        engine::DestroyNow(node);
    }
    // Running the setup on a scene without poles has to empty both lists and not leave the old
    // entries standing.
    FoulDetector::SetupFoulPoleCollisionData();
    EXPECT_TRUE(FoulDetector::GetFoulPoleDataListForBaseLine(eBaseLine::FirstBase).empty());
    EXPECT_TRUE(FoulDetector::GetFoulPoleDataListForBaseLine(eBaseLine::ThirdBase).empty());
}

TEST_F(BallPathTest, AFlyWhoseCentrePassesThroughThePoleStrikesItHoweverSteeplyItFalls) {
    LoadPark(eTeam::HRB);
    const std::vector<FoulPoleData> poles = FoulDetector::GetFoulPoleDataListForBaseLine(eBaseLine::FirstBase);
    ASSERT_EQ(poles.size(), 1u);
    const FoulPoleData& pole = poles.front();
    const float top = pole.collider->WorldBounds().Max().y;
    const float poleBearing =
        std::atan2(pole.position.y - 0.4f, pole.position.x - 0.4f) * 180.0f / std::numbers::pi_v<float>;

    // Flies aimed at the pole, from those that meet it rising or level to those that drop onto its upper end.
    int through = 0;
    // Up to 837 flights, all along the same bearing; only the height at which they pass the pole
    // and the steepness there change.
    for (float elevation = 30.0f; elevation <= 56.0f; elevation += 1.0f) {
        for (float mph = 95.0f; mph <= 125.0f; mph += 1.0f) {
            const VozazeziTrajectory path = Hit(mph, elevation, poleBearing);
            // Only a flight that leaves the park is tried against the poles.
            if (!path.TerminateOutside()) {
                continue;
            }
            // The flight is walked in steps of 2 ms, about 8 cm at 40 m/s, to find how near its
            // centre comes to the pole's axis and how high it is there. This judges the solver by
            // the path alone.
            float nearest = kNever;
            float height = 0.0f;
            for (float time = 0.0f; time < path.FirstBounceTime(); time += 0.002f) {
                const engine::Vec3 at = path.GetPosition(time);
                const float distance = engine::Distance(engine::Vec2(at.x, at.z), pole.position);
                if (distance < nearest) {
                    nearest = distance;
                    height = at.y;
                }
            }
            // Keeps the clear cases: the centre within half a radius of the axis and at least one
            // pole's width below the top. Flights that clip an edge or skim the top are not
            // decided here.
            if (nearest > pole.radius / 2.0f || height > top - 2.0f * pole.radius) {
                continue;
            }
            ++through;
            EXPECT_EQ(path.FoulPoleCollisionState(), eFoulPoleCollisionState::BallCollision)
                << mph << " mph at " << elevation << " degrees passes " << height << " m up";
        }
    }
    // Guards against a sweep in which hardly a flight passes the filter and the test proves
    // nothing.
    EXPECT_GE(through, 6);
}

/// A straight wall across the field `distance` metres out along +z, its face towards home plate, with or without the
/// wall geometry that a ball at its height meets.
struct StraightWall {
    float distance = 20.0f;
    float height = 5.0f;
    float halfWidth = 30.0f;

    // The mesh gives the outline whose crossing counts as meeting the fence; the optional box is
    // what the ball can bounce off. Built without it, the outline is crossed where no wall stands.
    FenceSimpleCollisionDetection* Build(bool solid) const {
        auto* fence = engine::CreateNode("Park_Wall_Collider")->AddComponent<FenceSimpleCollisionDetection>();
        const std::vector<engine::Vec3> vertices{{-halfWidth, 0.0f, distance},
                                                 {halfWidth, 0.0f, distance},
                                                 {halfWidth, height, distance},
                                                 {-halfWidth, height, distance}};
        // The order of the corners makes both triangles face -z, towards home: the edges from
        // corner 0 to 2 and from 0 to 1 have a cross product that points there.
        fence->AddMesh(vertices, std::vector<std::uint32_t>{0, 2, 1, 0, 3, 2}, engine::Mat4(1.0f));
        if (solid) {
            engine::Node* face = engine::CreateNode("Wall");
            face->SetLayer(utils::Layers::Fence);
            // The box is 1 m deep, so moving its centre half a metre out puts its near face on the
            // outline: for 20 m it reaches from 20 to 21. Half the height lifts its foot to the
            // ground.
            face->SetPosition({0.0f, height / 2.0f, distance + 0.5f});
            face->AddComponent<engine::BoxCollider>()->SetSize({2.0f * halfWidth, height, 1.0f});
        }
        return fence;
    }
};

/// The wall contact that ends a segment, and the segment after it.
struct Rebound {
    const FenceEvent* contact = nullptr;
    engine::Vec3 before{0.0f};
    engine::Vec3 after{0.0f};
};

// The contact stays null when the path meets no fence, passes over it or has no piece after it, so
// callers test that first. It points into the path and is valid no longer than the path is.
Rebound FirstRebound(const VozazeziTrajectory& path) {
    const FenceEvent* contact = path.FirstFenceEvent();
    if (contact == nullptr || !contact->Collide) {
        return {};
    }
    const auto& segments = path.SubTrajectory();
    // The piece that the wall ended has the contact's time as its end; its last velocity and the
    // first of the next piece are the two sides of the bounce.
    const auto met = std::ranges::find(segments, contact->Time, &VozazeziSubTrajectory::EndTime);
    if (met == segments.end() || met + 1 == segments.end()) {
        return {};
    }
    return {contact, met->GetVelocityAtTime(met->EndTime()), (met + 1)->GetVelocityAtTime((met + 1)->StartTime())};
}

// The wall keeps its own share of the speed of a ball that meets it head on and nearly all the speed of one that
// grazes it; that share is the batted ball's even for a throw, whose own tuning may say otherwise.
TEST_F(BallPathTest, AWallKeepsItsShareOfAHeadOnBallsSpeedAndMoreOfAGrazingOnes) {
    const FenceSimpleCollisionDetection* fence = StraightWall{}.Build(true);
    RunFrames(1);
    // The two shares are far apart, 0.3 and 0.9, so a throw that wrongly used its own tuning would
    // be noticed at once.
    BallPhysicsContext batted;
    batted._fenceRestitution = 0.3f;
    BallPhysicsContext thrown;
    thrown._fenceRestitution = 0.9f;
    const BallConstants& ball = BallTuning();
    const TrajectoryTuning tuning{ball, batted, thrown, 3.0f, 2.0f, 1};
    const float incidence = ball.BounceIncidenceHRestitution();

    struct Case {
        const char* what;
        engine::Vec3 from;
        engine::Vec3 velocity;
        bool isThrow;
        float kept;
    };
    // Head on, 0.3 of the speed is left. The grazing ball moves 40 m/s along the wall and 1
    // towards it, and the incidence share comes on top: with 0.8 it would keep 0.8 + 0.3 * 0.2 =
    // 0.86. It needs half a second for its half metre and so meets the wall near the middle.
    const Case cases[] = {
        {"head on", {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 40.0f}, false, 0.3f},
        {"a throw head on", {0.0f, 2.0f, 0.0f}, {0.0f, 0.0f, 40.0f}, true, 0.3f},
        {"grazing", {-20.0f, 2.0f, 19.5f}, {40.0f, 3.0f, 1.0f}, false, incidence + 0.3f * (1.0f - incidence)},
    };
    for (const Case& c : cases) {
        const VozazeziTrajectory path({.position = c.from, .velocity = c.velocity, .useThrowBallPhysic = c.isThrow},
                                      tuning, fence);
        const Rebound rebound = FirstRebound(path);
        ASSERT_NE(rebound.contact, nullptr) << c.what;
        // The whole speed is compared, before and after, and not merely the part that points into
        // the wall.
        EXPECT_NEAR(engine::Length(rebound.after) / engine::Length(rebound.before), c.kept, 0.01f) << c.what;
        EXPECT_GT(engine::Dot(rebound.after, rebound.contact->Normal), 0.0f) << c.what;
    }
}

// Where the outline is crossed but no wall stands at the ball's height, even a ball a metre off the ground is over.
TEST_F(BallPathTest, ABallCrossingTheOutlineWhereNoWallStandsIsOverTheFenceHoweverLow) {
    const FenceSimpleCollisionDetection* fence = StraightWall{}.Build(false);
    RunFrames(1);
    // At 40 m/s the ball takes about half a second for the 20 m, rises with 2 m/s and falls back
    // to about 0.8 m: lower than it started and far under the 5 m of the outline.
    const VozazeziTrajectory path({.position = {0.0f, 1.0f, 0.0f}, .velocity = {0.0f, 2.0f, 40.0f}, .wasHit = true},
                                  Tuning(), fence);
    ASSERT_NE(path.FirstFenceEvent(), nullptr);
    EXPECT_FALSE(path.FirstFenceEvent()->Collide);
    EXPECT_LT(path.FirstFenceEvent()->BallPosition.y, 1.0f);
    EXPECT_TRUE(path.TerminateOutside());
}

// Red slag bounces like dirt and rolls like grass; ground that nobody tagged keeps what the last bounce used, which at
// the first bounce is the ball's own restitution.
TEST_F(BallPathTest, EachBounceTakesTheRestitutionOfTheGroundUnderItOrKeepsTheLastOne) {
    // Lays a slab whose top is at height 0: 1 m thick with its centre half a metre down. From 5 to
    // 11 it is centred on 8 and 6 m wide.
    const auto ground = [](const char* tag, float fromX, float toX) {
        engine::Node* node = engine::CreateNode(tag);
        node->SetTag(tag);
        node->SetLayer(utils::Layers::Field);
        node->SetPosition({(fromX + toX) / 2.0f, -0.5f, 0.0f});
        node->AddComponent<engine::BoxCollider>()->SetSize({toX - fromX, 1.0f, 20.0f});
    };
    ground("FieldRedSlag", 5.0f, 11.0f);
    ground("Untagged", 11.0f, 200.0f);
    RunFrames(1);
    BallPhysicsContext physics;
    // Without drag the ground speed in the air does not change, so the landing places can be
    // worked out by hand.
    physics._drag = 0.0f;
    const BallConstants& ball = BallTuning();
    const TrajectoryTuning tuning{ball, physics, physics, 3.0f, 2.0f, 1};

    // The bounce after each landing, by where the ball lands.
    const auto bounces = [&](engine::Vec3 from, engine::Vec3 velocity, bool slowDownBeforeFence) {
        const VozazeziTrajectory path(
            {.position = from, .velocity = velocity, .slowDownBeforeFence = slowDownBeforeFence}, tuning, nullptr);
        std::vector<std::pair<engine::Vec3, engine::Vec3>> landings;
        const auto& segments = path.SubTrajectory();
        for (std::size_t i = 0; i + 1 < segments.size() && segments[i + 1].IsBallistic(); ++i) {
            const engine::Vec3 landing = segments[i].GetVelocityAtTime(segments[i].EndTime());
            landings.emplace_back(engine::Vec3(landing.x, -landing.y, landing.z),
                                  segments[i + 1].GetVelocityAtTime(segments[i + 1].StartTime()));
        }
        return landings;
    };
    const auto expectRebound = [&](const std::pair<engine::Vec3, engine::Vec3>& bounce, float horizontal,
                                   float vertical, const char* what) {
        // The expected bounce comes from the ball's own formula, so what is tested is which pair
        // of restitutions the path puts into it and not the formula.
        const engine::Vec3 expected = ball.Rebound(bounce.first, horizontal, vertical);
        EXPECT_LT(engine::Distance(bounce.second, expected), 1e-3f) << what;
    };

    // Onto red slag first, then onto untagged ground.
    const auto slag = bounces({6.0f, 1.0f, 0.0f}, {5.0f, 2.0f, 0.0f}, true);
    ASSERT_GE(slag.size(), 2u);
    expectRebound(slag[0], physics.DirtHRestitution(), physics.DirtVRestitution(), "on red slag");
    expectRebound(slag[1], physics.DirtHRestitution(), physics.DirtVRestitution(), "past it");

    // Untagged ground from the start: the ball's own, without slowing along the ground unless asked to.
    const auto open = bounces({20.0f, 1.0f, 0.0f}, {5.0f, 2.0f, 0.0f}, false);
    ASSERT_FALSE(open.empty());
    expectRebound(open[0], 1.0f, ball.VRestitution(), "untagged");
    const auto slowed = bounces({20.0f, 1.0f, 0.0f}, {5.0f, 2.0f, 0.0f}, true);
    ASSERT_FALSE(slowed.empty());
    expectRebound(slowed[0], ball.HRestitution(), ball.VRestitution(), "untagged and slowed");

    // A ball rolling on red slag slows at the grass rate.
    const VozazeziTrajectory roller({.position = {6.0f, kBallRadius, 0.0f}, .velocity = {3.0f, 0.0f, 0.0f}}, tuning,
                                    nullptr);
    const auto rolling = std::ranges::find_if(roller.SubTrajectory(), &VozazeziSubTrajectory::IsRolling);
    ASSERT_NE(rolling, roller.SubTrajectory().end());
    // The cast to a reference throws when the piece is no roll, so a wrong piece cannot go
    // unnoticed.
    const auto& piece = dynamic_cast<const RollingTrajectory&>(rolling->Trajectory());
    EXPECT_EQ(piece.ContactSurface(), SurfaceType::Redslag);
    // The surface still calls itself red slag; only the rate at which it slows the ball is the
    // grass one.
    EXPECT_NEAR(engine::Length(piece.HorizontalAcceleration()), physics.GrassRollDeceleration(), 1e-4f);
}

TEST(LaunchAngleTest, ATargetOutOfRangeOrStraightAboveStillGivesAnAngle) {
    // At 20 m/s the flat range ends at 400 / 9.81 = 40.8 m, so 150 m has no real solution, and a
    // distance of 0 invites a division by zero. Finite rules out both NaN and infinity.
    EXPECT_TRUE(std::isfinite(DynamicBallisticTrajectory::GetLaunchAngle(150.0f, 0.0f, 9.81f, 20.0f, 45.0f)));
    EXPECT_TRUE(std::isfinite(DynamicBallisticTrajectory::GetLaunchAngle(0.0f, 1.0f, 9.81f, 20.0f, 45.0f)));
}

using HitTuningTest = ContentTest;

TEST_F(HitTuningTest, TuningWithoutItsHitTypesIsRefused) {
    // The list is there but empty, and loading must fail on that. Constants made in code without a
    // list are allowed, as the next test shows.
    WriteResource("hits.json", R"({"type": "HitConstants", "_hitTypeConstants": []})");
    EXPECT_ANY_THROW(engine::LoadAsset<HitConstants>("hits.json"));
}

// Constants that list no entry for a type still give its base chance; a value that is no hit type has none to give.
TEST(HitTuningDefaults, TuningWithoutEntriesGivesTheBaseChancesAndRefusesWhatIsNoHitType) {
    const HitConstants hits;
    struct Case {
        eHitType type;
        HitQuality quality;
        float chance;
    };
    // Without entries there are no modifiers to add, so the quality makes no difference: a fast
    // ground ball has 0.6 for okay and good contact alike. Nothing is added, hence the exact
    // comparison.
    const Case cases[] = {
        {eHitType::FastGroundBall, HitQuality::Okay, 0.6f}, {eHitType::FastGroundBall, HitQuality::Good, 0.6f},
        {eHitType::SlowGroundBall, HitQuality::Bad, 0.1f},  {eHitType::PopUp, HitQuality::Good, 0.1f},
        {eHitType::Bunt, HitQuality::Okay, 0.0f},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(hits.GetHitTypeProbability(test.type, test.quality), test.chance)
            << engine::EnumName(test.type) << " " << engine::EnumName(test.quality);
    }
    EXPECT_EQ(hits.GetHitTypeConstants(eHitType::LineDrive), nullptr);
    // None and Count lie on either side of the real types. They must throw and not be answered
    // with a chance of 0, which is a proper answer for a bunt.
    EXPECT_THROW(hits.GetHitTypeProbability(eHitType::None, HitQuality::Good), std::out_of_range);
    EXPECT_THROW(hits.GetHitTypeProbability(eHitType::Count, HitQuality::Okay), std::out_of_range);
}

TEST_F(HitTuningTest, ABuntTakesTheSlowGroundBallsRangesButHasNoChanceOfItsOwn) {
    // Each type's contact modifiers tell it apart: good adds a hundredth per place in the list, bad two.
    std::string types;
    for (int place = 1; place <= 5; ++place) {
        // Writes five entries that differ only in their modifiers: the first has 0.01 and 0.02,
        // the fifth 0.05 and 0.10. Doubled braces stand for single ones in the result, and the
        // comma is put before each entry but the first.
        types +=
            fmt::format(R"({}{{"_hitRanges": [{{"_speedLowerBound": 60, "_speedUpperBound": 80, "_probability": 1}}],
                               "_totalWeight": 1, "_hitGoodContactProbabilityModifier": {},
                               "_hitBadContactProbabilityModifier": {}}})",
                        place == 1 ? "" : ",", 0.01 * place, 0.02 * place);
    }
    WriteResource("hits.json", fmt::format(R"({{"type": "HitConstants", "_hitTypeConstants": [{}]}})", types));
    const std::shared_ptr<HitConstants> hits = engine::LoadAsset<HitConstants>("hits.json");

    // Addresses are compared, so the bunt must give the very entry of the slow ground ball, the
    // first in the list, and not one that merely looks the same.
    EXPECT_EQ(hits->GetHitTypeConstants(eHitType::Bunt), &hits->HitTypeConstants().front());
    EXPECT_EQ(hits->GetHitTypeConstants(eHitType::PopUp), &hits->HitTypeConstants().back());
    EXPECT_EQ(hits->GetHitTypeConstants(eHitType::None), nullptr);
    EXPECT_EQ(hits->GetHitTypeConstants(eHitType::Count), nullptr);

    struct Case {
        eHitType type;
        HitQuality quality;
        float chance;
    };
    // Base chance plus modifier, by place: fast ground balls are second, so good is 0.6 + 0.02 and
    // bad 0.6 + 0.04; pop-ups are fifth, so bad is 0.1 + 0.10. Okay contact adds nothing. A bunt
    // stays at 0, although the entry it shares has modifiers.
    const Case cases[] = {
        {eHitType::FastGroundBall, HitQuality::Okay, 0.6f},
        {eHitType::FastGroundBall, HitQuality::Good, 0.62f},
        {eHitType::FastGroundBall, HitQuality::Bad, 0.64f},
        {eHitType::PopUp, HitQuality::Bad, 0.2f},
        {eHitType::SlowGroundBall, HitQuality::Good, 0.11f},
        {eHitType::Bunt, HitQuality::Good, 0.0f},
        {eHitType::Bunt, HitQuality::Bad, 0.0f},
    };
    for (const Case& test : cases) {
        EXPECT_NEAR(hits->GetHitTypeProbability(test.type, test.quality), test.chance, 1e-6f)
            << engine::EnumName(test.type) << " " << engine::EnumName(test.quality);
    }
}

}  // namespace

}  // namespace game
