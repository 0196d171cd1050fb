/*
 * Steps a simulated match to a live pitch and checks how the umpires are dressed and drawn, watch
 * the ball, keep clear of fielders and make their calls. The fixture starts the match with a
 * batter who does not swing, so a test that needs a batted ball waits until the pitch nears the
 * plate and launches it by hand. The tests then advance frame by frame and read State, NextCall
 * and FielderToAvoid between steps. Calls too short-lived for that are caught by RecordCalls while
 * a match event is being raised. Every test first waits for a pitched ball, because Ball()
 * dereferences a pointer that must be set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <fmt/format.h>

#include "engine/animation/animator.h"
#include "engine/core/text/strings.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh.h"
#include "engine/render/meshes/renderer.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/node.h"
#include "game/animation/look_at/player_common.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/vozazezi.h"
#include "game/camera/camera_manager.h"
#include "game/characters/umpires/umpire.h"
#include "game/data/players/hit_type.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/match/ball_game_model.h"
#include "game/match/presentation.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A computer match, stopped at the first pitch.
class Umpires : public ScenarioTest, public engine::Trackable {
protected:
    // The base classes are complete before _match is built, so it can be handed *this here. With
    // no swing and straight pitches, the ball is put in play only by a test that calls Hit, and a
    // test that leaves the pitches alone ends in a strikeout.
    Umpires() : _match(*this, {}) {
        _match.Start();
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
    }

    BallGameModel& Model() const { return _match.Model(); }
    // Needs a ball in the model. The waits therefore test the pointer first and rely on && to skip
    // IsPitched() while it is still null.
    Vozazezi& Ball() const { return *Model().Vozazezi(); }

    // Searches by post, so callers do not depend on the order of the collection. A post nobody
    // holds throws instead of returning null, which lets the tests use the result without a check.
    Umpire& At(eUmpirePosition post) const {
        for (const engine::Ref<Umpire>& umpire : *Model().UmpireCollection()) {
            if (umpire->UmpirePosition == post) {
                return *umpire;
            }
        }
        throw std::out_of_range("no umpire there");
    }

    // One enabled renderer is enough to count as drawn. An umpire with no renderers at all counts
    // as not drawn, since any_of is false for an empty range.
    static bool IsDrawn(const Umpire& umpire) {
        const auto renderers = umpire.GetNode().GetComponentsInChildren<engine::Renderer>(true);
        return std::ranges::any_of(renderers, [](const engine::Renderer* renderer) { return renderer->IsEnabled(); });
    }

    /// Degrees between where his face points and where the ball is, seen from above.
    float LookAway(const Umpire& umpire) const {
        const engine::Node& head = *umpire.GetNode().FindDescendant("joint_Head");
        // Both directions lose their height before they are compared. A ball straight ahead but
        // well above his head gives 0 degrees, and one level with his shoulder line gives 90,
        // however high it flies.
        const engine::Vec3 face = engine::ProjectOnPlane(head.Forward(), engine::kUp);
        const engine::Vec3 toBall = engine::ProjectOnPlane(Ball().GetPosition() - head.Position(), engine::kUp);
        return engine::Angle(face, toBall);
    }

    /// Degrees between where his chest and his hips face.
    static float Twist(const Umpire& umpire) {
        const engine::Node& chest = *umpire.GetNode().FindDescendant("joint_TorsoB");
        const engine::Node& hips = *umpire.GetNode().FindDescendant("joint_Pelvis");
        return engine::Angle(engine::ProjectOnPlane(chest.Forward(), engine::kUp),
                             engine::ProjectOnPlane(hips.Forward(), engine::kUp));
    }

    /// The weight with which his head follows what he looks at.
    static float LookWeight(Umpire& umpire) {
        return umpire.GetComponentInChildren<PlayerCommon>()->CurrentParams().LookAtGlobalWeight();
    }

    /// The umpires who hold a call, by post, as the match raises `event`: the dispatcher hears it first.
    template <class... Args>
    void RecordCalls(engine::Event<Args...>& event) {
        // The handler ignores the event's arguments and looks at the umpires at the very moment of
        // the event. Reading NextCall later would miss it, since a pending call is gone after one
        // more frame. Each raise appends to _calls, so a repeated event or a second umpire holding
        // a call shows up as an extra entry.
        event.Add(this, [this](Args...) {
            for (const engine::Ref<Umpire>& umpire : *Model().UmpireCollection()) {
                if (umpire->NextCall != eUmpireCall::None) {
                    _calls.emplace_back(umpire->UmpirePosition, umpire->NextCall);
                }
            }
        });
    }

    std::vector<std::pair<eUmpirePosition, eUmpireCall>> _calls;

private:
    // Declared after _calls and so destroyed before it: a recording handler that still ran while
    // the match is torn down would find the vector alive.
    probe::BareMatch _match;
};

TEST_F(Umpires, TheManAtFirstCallsAGrounderDownTheLineFairAndAllWatchTheBall) {
    RunUntil([&] { return Model().Vozazezi() && Ball().IsPitched(); }, "a pitch", 60 * 30);
    // The batting view is what hides the plate umpire, so the mode is pinned down before the two
    // visibility checks that depend on it.
    EXPECT_EQ(CameraManager::Instance()->CurrentMode(), CameraMode::Bat);
    EXPECT_FALSE(IsDrawn(At(eUmpirePosition::HomePlate)));
    EXPECT_TRUE(IsDrawn(At(eUmpirePosition::FirstBase)));
    // The threshold grows with the pitch and is measured from the origin on the ground plane: a
    // Speed of 40 ends the wait within 4.3 units, a Speed of 45 within 4.8.
    RunUntil([&] { return engine::Length(Ball().GetXZPosition()) < 0.1f * Ball().PitchData()->Speed + 0.3f; },
             "the pitch at the plate");

    // Hard on the ground, a couple of degrees inside the first-base line.
    constexpr float kBearing = 2.5f * engine::kDegToRad;
    // Negative, so the ball leaves downward. The direction has length one and the speed stays 38:
    // about 37.8 along x, 3.3 down and 1.65 along z. The first-base line runs along x, and
    // positive z is the fair side of it.
    constexpr float kDown = -5.0f * engine::kDegToRad;
    // The batter does not swing, so the test plays the whole contact itself: it marks the ball as
    // hit, launches it and sends the batter running.
    Ball().SetWasHit(true);
    Ball().Hit(38.0f * engine::Vec3(std::cos(kDown) * std::cos(kBearing), std::sin(kDown),
                                    std::cos(kDown) * std::sin(kBearing)),
               engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    Model().CurrentBatter()->RunToNextBase();

    const Umpire& first = At(eUmpirePosition::FirstBase);
    // Either sign ends the wait, because NextCall is emptied once he acts on the call and from
    // then on only his state shows it.
    RunUntil([&] { return first.NextCall == eUmpireCall::Fair || first.State == Umpire::eUmpireState::MakeCall; },
             "the call at first", 60 * 5);
    EXPECT_EQ(Ball().FoulTrigger(), eFoulTrigger::None);
    // Gives heads and bodies time to turn after the ball before the angles are measured. The 30
    // degrees leave room for a turn that still lags behind a fast grounder.
    RunSeconds(0.6f);
    for (const engine::Ref<Umpire>& umpire : *Model().UmpireCollection()) {
        SCOPED_TRACE(engine::EnumName(umpire->UmpirePosition));
        EXPECT_LT(LookAway(*umpire), 30.0f);
        EXPECT_LT(Twist(*umpire), 30.0f);
    }
}

TEST_F(Umpires, AnUmpireTurnedAwayFromTheBallLetsItGoAndTurnedBackWatchesItAgain) {
    RunUntil([&] { return Model().Vozazezi() && Ball().IsPitched(); }, "a pitch", 60 * 30);
    Umpire& plate = At(eUmpirePosition::HomePlate);
    // The comparison is exact on purpose: the turn must start from full weight, or the later drop
    // below 1 would prove nothing.
    RunUntil([&] { return LookWeight(plate) == 1.0f; }, "the plate umpire watching the ball", 60 * 2);
    // Kept so that he can be put back exactly as he stood, instead of being turned by a second
    // half circle.
    const engine::Quat facing = plate.GetNode().Rotation();

    plate.GetNode().SetRotation(engine::AngleAxis(180.0f, engine::kUp) * facing);
    // Six frames are a tenth of a second. The weight only has to have begun falling by then, and
    // after the turn back it only has to exceed that lowered value, not to be full again.
    RunFrames(6);
    const float turnedAway = LookWeight(plate);
    EXPECT_LT(turnedAway, 1.0f);

    plate.GetNode().SetRotation(facing);
    RunFrames(6);
    EXPECT_GT(LookWeight(plate), turnedAway);
}

TEST_F(Umpires, AnUmpireStepsAwayFromAFielderAtTheFieldersSpeedAndACallEndsTheAvoidance) {
    RunUntil([&] { return Model().Vozazezi() && Ball().IsPitched(); }, "a pitch", 60 * 30);
    Umpire& first = At(eUmpirePosition::FirstBase);
    Fielder& baseman = *Model().GetFielder(eDefensePosition::ke_FirstBase);
    constexpr float kMovementRadius = 5.0f;
    constexpr float kStopDistance = 3.4f;
    const float fielderSpeed = baseman.MaxMovingSpeed();
    // The speed bounds each step below, so a fielder with no speed would leave the umpire no room
    // to move and make the walk meaningless.
    ASSERT_GT(fielderSpeed, 0.0f);

    // Puts the baseman one unit away and names him as the one to avoid directly. The umpire would
    // not choose him by himself here, as he picks fielders only in the fielding view.
    const auto crowd = [&] {
        baseman.SetPosition(first.GetPosition() + engine::Vec3(1.0f, 0.0f, 0.0f));
        first.FielderToAvoid = &baseman;
    };
    crowd();
    RunFrames(1);
    EXPECT_EQ(first.State, Umpire::eUmpireState::Avoid);
    int frames = 0;
    // Stops after 300 frames, five seconds, so an avoidance without end fails the Idle check below
    // instead of hanging the test.
    while (first.State == Umpire::eUmpireState::Avoid && frames < 60 * 5) {
        const engine::Vec2 before = first.GetXZPosition();
        RunFrames(1);
        ++frames;
        // Sixty frames make a second, so a fielder speed of 6 allows 0.1 units a frame, plus a
        // little for rounding.
        EXPECT_LE(engine::Distance(before, first.GetXZPosition()), fielderSpeed / 60.0f + 1e-4f) << frames;
        EXPECT_LE(engine::Distance(first.GetXZPosition(), first.DefaultPosition), kMovementRadius + 1e-3f);
    }
    ASSERT_EQ(first.State, Umpire::eUmpireState::Idle);
    EXPECT_GT(frames, 1) << "he walks, he does not jump";
    const float distance = engine::Distance(first.GetXZPosition(), baseman.GetXZPosition());
    const float fromPost = engine::Distance(first.GetXZPosition(), first.DefaultPosition);
    // Two things may end the walk: enough distance from the baseman, or the limit of his range
    // around his post. If he starts on his post and backs straight away from a baseman who stands
    // still, he stops after 2.4 units, 3.4 from the man and well inside the 5.
    EXPECT_TRUE(distance >= kStopDistance - 1e-3f || fromPost >= kMovementRadius - 1e-3f)
        << distance << " " << fromPost;

    // He stays where he stopped, facing the way his post faces.
    const engine::Vec2 stopped = first.GetXZPosition();
    RunFrames(30);
    EXPECT_EQ(first.GetXZPosition(), stopped);
    const engine::Vec3 facing = first.GetNode().Forward();
    // Compares directions on the ground only, by the cosine of the angle between them. A value
    // above 0.999 means he is within about 2.6 degrees of his default direction.
    EXPECT_GT(
        engine::Dot(engine::Normalized(engine::Vec2(facing.x, facing.z)), engine::Normalized(first.DefaultDirection)),
        0.999f);

    // A call interrupts the next avoidance, and the umpire is idle again a step later.
    crowd();
    RunFrames(1);
    ASSERT_EQ(first.State, Umpire::eUmpireState::Avoid);
    // The first frame after this consumes the pending call and the second brings him back to Idle.
    // FielderToAvoid has to be empty by then, or he would have a reason to start walking again.
    first.MakeCall(eUmpireCall::Out);
    RunFrames(1);
    EXPECT_EQ(first.NextCall, eUmpireCall::None);
    RunFrames(1);
    EXPECT_EQ(first.State, Umpire::eUmpireState::Idle);
    EXPECT_FALSE(first.FielderToAvoid);
}

// The plate umpire wears the plate jersey and his own colours; the base umpires the field jersey and the field
// umpires' colours, and the men on the lines signal a fair ball to their own side.
TEST_F(Umpires, EachUmpireIsDressedForHisPostAndSignalsFairTowardHisLine) {
    RunUntil([&] { return Model().Vozazezi() && Ball().IsPitched(); }, "a pitch", 60 * 30);
    std::vector<std::shared_ptr<engine::Texture>> fieldShirts;
    std::shared_ptr<engine::Texture> plateShirt;
    for (const engine::Ref<Umpire>& umpire : *Model().UmpireCollection()) {
        SCOPED_TRACE(engine::EnumName(umpire->UmpirePosition));
        const bool worksThePlate = umpire->UmpirePosition == eUmpirePosition::HomePlate;
        const auto renderers = umpire->GetNode().GetComponentsInChildren<engine::SkinnedMeshRenderer>(true);
        // An empty list would let the loop below pass without checking a mesh, and front() needs
        // an element.
        ASSERT_FALSE(renderers.empty());
        for (engine::SkinnedMeshRenderer* renderer : renderers) {
            const std::string& mesh = renderer->SharedMesh()->Data().name;
            EXPECT_TRUE(engine::Contains(mesh, worksThePlate ? "Jersey_Umpire_Home" : "Jersey_Umpire_Field")) << mesh;
        }
        // The shirts are compared as pointers further down, so equal means that the base umpires
        // share one texture object, not merely that their textures look alike.
        const std::shared_ptr<engine::Texture> shirt = renderers.front()->SharedMaterial(1)->MainTexture();
        if (worksThePlate) {
            plateShirt = shirt;
        } else {
            fieldShirts.push_back(shirt);
        }
    }
    // Guards the three indexes below, and together with the plate umpire fixes the crew at four.
    ASSERT_EQ(fieldShirts.size(), 3u);
    EXPECT_NE(plateShirt, fieldShirts[0]);
    EXPECT_EQ(fieldShirts[0], fieldShirts[1]);
    EXPECT_EQ(fieldShirts[0], fieldShirts[2]);

    const auto fairRight = [&](eUmpirePosition post) {
        return At(post).GetComponentInChildren<engine::Animator>()->GetFloat("umpire_fair_right");
    };
    EXPECT_EQ(fairRight(eUmpirePosition::FirstBase), 1.0f);
    EXPECT_EQ(fairRight(eUmpirePosition::ThirdBase), 0.0f);
}

// Only while the camera follows the fielding does an umpire pick a fielder to get away from: the nearest within his
// reach, and nobody else until he is done with him.
TEST_F(Umpires, AnUmpireGetsAwayFromTheNearestFielderOnlyWhileTheFieldingIsShown) {
    RunUntil([&] { return Model().Vozazezi() && Ball().IsPitched(); }, "a pitch", 60 * 30);
    // The man at third, who has no call to make on a grounder toward first.
    Umpire& third = At(eUmpirePosition::ThirdBase);
    std::vector<Fielder*> fielders;
    // The battery is left alone to get the pitch to the plate.
    Model().FielderCollection()->ForEach([&](Fielder& fielder) {
        if (&fielder != Model().GetFielder(eDefensePosition::ke_Pitcher) &&
            &fielder != Model().GetFielder(eDefensePosition::ke_Catcher)) {
            fielders.push_back(&fielder);
        }
    });
    ASSERT_GE(fielders.size(), 3u);
    // Moves every gathered fielder on each call, so nobody is left over from an earlier placement.
    // Those without a listed distance are parked far off: place({1.0f}) puts the first at 1, the
    // second at 41 and the third at 42 units from the umpire's present position.
    const auto place = [&](std::vector<float> distances) {
        for (size_t index = 0; index < fielders.size(); ++index) {
            const float distance = index < distances.size() ? distances[index] : 40.0f + static_cast<float>(index);
            fielders[index]->SetPosition(third.GetPosition() + engine::Vec3(0.0f, 0.0f, distance));
        }
    };

    // Close enough to be picked in the fielding view, so the empty FielderToAvoid is owed to the
    // batting view and not to the distance.
    place({1.0f});
    RunFrames(1);
    ASSERT_EQ(Presentation::CurrentShot(), CameraMode::Bat);
    EXPECT_FALSE(third.FielderToAvoid);

    RunUntil([&] { return engine::Length(Ball().GetXZPosition()) < 0.1f * Ball().PitchData()->Speed + 0.3f; },
             "the pitch at the plate");
    Ball().SetWasHit(true);
    Ball().Hit(38.0f * engine::Vec3(0.99f, -0.08f, 0.1f), engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    Model().CurrentBatter()->RunToNextBase();
    RunUntil([&] { return Presentation::CurrentShot() == CameraMode::Fielding; }, "the fielding view", 60 * 3);
    EXPECT_TRUE(IsDrawn(At(eUmpirePosition::HomePlate))) << "hidden only from the batting view";
    // He may have picked someone since the fielding view came up, and he keeps a pick until it is
    // cleared. Without this the next placement would not lead to a fresh choice.
    third.ClearFielderToAvoid();
    // The nearest is deliberately the second in the list, so taking the first one found within
    // reach would fail.
    place({1.8f, 1.0f, 3.5f});
    RunFrames(1);
    EXPECT_EQ(third.FielderToAvoid.Get(), fielders[1]);

    // A nearer one, while he is getting away from the first.
    place({1.8f, 1.0f, 0.4f});
    RunFrames(1);
    EXPECT_EQ(third.FielderToAvoid.Get(), fielders[1]);

    // All out of his reach.
    third.ClearFielderToAvoid();
    // With the earlier pick at 1.0, this puts his reach at 1.0 or more but under 3.0. That is
    // shorter than the 3.4 at which an avoidance ends, so he does not pick the same man again as
    // soon as he has stopped.
    place({3.0f, 3.2f, 3.4f});
    RunFrames(1);
    EXPECT_FALSE(third.FielderToAvoid);
}

TEST_F(Umpires, TaggingTheJointsOfAModelWithoutItsSkeletonRootTagsNothing) {
    RunUntil([&] { return Model().Vozazezi() && Ball().IsPitched(); }, "a pitch", 60 * 30);
    Umpire& first = At(eUmpirePosition::FirstBase);
    // Renaming hides the joint from a search by name while the rest of the skeleton stays in
    // place. The expected error is announced before IdentifyJoints, which is the call that raises
    // it.
    first.GetNode().FindDescendant("joint_Char")->SetName("joint_Unnamed");
    ExpectError("no joint_Char");
    first.IdentifyJoints();
}

TEST_F(Umpires, AStrikeoutIsCalledOutByThePlateUmpire) {
    RunUntil([&] { return Model().Vozazezi() && Ball().IsPitched(); }, "a pitch", 60 * 30);
    RecordCalls(Model().OnOut);
    eOutType outType = eOutType::None;
    // Only the kind of out matters here; the runner and the number are ignored. The wait below
    // then ends on the first out, whatever its kind, and the assertion after it decides.
    Model().OnOut.Add(this, [&](Runner*, eOutType type, int) { outType = type; });
    RunUntil([&] { return outType != eOutType::None; }, "an out", 60 * 90);
    ASSERT_EQ(outType, eOutType::StrikeOut);
    using Call = std::pair<eUmpirePosition, eUmpireCall>;
    // The whole list is compared, so a second umpire holding a call at that moment would fail the
    // test as surely as a wrong call.
    EXPECT_EQ(_calls, std::vector<Call>({{eUmpirePosition::HomePlate, eUmpireCall::Out}}));
}

TEST_F(Umpires, AFoulFlyIsSignalledByNobodyInTheAirAndCalledFoulByTheUmpireNearestIt) {
    RunUntil([&] { return Model().Vozazezi() && Ball().IsPitched(); }, "a pitch", 60 * 30);
    RecordCalls(Model().OnBallDead);
    std::vector<eDeadBallType> dead;
    // Collects every dead ball instead of the last one, so that a ball declared dead twice would
    // show in the comparison below.
    Model().OnBallDead.Add(this, [&](eDeadBallType type) { dead.push_back(type); });
    RunUntil([&] { return engine::Length(Ball().GetXZPosition()) < 0.1f * Ball().PitchData()->Speed + 0.3f; },
             "the pitch at the plate");

    // A low liner just outside the first-base line, which lands foul.
    constexpr float kBearing = -5.0f * engine::kDegToRad;
    // Positive here, so the ball leaves climbing at about 5.6 units a second, while the negative
    // bearing sends it to the foul side of the line at about 3.5.
    constexpr float kDown = 8.0f * engine::kDegToRad;
    Ball().SetWasHit(true);
    Ball().Hit(40.0f * engine::Vec3(std::cos(kDown) * std::cos(kBearing), std::sin(kDown),
                                    std::cos(kDown) * std::sin(kBearing)),
               engine::kZero, eHitType::FastGroundBall, HitQuality::Good);
    // No frame has run since the hit: the ball is already known to be heading foul while it is
    // still in the air. That is why the silence of the umpires during the flight is worth
    // checking.
    ASSERT_NE(Ball().FoulTrigger(), eFoulTrigger::None);
    bool calledInFlight = false;
    RunUntil(
        [&] {
            for (const engine::Ref<Umpire>& umpire : *Model().UmpireCollection()) {
                // The wait's condition doubles as a probe on each check. Requiring an empty list
                // leaves out calls seen once the ball is dead, including one made in the same
                // frame.
                calledInFlight |= dead.empty() && (umpire->NextCall != eUmpireCall::None ||
                                                   umpire->State == Umpire::eUmpireState::MakeCall);
            }
            return !dead.empty();
        },
        "the dead ball", 60 * 10);
    ASSERT_EQ(dead, std::vector<eDeadBallType>{eDeadBallType::Foul});
    EXPECT_FALSE(calledInFlight);

    Umpire* nearest = nullptr;
    for (const engine::Ref<Umpire>& umpire : *Model().UmpireCollection()) {
        // Measured after the ball is dead, from where it and the umpires are then. On a tie the
        // earlier umpire in the collection is kept.
        if (nearest == nullptr || engine::Distance(umpire->GetXZPosition(), Ball().GetXZPosition()) <
                                      engine::Distance(nearest->GetXZPosition(), Ball().GetXZPosition())) {
            nearest = umpire.Get();
        }
    }
    using Call = std::pair<eUmpirePosition, eUmpireCall>;
    EXPECT_EQ(_calls, std::vector<Call>({{nearest->UmpirePosition, eUmpireCall::Foul}}));
}

}  // namespace
}  // namespace game
