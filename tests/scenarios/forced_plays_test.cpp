#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/scene.h"
#include "game/debug/match_cheats.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_score.h"
#include "game/match/setup/game_setup.h"
#include "game/running/runner.h"
#include "game/running/runner_collection.h"
#include "game/running/runner_dispatcher.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/match_record.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

using enum eBaseType;

/// The computer against itself, with its hits and runners set through the developers' batting practice page.
class ForcedPlays : public ScenarioTest, public engine::Trackable {
protected:
    ForcedPlays() : _match(*this, {.innings = 9}) {
        Model().OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        Model().OnOut.Add(this, [this](Runner*, eOutType type, int) { outs.push_back(type); });
        Model().OnPlayHomeRunSequence.Add(this, [this] { homeRunSequenceBeforeTheEnd |= !Model().IsGameOver(); });
        Model().OnPlayTimedOut.Add(this, [] { ADD_FAILURE() << "a play was ended by the fail-safe"; });
        _match.Start();
        Model().SetBatterNoSwing(true);
        Model().SetAlwaysPitchStraight(true);
        AwaitNextPlay();
        engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
        Apply();
    }

    ~ForcedPlays() override {
        if (HasFailure()) {
            ADD_FAILURE() << _record.Text();
        }
    }

    BallGameModel& Model() const { return _match.Model(); }
    int Runs(TeamSide side) const { return Model().Score()->GetTotalTeamRuns(side); }
    RunnersOnBase OnBase() const { return Model().RunnerDispatcher()->GetRunnersOnBase(); }
    void AwaitNextPlay() {
        RunUntil([this, started = _playsStarted] { return _playsStarted > started; }, "the next play",
                 120 * probe::kFramesPerSecond);
        RunFrames(5);
    }

    /// Each request ends the play, and the runner appears when the next one is set up.
    void PutRunnersOn(std::initializer_list<eBaseType> bases) {
        for (const eBaseType base : bases) {
            BattingPracticeDebug::ChangeRunner(base);
            AwaitNextPlay();
        }
    }

    /// The next swing of the computer meets the ball and sends it off at this speed. `bearing` is in degrees from
    /// centre field towards first base.
    void ForceHit(float speed, float elevation, float bearing) {
        const float up = elevation * engine::kDegToRad;
        const float round = (45.0f - bearing) * engine::kDegToRad;
        BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
        page.forceHitVelocity = true;
        page.hitVelocity =
            speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round));
        Apply();
        Model().SetBatterNoSwing(false);
    }

    /// Batting practice is on from here, with outs counted as in a match.
    static void Apply() {
        BattingPracticeDebug::Instance()->Apply();
        GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
    }

    void GoToTheBottomOfTheLastInning(int homeRuns, int awayRuns) {
        MatchCheats::EndHalfInning();
        RunUntil([this] { return Model().InningSide() == eInningSide::Bottom; }, "the bottom half",
                 120 * probe::kFramesPerSecond);
        AwaitNextPlay();
        Model().SetInning(8);
        Model().Score()->AddRunsToInning(awayRuns, 0, TeamSide::Away);
        Model().Score()->AddRunsToInning(homeRuns, 0, TeamSide::Home);
    }

    std::vector<eOutType> outs;
    bool homeRunSequenceBeforeTheEnd = false;
    probe::BareMatch _match;

private:
    probe::MatchRecord _record{_match.Model()};
    int _playsStarted = 0;
};

TEST_F(ForcedPlays, WithTwoOutAForceForTheThirdOutCancelsTheRunThatCameIn) {
    PutRunnersOn({ke_FirstBase, ke_SecondBase, ke_ThirdBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::All);
    MatchCheats::ChangeOuts(2);
    ASSERT_EQ(Model().Outs(), 2);
    outs.clear();

    const engine::Ref<Runner> fromThird = Model().RunnerCollection()->GetRunnerAtBase(ke_ThirdBase);
    bool crossedFirst = false;
    ForceHit(20.0f, -10.0f, 20.0f);
    RunUntil(
        [&] {
            crossedFirst |= outs.empty() && fromThird && fromThird->CurrentBaseType() == ke_HomePlate;
            return Model().InningSide() == eInningSide::Bottom;
        },
        "the end of the half inning", 120 * probe::kFramesPerSecond);
    EXPECT_TRUE(crossedFirst);
    ASSERT_EQ(outs.size(), 1U);
    EXPECT_EQ(outs.front(), eOutType::ForceOut);
    EXPECT_EQ(Runs(TeamSide::Away), 0);
}

TEST_F(ForcedPlays, AWalkOffSingleEndsTheMatchAtOnce) {
    GoToTheBottomOfTheLastInning(2, 2);
    PutRunnersOn({ke_ThirdBase});
    ASSERT_EQ(OnBase(), RunnersOnBase::Third);
    ForceHit(36.0f, 12.0f, -2.0f);
    RunUntil([this] { return Runs(TeamSide::Home) > 2; }, "the winning run", 60 * probe::kFramesPerSecond);
    RunUntil([this] { return Model().IsGameOver(); }, "the end of the match", 2);
    EXPECT_EQ(Runs(TeamSide::Home), 3);
    EXPECT_EQ(Model().GetWinningTeam(), TeamSide::Home);
    EXPECT_FALSE(homeRunSequenceBeforeTheEnd);
    RunUntil([this] { return _match.IsOver(); }, "the outro", 120 * probe::kFramesPerSecond);
}

TEST_F(ForcedPlays, AWalkOffHomeRunPlaysItsSequenceBeforeTheMatchEnds) {
    GoToTheBottomOfTheLastInning(4, 4);
    ForceHit(52.0f, 30.0f, 0.0f);
    RunUntil([this] { return Model().IsGameOver(); }, "the end of the match", 120 * probe::kFramesPerSecond);
    EXPECT_TRUE(homeRunSequenceBeforeTheEnd);
    EXPECT_EQ(Runs(TeamSide::Home), 5);
    EXPECT_EQ(Model().GetWinningTeam(), TeamSide::Home);
    RunUntil([this] { return _match.IsOver(); }, "the outro", 120 * probe::kFramesPerSecond);
}

}  // namespace

}  // namespace game
