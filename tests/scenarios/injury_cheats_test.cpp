/*
 * Plays matches and checks how the injury tracker hurts players under its settings, cheats and
 * forced chances. The first test reads the tracker's own report inside a running match. The
 * franchise tests instead hook onto match events through the callback given to PlayUserMatch.
 * Their handlers write what they see into locals of the test body, and the closing expectations
 * read those locals once that call has returned. Each handler keeps the first event it is after,
 * so the rest of the match cannot overwrite the sample.
 */
#include <gtest/gtest.h>

#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/text/strings.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/players/player_data.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/roles/injury_tracker.h"
#include "game/match/setup/game_setup.h"
#include "probe/harness/full_match.h"
#include "probe/harness/season_run.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// A match between two regular clubs, whose injury tracker the page "Injuries" shows.
class InjuryCheats : public ScenarioTest, public engine::Trackable {
protected:
    // A reference member has to be bound here, before the body runs; the body already reaches the
    // match through Model().
    InjuryCheats() : _model(probe::EnterFullMatch(*this, {.innings = 9})) {
        Model().OnBallPitched.Add(this, [this] { ++pitches; });
    }

    BallGameModel& Model() const { return _model; }
    InjuryTracker& Tracker() const { return *Model().InjuryTracker(); }
    // Gives -1 for a side without an injury list, so a before and after comparison also notices a
    // list that appears: -1 and 0 differ, though neither holds an injury.
    static int InjuriesOf(TeamSide side) {
        const auto& injuries = GameSetup::Current().GetTeamPlayerInjuries(side);
        return injuries ? injuries->Count() : -1;
    }

    /// The figures of one row of the self-check's report, named by its first word.
    static std::vector<int> Row(const std::string& report, std::string_view label) {
        std::istringstream lines(report);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string first;
            words >> first;
            if (first == label) {
                std::vector<int> figures;
                // Extraction stops at the first word that is not a number, so "Actual: 3 0 5"
                // gives {3, 0, 5} and any text behind the figures is dropped.
                for (int figure = 0; words >> figure;) {
                    figures.push_back(figure);
                }
                return figures;
            }
        }
        // A missing row comes back empty instead of failing here, so callers have to check the
        // size or the sum before they trust the figures.
        return {};
    }

    int pitches = 0;

private:
    BallGameModel& _model;
};

TEST_F(InjuryCheats, TheSelfCheckCountsUnderEachSettingAndHurtsNobody) {
    RunUntil([&] { return pitches > 0; }, "the first pitch", 60 * probe::kFramesPerSecond);
    // Taken right before the self-checks, with no frames run until the comparison at the end, so a
    // difference could not come from play going on.
    const int home = InjuriesOf(TeamSide::Home);
    const int away = InjuriesOf(TeamSide::Away);

    const std::string off = Tracker().DoUnitTest(eInjurySetting::Off);
    const std::vector<int> nothing = Row(off, "Actual:");
    // The sum of an empty row is also zero; without this size check a report lacking the row would
    // pass the next expectation.
    ASSERT_EQ(nothing.size(), static_cast<std::size_t>(engine::ToInt(eInjurySimEvent::Count))) << off;
    EXPECT_EQ(std::accumulate(nothing.begin(), nothing.end(), 0), 0) << off;

    const std::string severe = Tracker().DoUnitTest(eInjurySetting::Severe);
    const std::vector<int> counted = Row(severe, "Actual:");
    const std::vector<int> expected = Row(severe, "S/b:");
    // Has to stop the test on a mismatch, because the loop below indexes both rows by the size of
    // the first.
    ASSERT_EQ(counted.size(), expected.size());
    // Also rules out that both rows were missing, which would make their sizes equal at zero and
    // leave the loop with nothing to check.
    EXPECT_GT(std::accumulate(counted.begin(), counted.end(), 0), 0) << severe;
    // For independent draws the spread is widest at an even chance: sqrt(10000 * 0.5 * 0.5) = 50.
    // The margin of 400 is thus at least eight standard deviations, and a chance failure is
    // negligible.
    for (std::size_t event = 0; event < counted.size(); ++event) {
        // Ten thousand draws keep a count within a few hundred of its expectation.
        EXPECT_NEAR(counted[event], expected[event], 400) << engine::EnumName(static_cast<eInjurySimEvent>(event));
    }
    EXPECT_TRUE(severe.starts_with("Injury Unit Test - Attempts/event: 10000 Setting: Severe Setting rate mod: 1\n"))
        << severe;
    EXPECT_EQ(InjuriesOf(TeamSide::Home), home);
    EXPECT_EQ(InjuriesOf(TeamSide::Away), away);
    // The flag belongs to the play in progress; left set by the self-check, it would stand in the
    // way of a real injury in the same play.
    EXPECT_FALSE(Tracker().HasInjuryOccuredThisPlay);
}

/// A franchise game, whose clubs bring their injury lists along.
class FranchiseInjuryCheats : public ScenarioTest, public engine::Trackable {};

TEST_F(FranchiseInjuryCheats, APitcherCheatArmedTwiceDoesNothingAndOnceHurtsHimOnTheNextPitch) {
    probe::StartFranchise(*this, {.team = eTeam::SOL});
    // Holds -1 until the first pitch has a result, then 0 or 1, so the final check can tell "no
    // pitch seen" from "not hurt".
    int hurtOnThePitch = -1;
    bool armedTwiceIsOff = false;
    probe::PlayUserMatch(*this, [&](BallGameModel& model) {
        // Arming works as a toggle: starting from off, the calls give on, off, on. The state is
        // read after the second call, and the third leaves the cheat armed for the coming pitch.
        const auto arm = [&] {
            InjuryTracker& tracker = *model.InjuryTracker();
            tracker.ArmInjurePitcher();
            tracker.ArmInjurePitcher();
            armedTwiceIsOff = !tracker.Cheat_InjurePitcher;
            tracker.ArmInjurePitcher();
        };
        // The callback can run before the match has its tracker, which arm dereferences; in that
        // case arming waits until setup is complete.
        if (model.InjuryTracker()) {
            arm();
        } else {
            model.OnSetupCompleted.Add(this, arm);
        }
        model.OnPitchResult.Add(this, [&](PlayResult) {
            if (hurtOnThePitch < 0) {
                // The pitcher belongs to the side in the field, so his injury is looked up in the
                // defence's list. A missing list or pitcher counts as 0 and fails the expectation
                // instead of crashing.
                const auto& injuries = GameSetup::Current().GetTeamPlayerInjuries(model.GetDefenseSide());
                hurtOnThePitch =
                    injuries && model.GetCurrentPitcher() && injuries->GetPlayerInjury(model.GetCurrentPitcher()->Id());
            }
        });
    });
    EXPECT_TRUE(armedTwiceIsOff);
    EXPECT_EQ(hurtOnThePitch, 1);
}

TEST_F(FranchiseInjuryCheats,
       AfterTheBatterIsHurtTheCatchersCertainInjuryWaitsForTheNextPlayAndTheHurtManIsPassedOver) {
    probe::StartFranchise(*this, {.team = eTeam::SOL});
    // Outcome of one GenerateInjury call: whether it returned an injury, and what the call left in
    // the force flag, which it may change.
    struct Chance {
        bool injured = false;
        bool forceLeft = false;
    };
    Chance batter;
    Chance catcherInTheSamePlay;
    Chance batterAgain;
    Chance catcherInTheNextPlay;
    bool isNextPlay = false;
    // Keeps the batter from the first play, since somebody else may be at bat when the next play
    // is tried.
    std::shared_ptr<PlayerData> hurt;
    probe::PlayUserMatch(*this, [&](BallGameModel& model) {
        InjuryTracker& tracker = *model.InjuryTracker();
        // A fatal assertion leaves just this callback, not the test; hurt then stays null, and the
        // check after the match stops the test.
        ASSERT_FALSE(tracker.HasInjuryOccuredThisPlay);
        bool batterForce = true;
        bool catcherForce = true;
        // A foul off the bat: the batter's chance, then the catcher's, in one play.
        hurt = model.GetCurrentBatter();
        batter.injured = tracker.GenerateInjury(eInjurySimEvent::BatterFoul, hurt.get(), eInjuryPosition::Batter,
                                                batterForce) != nullptr;
        batter.forceLeft = batterForce;
        catcherInTheSamePlay.injured = tracker.GenerateInjury(eInjurySimEvent::CatcherStrike,
                                                              eDefensePosition::ke_Catcher, catcherForce) != nullptr;
        catcherInTheSamePlay.forceLeft = catcherForce;

        // The catcher's flag is copied because this callback's locals are gone when the event
        // fires. The copy carries over what the refused chance left in it, and mutable lets the
        // next call change it.
        model.OnPlayReset.Add(this, [&, catcherForce](bool, bool) mutable {
            if (isNextPlay) {
                return;
            }
            isNextPlay = true;
            bool again = true;
            // The batter goes first on purpose: the catcher's injury right after shows that a
            // chance refused for an already hurt man does not use up the play's one injury.
            batterAgain.injured = tracker.GenerateInjury(eInjurySimEvent::BatterFoul, hurt.get(),
                                                         eInjuryPosition::Batter, again) != nullptr;
            batterAgain.forceLeft = again;
            catcherInTheNextPlay.injured =
                tracker.GenerateInjury(eInjurySimEvent::CatcherStrike, eDefensePosition::ke_Catcher, catcherForce) !=
                nullptr;
            catcherInTheNextPlay.forceLeft = catcherForce;
        });
    });
    ASSERT_NE(hurt, nullptr);
    EXPECT_TRUE(batter.injured);
    EXPECT_FALSE(batter.forceLeft) << "a certain injury that came is spent";
    EXPECT_FALSE(catcherInTheSamePlay.injured) << "one injury a play";
    EXPECT_TRUE(catcherInTheSamePlay.forceLeft) << "a chance refused before the odds keeps its certainty";
    // Without a second play the later results would keep their false defaults, and the expectation
    // that the batter is not hurt again would pass untested.
    ASSERT_TRUE(isNextPlay);
    EXPECT_FALSE(batterAgain.injured) << "an injured man is not hurt again";
    EXPECT_TRUE(batterAgain.forceLeft);
    EXPECT_TRUE(catcherInTheNextPlay.injured);
    EXPECT_FALSE(catcherInTheNextPlay.forceLeft);
}

TEST_F(FranchiseInjuryCheats, TheTestInjuryHurtsTheCatcherAndTheAlwaysModeHurtsTheLeftFielderOnceAndMovesToCentre) {
    probe::StartFranchise(*this, {.team = eTeam::SOL});
    std::shared_ptr<PlayerInjury> testInjury;
    std::shared_ptr<PlayerInjury> leftFielders;
    bool isModeOver = false;
    // Doubles as the mark that no pitch result has been sampled yet.
    eDefensePosition nextPosition = eDefensePosition::ke_None;
    probe::PlayUserMatch(*this, [&](BallGameModel& model) {
        InjuryTracker& tracker = *model.InjuryTracker();
        tracker.DoTest = true;
        tracker.Cheat_InjureFielderAlways = true;
        // Captures the match by reference and is itself copied into the handlers below, which
        // outlive this callback. Gives null for a missing list or fielder as well as for a healthy
        // player.
        const auto injuryOf = [&model](eDefensePosition position) -> std::shared_ptr<PlayerInjury> {
            const auto& injuries = GameSetup::Current().GetTeamPlayerInjuries(model.GetDefenseSide());
            const engine::Ref<Fielder> fielder = model.GetFielder(position);
            return injuries && fielder ? injuries->GetPlayerInjury(fielder->PlayerData()->Id()) : nullptr;
        };
        // These run after the tracker's own handlers of the same moments.
        model.OnPitchCaught.Add(this, [&tracker, &testInjury, injuryOf] {
            if (tracker.DoTest) {
                // Cleared so that a later caught pitch neither asks for another test injury nor
                // replaces the one recorded here.
                tracker.DoTest = false;
                testInjury = injuryOf(eDefensePosition::ke_Catcher);
            }
        });
        model.OnPitchResult.Add(this, [&, injuryOf](PlayResult) {
            // Once the tracker names a next position, later pitches are ignored, so all three
            // values come from the same moment.
            if (nextPosition == eDefensePosition::ke_None) {
                leftFielders = injuryOf(eDefensePosition::ke_LeftField);
                isModeOver = !tracker.Cheat_InjureFielderAlways;
                nextPosition = tracker.InjureFielderAlways_NextPos;
            }
        });
    });
    ASSERT_NE(testInjury, nullptr);
    EXPECT_EQ(testInjury->InjuryType(), eInjury::RibInjury);
    EXPECT_EQ(testInjury->Severity(), eInjurySeverity::Minor);
    EXPECT_EQ(testInjury->Days(), 13.0f);
    ASSERT_NE(leftFielders, nullptr) << "the first pitch hurts the left fielder";
    // The mode has switched itself off after one injury, yet its next position has already moved
    // on from left field to centre.
    EXPECT_TRUE(isModeOver);
    EXPECT_EQ(nextPosition, eDefensePosition::ke_CenterField);
}

}  // namespace
}  // namespace game
