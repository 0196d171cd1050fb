#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime/trackable.h"
#include "engine/core/log.h"
#include "game/batting/substitutions/ai_batter_substition_controller.h"
#include "game/batting/substitutions/ai_pitcher_substitution_controller.h"
#include "game/boot/records/global_data.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/fielding/fielder.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/ai_substition_controller.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/tuning/attribute_editor_context.h"
#include "game/match/types/match_enums.h"
#include "game/running/runner_collection.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {

namespace {

/// Who sits at the keys, and which of the computer manager's three hands are there while the away side bats.
struct Seats {
    std::string_view name;
    TeamSide userSide;
    bool choosesBatters;
    bool choosesPitchers;
    bool manages;
};

class ComputerManager : public ScenarioTest, public testing::WithParamInterface<Seats> {
protected:
    ComputerManager() : _match(*this, {.innings = 1, .userSide = GetParam().userSide}) {
        _match.Start();
        RunUntil([this] { return _match.Model().State() == eBallGameState::Play; }, "the first play");
    }

    probe::BareMatch _match;
};

TEST_P(ComputerManager, ChoosesOnlyForTheSideThatTheComputerPlays) {
    const Seats& seats = GetParam();
    const BallGameModel& model = _match.Model();
    EXPECT_EQ(model.BatterSubstitionController() != nullptr, seats.choosesBatters);
    EXPECT_EQ(model.PitcherSubstitutionController() != nullptr, seats.choosesPitchers);
    EXPECT_EQ(model.SubstitionController() != nullptr, seats.manages);
}

INSTANTIATE_TEST_SUITE_P(Seats, ComputerManager,
                         testing::Values(Seats{"NobodyAtTheKeys", TeamSide::None, true, true, true},
                                         Seats{"APersonBats", TeamSide::Away, false, true, true},
                                         Seats{"APersonFields", TeamSide::Home, true, false, true}),
                         [](const testing::TestParamInfo<Seats>& info) { return std::string(info.param.name); });

/// A moment of the match at which the computer asks whether to send a man off the bench for its batter.
struct LateInning {
    std::string_view name;
    int inning;
    int runsBehind;
    bool sendsPinchHitter;
};

/// A nine-inning match between two computers, stopped at its first play.
class AtTheFirstPlay : public ScenarioTest {
protected:
    AtTheFirstPlay() : _match(*this, {.innings = 9}) {
        _match.Start();
        RunUntil([this] { return _match.Model().State() == eBallGameState::Play; }, "the first play");
    }

    probe::BareMatch _match;
};

class PinchHitting : public AtTheFirstPlay, public testing::WithParamInterface<LateInning> {};

// The leadoff man of the first play, alone on the field: a home run from him brings his side one run nearer.
TEST_P(PinchHitting, ABatterIsReplacedOnlyInTheLastInningWhenAHomeRunWouldBringHisSideWithinARun) {
    const LateInning& moment = GetParam();
    BallGameModel& model = _match.Model();
    ASSERT_FALSE(ZarvoTeamPositionExt::IsPitcher(model.GetCurrentBatter()->NaturalPosition()));
    ASSERT_GT(model.GetOffenseLineup()->Bench().size(), 1u);
    model.SetInning(moment.inning);
    model.Score()->AddRunsToInning(moment.runsBehind, 0, model.GetDefenseSide());
    EXPECT_EQ(model.BatterSubstitionController()->ShouldSubstituteBatter(), moment.sendsPinchHitter);
}

INSTANTIATE_TEST_SUITE_P(Moments, PinchHitting,
                         testing::Values(LateInning{"OneBehindInTheNinth", 8, 1, true},
                                         LateInning{"TwoBehindInTheNinth", 8, 2, true},
                                         LateInning{"ThreeBehindInTheNinth", 8, 3, false},
                                         LateInning{"LevelInTheNinth", 8, 0, false},
                                         LateInning{"OneBehindInTheEighth", 7, 1, false}),
                         [](const testing::TestParamInfo<LateInning>& info) { return std::string(info.param.name); });

/// A pitcher at the plate late in the match, with so many arms left in his side's bullpen.
struct PitcherAtThePlate {
    std::string_view name;
    int rosterSize;
    int inning;
    int runsBehind;
    std::size_t pitchersLeft;
    bool sendsPinchHitter;
};

class PinchHittingForThePitcher : public AtTheFirstPlay, public testing::WithParamInterface<PitcherAtThePlate> {};

// Behind from the seventh on, a full roster bats for him while anyone is left to pitch; a short one keeps a second arm
// back until the ninth.
TEST_P(PinchHittingForThePitcher, IsSentOnlyWhenBehindLateAndTheBullpenCanSpareAnArm) {
    const PitcherAtThePlate& moment = GetParam();
    BallGameModel& model = _match.Model();
    const LineupCard& lineup = *model.GetOffenseLineup();
    ASSERT_GT(lineup.Bullpen().size(), moment.pitchersLeft);
    // Each man from the bullpen who bats in the pitcher's place leaves it; the last of them goes to the plate.
    std::shared_ptr<PlayerData> pitcher;
    while (lineup.Bullpen().size() > moment.pitchersLeft) {
        const std::size_t before = lineup.Bullpen().size();
        pitcher = PlayerDataManager::Instance()->GetPlayerData(lineup.Bullpen().front().PlayerId);
        model.ReplaceBatterWithPitcher(pitcher);
        ASSERT_LT(lineup.Bullpen().size(), before);
    }
    model.ReplaceBatter(pitcher);
    ASSERT_EQ(lineup.Bullpen().size(), moment.pitchersLeft);
    ASSERT_TRUE(ZarvoTeamPositionExt::IsPitcher(model.GetCurrentBatter()->NaturalPosition()));
    model.SetInning(moment.inning);
    model.Score()->AddRunsToInning(moment.runsBehind, 0, model.GetDefenseSide());
    GlobalData& global = *GlobalData::Instance();
    const int ownRosterSize = global.RosterSize();
    global.SetRosterSize(moment.rosterSize);
    const bool sends = model.BatterSubstitionController()->ShouldSubstituteBatter();
    global.SetRosterSize(ownRosterSize);
    EXPECT_EQ(sends, moment.sendsPinchHitter);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, PinchHittingForThePitcher,
    testing::Values(PitcherAtThePlate{"FullRosterOneArmLeftInTheEighth", kFullRosterSize, 7, 1, 1, true},
                    PitcherAtThePlate{"FullRosterNoArmLeftInTheEighth", kFullRosterSize, 7, 1, 0, false},
                    PitcherAtThePlate{"FullRosterLevelInTheEighth", kFullRosterSize, 7, 0, 2, false},
                    PitcherAtThePlate{"FullRosterBehindInTheSixth", kFullRosterSize, 5, 1, 2, false},
                    PitcherAtThePlate{"FullRosterBehindInTheSeventh", kFullRosterSize, 6, 1, 1, true},
                    PitcherAtThePlate{"ShortRosterOneArmLeftInTheEighth", kClassicRosterSize, 7, 1, 1, false},
                    PitcherAtThePlate{"ShortRosterTwoArmsLeftInTheEighth", kClassicRosterSize, 7, 1, 2, true},
                    PitcherAtThePlate{"ShortRosterOneArmLeftInTheNinth", kClassicRosterSize, 8, 1, 1, true},
                    PitcherAtThePlate{"ShortRosterNoArmLeftInTheNinth", kClassicRosterSize, 8, 1, 0, false}),
    [](const testing::TestParamInfo<PitcherAtThePlate>& info) { return std::string(info.param.name); });

/// The outs, and how many batters after the current one a pitcher is due, while the last man on the bench waits.
struct LastOnTheBench {
    std::string_view name;
    int outs;
    int pitcherDueIn;
    bool sendsPinchHitter;
};

class LastPinchHitter : public AtTheFirstPlay, public testing::WithParamInterface<LastOnTheBench> {};

// One behind in the ninth, the last man on the bench is kept for a pitcher who would bat before the inning can end.
TEST_P(LastPinchHitter, IsKeptForAPitcherDueUpBeforeTheInningCanEnd) {
    const LastOnTheBench& moment = GetParam();
    BallGameModel& model = _match.Model();
    LineupCard& lineup = *model.GetOffenseLineup();
    const int current = model.GetTeamBatterIndex(model.GetOffenseSide());
    // The man batting just before the current one takes all of the bench but one.
    const int spentPlace = (current + LineupCard::kBatterCount - 1) % LineupCard::kBatterCount;
    while (lineup.Bench().size() > 1) {
        lineup.ReplaceBatterFromBench(spentPlace, lineup.Bench().front());
    }
    ASSERT_EQ(lineup.Bench().size(), 1u);
    ASSERT_FALSE(lineup.Bullpen().empty());
    lineup.ReplaceBatterFromBench((current + moment.pitcherDueIn) % LineupCard::kBatterCount,
                                  PlayerDataManager::Instance()->GetPlayerData(lineup.Bullpen().front().PlayerId));
    ASSERT_FALSE(ZarvoTeamPositionExt::IsPitcher(model.GetCurrentBatter()->NaturalPosition()));
    model.SetInning(8);
    model.SetOuts(moment.outs);
    model.Score()->AddRunsToInning(1, 0, model.GetDefenseSide());
    EXPECT_EQ(model.BatterSubstitionController()->ShouldSubstituteBatter(), moment.sendsPinchHitter);
}

INSTANTIATE_TEST_SUITE_P(Moments, LastPinchHitter,
                         testing::Values(LastOnTheBench{"NobodyOutPitcherThirdUp", 0, 3, false},
                                         LastOnTheBench{"OneOutPitcherThirdUp", 1, 3, true},
                                         LastOnTheBench{"OneOutPitcherNextUp", 1, 1, false},
                                         LastOnTheBench{"TwoOutPitcherNextUp", 2, 1, false},
                                         LastOnTheBench{"TwoOutPitcherSecondUp", 2, 2, true},
                                         LastOnTheBench{"NoOutLeftPitcherNextUp", 3, 1, true}),
                         [](const testing::TestParamInfo<LastOnTheBench>& info) {
                             return std::string(info.param.name);
                         });

/// The fielding side's lead and the outs, with nobody on base but the batter.
struct LateLead {
    std::string_view name;
    int lead;
    int outs;
    bool isSave;
};

class SaveSituation : public AtTheFirstPlay, public testing::WithParamInterface<LateLead> {};

// A lead of three or fewer with nobody out is one; later only while the men on base and the batter could tie it.
TEST_P(SaveSituation, IsALeadThatTheBatterAndTheMenOnBaseCouldTie) {
    const LateLead& moment = GetParam();
    BallGameModel& model = _match.Model();
    ASSERT_EQ(model.RunnerCollection()->ActiveRunners().Count(), 1);
    model.SetOuts(moment.outs);
    model.Score()->AddRunsToInning(moment.lead, 0, model.GetDefenseSide());
    EXPECT_EQ(model.PitcherSubstitutionController()->IsSaveSituation(), moment.isSave);
}

INSTANTIATE_TEST_SUITE_P(Leads, SaveSituation,
                         testing::Values(LateLead{"OneUpNobodyOut", 1, 0, true},
                                         LateLead{"ThreeUpNobodyOut", 3, 0, true},
                                         LateLead{"FourUpNobodyOut", 4, 0, false}, LateLead{"TwoUpOneOut", 2, 1, true},
                                         LateLead{"ThreeUpTwoOut", 3, 2, false}, LateLead{"Level", 0, 0, false}),
                         [](const testing::TestParamInfo<LateLead>& info) { return std::string(info.param.name); });

/// Who has pitched for the fielding side before a ninth-inning save situation: the starter only, the closer, or the
/// closer and a reliever after him.
struct SaveInTheNinth {
    std::string_view name;
    bool closerHasComeIn;
    bool relieverAfterHim;
    bool comesOut;
};

class ClosingTheNinth : public AtTheFirstPlay, public testing::WithParamInterface<SaveInTheNinth> {};

// A save is the closer's: whoever else pitches makes way for him while he waits in the bullpen, and once he has been
// used only he himself is left in.
TEST_P(ClosingTheNinth, TheClosersSaveTakesOutEveryoneButTheCloserHimself) {
    const SaveInTheNinth& moment = GetParam();
    BallGameModel& model = _match.Model();
    const LineupCard& lineup = *model.GetDefenseLineup();
    const auto closer = lineup.GetCloserPitcher();
    ASSERT_NE(closer, nullptr);
    const auto reliever = std::ranges::find(lineup.Bullpen(), ZarvoTeam::kReliefPitcherRotationPosition,
                                            &ZarvoTeam::PitcherInfo::RotationPosition);
    ASSERT_NE(reliever, lineup.Bullpen().end());
    const auto relieverData = PlayerDataManager::Instance()->GetPlayerData(reliever->PlayerId);
    if (moment.closerHasComeIn) {
        model.ReplacePitcher(closer);
    }
    if (moment.relieverAfterHim || !moment.closerHasComeIn) {
        model.ReplacePitcher(relieverData);
    }
    ASSERT_EQ(lineup.GetCloserPitcher() == nullptr, moment.closerHasComeIn);
    model.SetInning(8);
    model.Score()->AddRunsToInning(2, 0, model.GetDefenseSide());
    ASSERT_TRUE(model.PitcherSubstitutionController()->IsSaveSituation());
    EXPECT_EQ(model.PitcherSubstitutionController()->ShouldSubstitutePitcher(), moment.comesOut);
}

INSTANTIATE_TEST_SUITE_P(Pitchers, ClosingTheNinth,
                         testing::Values(SaveInTheNinth{"ARelieverWithTheCloserInTheBullpen", false, false, true},
                                         SaveInTheNinth{"TheCloserHimself", true, false, false},
                                         SaveInTheNinth{"ARelieverAfterTheCloser", true, true, true}),
                         [](const testing::TestParamInfo<SaveInTheNinth>& info) {
                             return std::string(info.param.name);
                         });

// In a ninth-inning save the change goes to the rested closer, and only once in the plate appearance.
TEST_F(AtTheFirstPlay, ANinthInningSaveBringsInTheRestedCloserOnce) {
    BallGameModel& model = _match.Model();
    const auto closer = model.GetDefenseLineup()->GetCloserPitcher();
    ASSERT_NE(closer, nullptr);
    GameSetup::Current()
        .GetTeamPlayerStats(model.GetDefenseSide())
        ->GetPlayerStatsRecord(model.GetCurrentPitcherEntry()->PlayerId())
        ->SetPlayerStat(eStats::HitsAgainst, eStatUpdateMode::eNormal, 1);
    model.SetInning(8);
    model.Score()->AddRunsToInning(2, 0, model.GetDefenseSide());
    model.Score()->AddRunsToInning(1, 0, model.GetOffenseSide());
    std::vector<std::shared_ptr<PlayerData>> announced;
    const engine::Trackable listener;
    model.OnAiPitcherSelect.Add(&listener, [&](std::shared_ptr<PlayerData> player) { announced.push_back(player); });

    AIPitcherSubstitutionController& manager = *model.PitcherSubstitutionController();
    EXPECT_TRUE(manager.OnReadyToSwitch());
    EXPECT_FALSE(manager.OnReadyToSwitch());
    model.OnAiPitcherSelect.RemoveAll(&listener);
    EXPECT_EQ(announced, std::vector<std::shared_ptr<PlayerData>>{closer});
}

/// The starter, worn out, at the start of a plate appearance of a game that the away side has not scored in.
struct TiredStarter {
    std::string_view name;
    int inning;
    int fieldingLead;
    int hitsAllowed;
    int ballsInTheCount;
    bool comesOut;
};

class PitchingChange : public AtTheFirstPlay, public testing::WithParamInterface<TiredStarter> {};

// With no stamina left the rule would always take him out; a no-hitter with a lead, or a shutout in the ninth, keeps
// him in, and so does a plate appearance that has begun.
TEST_P(PitchingChange, AWornOutStarterStaysInOnlyForANoHitterWithALeadAShutoutInTheNinthOrACountUnderWay) {
    const TiredStarter& moment = GetParam();
    BallGameModel& model = _match.Model();
    const auto pitcher = model.GetCurrentPitcherEntry();
    ASSERT_EQ(pitcher, model.GetDefenseLineup()->GetFirstPitcherEntry());
    pitcher->GameData()->SetStamina(0.0f);
    GameSetup::Current()
        .GetTeamPlayerStats(model.GetDefenseSide())
        ->GetPlayerStatsRecord(pitcher->PlayerId())
        ->SetPlayerStat(eStats::HitsAgainst, eStatUpdateMode::eNormal, moment.hitsAllowed);
    model.SetInning(moment.inning);
    model.Score()->AddRunsToInning(moment.fieldingLead, 0, model.GetDefenseSide());
    model.CurrentAtBat()->SetBalls(moment.ballsInTheCount);
    EXPECT_EQ(model.PitcherSubstitutionController()->ShouldSubstitutePitcher(), moment.comesOut);
}

INSTANTIATE_TEST_SUITE_P(Moments, PitchingChange,
                         testing::Values(TiredStarter{"LevelInTheThird", 2, 0, 1, 0, true},
                                         TiredStarter{"NoHitterLevel", 2, 0, 0, 0, true},
                                         TiredStarter{"NoHitterWithALead", 2, 1, 0, 0, false},
                                         TiredStarter{"AHitAllowedWithALead", 2, 1, 1, 0, true},
                                         TiredStarter{"ShutoutInTheNinth", 8, 0, 1, 0, false},
                                         TiredStarter{"ShutoutInTheEighth", 7, 0, 1, 0, true},
                                         TiredStarter{"ABallInTheCount", 2, 0, 1, 1, false}),
                         [](const testing::TestParamInfo<TiredStarter>& info) { return std::string(info.param.name); });

class PinchHitterChoice : public AtTheFirstPlay {};

// The best man on the bench goes up only when he beats the batter by the tuned margin; a forced change sends him
// whatever the margin.
TEST_F(PinchHitterChoice, TheBestManOnTheBenchIsSentOnlyWhenHeBeatsTheBatterByTheMargin) {
    BallGameModel& model = _match.Model();
    const auto& bench = model.GetOffenseLineup()->Bench();
    ASSERT_FALSE(bench.empty());
    std::shared_ptr<PlayerData> best;
    int bestScore = 0;
    for (const auto& player : bench) {
        if (const int score = AIBatterSubstitionController::BatterAggregate(*player, true); score > bestScore) {
            best = player;
            bestScore = score;
        }
    }
    ASSERT_NE(best, nullptr);
    const int margin = bestScore - AIBatterSubstitionController::BatterAggregate(*model.GetCurrentBatter(), false);

    AttributeEditorContext& tuning = *model.AttributeContext();
    const int tunedMargin = tuning.PinchHitterMinAggregateImprovement();
    const AIBatterSubstitionController& manager = *model.BatterSubstitionController();
    tuning.SetPinchHitterMinAggregateImprovement(margin);
    EXPECT_EQ(manager.ComputeBatterWhichWillSubstitute(false), best);
    tuning.SetPinchHitterMinAggregateImprovement(margin + 1);
    EXPECT_EQ(manager.ComputeBatterWhichWillSubstitute(false), nullptr);
    EXPECT_EQ(manager.ComputeBatterWhichWillSubstitute(true), best);
    tuning.SetPinchHitterMinAggregateImprovement(tunedMargin);
}

class TiredBullpen : public AtTheFirstPlay {};

// The developers' switch tells who is taken when nobody in the bullpen is fresh enough, in a match without a HUD too.
TEST_F(TiredBullpen, AForcedChangeWithNobodyFreshEnoughIsExplainedWheneverTheDevelopersAsk) {
    BallGameModel& model = _match.Model();
    TeamPlayerStats& stats = *GameSetup::Current().GetTeamPlayerStats(model.GetDefenseSide());
    ASSERT_FALSE(model.GetDefenseLineup()->Bullpen().empty());
    for (const auto& pitcher : model.GetDefenseLineup()->Bullpen()) {
        stats.GetPlayerStatsRecord(pitcher.PlayerId)->SetSavedStamina(0.0f);
    }
    std::vector<std::string> notes;
    const engine::LogSink sink([&](const engine::LogEntry& entry) {
        if (std::string_view(entry.text).starts_with("[PITCHER DEBUG INFO]")) {
            notes.emplace_back(entry.text);
        }
    });

    model.PitcherSubstitutionController()->OnForceAIPitcherSelect();
    EXPECT_TRUE(notes.empty());

    model.SetShowPitcherSubDebugInfo(true);
    model.CurrentAtBat()->SetWasAIPitcherSubMade(false);
    model.PitcherSubstitutionController()->OnForceAIPitcherSelect();
    model.SetShowPitcherSubDebugInfo(false);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes.front().find("met the stamina requirements") != std::string::npos ||
                notes.front().find("No valid pitcher") != std::string::npos)
        << notes.front();
}

class InjuryReplacement : public AtTheFirstPlay {};

// An injury from an earlier day is dealt with at once: the bench's catcher goes behind the plate, and the slot is free
// for the next man while it still remembers who was in it.
TEST_F(InjuryReplacement, AnInjuredCatcherIsReplacedAtOnceByTheBenchsCatcher) {
    BallGameModel& model = _match.Model();
    const LineupCard& lineup = *model.GetDefenseLineup();
    const auto& bench = lineup.Bench();
    const auto natural = std::ranges::find_if(
        bench, [](const auto& player) { return ZarvoTeamPositionExt::IsCatcher(player->NaturalPosition()); });
    ASSERT_NE(natural, bench.end());
    const std::shared_ptr<PlayerData> expected = *natural;
    Fielder& catcher = *model.GetFielder(eDefensePosition::ke_Catcher);
    const int injuredId = catcher.PlayerData()->Id();
    const int battingPosition = lineup.GetPlayerBatterPosition(injuredId);

    AISubstitionController::Slot().QueueFielder(catcher, battingPosition, eDefensePosition::ke_Catcher);
    model.DispatchAiSubReadyToListen();
    EXPECT_EQ(lineup.GetCurrentFielderEntry(eDefensePosition::ke_Catcher)->PlayerId(), expected->Id());
    EXPECT_FALSE(AISubstitionController::Slot().CurrentInjury);
    EXPECT_EQ(AISubstitionController::Slot().LastInjuredPlayerQueued, injuredId);
}

// An injured pitcher is only ever replaced from the bullpen: with nobody left there he stays in, the bench is left
// alone and the slot is free again.
TEST_F(InjuryReplacement, AnInjuredPitcherWithAnEmptyBullpenStaysInAndNoFielderIsTaken) {
    BallGameModel& model = _match.Model();
    const LineupCard& lineup = *model.GetDefenseLineup();
    while (!lineup.Bullpen().empty()) {
        model.ReplacePitcher(PlayerDataManager::Instance()->GetPlayerData(lineup.Bullpen().front().PlayerId));
    }
    RunFrames(1);
    Fielder& pitcher = *model.GetFielder(eDefensePosition::ke_Pitcher);
    const std::shared_ptr<PlayerData> injured = pitcher.PlayerData();
    ASSERT_EQ(model.GetCurrentPitcher(), injured);
    const std::size_t benchSize = lineup.Bench().size();
    std::vector<std::string> warnings;
    const engine::LogSink sink([&](const engine::LogEntry& entry) { warnings.emplace_back(entry.text); },
                               engine::LogLevel::Warning);

    AISubstitionController::Slot().QueueFielder(pitcher, -1, eDefensePosition::ke_Pitcher);
    model.DispatchAiSubReadyToListen();

    EXPECT_EQ(model.GetCurrentPitcher(), injured);
    EXPECT_EQ(lineup.Bench().size(), benchSize);
    EXPECT_FALSE(AISubstitionController::Slot().CurrentInjury);
    EXPECT_TRUE(std::ranges::any_of(
        warnings, [](const std::string& text) { return text.starts_with("Could not find sub for "); }));
}

}  // namespace

}  // namespace game
