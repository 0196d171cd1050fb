/*
 * Checks how a run of pitches becomes a count and a result, which side a batter stands on, how
 * batting practice values are typed, saved and restored, and how runs fill a line score. The pitch
 * tests play results into an AtBat, whose count also depends on the practice switch and mode held
 * by the shared GameSetup, so these are set before the pitches are played. The practice tests take
 * strings through ParseInput into vectors with a force flag, and carry values through the global
 * Settings store and back. The last two tests work on objects of their own and use no fixture.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/global.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_data.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/batting_practice_settings.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "support/game/database_test.h"

namespace game {
namespace {

// Sets the two hands alone and leaves every other value at its default. Each call makes a new
// player, so batter and pitcher are never the same object.
std::shared_ptr<PlayerData> Player(eHandedness bats, eHandedness throws) {
    return std::make_shared<PlayerData>(PlayerData::Values{.batSide = bats, .throwSide = throws});
}

// Holds what the tests of the shared set-up and store have in common.
class PlateAppearance : public DatabaseTest {
protected:
    // GameSetup::Current() outlives a single test, so the switch and mode are put back here, which
    // also runs after a failed assertion. NoThirdOutMode is the mode that a fresh
    // BattingPracticeSettings starts with.
    ~PlateAppearance() override {
        GameSetup::Current().SetBattingPractice(false);
        GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NoThirdOutMode);
    }

    // Plays the results in order on a new right-handed pair. An empty list gives an appearance
    // that has not started.
    static AtBat Pitches(std::initializer_list<PlayResult> results) {
        AtBat atBat(Player(eHandedness::Right, eHandedness::Right), Player(eHandedness::Right, eHandedness::Right));
        for (const PlayResult result : results) {
            atBat.ApplyPlayResult(result);
        }
        return atBat;
    }
};

// One row of the count table: the set-up, the pitches and the count expected after the last of
// them.
struct CountCase {
    std::string name;
    bool isBattingPractice;
    eBattingPracticeOutMode outMode;
    // The list only refers to its elements. They live as long as the array of cases it is written
    // in, so a case must not be copied out to outlive that array.
    std::initializer_list<PlayResult> pitches;
    int strikes;
    int balls;
    int fouls;
    AtBat::AtBatResult result;
};

TEST_F(PlateAppearance, EachPitchMovesTheCountAsTheRulesAndTheBattingPracticeModeSay) {
    using enum PlayResult;
    using Result = AtBat::AtBatResult;
    using enum eBattingPracticeOutMode;
    // In the first row the opening strike and first foul make two strikes, and the next two fouls
    // raise only the foul count, to three. With UnlimitedStrikes, three strikes and a foul leave
    // the strikes at 0 while four balls still walk.
    const CountCase cases[] = {
        {"a foul with two strikes adds none", false, NormalOutMode, {Strike, Foul, Foul, Foul}, 2, 0, 3, Result::None},
        {"the third strike strikes out",
         false,
         NormalOutMode,
         {Strike, Foul, Ball, Strike},
         3,
         1,
         1,
         Result::StrikeOut},
        {"the fourth ball walks", false, NormalOutMode, {Ball, Ball, Strike, Ball, Ball}, 1, 4, 0, Result::Walk},
        {"a strike after contact reopens the appearance",
         false,
         NormalOutMode,
         {BallInPlay, Strike},
         1,
         0,
         0,
         Result::None},
        {"a hit batter is decided", false, NormalOutMode, {Ball, HitByPitch}, 0, 1, 0, Result::HitByPitch},
        {"the modes count as a match when practice is off",
         false,
         NoOutsNoBalls,
         {Ball, Ball, Ball, Ball},
         0,
         4,
         0,
         Result::Walk},
        {"unlimited strikes still walks",
         true,
         UnlimitedStrikes,
         {Strike, Strike, Strike, Foul, Ball, Ball, Ball, Ball},
         0,
         4,
         1,
         Result::Walk},
        {"no outs and no balls counts neither",
         true,
         NoOutsNoBalls,
         {Strike, Ball, Foul, Strike, Ball, Strike},
         0,
         0,
         1,
         Result::None},
    };
    for (const CountCase& test : cases) {
        SCOPED_TRACE(test.name);
        // Both must be set before Pitches runs, since the appearance is built and played wholly
        // inside it.
        GameSetup::Current().SetBattingPractice(test.isBattingPractice);
        GameSetup::Current().SetBattingPracticeOutMode(test.outMode);
        const AtBat atBat = Pitches(test.pitches);
        EXPECT_EQ(atBat.Strikes(), test.strikes);
        EXPECT_EQ(atBat.Balls(), test.balls);
        EXPECT_EQ(atBat.Fouls(), test.fouls);
        // Every pitch is counted, even one that moves nothing: the NoOutsNoBalls row ends at no
        // strikes and no balls after six pitches.
        EXPECT_EQ(atBat.PitchCount(), static_cast<int>(test.pitches.size()));
        EXPECT_EQ(atBat.Result(), test.result);
    }
}

TEST_F(PlateAppearance, AFoulStartsTheAppearanceAsAStrikeOnlyBeforeTwoStrikes) {
    AtBat atBat = Pitches({});
    EXPECT_FALSE(atBat.Started());
    atBat.ApplyPlayResult(PlayResult::Foul);
    EXPECT_TRUE(atBat.Started());
    EXPECT_EQ(atBat.FoulResults(), AtBat::FoulResult::FoulStrike);
    // The first foul made one strike, so this one makes two, and the next foul can no longer be a
    // strike.
    atBat.ApplyPlayResult(PlayResult::Strike);
    atBat.ApplyPlayResult(PlayResult::Foul);
    EXPECT_EQ(atBat.FoulResults(), AtBat::FoulResult::Foul);
}

TEST_F(PlateAppearance, ASwitchHitterStandsOppositeThePitchersArmAndChangesSidesWithThePitcher) {
    AtBat atBat(Player(eHandedness::Switch, eHandedness::Right), Player(eHandedness::Right, eHandedness::Right));
    EXPECT_FALSE(atBat.BattingRightHanded());
    atBat.SetPitcher(Player(eHandedness::Left, eHandedness::Left));
    EXPECT_TRUE(atBat.BattingRightHanded());
    atBat.SetBatter(Player(eHandedness::Left, eHandedness::Right));
    EXPECT_FALSE(atBat.BattingRightHanded());
    // The pitcher who was hit for leaves nobody on the mound until the next one comes in.
    atBat.SetPitcher(nullptr);
    // The last pitcher threw left, so an arm remembered from him would put this switch hitter on
    // the right. With nobody pitching he stands on the left.
    atBat.SetBatter(Player(eHandedness::Switch, eHandedness::Right));
    EXPECT_FALSE(atBat.BattingRightHanded());
}

// The debug page's text fields take a vector written with or without brackets, and refuse anything else unchanged.
TEST_F(PlateAppearance, APracticeHitIsTypedAsThreeNumbersBetweenCommasAndSavedForTheNextRun) {
    GameSetup& setup = GameSetup::Current();
    // Spaces around a number and the brackets do not count.
    setup.SetBattingPracticeVelocityParseString("( 1 , 2 , 3 )");
    setup.ParseInput(eParseVectorType::Velocity);
    EXPECT_EQ(setup.BattingPracticeHitVelocity(), engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(setup.BattingPracticeForceHitVelocity());

    setup.SetBattingPracticeOffsetParseString("1.5,20,-3");
    setup.ParseInput(eParseVectorType::Offset);
    EXPECT_EQ(setup.BattingPracticeOffsetVelocity(), engine::Vec3(1.5f, 20.0f, -3.0f));
    // These split at the commas into four parts, one and two, and exactly three are needed.
    for (const char* refused : {"1,2,3,4", "1.5 20 -3", "1,2"}) {
        ExpectError("Error: Invalid String");
        setup.SetBattingPracticeStartPosParseString(refused);
        setup.ParseInput(eParseVectorType::StartPos);
    }
    // A part that holds no number, or more than one, is refused, and the log names it.
    ExpectError("Error: Unable to convert float");
    // Here the number of parts is right but one of them is not a number. The log quotes that part
    // without the brackets or its neighbours, as 3x from the third string, and a space inside a
    // part, as in 1 2, is not skipped.
    for (const auto& [refused, part] : {std::pair("1,two,3", "two"), std::pair("(1,,3)", ""), std::pair("1,2,3x", "3x"),
                                        std::pair("1 2,3,4", "1 2")}) {
        ExpectError(fmt::format("\"{}\" is not a number", part));
        setup.SetBattingPracticeStartPosParseString(refused);
        setup.ParseInput(eParseVectorType::StartPos);
    }
    EXPECT_EQ(setup.BattingPracticeHitStartPos(), engine::Vec3(0.0f));
    EXPECT_FALSE(setup.BattingPracticeForceHitStartPos());

    setup.SaveBattingPracticeValues();
    // Clearing the value and its flag after the save means that what is read below can only have
    // come from the store.
    setup.SetBattingPracticeHitVelocity(engine::Vec3(0.0f));
    setup.SetBattingPracticeForceHitVelocity(false);
    setup.RestoreBattingPracticeValues();
    EXPECT_EQ(setup.BattingPracticeHitVelocity(), engine::Vec3(1.0f, 2.0f, 3.0f));
    EXPECT_TRUE(setup.BattingPracticeForceHitVelocity());
    EXPECT_TRUE(setup.BattingPracticeForceHitStartPos()) << "a restore forces every value that it brings back";
    // Restoring forces the values but does not switch practice on.
    EXPECT_FALSE(setup.BattingPractice());
}

// The ten stored values keep their names from one version of the game to the next, and a store that lacks them
// restores zeros, forced all the same.
TEST_F(PlateAppearance, PracticeValuesAreStoredUnderTheirOwnKeysAndAStoreWithoutThemRestoresForcedZeros) {
    engine::Settings& store = engine::Global<engine::Settings>();
    BattingPracticeSettings saved;
    // The ten numbers all differ, so two keys swapped by mistake would show.
    saved.SetBattingPracticeHitVelocity({1.0f, 2.0f, 3.0f});
    saved.SetBattingPracticeOffsetVelocity({4.0f, 5.0f, 6.0f});
    saved.SetBattingPracticeHitStartPos({7.0f, 8.0f, 9.0f});
    saved.SetBattingPracticePitchLateralSpeed(10.0f);
    saved.SaveBattingPracticeValues();
    const std::pair<const char*, float> keys[] = {
        {"VEL_X", 1.0f},       {"VEL_Y", 2.0f},   {"VEL_Z", 3.0f},   {"OFFSETVEL_X", 4.0f}, {"OFFSETVEL_Y", 5.0f},
        {"OFFSETVEL_Z", 6.0f}, {"START_X", 7.0f}, {"START_Y", 8.0f}, {"START_Z", 9.0f},     {"LAT_SPEED", 10.0f},
    };
    for (const auto& [key, value] : keys) {
        // The fallback of -1 is none of the saved values, so a missing key fails here. Removing
        // each key then leaves the store without them for the second half.
        EXPECT_EQ(store.GetFloat(key, -1.0f), value) << key;
        store.Remove(key);
    }

    // The copy starts with the saved numbers, so the zeros below must come from the restore
    // itself.
    BattingPracticeSettings restored = saved;
    restored.RestoreBattingPracticeValues();
    EXPECT_EQ(restored.BattingPracticeHitVelocity(), engine::Vec3(0.0f));
    EXPECT_EQ(restored.BattingPracticeOffsetVelocity(), engine::Vec3(0.0f));
    EXPECT_EQ(restored.BattingPracticeHitStartPos(), engine::Vec3(0.0f));
    EXPECT_EQ(restored.BattingPracticePitchLateralSpeed(), 0.0f);
    EXPECT_TRUE(restored.BattingPracticeForceHitVelocity());
    EXPECT_TRUE(restored.BattingPracticeForceOffsetVelocity());
    EXPECT_TRUE(restored.BattingPracticeForceHitStartPos());
    EXPECT_TRUE(restored.BattingPracticeForcePitchLateralSpeed());
    EXPECT_FALSE(restored.BattingPractice());
}

// Until the switch is on nothing is forced; once it is, a batter faces a pitcher who tires not, swings at everything
// and is never put out for the third time.
TEST(BattingPractice, AFreshConfigurationForcesNothingAndPracticeStartsFromItsOwnDefaults) {
    const BattingPracticeSettings fresh;
    EXPECT_FALSE(fresh.BattingPractice());
    for (const bool isForced : {fresh.BattingPracticeForceCurrentBatter(), fresh.BattingPracticeForceHitQuality(),
                                fresh.BattingPracticeForceHitType(), fresh.BattingPracticeForceHitVelocity(),
                                fresh.BattingPracticeForceOffsetVelocity(), fresh.BattingPracticeForceLaunchAngles(),
                                fresh.BattingPracticeForceHitStartPos(), fresh.BattingPracticeForcePitchLateralSpeed(),
                                fresh.BattingPracticeForcePitchType()}) {
        EXPECT_FALSE(isForced);
    }
    EXPECT_EQ(fresh.BattingPracticeNewRunnerBase(), eBaseType::ke_None);
    // This flag is on from the start, unlike those in the loop above.
    EXPECT_TRUE(fresh.BattingPracticeForceIgnorePitchStaminaCost());
    EXPECT_EQ(fresh.BattingPracticeAISwingState(), eBattingPracticeAISwingDecision::AlwaysSwing);
    EXPECT_EQ(fresh.BattingPracticeOutMode(), eBattingPracticeOutMode::NoThirdOutMode);
    EXPECT_EQ(fresh.BattingPracticeBatterIndex(), 0);
}

// The arguments are runs, inning counted from zero, and side. No runs in inning 3 still stretch
// the line to four zeros, but send no update. Two runs in inning 5 stretch it to six entries, and
// one run in inning 1 then fills its place without changing the length.
TEST(LineScore, RunsFillTheInningsUpToTheirsAndOnlyRunsTellTheScoreboard) {
    GameScore score;
    engine::Trackable scoreboard;
    int updates = 0;
    score.OnUpdatedInningRuns.Add(&scoreboard, [&updates](int, TeamSide) { ++updates; });
    score.AddRunsToInning(0, 3, TeamSide::Home);
    EXPECT_EQ(score.GetDetailedTeamRuns(TeamSide::Home), (std::vector<int>{0, 0, 0, 0}));
    EXPECT_EQ(updates, 0);
    score.AddRunsToInning(2, 5, TeamSide::Home);
    score.AddRunsToInning(1, 1, TeamSide::Home);
    EXPECT_EQ(score.GetDetailedTeamRuns(TeamSide::Home), (std::vector<int>{0, 1, 0, 0, 0, 2}));
    EXPECT_EQ(score.GetTotalTeamRuns(TeamSide::Home), 3);
    // The limit of 2 takes in the run at index 1 and leaves out the two at index 5.
    EXPECT_EQ(score.GetTotalTeamRuns(TeamSide::Home, 2), 1);
    EXPECT_EQ(score.GetTotalTeamRuns(TeamSide::Away), 0);
    EXPECT_EQ(updates, 2);
}

}  // namespace
}  // namespace game
