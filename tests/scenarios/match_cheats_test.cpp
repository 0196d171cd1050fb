/*
 * Plays the computer against itself for nine innings, fires the one-shot debug cheats at the match
 * and checks what they do to counts, outs, score, pitcher changes and screen labels. Both fixtures
 * count the starts of plays, which is how a test knows that the match has moved on from one play
 * to the next. The first fixture runs a bare match with a batter who never swings, so a count
 * changes only by pitch or cheat. The second enters the whole game and compares the labels on
 * screen with the runs that the match has recorded.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/debug/menu/toggle_states.h"
#include "game/fielding/types/fielding_enums.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner_dispatcher.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/hud/hud_score_views.h"
#include "game/ui/screens/hud/hud_view.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/full_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The computer against itself with a batter who never swings, driven through the one-shot entries of the match's
/// debug page.
class MatchCheatsTest : public ScenarioTest, public engine::Trackable {
protected:
    // The counter is hooked up before Start, so a play that begins during it would be counted too.
    // The switches go on before the wait, so each test body starts in a play that began with them
    // set.
    MatchCheatsTest() : _match(*this, {.innings = 9}) {
        Model().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        _match.Start();
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
        AwaitNextPlay();
    }

    BallGameModel& Model() const { return _match.Model(); }

    // Takes the number of plays at the moment of the call and waits for a higher one: called at 3,
    // it returns at 4. A play already under way therefore never satisfies it, and whatever is to
    // end that play must be done before the call.
    void AwaitNextPlay() {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next play",
                 120 * probe::kFramesPerSecond);
        // Lets the new play run a few frames, so that a test does not act in the very frame that
        // raised the event.
        RunFrames(5);
    }

private:
    probe::BareMatch _match;
    // Only ever grows; waits compare it with an earlier value of itself.
    int _playsStarted = 0;
};

// The walk takes the place of a pitch that never comes, so nothing else would end the play.
TEST_F(MatchCheatsTest, AWalkAtThreeAndOneAddsTheMissingBallAndEndsThePlayWithTheMenMovedUp) {
    struct Case {
        RunnersOnBase before;
        RunnersOnBase after;
    };
    // One after the other: each walk finds the men that the one before put on.
    for (const Case& walk :
         {Case{RunnersOnBase::None, RunnersOnBase::First}, Case{RunnersOnBase::First, RunnersOnBase::FirstAndSecond},
          Case{RunnersOnBase::FirstAndSecond, RunnersOnBase::All}}) {
        // Stops the test at once on a mismatch, because every later case builds on the men left by
        // this one.
        ASSERT_EQ(Model().RunnerDispatcher()->GetRunnersOnBase(), walk.before);
        AtBat& atBat = *Model().CurrentAtBat();
        atBat.SetBalls(3);
        atBat.SetStrikes(1);
        // Read after the balls and strikes are set by hand, so the difference below is the work of
        // the cheat alone.
        const int pitches = atBat.PitchCount();
        MatchCheats::WalkBatter(Model());
        // Checked before any frame runs, while this is still the at-bat of the man who walked.
        EXPECT_EQ(atBat.Balls(), AtBat::kMaxBallCount);
        EXPECT_EQ(atBat.Strikes(), 1);
        EXPECT_EQ(atBat.PitchCount(), pitches + 1) << "one ball, not four";
        AwaitNextPlay();
        EXPECT_EQ(Model().RunnerDispatcher()->GetRunnersOnBase(), walk.after);
        // Asks the match for the at-bat again, since the reference taken above belongs to the man
        // before.
        EXPECT_EQ(Model().CurrentAtBat()->Balls(), 0) << "the next man is up";
    }
}

TEST_F(MatchCheatsTest, WithBothPitchSwitchesOnEveryPitchThatTheCatcherHoldsIsABall) {
    Model().SetAlwaysThrowStrikes(true);
    Model().SetAlwaysThrowBalls(true);
    const int pitches = Model().CurrentAtBat()->PitchCount();
    // Three pitches stop one ball short of a walk, so the count read afterwards still belongs to
    // the same at-bat. The result shows that the switch for balls wins over the one for strikes.
    for (int pitch = 0; pitch < 3; ++pitch) {
        AwaitNextPlay();
    }
    const AtBat& atBat = *Model().CurrentAtBat();
    EXPECT_EQ(atBat.PitchCount(), pitches + 3);
    EXPECT_EQ(atBat.Balls(), 3);
    EXPECT_EQ(atBat.Strikes(), 0);
}

TEST_F(MatchCheatsTest, TheInningStepsOnInTheSameHalfAndTheRunsGoIntoTheInningBeingPlayed) {
    const eInningSide half = Model().InningSide();
    MatchCheats::IncrementInning(Model());
    MatchCheats::IncrementInning(Model());
    // Inning counts from zero and CurrentInningCheat from one: two steps from the first inning
    // give 2 and 3.
    EXPECT_EQ(Model().Inning(), 2);
    EXPECT_EQ(Model().CurrentInningCheat(), 3);
    EXPECT_EQ(Model().InningSide(), half);

    MatchCheats::AddRun(Model(), TeamSide::Away);
    MatchCheats::AddRun(Model(), TeamSide::Home);
    MatchCheats::AddRun(Model(), TeamSide::Home);
    EXPECT_EQ(Model().Score()->GetTotalTeamRuns(TeamSide::Away), 1);
    EXPECT_EQ(Model().Score()->GetTotalTeamRuns(TeamSide::Home), 2);
    // Index 2 is the third inning, the one reached by the two steps; both home runs must be there,
    // not in the first.
    EXPECT_EQ(Model().Score()->GetDetailedTeamRuns(TeamSide::Home).at(2), 2);
}

// The out event of the cheat is the one that a strikeout raises; the switch keeps the rules from ending the half on it,
// and "End Play" ends the play that the half would have ended.
TEST_F(MatchCheatsTest, EndingTheHalfInningRaisesTheThirdOutWhichTheNoEndSwitchKeepsFromEndingIt) {
    std::vector<int> outsRaised;
    // Stays registered for the second cheat further down as well, so the list is compared right
    // after the first.
    Model().OnOut.Add(this, [&outsRaised](Runner*, eOutType type, int outs) {
        EXPECT_EQ(type, eOutType::StrikeOut);
        outsRaised.push_back(outs);
    });
    const eInningSide half = Model().InningSide();
    const int inning = Model().Inning();

    Model().SetNoEndHalfInning(true);
    Model().EndHalfInningCheat();
    EXPECT_EQ(Model().Outs(), BallGameModel::kOutPerInningSide);
    // Exactly one event that carries the full number of outs, not one event for each out on the
    // way there.
    EXPECT_EQ(outsRaised, std::vector{BallGameModel::kOutPerInningSide});
    Model().DebugMenuEndPlay();
    AwaitNextPlay();
    EXPECT_EQ(Model().InningSide(), half);
    EXPECT_EQ(Model().Inning(), inning);

    Model().SetNoEndHalfInning(false);
    Model().EndHalfInningCheat();
    AwaitNextPlay();
    EXPECT_NE(Model().InningSide(), half) << "without the switch the third out ends the half";
    EXPECT_EQ(Model().Outs(), 0);
}

// A toggle shows the switch that its label names in the debug menu's table; a label that names none shows off.
TEST_F(MatchCheatsTest, EveryToggleOfTheMatchPageShowsTheStateOfTheSwitchThatItFlips) {
    // Kept by hand: a toggle added to or removed from the match changes it. It also keeps the test
    // from passing when the loop finds no toggle at all.
    constexpr int kToggles = 18;
    int toggles = 0;
    for (const engine::MethodInfo& method : engine::FindType(typeid(BallGameModel))->methods) {
        for (const engine::DebugMark& mark : method.debugMarks) {
            if (mark.kind != engine::DebugMark::Kind::Invoke || !mark.isToggle) {
                continue;
            }
            ++toggles;
            const std::optional<bool> before = debug::ToggleStates::Find(mark.displayName);
            ASSERT_TRUE(before.has_value()) << mark.displayName;
            method.Call(&Model(), {});
            // An empty result equals neither true nor false, so a label that stops being found
            // fails here too.
            EXPECT_EQ(debug::ToggleStates::Find(mark.displayName), !*before) << mark.displayName;
            // The second call puts the switch back, so no toggle is tested under the effect of
            // another.
            method.Call(&Model(), {});
            EXPECT_EQ(debug::ToggleStates::Find(mark.displayName), before) << mark.displayName;
        }
    }
    EXPECT_EQ(toggles, kToggles);
}

TEST_F(MatchCheatsTest, EitherFoulPoleButtonArmsItsPoleAndEitherDisarmsWhateverIsArmed) {
    GameSetup& setup = GameSetup::Current();
    // Reads the four flags afresh on each call. They are compared as one list because they must go
    // on and off together.
    const auto armed = [&] {
        return std::vector{setup.BattingPractice(), setup.BattingPracticeForceHitVelocity(),
                           setup.BattingPracticeForceOffsetVelocity(), setup.BattingPracticeForceHitStartPos()};
    };
    const std::vector allOn(4, true);
    const std::vector allOff(4, false);

    MatchCheats::ToggleFoulPoleHit(FieldSide::Left);
    EXPECT_EQ(armed(), allOn);
    EXPECT_EQ(setup.BattingPracticeHitVelocity(), engine::Vec3(7.75f, 15.0f, 30.0f));
    MatchCheats::ToggleFoulPoleHit(FieldSide::Left);
    EXPECT_EQ(armed(), allOff);

    MatchCheats::ToggleFoulPoleHit(FieldSide::Left);
    MatchCheats::ToggleFoulPoleHit(FieldSide::Right);
    EXPECT_EQ(armed(), allOff) << "the right pole's button disarms the left's hit rather than aiming it";
    MatchCheats::ToggleFoulPoleHit(FieldSide::Right);
    EXPECT_EQ(armed(), allOn);
    // The velocity for the left pole with x and z exchanged.
    EXPECT_EQ(setup.BattingPracticeHitVelocity(), engine::Vec3(30.0f, 15.0f, 7.75f));
    MatchCheats::ToggleFoulPoleHit(FieldSide::Right);
}

// A pitcher who has not yet faced a batter cannot be taken out, so the computer is not asked to choose another.
TEST_F(MatchCheatsTest, TheComputerIsMadeToChangeItsPitcherOnlyOnceHeHasFacedABatter) {
    // Without a controller, zero choices would prove nothing about the rule.
    ASSERT_TRUE(Model().PitcherSubstitutionController());
    int choices = 0;
    Model().OnForceAIPitcherSelect.Add(this, [&choices] { ++choices; });
    std::vector<std::string> warnings;
    const engine::LogSink sink([&warnings](const engine::LogEntry& entry) {
        if (entry.level == engine::LogLevel::Warning) {
            warnings.emplace_back(entry.text);
        }
    });

    Model().SetCurrentPitcherHasFacedOneBatter(false);
    Model().TriggerAiSubstitution();
    EXPECT_EQ(choices, 0);
    // Compares the whole list, so the refusal must be the only warning up to here.
    EXPECT_EQ(warnings, std::vector<std::string>{"Trigger Ai Substitution - pitcher. Ignoring debug command since "
                                                 "CurrentPitcherHasFacedOneBatter == false"});

    Model().SetCurrentPitcherHasFacedOneBatter(true);
    Model().TriggerAiSubstitution();
    EXPECT_EQ(choices, 1);
    EXPECT_EQ(warnings.back(), "Trigger Ai Substitution - pitcher...");
}

/// The computer against itself in the whole game, with its HUD and its final scoreboard.
class MatchCheatsOnScreen : public ScenarioTest, public engine::Trackable {
protected:
    MatchCheatsOnScreen() : _match(probe::EnterFullMatch(*this, {.innings = 9})) {
        _match.OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        RunUntil([this] { return _playsStarted > 0; }, "the first play", 120 * probe::kFramesPerSecond);
        // The tests dereference the score panel without a check, so it has to exist before they
        // begin.
        RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    }

    BallGameModel& Model() const { return _match; }

    /// A side's runs as the line score, its batters and the other side's pitchers count them.
    struct Runs {
        int lineScore = 0;
        int scored = 0;
        int given = 0;

        // Compares all three counts, so an expected {2, 2, 2} also demands that they agree with
        // each other.
        bool operator==(const Runs&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Runs& runs) {
            return out << runs.lineScore << " in the line score, " << runs.scored << " scored, " << runs.given
                       << " given up";
        }
    };

    // A run by one side is charged to the pitchers of the other: one for Away raises Away's
    // batting total and Home's pitching total.
    Runs RunsOf(TeamSide side) const {
        return {Model().Score()->GetTotalTeamRuns(side), Model().GetLineup(side)->GetTotalBattingResults().Runs(),
                Model().GetLineup(TeamSideExt::OtherSide(side))->GetTotalPitchingResults().Runs()};
    }

private:
    BallGameModel& _match;
    int _playsStarted = 0;
};

// The score bug, the scoreboards and the pause menu take the runs from where the match counts them: the line score and
// the box score.
TEST_F(MatchCheatsOnScreen, RunsAndAnInningAddedFromTheMenuShowOnTheScoreBugAndCountInTheBoxScore) {
    MatchCheats::AddRun(Model(), TeamSide::Away);
    MatchCheats::AddRun(Model(), TeamSide::Home);
    MatchCheats::AddRun(Model(), TeamSide::Home);
    MatchCheats::IncrementInning(Model());
    // Gives the HUD time to take over the new values before its labels are read.
    RunFrames(2);

    EXPECT_EQ(RunsOf(TeamSide::Away), (Runs{1, 1, 1}));
    EXPECT_EQ(RunsOf(TeamSide::Home), (Runs{2, 2, 2}));
    const HUDScorePanelView& bug = *engine::FindComponent<HUDScorePanelView>();
    EXPECT_EQ(bug.awayTeamScore->Text(), "1");
    EXPECT_EQ(bug.homeTeamScore->Text(), "2");
    // The label counts from one, so a single step from the first inning shows 2.
    EXPECT_EQ(bug.inningNumber->Text(), "2");
}

TEST_F(MatchCheatsOnScreen, AForcedWinEndsOnAFinalScoreboardWhoseTotalsAgreeWithTheirInnings) {
    MatchCheats::AddRun(Model(), TeamSide::Away);
    MatchCheats::AddRun(Model(), TeamSide::Away);
    Model().HomeTeamWins();
    EXPECT_EQ(RunsOf(TeamSide::Away), (Runs{2, 2, 2}));
    // Home was behind 0 to 2, and the forced win gives it just enough runs to lead by one, counted
    // for its batters and against Away's pitchers like any others.
    EXPECT_EQ(RunsOf(TeamSide::Home), (Runs{3, 3, 3}));

    const HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    RunUntil([&hud] { return hud.IsScoreboardVisible(); }, "the final scoreboard", 60 * probe::kFramesPerSecond);
    const HUDScoreboardView& board = *engine::FindComponent<HUDScoreboardView>();
    const auto sumOf = [](const std::vector<engine::Ref<engine::Label>>& innings) {
        int sum = 0;
        for (const engine::Ref<engine::Label>& inning : innings) {
            // Missing labels, empty ones and "C" count as zero, because std::stoi throws on text
            // without a number: "2", "" and "C" add up to 2.
            sum += inning && !inning->Text().empty() && inning->Text() != "C" ? std::stoi(inning->Text()) : 0;
        }
        return sum;
    };
    EXPECT_EQ(board.awayTeamRuns->Text(), "2");
    EXPECT_EQ(board.homeTeamRuns->Text(), "3");
    EXPECT_EQ(board.homeTeamScore->Text(), "3");
    // A run that reached the total but no inning would show up here.
    EXPECT_EQ(sumOf(board.awayTeamInnings), 2);
    EXPECT_EQ(sumOf(board.homeTeamInnings), 3);
}

}  // namespace
}  // namespace game
