#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/behaviour/shared_variable.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/json.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/collider.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/audio/audio_scripts.h"
#include "game/ball/ball_constants.h"
#include "game/ball/ball_spinner.h"
#include "game/ball/ball_stream_record.h"
#include "game/ball/field/extreme_foul_detector.h"
#include "game/ball/field/foul_detector.h"
#include "game/ball/hit/batting_simulation.h"
#include "game/ball/hit/hit_quality_calculator.h"
#include "game/ball/pitch/ball_controller.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/ball/pitch/pitch_data.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/trajectory_line.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/hit_constants.h"
#include "game/ball/types/sim_math_constants.h"
#include "game/ball/vozazezi.h"
#include "game/ball/vozazezi_bounce_detector.h"
#include "game/ball/vozazezi_collision_detector.h"
#include "game/batting/pitching/ai_pitch_data.h"
#include "game/batting/pitching/pitch_tasks.h"
#include "game/batting/pitching/pre_pitch_action.h"
#include "game/batting/types/ai_pitcher_constants.h"
#include "game/batting/types/batter_boxes.h"
#include "game/batting/types/difficulty_context.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/players/zarvo_player_attributes_list.h"
#include "game/data/simulation_data_manager.h"
#include "game/fielding/control/pitcher_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/pitcher_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/input/device_input_writer.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "game/online/binary_stream.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rpc_manager.h"
#include "game/online/stream_fields.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"
#include "utils/misc/constants.h"

namespace game {
namespace {

using engine::Key;

/// The first inning of a match with a person at the keys for the side that bats first or for the one that fields.
class Pitches : public ScenarioTest, public engine::Trackable {
protected:
    explicit Pitches(TeamSide userSide, probe::RunOptions options = {})
        : ScenarioTest(std::move(options)), _match(*this, {.userSide = userSide}) {
        Model().OnPitchResult.Add(this, [this](PlayResult result) { results.push_back(result); });
        Model().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        Model().OnBallDead.Add(this, [this](eDeadBallType type) { deadBalls.push_back(type); });
        _match.Start();
        Model().SetBatterNoSwing(true);
        DeviceInputWriter::Instance().SetMatchHasFocus(true);
        RunUntil([this] { return _playsStarted > 0; }, "the first play", 60 * 30);
    }

    BallGameModel& Model() const { return _match.Model(); }
    Vozazezi& Ball() const { return *Model().Vozazezi(); }

    void AwaitResult() {
        RunUntil([&] { return !results.empty(); }, "the result of the pitch", 60 * 30);
    }

    /// Until the pitch is so many seconds from the plate.
    void AwaitPitch(float secondsAway) {
        RunUntil(
            [&] {
                return Ball().IsPitched() &&
                       engine::Length(Ball().GetXZPosition()) < secondsAway * Ball().PitchData()->Speed + 0.3f;
            },
            "a pitch");
    }

    std::vector<PlayResult> results;
    std::vector<eDeadBallType> deadBalls;

private:
    probe::BareMatch _match;
    int _playsStarted = 0;
};

class PersonPitching : public Pitches {
protected:
    PersonPitching() : Pitches(TeamSide::Home) { RunSeconds(1.5f); }
};

class PersonBatting : public Pitches {
protected:
    explicit PersonBatting(probe::RunOptions options = {}) : Pitches(TeamSide::Away, std::move(options)) {}

    /// Puts the coming pitch in play as the batting simulation would. `bearing` is in degrees from the first-base
    /// line towards third, `lift` the share of backspin that the ball keeps.
    void PutInPlay(float mph, float elevation, float bearing, float lift = 0.0f) {
        AwaitPitch(0.03f);
        const engine::Vec3 velocity = Launch(mph, elevation, bearing);
        Ball().Hit(velocity, Backspin(velocity, lift), eHitType::FlyBall, HitQuality::Good);
        Model().CurrentBatter()->RunToNextBase();
    }

    static engine::Vec3 Launch(float mph, float elevation, float bearing) {
        const float up = elevation * engine::kDegToRad;
        const float round = bearing * engine::kDegToRad;
        return engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round)) *
               (mph * kMetresASecondPerMph);
    }

    engine::Vec3 Backspin(engine::Vec3 velocity, float lift) const {
        return Model().BallPhysicsContext()->GetSpinOffset(velocity, 0.0f, 0.0f, true) * engine::Vec3(0.0f, lift, 0.0f);
    }

    float PlayTime() const { return SimulationManager::Instance()->CurrentPlayTime(); }

    /// The elevation in degrees of the lowest liner to right centre at 105 mph whose first bounce is off the wall, or
    /// 30 if none is.
    float LowestLinerOffTheWall() {
        float elevation = 8.0f;
        for (; elevation < 30.0f; elevation += 1.0f) {
            const VozazeziTrajectory path({.position = Ball().GetPosition(),
                                           .velocity = Launch(105.0f, elevation, 20.0f),
                                           .useSlowdownFactor = true,
                                           .wasHit = true},
                                          *Ball().Constants(), Model().fenceCollisionSystem.Get());
            if (path.FirstFenceEvent() != nullptr && path.FirstFenceEvent()->Collide &&
                path.FirstBounceTime() == path.FirstFenceEvent()->Time) {
                break;
            }
        }
        return elevation;
    }

    static constexpr float kMetresASecondPerMph = 0.44704f;
};

/// The same on the device that simulates an online match, with the remote calls that go out counted by name.
class OnlinePersonBatting : public PersonBatting {
protected:
    OnlinePersonBatting() : PersonBatting({.arguments = {GlobalData::kDebugArgument}}) {}
    ~OnlinePersonBatting() override {
        MultiplayerManager::Shared().IsOnlineGame = false;
        MultiplayerManager::Shared().IsConnected = false;
    }

    /// Only the sounds are sent from now on: the match itself was set up offline.
    static void SendTheSounds() {
        MultiplayerManager::Shared().IsOnlineGame = true;
        MultiplayerManager::Shared().IsConnected = true;
        AudioScripts::Instance()->SetNetworkViewID({1});
        RPCManager::Instance()->Enabled = true;
    }

    static int Sent(const std::string& name) {
        const std::map<std::string, int>& counts = RPCManager::Instance()->TotalRPCSentPerName();
        const auto found = counts.find(name);
        return found == counts.end() ? 0 : found->second;
    }
};

TEST_F(PersonPitching, StraightDownTheMiddleIsAStrike) {
    const std::size_t before = results.size();
    Press(Key::Space);
    RunUntil([&] { return Ball().IsPitched(); }, "the release");
    // Where it crosses the front of the plate: how far aside, and how high.
    engine::Vec3 atThePlate(1e9f);
    while (Ball().IsPitched()) {
        if (engine::Dot(Ball().GetXZPosition(), {0.707f, 0.707f}) > 0.3f) {
            atThePlate = Ball().GetPosition();
        }
        RunFrame();
    }
    RunUntil([&] { return results.size() > before; }, "the call");
    EXPECT_EQ(results.back(), PlayResult::Strike);
    EXPECT_LT(std::abs(engine::Dot(engine::Vec2(atThePlate.x, atThePlate.z), {0.707f, -0.707f})), 0.1f);
    EXPECT_NEAR(atThePlate.y, 1.0f, 0.3f);
    EXPECT_EQ(Model().CurrentAtBat()->Strikes(), 1);
}

// A pitch spins about the right of the batter's boxes, whichever way they face.
TEST_F(PersonPitching, APitchSpinsAboutTheRightOfTheBattersBoxes) {
    Model().BatterBoxes()->SetForward({1.0f, 0.0f, 0.0f});
    Press(Key::Space);
    RunUntil([&] { return Ball().IsPitched(); }, "the release");
    RunFrame();
    ASSERT_TRUE(Ball().IsPitched());
    const std::optional<engine::Vec3> axis = Ball().BallSpinner().SpinAxis();
    ASSERT_TRUE(axis.has_value());
    EXPECT_NEAR(axis->x, 0.0f, 1e-5f);
    EXPECT_NEAR(axis->y, 0.0f, 1e-5f);
    EXPECT_NEAR(axis->z, -1.0f, 1e-5f);
}

// Before the pitch the stick walks the pitcher along the rubber, as far as his limit and no further, and the next
// placing of the fielders keeps him where he went.
TEST_F(PersonPitching, TheStickWalksThePitcherAlongTheRubberUpToHisLimit) {
    Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    const engine::Vec2 home = Ground(Model().GetFielderDefaultPosition(eDefensePosition::ke_Pitcher).Position());
    const engine::Vec2 right = BallController::ZoneRight(Model());
    ASSERT_GT(pitcher.PitcherMoveMaxDistance(), 0.05f);
    for (const auto& [key, side] : {std::pair(Key::Right, 1.0f), std::pair(Key::Left, -1.0f)}) {
        Hold(key);
        RunSeconds(3.0f * pitcher.PitcherMoveMaxDistance() / pitcher.PitcherMovementSpeed() + 0.5f);
        Hold(key, false);
        RunFrames(2);
        const engine::Vec2 step = pitcher.GetXZPosition() - home;
        EXPECT_NEAR(engine::Length(step), pitcher.PitcherMoveMaxDistance(), 0.001f) << engine::EnumName(key);
        EXPECT_GT(side * engine::Dot(step, right), 0.0f) << engine::EnumName(key);
        EXPECT_LT(engine::Distance(pitcher.PitcherController()->PitcherPosition(), pitcher.GetXZPosition()), 0.001f);
    }
}

TEST_F(PersonPitching, ATiredPitcherIsEasierToHitByTheShareOfHisStaminaThatIsLeft) {
    const Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    GamePlayerData& stamina = *pitcher.LineupEntry()->GameData();
    const PitchConstants& limits = *PitchCalculator::Instance()->PitchConstants();
    const HitConstants& hits = *HitQualityCalculator::Instance()->HitConstants();
    const auto bonusAt = [&](float percent) {
        stamina.SetStamina(stamina.MaxStamina() * percent / 100.0f);
        return BattingSimulation::GetLowStaminaBonus(pitcher, hits);
    };
    const float tired = limits.TiredPitcherThreshold();
    const float veryTired = limits.VeryTiredPitcherThreshold();
    EXPECT_EQ(bonusAt(100.0f), 1.0f);
    EXPECT_EQ(bonusAt(tired + 1.0f), 1.0f);
    const float justTired = bonusAt(tired - 1.0f);
    const float nearlySpent = bonusAt((tired + veryTired) / 2.0f);
    EXPECT_GT(justTired, 1.0f);
    EXPECT_GT(nearlySpent, justTired);
    // His rating is below a hundred, so that just above the very tired share his raw stamina is under it.
    ASSERT_LT(stamina.MaxStamina(), 100.0f);
    EXPECT_GT(bonusAt((veryTired + veryTired * 100.0f / stamina.MaxStamina()) / 2.0f), nearlySpent);
    EXPECT_GT(bonusAt(1.0f), 1.0f);
}

// The ratings read the running match's own tuning: a batter swings by the hit tuning that the ball's calculator holds,
// a pitcher's slow pitch wobbles as the pitch tuning says for his kind, a knuckleballer's medium one too, and a fast
// one not at all; a pitcher's chances of each kind of hit are his own unless the match's attribute editor puts its own
// in place of every pitcher's.
TEST_F(PersonPitching, TheRatingsReadTheTuningOfTheMatchBeingPlayed) {
    const PitchConstants& pitches = *PitchCalculator::Instance()->PitchConstants();
    const std::vector<float> chances = {0.3f, 0.25f, 0.2f, 0.15f, 0.05f, 0.05f};
    const BattingAttributes batter(1, 50, 50, 50, 50, 50, 10, 0.6f, 0.3f, 50, chances);
    EXPECT_EQ(&batter.HitConstants(), HitQualityCalculator::Instance()->HitConstants().get());

    struct Case {
        bool knuckleballer;
        PitchSpeedType speed;
        /// Null for no wobble.
        const PitchWobble* wobble;
    };
    const Case cases[] = {
        {false, PitchSpeedType::Slow, &pitches.SlowPitchWobble()},
        {true, PitchSpeedType::Slow, &pitches.SlowKnuckleballWobble()},
        {true, PitchSpeedType::Medium, &pitches.MediumKnuckleballWobble()},
        {false, PitchSpeedType::Medium, nullptr},
        {true, PitchSpeedType::Fast, nullptr},
        {false, PitchSpeedType::Fast, nullptr},
    };
    for (const Case& test : cases) {
        const PitchingAttributes pitcher(2, false, test.knuckleballer, 50, 50, 50, 50, 50, 50, 50, chances, {}, 0.5f);
        const PitchWobble* wobble = pitcher.GetPitchWobble(test.speed);
        ASSERT_NE(wobble, nullptr) << engine::EnumName(test.speed) << test.knuckleballer;
        if (test.wobble != nullptr) {
            EXPECT_EQ(wobble, test.wobble) << engine::EnumName(test.speed) << test.knuckleballer;
        } else {
            EXPECT_EQ(wobble->Amplitude(), 0.0f) << engine::EnumName(test.speed) << test.knuckleballer;
        }
        EXPECT_EQ(pitcher.GetPitchWobble(PitchSpeedType::None), nullptr) << test.knuckleballer;
    }

    const PitchingAttributes pitcher(2, false, false, 50, 50, 50, 50, 50, 50, 50, chances, {}, 0.5f);
    AttributeEditorContext& editor = *Model().AttributeContext();
    ASSERT_FALSE(editor.PitchOverrideHitProbabilities());
    EXPECT_EQ(pitcher.GetHitTypeProbability(eHitType::LineDrive), chances[2]);
    const engine::BoundField override = engine::Reflected::Of(editor).FindField("_pitchOverrideHitProbabilities");
    ASSERT_TRUE(override);
    override.Set(true);
    const float overridden = pitcher.GetHitTypeProbability(eHitType::LineDrive);
    override.Set(false);
    EXPECT_EQ(overridden, editor.PitchHitProbabilities().at(engine::ToInt(eHitType::LineDrive)));
    EXPECT_NE(overridden, chances[2]);
}

// The computer's bend takes each pitch from the line it was launched on to the spot it was aimed at, whatever its
// speed, side and band. A knuckleball's flutter and a double curve, which may still be bending as it arrives, are
// left out.
TEST_F(PersonBatting, AComputersPitchCrossesTheZoneWhereItWasAimed) {
    const engine::Vec2 right = BallController::ZoneRight(Model());
    const engine::Vec2 towardsThePitcher(-right.y, right.x);
    const engine::Vec2 zone = BallController::ZoneReferencePoint(Model());
    int measured = 0;
    for (int pitch = 0; pitch < 8; ++pitch) {
        RunUntil([&] { return Ball().IsPitched(); }, "the release", 60 * 30);
        const auto aimed = std::dynamic_pointer_cast<AiPitchData>(Ball().PitchData());
        ASSERT_NE(aimed, nullptr);
        const engine::Vec2 target = aimed->PitchTarget;
        // Where the ball passes the line through the target across the plate, as the zone's right axis measures.
        engine::Vec2 last = Ball().GetXZPosition();
        std::optional<float> crossing;
        while (Ball().IsPitched()) {
            RunFrame();
            const engine::Vec2 now = Ball().GetXZPosition();
            const float before = engine::Dot(last - target, towardsThePitcher);
            const float after = engine::Dot(now - target, towardsThePitcher);
            if (!crossing && before > 0.0f && after <= 0.0f) {
                crossing = engine::Dot(last + (now - last) * (before / (before - after)) - zone, right);
            }
            last = now;
        }
        ASSERT_TRUE(crossing.has_value()) << "pitch " << pitch;
        if (!aimed->DoubleCurve && aimed->WobbleAmplitude == 0.0f) {
            ++measured;
            EXPECT_NEAR(*crossing, engine::Dot(target - zone, right), 0.05f) << "pitch " << pitch;
        }
        RunUntil([&] { return !Ball().IsPitched() && !Model().IsBallDead(); }, "the next pitch", 60 * 30);
    }
    EXPECT_GE(measured, 4);
}

// The computer's target lies in the band that it chose, on the side of the plate that it chose for the pitcher's hand,
// and a bending pitch is thrown from the far side of the rubber, at least the curve's least step from where a straight
// one would be.
TEST_F(PersonBatting, AComputersTargetLiesInItsChosenBandAndABendingPitchComesFromTheFarSideOfTheRubber) {
    using Intent = AiPitchData::Intent;
    const engine::Vec2 zone = BallController::ZoneReferencePoint(Model());
    const engine::Vec2 right = BallController::ZoneRight(Model());
    const float view = Ball().BattingViewRadius();
    const float halfWidth = Model().StrikeZoneCollider()->Size().x * 0.5f;
    const float reach = Model().FielderConstants()->PitcherMaxMoveDistance();
    const float aimWidth =
        PitchCalculator::Instance()->PitchConstants()->PitcherAutoAimWidthInches() * 0.0254f * 2.0f * reach;
    const PitchData basePitch;
    for (const eHandedness hand : {eHandedness::Right, eHandedness::Left}) {
        for (const ePitchSide side : {ePitchSide::PitcherSide, ePitchSide::Opposite}) {
            // A right-hander's own side and a left-hander's far side are on the zone's right.
            const float sign = (hand == eHandedness::Right) == (side == ePitchSide::PitcherSide) ? 1.0f : -1.0f;
            for (const bool inZone : {true, false}) {
                for (const eZoneDifficulty band : {eZoneDifficulty::Easy, eZoneDifficulty::Hard}) {
                    const engine::Vec2 limits = AiPitchData::GetZoneLimits(Model(), halfWidth, inZone, band);
                    for (const eAiPitchType type :
                         {eAiPitchType::FourSeamFastBall, eAiPitchType::Cutter, eAiPitchType::TwoSeamFastBall}) {
                        const AiPitchData pitch(
                            Model(), basePitch,
                            Intent{.type = type, .inZone = inZone, .throwSide = hand, .band = band, .side = side});
                        const std::string where =
                            fmt::format("hand {} side {} in {} band {} type {}", engine::ToInt(hand),
                                        engine::ToInt(side), inZone, engine::ToInt(band), engine::ToInt(type));
                        const float across = sign * engine::Dot(pitch.PitchTarget - zone, right);
                        EXPECT_GE(across, view + limits.x - 1e-4f) << where;
                        EXPECT_LE(across, view + limits.y + 1e-4f) << where;

                        const float straight = BallController::GetBestRubberRatioForTarget(Model(), pitch.PitchTarget);
                        const eCurveType curve = AiPitchTypeExt::GetCurveType(type);
                        const float ratio = pitch.PitcherTargetOffset / reach;
                        if (curve == eCurveType::None) {
                            EXPECT_NEAR(ratio, straight, 1e-5f) << where;
                            continue;
                        }
                        const float step = Model().AiPitcherConstants()->GetMinCurveDistance(curve) / aimWidth;
                        // A right-hander's glove-side bend and a left-hander's throwing-side bend start against the
                        // zone's right axis.
                        const bool fromTheLeft = (hand == eHandedness::Right) == (curve != eCurveType::ThrowingSide);
                        if (fromTheLeft) {
                            EXPECT_GE(ratio, -1.0f - 1e-5f) << where;
                            EXPECT_LE(ratio, std::max(-1.0f, straight - step) + 1e-5f) << where;
                        } else {
                            EXPECT_GE(ratio, std::min(1.0f, straight + step) - 1e-5f) << where;
                            EXPECT_LE(ratio, 1.0f + 1e-5f) << where;
                        }
                    }
                }
            }
        }
    }
    // The easy band inside the zone reaches from the middle to the hard band, and no nearer than the ball's own size.
    const engine::Vec2 easyInside = AiPitchData::GetZoneLimits(Model(), halfWidth, true, eZoneDifficulty::Easy);
    EXPECT_EQ(easyInside.x, 0.0f);
    EXPECT_NEAR(easyInside.y, view + halfWidth - Model().AiPitcherConstants()->PitchTargetInZoneHardZoneWidth(), 1e-5f);
}

/// Gives the computer's pitcher other ratings for the length of a test, and chooses his pitches as his tree would.
class PitcherRatings {
public:
    explicit PitcherRatings(BallGameModel& match)
        : _pitcher(*match.GetFielder(eDefensePosition::ke_Pitcher)),
          _shipped(PlayerDataManager::Instance()->GetPlayerPitchingAttributes(_pitcher.PlayerData()->Id())) {}
    ~PitcherRatings() { RatingsList().AddPitchingAttributes(_shipped); }

    struct Ratings {
        float sink = 0.0f;
        float curve = 0.0f;
        float medium = 0.0f;
        float fast = 0.0f;
        float speedDiff = 0.0f;
    };

    /// `repertoire` holds the only pitches that he throws, all equally often.
    void Rate(const Ratings& ratings, std::initializer_list<eAiPitchType> repertoire) {
        std::vector<float> chances(engine::ToInt(eAiPitchType::Count), 0.0f);
        for (const eAiPitchType type : repertoire) {
            chances.at(engine::ToInt(type)) = 1.0f;
        }
        RatingsList().AddPitchingAttributes(std::make_shared<PitchingAttributes>(
            _pitcher.PlayerData()->Id(), false, false, _shipped->Stamina(), ratings.sink, ratings.curve,
            ratings.speedDiff, 0.0f, ratings.medium, ratings.fast, _shipped->GetHitTypeProbabilities(), chances,
            _shipped->StrikeProbability()));
    }

    /// The pitch that his tree's task chooses when it starts.
    AiPitchData Choose() const {
        _pitcher.PitcherBT()->FindTasks<PrePitchAction>().at(0)->OnStart();
        return dynamic_cast<const AiPitchData&>(*_pitcher.PitcherBT()->GetPitchData());
    }

private:
    static ZarvoPlayerAttributesList& RatingsList() {
        return *SimulationDataManager::Instance()->ZarvoPlayerAttributesList();
    }

    Fielder& _pitcher;
    std::shared_ptr<PitchingAttributes> _shipped;
};

// His ratings pick the group and his repertoire the pitch within it; a group of which he throws nothing gives its first
// pitch, so a sinkerballer without a slow pitch throws the slow knuckleball.
TEST_F(PersonBatting, TheComputersPitchComesFromTheGroupHisRatingsFavourAndWithinItFromHisRepertoire) {
    using enum eAiPitchType;
    struct Case {
        PitcherRatings::Ratings ratings;
        std::initializer_list<eAiPitchType> repertoire;
        eAiPitchType expected;
    };
    const Case cases[] = {
        {{.curve = 90.0f}, {Slider}, Slider},
        {{.curve = 90.0f}, {FourSeamFastBall}, Curveball},
        {{.fast = 90.0f}, {Sinker}, Sinker},
        {{.fast = 90.0f}, {Changeup, Cutter}, Cutter},
        {{.medium = 90.0f}, {Curveball}, Curveball},
        {{.medium = 90.0f}, {FourSeamFastBall}, Changeup},
        {{.sink = 90.0f}, {FourSeamFastBall, Sinker}, SlowKnuckleball},
    };
    PitcherRatings pitcher(Model());
    for (const Case& c : cases) {
        pitcher.Rate(c.ratings, c.repertoire);
        for (int pitch = 0; pitch < 10; ++pitch) {
            const AiPitchData chosen = pitcher.Choose();
            EXPECT_EQ(GameSetup::Current().BattingPracticePitchType(), c.expected) << engine::EnumName(c.expected);
            EXPECT_EQ(chosen.Type, AiPitchTypeExt::GetSpeedType(c.expected)) << engine::EnumName(c.expected);
        }
    }
}

// A pitcher who changes speed well follows a slow pitch with a fastball and a fastball with a slow one; a bending pitch
// in between leaves the next choice to his ratings alone, as a poor change of speed always does.
TEST_F(PersonBatting, APitcherWhoChangesSpeedWellTurnsToTheOtherSpeedAfterASlowPitchOrAFastballButNotAfterABendingOne) {
    const engine::Reflected tuning = engine::Reflected::Of(*Model().AiPitcherConstants());
    const engine::BoundField toFast = tuning.FindField("_pitchDecision.SpeedDiffBonuses.fastSpeedDiffBonus");
    const engine::BoundField toSlow = tuning.FindField("_pitchDecision.SpeedDiffBonuses.dropSpeedDiffBonus");
    ASSERT_TRUE(toFast);
    ASSERT_TRUE(toSlow);
    const float shippedToFast = toFast.Get<float>();
    const float shippedToSlow = toSlow.Get<float>();
    // So large that the other speed all but always wins.
    toFast.Set(1000.0f);
    toSlow.Set(1000.0f);
    Model().CurrentAtBat()->SetBalls(0);
    Model().CurrentAtBat()->SetStrikes(0);

    using enum eAiPitchType;
    PitcherRatings pitcher(Model());
    const auto throwOnly = [&](eAiPitchType type) {
        PitcherRatings::Ratings ratings;
        if (AiPitchTypeExt::GetCurveType(type) != eCurveType::None) {
            ratings.curve = 50.0f;
        } else if (AiPitchTypeExt::GetSpeedType(type) == PitchSpeedType::Fast) {
            ratings.fast = 50.0f;
        } else {
            ratings.sink = 50.0f;
        }
        pitcher.Rate(ratings, {type});
        pitcher.Choose();
    };
    struct Case {
        std::initializer_list<eAiPitchType> before;
        float speedDiff;
        float fastShare;
        float slowShare;
    };
    constexpr float kEven = 1.0f / 3.0f;
    const Case cases[] = {
        {{SlowKnuckleball}, 90.0f, 1.0f, 0.0f},           {{FourSeamFastBall}, 90.0f, 0.0f, 1.0f},
        {{SlowKnuckleball, Slider}, 90.0f, kEven, kEven}, {{FourSeamFastBall, Cutter}, 90.0f, kEven, kEven},
        {{SlowKnuckleball}, 50.0f, kEven, kEven},
    };
    constexpr int kTrials = 200;
    for (const Case& c : cases) {
        int fast = 0;
        int slow = 0;
        for (int trial = 0; trial < kTrials; ++trial) {
            for (const eAiPitchType type : c.before) {
                throwOnly(type);
            }
            pitcher.Rate({.sink = 50.0f, .curve = 50.0f, .fast = 50.0f, .speedDiff = c.speedDiff},
                         {FourSeamFastBall, Slider, SlowKnuckleball});
            pitcher.Choose();
            const eAiPitchType type = GameSetup::Current().BattingPracticePitchType();
            fast += type == FourSeamFastBall ? 1 : 0;
            slow += type == SlowKnuckleball ? 1 : 0;
        }
        const std::string what = fmt::format("after {} with a change of speed of {}",
                                             engine::EnumName(*std::prev(c.before.end())), c.speedDiff);
        EXPECT_NEAR(static_cast<float>(fast) / kTrials, c.fastShare, 0.1f) << what;
        EXPECT_NEAR(static_cast<float>(slow) / kTrials, c.slowShare, 0.1f) << what;
    }
    toFast.Set(shippedToFast);
    toSlow.Set(shippedToSlow);
}

// Behind in the count he comes in more often with whatever he throws; with two strikes only a fastball or a bending
// pitch is kept off the plate more often, and a straight pitch of another speed is aimed as on any other count.
TEST_F(PersonBatting, TheCountMovesTheComputersAimInsideTheZoneOnlyForThePitchesItConcerns) {
    const float zoneEdge = 2.0f * Ball().BattingViewRadius() + Model().StrikeZoneCollider()->Size().x * 0.5f;
    const engine::Vec2 zone = BallController::ZoneReferencePoint(Model());
    const engine::Vec2 right = BallController::ZoneRight(Model());
    const PitchDecisionInfo& decision = Model().AiPitcherConstants()->PitchDecision();
    const float usual = Model().GetAiDifficultyValue(eDifficultyConstantType::eGlobalAiZoneFactor);
    const float behind = std::min(1.0f, usual * decision.ZeroOrOneStrikeLogic.insideZonePitchLikeliness);
    const float ahead = std::min(1.0f, usual * decision.TwoStrikeLogic.insideZonePitchLikeliness);
    ASSERT_NE(behind, usual);
    ASSERT_NE(ahead, usual);

    using Ratings = PitcherRatings::Ratings;
    AtBat& atBat = *Model().CurrentAtBat();
    PitcherRatings pitcher(Model());
    const auto shareInZone = [&](int balls, int strikes, eAiPitchType only, float Ratings::* rating) {
        Ratings ratings;
        ratings.*rating = 90.0f;
        pitcher.Rate(ratings, {only});
        atBat.SetBalls(balls);
        atBat.SetStrikes(strikes);
        constexpr int kPitches = 400;
        int inZone = 0;
        for (int pitch = 0; pitch < kPitches; ++pitch) {
            const AiPitchData chosen = pitcher.Choose();
            inZone += std::abs(engine::Dot(chosen.PitchTarget - zone, right)) <= zoneEdge ? 1 : 0;
        }
        return static_cast<float>(inZone) / kPitches;
    };
    struct Pitch {
        eAiPitchType type;
        float Ratings::* rating;
        bool isConcernedWithTwoStrikes;
    };
    const Pitch pitches[] = {
        {eAiPitchType::Changeup, &Ratings::medium, false},      {eAiPitchType::Splitter, &Ratings::medium, false},
        {eAiPitchType::SlowKnuckleball, &Ratings::sink, false}, {eAiPitchType::FourSeamFastBall, &Ratings::fast, true},
        {eAiPitchType::Sinker, &Ratings::fast, true},           {eAiPitchType::Curveball, &Ratings::curve, true},
        {eAiPitchType::TwoSeamFastBall, &Ratings::curve, true},
    };
    // Four hundred pitches give a share within a tenth of its chance but for a few in ten thousand runs.
    constexpr float kSpread = 0.1f;
    for (const Pitch& p : pitches) {
        const std::string name(engine::EnumName(p.type));
        EXPECT_NEAR(shareInZone(1, 1, p.type, p.rating), usual, kSpread) << name << " at 1-1";
        for (const auto& [balls, strikes] : {std::pair{2, 0}, std::pair{3, 0}, std::pair{3, 1}}) {
            EXPECT_NEAR(shareInZone(balls, strikes, p.type, p.rating), behind, kSpread)
                << name << " at " << balls << "-" << strikes;
        }
        for (const int balls : {0, 1}) {
            EXPECT_NEAR(shareInZone(balls, 2, p.type, p.rating), p.isConcernedWithTwoStrikes ? ahead : usual, kSpread)
                << name << " at " << balls << "-2";
        }
    }
    atBat.SetBalls(0);
    atBat.SetStrikes(0);
}

// The practice's straight pitching: every computer pitch a fastball at the middle of the zone from the pitcher's own
// spot, none bent twice.
TEST_F(PersonBatting, PitchingStraightAimsEveryComputerFastballAtTheMiddleOfTheZone) {
    Model().SetAlwaysPitchStraight(true);
    // The pitch that may have been chosen already goes by first.
    RunUntil([&] { return Ball().IsPitched(); }, "the release", 60 * 30);
    RunUntil([&] { return !Ball().IsPitched(); }, "the end of the pitch", 60 * 30);
    const engine::Vec2 middle = Ground(Model().StrikeZoneCollider()->GetNode().Position());
    for (int pitch = 0; pitch < 4; ++pitch) {
        RunUntil([&] { return Ball().IsPitched(); }, "the release", 60 * 30);
        const auto aimed = std::dynamic_pointer_cast<AiPitchData>(Ball().PitchData());
        ASSERT_NE(aimed, nullptr);
        EXPECT_EQ(aimed->Type, PitchSpeedType::Fast) << "pitch " << pitch;
        EXPECT_LT(engine::Distance(aimed->PitchTarget, middle), 1e-4f) << "pitch " << pitch;
        EXPECT_EQ(aimed->PitcherTargetOffset, 0.0f) << "pitch " << pitch;
        EXPECT_FALSE(aimed->DoubleCurve) << "pitch " << pitch;
        RunUntil([&] { return !Ball().IsPitched(); }, "the end of the pitch", 60 * 30);
    }
}

// Sending the pitcher back to his set position keeps the tree's timings and what the last pitch left; a whole reset
// clears them too, and leaves him neither idle nor cleared to pitch.
TEST_F(PersonBatting, ThePitchersReturnToHisSetPositionKeepsHisWaitsWhileAWholeResetClearsThem) {
    PitcherBT& tree = *Model().GetFielder(eDefensePosition::ke_Pitcher)->PitcherBT();
    const engine::VariableStore& variables = tree.Variables();
    const auto flag = [&](std::string_view name) { return variables.Get<bool>(name); };
    const auto seconds = [&](std::string_view name) { return variables.Get<float>(name); };

    tree.SetTimeBeforeMove(0.4f);
    tree.SetTimeBeforePitch(1.5f);
    tree.SetIsComebacker();
    tree.ForceIsPitchComplete();
    tree.SetReadyToPitch(true);
    tree.SetReadyToPickOff(true);
    tree.EnablePitchingBehavior();
    tree.ResetPitcher();
    EXPECT_TRUE(flag("SetIdle"));
    EXPECT_FALSE(tree.IsPitchingBehaviorEnabled());
    EXPECT_FALSE(flag("ReadyToPitch"));
    EXPECT_FALSE(flag("ReadyToPickOff"));
    EXPECT_TRUE(tree.IsComebacker());
    EXPECT_TRUE(tree.IsPitchComplete());
    EXPECT_EQ(seconds("WaitTimeBeforeMove"), 0.4f);
    EXPECT_EQ(seconds("WaitingBeforePitching"), 1.5f);

    tree.EnablePitchingBehavior();
    tree.Reset();
    EXPECT_FALSE(flag("SetIdle"));
    EXPECT_FALSE(tree.IsPitchingBehaviorEnabled());
    EXPECT_FALSE(tree.IsComebacker());
    EXPECT_EQ(seconds("WaitTimeBeforeMove"), 0.0f);
    EXPECT_EQ(seconds("WaitingBeforePitching"), 0.0f);
}

// The pitch flies at the slow-pitch speed when that lies between 0 and 1, and at the game's own speed otherwise.
TEST_F(PersonBatting, AfterTheReleaseTheGameTakesTheSlowPitchSpeedOnlyWhenItIsBelowOne) {
    DifficultyContext& difficulty = *Model().DifficultyContext();
    const float ownScale = difficulty.TimeScale();
    const float ownSlowPitch = difficulty.SlowPitch();
    const float autoPlay = GlobalData::Instance()->GetConfigAutoPlayTimeScaleValue();
    int releases = 0;
    Model().OnBallPitched.Add(this, [&] { ++releases; });
    // The speed of the frame after each release.
    std::vector<float> scales;
    const auto untilPitched = [&] {
        RunUntil([&] { return releases > static_cast<int>(scales.size()); }, "a pitch", 60 * 40);
        RunFrames(1);
        scales.push_back(engine::Time::Scale());
    };

    difficulty.SetTimeScale(1.25f);
    difficulty.SetSlowPitch(0.5f);
    untilPitched();
    difficulty.SetSlowPitch(1.0f);
    AwaitResult();
    untilPitched();
    Model().OnBallPitched.RemoveAll(this);
    difficulty.SetTimeScale(ownScale);
    difficulty.SetSlowPitch(ownSlowPitch);

    EXPECT_FLOAT_EQ(scales[0], 0.5f * autoPlay);
    EXPECT_FLOAT_EQ(scales[1], 1.25f * autoPlay);
}

// A reset of his tree leaves his set position's task with no result from the last pitch.
TEST_F(PersonBatting, ThePitchersTreeResetForgetsTheResultOfHisSetPosition) {
    PitcherBT& tree = *Model().GetFielder(eDefensePosition::ke_Pitcher)->PitcherBT();
    RunUntil([&] { return Ball().IsPitched(); }, "the first pitch", 60 * 30);
    const std::vector<PitchSetAnimAction*> setPoses = tree.FindTasks<PitchSetAnimAction>();
    ASSERT_FALSE(setPoses.empty());
    std::vector<std::string> traces;
    const bool wasInfoActive = framework::Log::IsChannelActive(framework::Log::Channel::Info);
    framework::Log::SetChannelActive(framework::Log::Channel::Info, true);
    const engine::LogSink sink([&](const engine::LogEntry& entry) { traces.emplace_back(entry.text); });
    const auto endTrace = [&] {
        traces.clear();
        setPoses.front()->OnEnd();
        return traces.empty() ? std::string() : traces.back();
    };

    const std::string beforeReset = endTrace();
    tree.Reset();
    const std::string afterReset = endTrace();
    framework::Log::SetChannelActive(framework::Log::Channel::Info, wasInfoActive);
    EXPECT_NE(beforeReset.find("lastResult:Success"), std::string::npos) << beforeReset;
    EXPECT_NE(afterReset.find("lastResult:Inactive"), std::string::npos) << afterReset;
}

TEST_F(PersonBatting, ADropBallBouncesAndCannotBeHit) {
    // The pitcher's own roll makes it a drop ball.
    Model().OnPitch.Add(this, [this](const PitchData*) { Ball().PitchData()->DropBall = true; });
    AwaitPitch(0.21f);
    EXPECT_FALSE(Ball().Hittable());
    Press(Key::Space);
    float lowest = 1e9f;
    while (Ball().IsPitched()) {
        if (engine::Dot(Ball().GetXZPosition(), {0.707f, 0.707f}) > 0.5f) {
            lowest = std::min(lowest, Ball().GetPosition().y);
        }
        RunFrame();
    }
    AwaitResult();
    EXPECT_LT(lowest, 0.05f);
    EXPECT_FALSE(Model().WasBallHit());
    EXPECT_EQ(results.back(), PlayResult::Strike);
}

TEST_F(PersonBatting, APitchSteeredIntoTheBatterWhoCrowdsThePlateHitsHim) {
    Runner& batter = *Model().CurrentBatter();
    // The computer aims at his hip and bends the ball there, and he steps towards the plate.
    Model().OnPitch.Add(this, [this, &batter](const PitchData*) {
        dynamic_cast<AiPitchData&>(*Ball().PitchData()).PitchTarget = batter.GetXZPosition();
    });
    RunUntil([&] { return Ball().IsPitched(); }, "the release");
    const engine::Vec2 stance = batter.GetXZPosition();
    const Key towardsThePlate = Model().CurrentAtBat()->BattingRightHanded() ? Key::Right : Key::Left;
    Hold(towardsThePlate);
    RunUntil([&] { return !deadBalls.empty() || !results.empty(); }, "the call");
    Hold(towardsThePlate, false);
    EXPECT_LT(engine::Length(batter.GetXZPosition()), engine::Length(stance));
    EXPECT_EQ(deadBalls, std::vector{eDeadBallType::HitByPitch});
    EXPECT_EQ(Ball().CurrentState(), Vozazezi::BallState::HitBatter);
    // It comes off him level, at a walking pace, the way it was going.
    const VozazeziTrajectory& offHim = *Ball().Trajectory();
    const engine::Vec3 rebound = offHim.GetVelocityAtTime(offHim.StartTime());
    EXPECT_EQ(rebound.y, 0.0f);
    EXPECT_NEAR(engine::Length(rebound), 5.0f, 1e-3f);
    EXPECT_GT(engine::Dot(engine::Normalized(Ground(rebound)),
                          engine::Normalized(batter.GetXZPosition() - Ground(offHim.GetStartPosition()))),
              0.99f);
    // The ball's debug page shows the state by its name.
    const engine::Reflected ball = engine::Reflected::Of(Ball());
    ASSERT_TRUE(ball);
    const auto row = std::ranges::find(ball.type->fields, "CurrentState", &engine::FieldInfo::name);
    ASSERT_NE(row, ball.type->fields.end());
    EXPECT_TRUE(row->debugOnly);
    EXPECT_EQ(engine::EnumName(engine::BoundField{&*row, ball.object}.Get<Vozazezi::BallState>()), "HitBatter");
}

TEST_F(PersonBatting, AForcedHitVelocityFliesUnslowedEvenWithBattingPracticeOff) {
    // The flag outlives the practice that set it; the tuning's slowdown is made visible for the length of the test.
    engine::BoundField speedFactor = engine::Reflected::Of(*Ball().Constants()).FindField("_hitSpeedFactor");
    const float shipped = speedFactor.Get<float>();
    speedFactor.Set(0.5f);
    GameSetup::Current().SetBattingPractice(false);
    GameSetup::Current().SetBattingPracticeForceHitVelocity(true);
    PutInPlay(90.0f, 20.0f, 45.0f);
    const engine::Vec3 launch = Launch(90.0f, 20.0f, 45.0f);
    const engine::Vec2 flown = Ball().Trajectory()->StartHorizontalVelocity();
    speedFactor.Set(shipped);
    GameSetup::Current().SetBattingPracticeForceHitVelocity(false);
    EXPECT_NEAR(flown.x, launch.x, 1e-3f);
    EXPECT_NEAR(flown.y, launch.z, 1e-3f);
}

// The debug menu's switches outrank the fixed velocity of the ball's page, which outranks the bat.
TEST_F(PersonBatting, ADebugSwitchOutranksTheFixedBatVelocityWhichOutranksTheBat) {
    engine::BoundField fixed = engine::Reflected::Of(Ball()).FindField("_batVelocityCheat");
    const engine::Vec3 bat = Launch(90.0f, 20.0f, 45.0f);
    const engine::Vec3 cheat(10.0f, 5.0f, 12.0f);
    AwaitPitch(0.03f);
    const engine::Vec3 toPitcher =
        Model().GetFielder(eDefensePosition::ke_Pitcher)->GetPosition() - Ball().GetPosition();
    const engine::Vec3 atThePitcher = engine::Normalized(engine::Vec3(toPitcher.x, 2.0f, toPitcher.z + 1.0f)) *
                                      static_cast<float>(Vozazezi::kLineDriveMag);
    struct Case {
        const char* what;
        engine::Vec3 fixed;
        void (Vozazezi::*setSwitch)(bool);
        engine::Vec3 flown;
        eHitType hitType;
    };
    const Case cases[] = {
        {"the bat alone", engine::kZero, nullptr, bat, eHitType::FlyBall},
        {"a fixed velocity", cheat, nullptr, cheat, eHitType::FlyBall},
        {"always a home run", cheat, &Vozazezi::SetAlwaysHitHomeRun, engine::Vec3(30.0f), eHitType::FlyBall},
        {"always a liner at the pitcher", cheat, &Vozazezi::SetAlwaysHitPitcherLineDrive, atThePitcher,
         eHitType::LineDrive},
    };
    for (const Case& test : cases) {
        fixed.Set(test.fixed);
        if (test.setSwitch) {
            (Ball().*test.setSwitch)(true);
        }
        Ball().Hit(bat, engine::kZero, eHitType::FlyBall, HitQuality::Good);
        if (test.setSwitch) {
            (Ball().*test.setSwitch)(false);
        }
        EXPECT_NEAR(engine::Distance(Ball().LastBatVelocity(), test.flown), 0.0f, 1e-4f) << test.what;
        EXPECT_EQ(Model().HitType(), test.hitType) << test.what;
    }
    fixed.Set(engine::kZero);
}

TEST_F(PersonBatting, ABallLooksFoulToTheCrowdOnlyWhenItSetsOffMoreThanFiftyDegreesFromStraightaway) {
    struct Case {
        engine::Vec3 velocity;
        bool looksFoul;
    };
    const Case cases[] = {
        {Launch(90.0f, 20.0f, 45.0f), false},  // up the middle
        {Launch(90.0f, 20.0f, 0.0f), false},   // down the first-base line, 45 degrees off
        {Launch(90.0f, 20.0f, 94.0f), false},  // just foul of the third-base line, 49 degrees off
        {Launch(90.0f, 20.0f, -6.0f), true},   // 51 degrees off
        {Launch(90.0f, 20.0f, 135.0f), true},  // back over the catcher
        {{0.0f, 30.0f, 0.0f}, false},          // straight up, with no way across the ground
    };
    for (const Case& test : cases) {
        Ball().CreateNewTrajectory({.position = Ball().GetPosition(), .velocity = test.velocity});
        EXPECT_EQ(Ball().TrajectoryIsConsiderFoul(), test.looksFoul)
            << test.velocity.x << " " << test.velocity.y << " " << test.velocity.z;
    }
    Ball().SetTrajectory(nullptr);
    EXPECT_FALSE(Ball().TrajectoryIsConsiderFoul());
}

// The report comes in each frame that begins with the ball past its target and outside the radius, and stops once a
// catch of it is planned.
TEST_F(PersonBatting, AThrowPastItsTargetIsReportedMissedInEveryFrameOutsideTheRadiusUntilACatchIsPlanned) {
    int reports = 0;
    Model().OnOverthrow.Add(this, [&](eThrowLocation, engine::Vec3) { ++reports; });
    const engine::Vec2 base = Model().GetBasePosition(eBaseType::ke_SecondBase);
    const engine::Vec3 target(base.x, 1.0f, base.y);
    const engine::Vec3 along = engine::Normalized(engine::Vec3(base.x, 0.0f, base.y));
    const float radius = Model().FielderConstants()->OverthrowCheckRadius();
    Ball().Throw(target - along * 15.0f, along * 25.0f + engine::Vec3(0.0f, 3.0f, 0.0f), target, PlayTime(),
                 eThrowLocation::ke_SecondBase);

    int framesOutside = 0;
    while (framesOutside < 10) {
        const engine::Vec3 before = Ball().GetPosition();
        const int reportsBefore = reports;
        RunFrames(1);
        const engine::Vec2 fromTarget = Ground(before) - Ground(target);
        const bool isOutside = engine::Dot(fromTarget, Ground(along)) > 0.0f && engine::Length(fromTarget) > radius;
        ASSERT_EQ(reports - reportsBefore, isOutside ? 1 : 0) << engine::Dot(fromTarget, Ground(along)) << " m past";
        framesOutside += isOutside ? 1 : 0;
    }
    EXPECT_TRUE(Ball().HasMissedThrowTarget());
    EXPECT_FALSE(Ball().WasOverThrown());

    Ball().SetCatchData(std::make_shared<CatchData>());
    RunFrames(5);
    EXPECT_EQ(reports, framesOutside);
}

TEST_F(PersonBatting, AnOverthrowThatWouldLeaveTheParkIsThrownAgainWithHalfItsClimb) {
    const engine::Vec3 origin(40.0f, 2.0f, 40.0f);
    const engine::Vec3 velocity(25.0f, 15.0f, 25.0f);
    const auto climbOf = [&](bool wasOverThrown) {
        Ball().SetWasOverThrown(wasOverThrown);
        Ball().Throw(origin, velocity, engine::kZero, PlayTime(), eThrowLocation::ke_Cutoff);
        const VozazeziTrajectory& path = *Ball().Trajectory();
        return path.GetVelocityAtTime(path.StartTime()).y;
    };
    EXPECT_NEAR(climbOf(false), velocity.y, 1e-3f);
    ASSERT_TRUE(Ball().Trajectory()->TerminateOutside());
    EXPECT_NEAR(climbOf(true), velocity.y / 2.0f, 1e-3f);
}

// A fielder who reached over the wall and dropped the ball drops it on the field's side.
TEST_F(PersonBatting, ABallDroppedBeyondTheWallFallsFromJustShortOfWhereItMetTheWall) {
    PutInPlay(116.0f, 30.0f, 45.0f);
    const std::shared_ptr<const VozazeziTrajectory> fly = Ball().Trajectory();
    const FenceEvent* fence = fly->FirstFenceEvent();
    ASSERT_NE(fence, nullptr);
    Fielder* centreFielder = Model().GetFielder(eDefensePosition::ke_CenterField).Get();
    struct Case {
        const char* where;
        float flightTime;
        float dropTime;
    };
    const Case cases[] = {
        {"short of the wall", fence->Time - 0.5f, fence->Time - 0.5f},
        {"beyond the wall", fence->Time + 0.3f, fence->Time - 0.005f},
    };
    for (const Case& test : cases) {
        Ball().SetTrajectory(fly);
        Ball().SetPosition(fly->GetPosition(test.flightTime));
        Ball().OnDropped(centreFielder);
        const engine::Vec3 dropped = Ball().Trajectory()->GetStartPosition();
        EXPECT_NEAR(engine::Distance(dropped, fly->GetPosition(test.dropTime)), 0.0f, 1e-3f) << test.where;
        EXPECT_EQ(Ball().CurrentState(), Vozazezi::BallState::Hit) << test.where;
    }
}

// Only a ball that the catcher can take within six tenths of a second of the hit, and that is foul, may be a foul
// tip; the catch makes it one, once.
TEST_F(PersonBatting, AFoulTipIsAFoulBallThatTheCatcherTakesAtOnce) {
    int foulTips = 0;
    Model().OnFoulTip.Add(this, [&] { ++foulTips; });
    struct Case {
        const char* what;
        float mph;
        float bearing;
        bool possible;
    };
    const Case cases[] = {
        {"back past the catcher", 40.0f, -135.0f, false},
        {"soft back to the pitcher", 12.0f, 45.0f, false},
        {"soft back into the catcher's glove", 12.0f, -135.0f, true},
    };
    for (const Case& test : cases) {
        AwaitPitch(0.03f);
        Ball().Hit(Launch(test.mph, 10.0f, test.bearing), engine::kZero, eHitType::PopUp, HitQuality::Bad);
        ASSERT_EQ(Ball().IsFoulTipPossible(), test.possible) << test.what;
        if (test.possible) {
            break;
        }
        results.clear();
        AwaitResult();
        RunUntil([&] { return Ball().IsPitched(); }, "the next pitch", 60 * 30);
    }
    Fielder* catcher = Model().GetFielder(eDefensePosition::ke_Catcher).Get();
    Ball().DetectFoulTip(catcher);
    Ball().DetectFoulTip(catcher);
    EXPECT_TRUE(Ball().IsFoulTip());
    EXPECT_EQ(foulTips, 1);
}

TEST_F(PersonBatting, AFlyOverTheFenceIsAHomeRunOnceNobodyCanReachIt) {
    PutInPlay(116.0f, 30.0f, 45.0f);
    const VozazeziTrajectory& path = *Ball().Trajectory();
    ASSERT_TRUE(path.TerminateOutside());
    const float overTheFence = path.OutsideTime();
    RunUntil([&] { return !deadBalls.empty(); }, "the home run", 60 * 15);
    EXPECT_EQ(deadBalls, std::vector{eDeadBallType::HomeRun});
    EXPECT_GE(PlayTime(), overTheFence);
    EXPECT_FALSE(Ball().BounceDetector()->FellInPlay());
}

// Where a home run comes down beyond the fence the match only notes that the ball has been on the ground: it never
// landed in the park.
TEST_F(PersonBatting, AHomeRunComingDownBeyondTheFenceNeverLandsInThePark) {
    int landings = 0;
    Model().OnBallHasTouchedGround.Add(this, [&landings] { ++landings; });
    PutInPlay(116.0f, 30.0f, 45.0f);
    const std::shared_ptr<const VozazeziTrajectory> path = Ball().Trajectory();
    ASSERT_LT(path->OutsideTime(), path->FirstBounceTime());
    RunUntil([&] { return PlayTime() > path->FirstBounceTime() || Ball().Trajectory() != path; }, "the landing",
             60 * 15);
    ASSERT_EQ(Ball().Trajectory(), path);
    EXPECT_TRUE(Model().HasBallTouchedGround);
    EXPECT_EQ(landings, 0);
    EXPECT_FALSE(Ball().BounceDetector()->FellInPlay());
}

// Online each stop of the whistle goes to the peer as well: the landing stops it once, and not again in every frame
// after it.
TEST_F(OnlinePersonBatting, TheWhistleOfAFlyBallIsStoppedOnceAtItsFirstBounce) {
    PutInPlay(90.0f, 22.0f, 3.0f);
    const std::shared_ptr<const VozazeziTrajectory> path = Ball().Trajectory();
    ASSERT_FALSE(path->TerminateOutside());
    ASSERT_TRUE(AudioScripts::Instance()->GameplayFlyBall->Playing());
    SendTheSounds();
    ASSERT_TRUE(AudioScripts::Instance()->ShouldSendRPC());
    RunUntil([&] { return PlayTime() >= path->FirstBounceTime() - 0.1f; }, "the ball about to land", 60 * 15);
    ASSERT_EQ(Ball().Trajectory(), path) << "the ball was caught in the air";
    RPCManager::Instance()->Reset();
    // A third of a second: the ball lands and rolls on, still short of the wall, whose bounce stops the whistle too.
    RunFrames(20);
    ASSERT_EQ(Ball().Trajectory(), path);
    EXPECT_FALSE(AudioScripts::Instance()->GameplayFlyBall->Playing());
    EXPECT_EQ(Sent("RPC_StopAudioScript"), 1);
}

// Over the fence on the fly is a home run only while no fielder holds the ball or has a catch of it planned; a ball
// once caught in the play stays no home run.
TEST_F(PersonBatting, AFlyOverTheFenceIsNoHomeRunWhileAFielderHoldsItOrHasACatchOfItPlanned) {
    PutInPlay(116.0f, 30.0f, 45.0f);
    Fielder* centreFielder = Model().GetFielder(eDefensePosition::ke_CenterField).Get();
    auto missed = std::make_shared<CatchData>();
    missed->MissCatch = true;
    struct Case {
        const char* what;
        std::shared_ptr<CatchData> catchData;
        Fielder* owner;
        bool isHomeRun;
    };
    const Case cases[] = {
        {"nobody near it", nullptr, nullptr, true},
        {"a catch that will miss", missed, nullptr, true},
        {"a catch planned", std::make_shared<CatchData>(), nullptr, false},
        {"held by the centre fielder", nullptr, centreFielder, false},
    };
    for (const Case& test : cases) {
        Ball().SetCatchData(test.catchData);
        Ball().SetOwner(test.owner);
        EXPECT_EQ(Ball().IsHomeRun(), test.isHomeRun) << test.what;
        EXPECT_FALSE(Ball().IsGroundRuleDouble()) << test.what;
    }
    Ball().SetOwner(nullptr);
    const std::shared_ptr<const VozazeziTrajectory> fly = Ball().Trajectory();
    Ball().Catch(centreFielder, false);
    EXPECT_EQ(Ball().CatchCount(), 1);
    EXPECT_EQ(Ball().Trajectory(), nullptr);
    Ball().SetOwner(nullptr);
    Ball().SetTrajectory(fly);
    EXPECT_FALSE(Ball().IsHomeRun());
}

/// The angle in degrees between a direction and an axis, taking the way the axis points into account.
float DegreesBetween(engine::Vec3 axis, engine::Vec3 direction) {
    return std::acos(std::clamp(engine::Dot(engine::Normalized(axis), engine::Normalized(direction)), -1.0f, 1.0f)) *
           engine::kRadToDeg;
}

engine::Vec3 RightOfTheGround(engine::Vec3 velocity) {
    return {velocity.z, 0.0f, -velocity.x};
}

TEST_F(PersonBatting, ABattedBallBackspinsInItsFirstFlightTopspinsAfterABounceAndRollsAsFarAsItGoes) {
    PutInPlay(70.0f, 25.0f, 45.0f);
    const VozazeziTrajectory& path = *Ball().Trajectory();
    const std::vector<VozazeziSubTrajectory>& segments = path.SubTrajectory();
    ASSERT_GE(segments.size(), 3u);
    ASSERT_TRUE(segments[0].IsBallistic() && segments[1].IsBallistic());
    const auto middle = [](const VozazeziSubTrajectory& segment) {
        return (segment.StartTime() + segment.EndTime()) / 2.0f;
    };
    BallSpinner& spinner = Ball().BallSpinner();
    spinner.Reset();

    // The first flight turns back against its way: about the left of its ground track, and so on all the way down.
    for (const float share : {0.1f, 0.5f, 0.9f}) {
        const float time = segments[0].StartTime() + share * segments[0].Duration();
        spinner.Execute(time);
        EXPECT_NEAR(DegreesBetween(*spinner.SpinAxis(), -RightOfTheGround(path.GetVelocityAtTime(time))), 0.0f, 0.1f);
    }
    // After the bounce it rolls forward over itself.
    spinner.Execute(middle(segments[1]));
    EXPECT_NEAR(DegreesBetween(*spinner.SpinAxis(), RightOfTheGround(path.GetVelocityAtTime(middle(segments[1])))),
                0.0f, 0.1f);

    const auto rolling = std::ranges::find_if(segments, [](const auto& segment) { return segment.IsRolling(); });
    ASSERT_NE(rolling, segments.end());
    const float time = middle(*rolling);
    const engine::Quat before = Ball().Mesh()->Rotation();
    spinner.Execute(time);
    const float speed = engine::Length(path.GetVelocityAtTime(time));
    EXPECT_NEAR(DegreesBetween(*spinner.SpinAxis(), RightOfTheGround(path.GetVelocityAtTime(time))), 0.0f, 0.1f);
    const float turned =
        glm::angle(glm::normalize(Ball().Mesh()->Rotation() * glm::inverse(before))) * engine::kRadToDeg;
    EXPECT_NEAR(turned, speed * engine::Time::Delta() / Ball().Constants()->Circumference(), 0.05f);
}

TEST_F(PersonBatting, ABallOffTheWallSpinsAcrossTheWallUntilItsNextBounce) {
    AwaitPitch(0.03f);
    const float elevation = LowestLinerOffTheWall();
    ASSERT_LT(elevation, 30.0f);
    PutInPlay(105.0f, elevation, 20.0f);
    const VozazeziTrajectory& path = *Ball().Trajectory();
    const FenceEvent& wall = *path.FirstFenceEvent();
    const std::vector<VozazeziSubTrajectory>& segments = path.SubTrajectory();
    ASSERT_GE(segments.size(), 3u);
    ASSERT_TRUE(segments[1].IsBallistic() && segments[2].IsBallistic());
    BallSpinner& spinner = Ball().BallSpinner();
    spinner.Reset();

    spinner.Execute(segments[0].StartTime() + 0.1f);
    const float off = segments[1].StartTime() + 0.01f;
    spinner.Execute(off);
    const engine::Vec3 across = engine::Cross(wall.Normal, path.GetVelocityAtTime(off));
    EXPECT_NEAR(DegreesBetween(*spinner.SpinAxis(), across), 0.0f, 0.1f);
    // The flight that it comes off the wall in keeps that spin; the bounce after it turns it over.
    spinner.Execute(segments[1].EndTime() - 0.01f);
    EXPECT_NEAR(DegreesBetween(*spinner.SpinAxis(), across), 0.0f, 0.1f);
    const float next = segments[2].StartTime() + 0.01f;
    spinner.Execute(next);
    EXPECT_NEAR(DegreesBetween(*spinner.SpinAxis(), RightOfTheGround(path.GetVelocityAtTime(next))), 0.0f, 0.1f);
}

TEST_F(PersonBatting, AFlyThatStrikesTheFoulPoleIsAHomeRunAtOnceAndComesOffThePoleSlower) {
    AwaitPitch(0.03f);
    const std::vector<FoulPoleData> poles = FoulDetector::GetFoulPoleDataListForBaseLine(eBaseLine::FirstBase);
    ASSERT_FALSE(poles.empty());
    const engine::Vec2 pole = poles.front().position;
    const engine::Vec3 from = Ball().GetPosition();
    const float bearing = std::atan2(pole.y - from.z, pole.x - from.x) * engine::kRadToDeg;
    std::optional<engine::Vec2> launch;
    for (float elevation = 20.0f; elevation <= 40.0f && !launch; elevation += 0.5f) {
        for (float mph = 95.0f; mph <= 125.0f && !launch; mph += 2.5f) {
            const VozazeziTrajectory path({.position = from,
                                           .velocity = Launch(mph, elevation, bearing),
                                           .useSlowdownFactor = true,
                                           .wasHit = true},
                                          *Ball().Constants(), Model().fenceCollisionSystem.Get());
            if (path.FoulPoleCollisionEvent()) {
                launch = engine::Vec2(mph, elevation);
            }
        }
    }
    ASSERT_TRUE(launch);

    PutInPlay(launch->x, launch->y, bearing);
    const std::shared_ptr<const VozazeziTrajectory> flight = Ball().Trajectory();
    ASSERT_TRUE(flight->FoulPoleCollisionEvent());
    const FoulPoleCollisionEvent strike = *flight->FoulPoleCollisionEvent();
    RunUntil([&] { return Ball().Trajectory() != flight; }, "the pole", 60 * 10);
    EXPECT_EQ(deadBalls, std::vector{eDeadBallType::HomeRun});
    EXPECT_NEAR(PlayTime(), strike.Time, 1.5f / 60.0f);

    // The new path starts at the pole, at the moment of the strike, and leaves it with less speed than it came in.
    const VozazeziTrajectory& rebound = *Ball().Trajectory();
    EXPECT_EQ(rebound.StartTime(), strike.Time);
    EXPECT_LT(engine::Distance(framework::Vector3Ext::ToVector2XZ(rebound.GetStartPosition()), pole),
              poles.front().radius + 1.0f);
    const engine::Vec3 in = flight->GetVelocityAtTime(strike.Time);
    const engine::Vec3 out = rebound.GetVelocityAtTime(strike.Time);
    EXPECT_LT(engine::Length(out), engine::Length(in));
    EXPECT_LT(engine::Dot(engine::Vec2(out.x, out.z), engine::Vec2(in.x, in.z)), 0.0f);
    EXPECT_FALSE(rebound.FoulPoleCollisionEvent());
}

TEST_F(PersonBatting, ALinerOffTheWallFallsInPlayWhereItMeetsTheWall) {
    AwaitPitch(0.03f);
    const float elevation = LowestLinerOffTheWall();
    ASSERT_LT(elevation, 30.0f);

    PutInPlay(105.0f, elevation, 20.0f);
    const std::shared_ptr<const VozazeziTrajectory> path = Ball().Trajectory();
    const float wall = path->FirstFenceEvent()->Time;
    RunUntil([&] { return Ball().BounceDetector()->FellInPlay() || Ball().Trajectory() != path; }, "the wall");
    EXPECT_TRUE(Ball().BounceDetector()->FellInPlay());
    EXPECT_NEAR(PlayTime(), wall, 1.5f / 60.0f);
    EXPECT_TRUE(deadBalls.empty());
}

TEST_F(PersonBatting, ABallThatBouncesOverTheFenceIsAGroundRuleDouble) {
    AwaitPitch(0.03f);
    // Of the drives into the gaps that land short of the wall and bounce over it, the one that lands soonest, so that
    // no outfielder gets to it on the fly.
    const float lift = HitQualityCalculator::Instance()->HitConstants()->BattingFlyBallMagnus.VerticalMultiplier;
    std::optional<engine::Vec3> launch;
    float soonest = kNever;
    for (float mph = 100.0f; mph <= 125.0f; mph += 5.0f) {
        for (float elevation = 6.0f; elevation <= 26.0f; elevation += 1.0f) {
            for (const float bearing : {20.0f, 25.0f, 30.0f, 60.0f, 65.0f, 70.0f}) {
                const engine::Vec3 velocity = Launch(mph, elevation, bearing);
                const VozazeziTrajectory path({.position = Ball().GetPosition(),
                                               .velocity = velocity,
                                               .offsetVelocity = Backspin(velocity, lift),
                                               .useSlowdownFactor = true,
                                               .wasHit = true},
                                              *Ball().Constants(), Model().fenceCollisionSystem.Get());
                if (path.TerminateOutside() && path.BounceInside() && path.FirstBounceTime() < soonest) {
                    soonest = path.FirstBounceTime();
                    launch = engine::Vec3(mph, elevation, bearing);
                }
            }
        }
    }
    ASSERT_TRUE(launch);

    PutInPlay(launch->x, launch->y, launch->z, lift);
    RunUntil([&] { return !deadBalls.empty() || Ball().IsCaught(); }, "the ball over the fence", 60 * 15);
    EXPECT_EQ(deadBalls, std::vector{eDeadBallType::GroundRuleDouble});
    EXPECT_TRUE(Ball().BounceDetector()->FellInPlay());
}

// The first bounce of a ground ball tells the match that it has landed and then that it is in play; later bounces
// tell it nothing more. Once the ball has been caught, no bounce counts as its landing.
TEST_F(PersonBatting, AGroundBallLandsAndFallsInPlayAtItsFirstBounceOnlyAndACaughtBallNever) {
    struct Case {
        std::string_view name;
        bool caught;
        std::vector<std::string_view> heard;
    };
    const Case cases[] = {{"loose", false, {"landed", "in play"}}, {"caught", true, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string_view> heard;
        const auto landed = Model().OnBallHasTouchedGround.Add(this, [&heard] { heard.emplace_back("landed"); });
        const auto inPlay = Model().OnBallFellInPlay.Add(this, [&heard] { heard.emplace_back("in play"); });
        PutInPlay(70.0f, -10.0f, 40.0f);
        if (c.caught) {
            Ball().BounceDetector()->OnCatch();
        }
        const std::shared_ptr<const VozazeziTrajectory> path = Ball().Trajectory();
        ASSERT_GT(path->SubTrajectory().size(), 2u);
        const float firstBounce = path->FirstBounceTime();
        const float secondBounce = path->SubTrajectory()[1].EndTime();
        RunUntil([&] { return PlayTime() > secondBounce || Ball().Trajectory() != path || Ball().Owner(); },
                 "the second bounce", 60 * 5);
        ASSERT_GT(PlayTime(), firstBounce);

        EXPECT_EQ(heard, c.heard);
        EXPECT_EQ(Ball().BounceDetector()->FellInPlay(), !c.caught);
        EXPECT_EQ(Ball().BounceDetector()->FellInPlayTime(), c.caught ? kNever : firstBounce);
        Model().OnBallHasTouchedGround.RemoveHandler(landed);
        Model().OnBallFellInPlay.RemoveHandler(inPlay);
        RunUntil([&] { return !Ball().IsHit(); }, "the next pitch", 60 * 30);
    }
}

TEST_F(PersonBatting, AGrounderThatTurnsFoulBeforeFirstBaseIsAFoulBall) {
    PutInPlay(70.0f, -20.0f, -3.0f);
    EXPECT_EQ(Ball().FoulTrigger(), eFoulTrigger::CrossFirstBaseLine);
    const float crossing = Ball().FoulIntersectionTime();
    RunUntil([&] { return !deadBalls.empty(); }, "the foul", 60 * 10);
    EXPECT_EQ(deadBalls, std::vector{eDeadBallType::Foul});
    EXPECT_GE(PlayTime(), crossing);
}

TEST_F(PersonBatting, ALinerIntoTheTarpInFoulGroundBouncesOffItAndIsFoulAtOnce) {
    AwaitPitch(0.03f);
    // The rolled tarp lies along the wall past first base, in foul ground.
    ASSERT_NE(engine::FindNode("Tarp"), nullptr);
    const engine::Vec3 from(28.4f, 0.4f, -16.5f);
    const engine::Vec3 to(34.6f, 0.4f, -16.5f);
    const auto meetsTarp = [&](const VozazeziTrajectory& path) {
        const VozazeziSubTrajectory& flight = path.SubTrajectory().front();
        for (float time = flight.StartTime(); time < flight.EndTime(); time += 0.005f) {
            const engine::Vec3 at = flight.GetPosition(time);
            const float along = std::clamp(at.x, from.x, to.x);
            if (engine::Distance(at, engine::Vec3(along, from.y, from.z)) < 0.4f) {
                return true;
            }
        }
        return false;
    };
    const engine::Vec3 middle = (from + to) / 2.0f;
    const float bearing =
        std::atan2(middle.z - Ball().GetPosition().z, middle.x - Ball().GetPosition().x) * engine::kRadToDeg;
    std::optional<engine::Vec2> launch;
    for (float mph = 60.0f; mph <= 100.0f && !launch; mph += 2.0f) {
        for (float elevation = 0.0f; elevation <= 12.0f && !launch; elevation += 0.5f) {
            const VozazeziTrajectory path({.position = Ball().GetPosition(),
                                           .velocity = Launch(mph, elevation, bearing),
                                           .useSlowdownFactor = true,
                                           .wasHit = true},
                                          *Ball().Constants(), Model().fenceCollisionSystem.Get());
            if (meetsTarp(path)) {
                launch = engine::Vec2(mph, elevation);
            }
        }
    }
    ASSERT_TRUE(launch);

    PutInPlay(launch->x, launch->y, bearing);
    const std::shared_ptr<const VozazeziTrajectory> flight = Ball().Trajectory();
    RunUntil([&] { return Ball().Trajectory() != flight; }, "the tarp", 60 * 5);
    EXPECT_LT(PlayTime(), flight->FirstBounceTime());
    EXPECT_EQ(deadBalls, std::vector{eDeadBallType::Foul});
    EXPECT_TRUE(Ball().BounceDetector()->FellInPlay());
    // It comes back off the tarp, towards the field, slower than it came.
    ASSERT_NE(Ball().Trajectory(), nullptr);
    const VozazeziTrajectory& rebound = *Ball().Trajectory();
    EXPECT_LT(std::abs(rebound.GetStartPosition().z - from.z), 1.0f);
    EXPECT_GT(rebound.GetVelocityAtTime(rebound.StartTime()).z, 0.0f);
    EXPECT_LT(engine::Length(rebound.GetVelocityAtTime(rebound.StartTime())),
              engine::Length(flight->GetVelocityAtTime(PlayTime())));
}

TEST_F(PersonBatting, InTheDerbyABallOffTheTarpOnlyBouncesAndIsNeitherFoulNorFieldable) {
    AwaitPitch(0.03f);
    PutInPlay(80.0f, 8.0f, -30.0f);
    const std::shared_ptr<const VozazeziTrajectory> flight = Ball().Trajectory();
    ASSERT_LT(PlayTime(), flight->FirstBounceTime());

    GameSetup& setup = GameSetup::Current();
    const eGameMode mode = setup.GameMode();
    const bool isTutorial = setup.IsTutorialMatch();
    setup.SetGameMode(eGameMode::Derby);
    engine::FindNode("Tarp")->GetComponent<VozazeziCollisionDetector>()->OnCollisionEnter(
        {.collider = Ball().GetComponent<engine::SphereCollider>(), .normal = {0.0f, 0.0f, 1.0f}});
    setup.SetGameMode(mode);
    setup.SetIsTutorialMatch(isTutorial);

    EXPECT_NE(Ball().Trajectory(), flight);
    EXPECT_TRUE(deadBalls.empty());
    EXPECT_FALSE(Ball().BounceDetector()->FellInPlay());
}

TEST_F(PersonBatting, ABallOffItsPhysicsLayerPassesTheTarpUntouched) {
    PutInPlay(80.0f, 8.0f, -30.0f);
    const std::shared_ptr<const VozazeziTrajectory> flight = Ball().Trajectory();
    ASSERT_LT(PlayTime(), flight->FirstBounceTime());

    engine::Node& ball = Ball().GetNode();
    const int layer = ball.Layer();
    ball.SetLayer(utils::Layers::Default);
    engine::FindNode("Tarp")->GetComponent<VozazeziCollisionDetector>()->OnCollisionEnter(
        {.collider = Ball().GetComponent<engine::SphereCollider>(), .normal = {0.0f, 0.0f, 1.0f}});
    ball.SetLayer(layer);

    EXPECT_EQ(Ball().Trajectory(), flight);
    EXPECT_TRUE(deadBalls.empty());
    EXPECT_FALSE(Ball().BounceDetector()->FellInPlay());
}

TEST_F(PersonBatting, AFairBallThatRollsIntoTheTarpStaysInPlayAndIsFielded) {
    int resets = 0;
    Model().OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
    // A grounder to right; once it has landed fair it is sent, still alive, rolling into the tarp in the corner, as
    // a carom off the wall in right might.
    PutInPlay(80.0f, -6.0f, 15.0f);
    ASSERT_EQ(Ball().FoulTrigger(), eFoulTrigger::None);
    RunUntil([&] { return Ball().BounceDetector()->FellInPlay(); }, "the first bounce");
    Ball().CreateNewTrajectory(
        {.position = {31.5f, kBallRadius, -12.0f}, .velocity = {0.0f, 0.0f, -12.0f}, .startTime = PlayTime()});
    const std::shared_ptr<const VozazeziTrajectory> roll = Ball().Trajectory();
    RunUntil([&] { return Ball().Trajectory() != roll || Ball().Owner(); }, "the tarp", 60 * 3);
    ASSERT_NE(Ball().Trajectory(), nullptr);
    // It comes back off the tarp towards the field, and nothing calls it foul.
    EXPECT_GT(Ball().Trajectory()->GetVelocityAtTime(PlayTime()).z, 0.0f);
    EXPECT_GT(Ball().Trajectory()->GetStartPosition().z, -16.5f);
    RunUntil([&] { return resets > 0; }, "the end of the play", 60 * 30);
    EXPECT_TRUE(deadBalls.empty());
}

TEST_F(PersonBatting, AFoulFlyDeepIntoTheSeatsIsEndedByTheClock) {
    int resets = 0;
    Model().OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
    // Far up the seats beyond third base.
    PutInPlay(112.0f, 28.0f, 97.0f);
    ASSERT_NE(Ball().FoulTrigger(), eFoulTrigger::None);
    EXPECT_TRUE(Model().IsExtremeFoul());
    const float hit = PlayTime();
    RunUntil([&] { return !deadBalls.empty(); }, "the foul", 60 * 5);
    EXPECT_EQ(deadBalls, std::vector{eDeadBallType::Foul});
    // The ball is still in the air: the clock, not the ball, ended it.
    EXPECT_LT(PlayTime(), Ball().Trajectory()->FirstBounceTime());
    // The match's clocks: the foul is called half a second after the hit, and the play is over some time later.
    EXPECT_NEAR(PlayTime() - hit, 0.5f, 0.05f);
    EXPECT_EQ(resets, 0);
    RunUntil([&] { return resets > 0; }, "the end of the play", 60 * 10);
    EXPECT_GE(PlayTime() - hit, 1.2f);
}

// A foul far beyond the stands is extreme unless its first bounce lies inside the cone around centre field that the
// park leaves out: none when the cone is closed, every foul once it is a half turn wide.
TEST_F(PersonBatting, AFoulIsExtremeOnlyOutsideTheConeAroundCentreField) {
    PutInPlay(112.0f, 28.0f, 97.0f);
    ASSERT_NE(Ball().FoulTrigger(), eFoulTrigger::None);
    ExtremeFoulDetector& detector = *engine::FindComponent<ExtremeFoulDetector>();
    const VozazeziTrajectory& path = *Ball().Trajectory();
    const engine::Vec3 bounce = path.GetPosition(path.FirstBounceTime());
    const float offCentre =
        engine::Angle(engine::Vec3(std::sqrt(0.5f), 0.0f, std::sqrt(0.5f)), engine::Vec3(bounce.x, 0.0f, bounce.z));
    ASSERT_GT(offCentre, 45.0f);
    ASSERT_LT(offCentre, 89.0f);
    struct Case {
        float exclusionAngle;
        bool extreme;
    };
    const Case cases[] = {
        {0.0f, true}, {2.0f * offCentre - 2.0f, true}, {2.0f * offCentre + 2.0f, false}, {180.0f, false}};
    for (const Case& c : cases) {
        engine::Reflected::Of(detector).FindField("_exclusionAngle").Set(c.exclusionAngle);
        EXPECT_EQ(detector.IsExtremeFoul(Ball()), c.extreme) << c.exclusionAngle;
    }
}

TEST_F(PersonBatting, APitchIsNeverReadyToEndThePlayAndAfterTheResetTheBallWaitsBelowTheFieldForThePitchersGlove) {
    int resets = 0;
    Model().OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
    AwaitPitch(0.3f);
    EXPECT_FALSE(Ball().IsReadyToEndPlay());
    RunUntil([&] { return resets > 0; }, "the end of the pitch", 60 * 10);

    const Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    EXPECT_EQ(Ball().Owner().Get(), &pitcher);
    // The ball's machine first leaves the state that it was in, and takes the new holder at its next step.
    int parkedFrames = 0;
    while (Ball().GetNode().Parent() == nullptr && parkedFrames < 5) {
        EXPECT_EQ(Ball().GetPosition(), engine::Vec3(0.0f, -500.0f, 0.0f));
        RunFrame();
        ++parkedFrames;
    }
    EXPECT_GE(parkedFrames, 1);
    EXPECT_LE(parkedFrames, 2);
    EXPECT_EQ(Ball().GetNode().Parent(), pitcher.CatchJoint());
}

TEST_F(PersonBatting, APathShownInTheWorldStaysUntilThePlayIsReset) {
    int resets = 0;
    Model().OnPlayReset.Add(this, [&resets](bool, bool) { ++resets; });
    // A liner into the gap, that bounces and rolls.
    PutInPlay(95.0f, 12.0f, 25.0f);
    const std::shared_ptr<const VozazeziTrajectory> path = Ball().Trajectory();
    path->DebugDraw(30, true);
    path->DebugDraw(30, true);

    std::size_t flights = 0;
    std::size_t rolls = 0;
    for (const VozazeziSubTrajectory& segment : path->SubTrajectory()) {
        flights += segment.IsDynamicBallistic() ? 1 : 0;
        rolls += segment.IsRolling() ? 1 : 0;
    }
    ASSERT_GT(flights, 1u);
    ASSERT_GT(rolls, 0u);
    const auto linesNamed = [](std::string_view name) {
        std::vector<const engine::LineRenderer*> lines;
        for (const engine::LineRenderer* line : engine::FindComponents<engine::LineRenderer>()) {
            if (line->GetNode().Name() == name && line->GetComponent<TrajectoryLine>() != nullptr) {
                lines.push_back(line);
            }
        }
        return lines;
    };
    const std::vector<const engine::LineRenderer*> arcs = linesNamed("DynamicBallisticTrajectory");
    ASSERT_EQ(arcs.size(), flights);
    EXPECT_EQ(linesNamed("RollingTrajectory").size(), rolls);
    const VozazeziSubTrajectory& launch = path->SubTrajectory().front();
    ASSERT_EQ(arcs.front()->points.size(), 30u);
    EXPECT_LT(engine::Distance(arcs.front()->points.front(), launch.StartPosition()), 1e-3f);
    EXPECT_LT(engine::Distance(arcs.front()->points.back(), launch.EndPosition()), 1e-3f);
    const engine::Node* info = arcs.front()->GetNode().Find("TrajectoryInfo");
    ASSERT_NE(info, nullptr);
    EXPECT_LT(engine::Distance(info->Position(), launch.EndPosition() + engine::kUp), 1e-3f);

    RunUntil([&] { return resets > 0; }, "the end of the play", 60 * 20);
    RunFrame();
    EXPECT_TRUE(linesNamed("DynamicBallisticTrajectory").empty());
    EXPECT_TRUE(linesNamed("RollingTrajectory").empty());
}

TEST_F(PersonBatting, TheBallStreamsThirtyThreeBytesAndRefusesAHolderThatDoesNotExist) {
    BinaryWriter writer;
    Ball().SerializeNetworkView(writer);
    std::vector<std::uint8_t> record = writer.Bytes();
    ASSERT_EQ(record.size(), 33u);

    // A device that does not know the ball reads past it, and no further.
    std::vector<std::uint8_t> packet = record;
    packet.push_back(0x5a);
    BinaryReader skipping(packet);
    Vozazezi::FlushStreamData(skipping);
    EXPECT_EQ(skipping.ReadByte(), 0x5a);

    constexpr std::size_t kHolderPosition = 25;
    constexpr std::size_t kHolderHand = 29;
    for (const std::size_t at : {kHolderPosition, kHolderHand}) {
        std::vector<std::uint8_t> wrong = record;
        wrong[at] = 9;
        BinaryReader reader(wrong);
        EXPECT_THROW(Ball().DeserializeNetworkView(reader, 0), std::out_of_range) << at;
    }
    EXPECT_EQ(Ball().Owner().Get(), Model().GetFielder(eDefensePosition::ke_Pitcher).Get());
}

/// What the simulating device would stream of the ball now, with `change` applied.
template <class Change>
void ApplyStreamedBall(Vozazezi& ball, Change change) {
    BinaryWriter current;
    ball.SerializeNetworkView(current);
    BinaryReader reading(current.Bytes());
    BallStreamRecord record = ReadStreamRecord<BallStreamRecord>(reading);
    change(record);
    BinaryWriter changed;
    WriteStreamRecord(changed, record);
    BinaryReader applying(changed.Bytes());
    ball.DeserializeNetworkView(applying, 0);
}

TEST_F(PersonBatting, TheObserversBallGlidesToAStreamedPositionNearByAndJumpsToOneFarAway) {
    AwaitPitch(0.3f);
    ASSERT_EQ(Ball().Owner().Get(), nullptr);
    Model().SetIsNetworkObserver(true);

    struct Case {
        float away;
        bool jumps;
    };
    for (const Case& c : {Case{9.9f, false}, Case{10.1f, true}}) {
        const engine::Vec3 from = Ball().GetPosition();
        const engine::Vec3 target = from + engine::Vec3(0.0f, 0.0f, c.away);
        ApplyStreamedBall(Ball(), [&](BallStreamRecord& record) { record.position = target; });
        RunFrame();
        const float left = engine::Distance(Ball().GetPosition(), target);
        if (c.jumps) {
            EXPECT_LT(left, 0.02f) << c.away;
        } else {
            // Within a frame the ball covers most of the way, and arrives somewhat after the packet interval.
            EXPECT_GT(left, 0.1f) << c.away;
            EXPECT_LT(left, c.away * 0.5f) << c.away;
        }
    }
    Model().SetIsNetworkObserver(false);
}

TEST_F(PersonBatting, AStreamedHandMovesTheHeldBallAndAStreamWithoutHolderLetsItGoWhereItIs) {
    Fielder& pitcher = *Model().GetFielder(eDefensePosition::ke_Pitcher);
    ASSERT_EQ(Ball().Owner().Get(), &pitcher);
    ASSERT_EQ(pitcher.attachedHand, Fielder::eAttachedHand::Glove);

    ApplyStreamedBall(Ball(), [](BallStreamRecord& record) {
        record.ownerHand = static_cast<std::int32_t>(Fielder::eAttachedHand::Bare);
    });
    EXPECT_EQ(Ball().GetNode().Parent(), pitcher.ThrowJoint());
    EXPECT_EQ(pitcher.attachedHand, Fielder::eAttachedHand::Bare);

    const engine::Vec3 held = Ball().GetPosition();
    ApplyStreamedBall(Ball(), [](BallStreamRecord& record) { record.ownerPosition = BallStreamRecord::kNobody; });
    EXPECT_EQ(Ball().Owner().Get(), nullptr);
    EXPECT_EQ(Ball().GetNode().Parent(), nullptr);
    EXPECT_EQ(pitcher.attachedHand, Fielder::eAttachedHand::None);
    EXPECT_LT(engine::Distance(Ball().GetPosition(), held), 1e-4f);
}

TEST(PitchRecord, IsStoredUnderItsOneLetterKeysAndReadBackWholeAndRefusesAValueOfTheWrongKind) {
    PitchData pitch;
    pitch.DropBall = true;
    pitch.StartDropTime = 0.25f;
    pitch.PitcherRightHanded = true;
    pitch.Type = PitchSpeedType::Fast;
    pitch.BaseAvgSpeed = 38.5f;
    pitch.PenalizedAvgSpeed = 37.25f;
    pitch.HUDSpeed = 91.0f;
    pitch.Speed = 40.75f;
    pitch.LateralAcceleration = -3.5f;
    pitch.WobbleAmplitude = 0.02f;
    pitch.WobbleFrequency = 1.5f;

    const engine::Json stored = engine::Json::Parse(pitch.GetObjectData().Dump());
    EXPECT_TRUE(stored["1"].AsBool());
    EXPECT_EQ(stored["4"].AsInt(), engine::ToInt(PitchSpeedType::Fast));
    EXPECT_EQ(stored["8"].AsFloat(), 40.75f);
    EXPECT_EQ(stored["0"].AsFloat(), 0.02f);
    EXPECT_EQ(stored["a"].AsFloat(), 1.5f);

    const PitchData back(stored);
    EXPECT_EQ(back.DropBall, pitch.DropBall);
    EXPECT_EQ(back.StartDropTime, pitch.StartDropTime);
    EXPECT_EQ(back.PitcherRightHanded, pitch.PitcherRightHanded);
    EXPECT_EQ(back.Type, pitch.Type);
    EXPECT_EQ(back.BaseAvgSpeed, pitch.BaseAvgSpeed);
    EXPECT_EQ(back.PenalizedAvgSpeed, pitch.PenalizedAvgSpeed);
    EXPECT_EQ(back.HUDSpeed, pitch.HUDSpeed);
    EXPECT_EQ(back.Speed, pitch.Speed);
    EXPECT_EQ(back.LateralAcceleration, pitch.LateralAcceleration);
    EXPECT_EQ(back.WobbleAmplitude, pitch.WobbleAmplitude);
    EXPECT_EQ(back.WobbleFrequency, pitch.WobbleFrequency);

    for (const std::string_view key : {"1", "4", "8"}) {
        engine::Json wrong = stored;
        wrong[key] = "fast";
        EXPECT_THROW(PitchData{wrong}, engine::JsonError) << key;
    }
    engine::Json unknownType = stored;
    unknownType["4"] = 9;
    EXPECT_THROW(PitchData{unknownType}, engine::JsonError);
}

}  // namespace
}  // namespace game
