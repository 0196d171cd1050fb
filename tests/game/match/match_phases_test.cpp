#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/time/clocks.h"
#include "game/boot/records/configuration_file.h"
#include "game/boot/records/global_data.h"
#include "game/characters/figures/character.h"
#include "game/characters/umpires/umpire.h"
#include "game/data/players/player_data.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/records/game_mode.h"
#include "game/match/roles/injury_tracker.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/records/game_in_progress.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/states/ball_game_state_machine.h"
#include "game/match/states/ball_game_states.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rank_mode_constants.h"
#include "game/running/runner.h"
#include "probe/harness/bare_match.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

class MatchPhases : public ScenarioTest, public engine::Trackable {};

/// The machine answers for itself: nothing before the match is set up, then the state it is in, frame by frame as the
/// match object has it, through a half inning's change.
TEST_F(MatchPhases, TheMachineSaysWhichOfItsStatesItIsInAsTheMatchDoes) {
    probe::BareMatch match(*this, {.innings = 3});
    BallGameModel& model = match.Model();
    const BallGameStateMachine& machine = *model.GetComponentInChildren<BallGameStateMachine>();
    EXPECT_EQ(machine.State(), eBallGameState::Uninitialized);

    std::vector<eBallGameState> entered;
    int plays = 0;
    model.OnPlayStarted.Add(this, [&plays] { ++plays; });
    match.Start();
    const auto follow = [&] {
        const eBallGameState state = machine.State();
        if (state != eBallGameState::Uninitialized) {
            EXPECT_EQ(state, model.State()) << "after " << entered.size() << " states";
        }
        if (entered.empty() || entered.back() != state) {
            entered.push_back(state);
        }
    };
    RunUntil(
        [&] {
            follow();
            return plays > 0;
        },
        "the first play", 120 * probe::kFramesPerSecond);
    MatchCheats::EndHalfInning(model);
    RunUntil(
        [&] {
            follow();
            return plays > 1;
        },
        "the first play of the next half inning", 120 * probe::kFramesPerSecond);

    const std::vector<eBallGameState> expected = {
        eBallGameState::Uninitialized,     eBallGameState::Intro, eBallGameState::Reset, eBallGameState::Play,
        eBallGameState::BetweenHalfInning, eBallGameState::Reset, eBallGameState::Play};
    EXPECT_EQ(entered, expected);
}

// The set-up ends once, when every figure that it made has been assembled; the creations of the plays and half innings
// that follow end at their own barriers instead.
TEST_F(MatchPhases, TheSetUpEndsOnceWhenEveryFigureItMadeIsAssembled) {
    probe::BareMatch match(*this, {.innings = 3});
    BallGameModel& model = match.Model();
    int setups = 0;
    model.OnSetupCompleted.Add(this, [&] {
        ++setups;
        const auto isAssembled = [](const Character* figure) {
            return figure && figure->GetCharacterSetupState() == Character::eCharacterSetupState::Complete;
        };
        const std::vector<Fielder*> fielders = model.AllFielders();
        EXPECT_EQ(std::ssize(fielders), static_cast<int>(eDefensePosition::ke_Count));
        EXPECT_TRUE(std::ranges::all_of(fielders, isAssembled));
        EXPECT_EQ(model.UmpireCollection()->Umpires().size(), 4U);
        for (const auto& umpire : *model.UmpireCollection()) {
            EXPECT_TRUE(isAssembled(umpire.Get()));
        }
        EXPECT_EQ(model.Bases().size(), 4U);
        EXPECT_NE(model.Vozazezi(), nullptr);
        EXPECT_NE(model.DroppedBat(), nullptr);
    });
    int plays = 0;
    model.OnPlayStarted.Add(this, [&plays] { ++plays; });
    match.Start();
    RunUntil([&] { return plays > 0; }, "the first play", 120 * probe::kFramesPerSecond);
    EXPECT_EQ(setups, 1);
    MatchCheats::EndHalfInning(model);
    RunUntil([&] { return plays > 1; }, "the first play of the bottom half", 120 * probe::kFramesPerSecond);
    EXPECT_EQ(setups, 1);
}

// A new half inning's fielders and umpires are handed to the collections and dispatchers that the set-up built, and
// each fielder wears the entry of the side that has just taken the field for his own position.
TEST_F(MatchPhases, ANewHalfInningsFiguresJoinTheCollectionsAndDispatchersOfTheSetUp) {
    probe::BareMatch match(*this, {.innings = 3});
    BallGameModel& model = match.Model();
    int plays = 0;
    model.OnPlayStarted.Add(this, [&plays] { ++plays; });
    match.Start();
    RunUntil([&] { return plays > 0; }, "the first play", 120 * probe::kFramesPerSecond);
    // Held here, so that nothing made later can take their place in memory.
    const auto fielders = model.FielderCollection();
    const auto runners = model.RunnerCollection();
    const auto umpires = model.UmpireCollection();
    const auto fielderDispatcher = model.FielderDispatcher();
    const auto runnerDispatcher = model.RunnerDispatcher();
    const auto umpireDispatcher = model.UmpireDispatcher();
    const auto topPitcher = model.GetFielder(eDefensePosition::ke_Pitcher)->LineupEntry();

    MatchCheats::EndHalfInning(model);
    RunUntil([&] { return plays > 1; }, "the first play of the bottom half", 120 * probe::kFramesPerSecond);
    ASSERT_EQ(model.GetDefenseSide(), TeamSide::Away);
    EXPECT_EQ(model.FielderCollection(), fielders);
    EXPECT_EQ(model.RunnerCollection(), runners);
    EXPECT_EQ(model.UmpireCollection(), umpires);
    EXPECT_EQ(model.FielderDispatcher(), fielderDispatcher);
    EXPECT_EQ(model.RunnerDispatcher(), runnerDispatcher);
    EXPECT_EQ(model.UmpireDispatcher(), umpireDispatcher);

    ASSERT_EQ(fielders->Count(), static_cast<int>(eDefensePosition::ke_Count));
    for (int i = 0; i < fielders->Count(); ++i) {
        const auto position = static_cast<eDefensePosition>(i);
        SCOPED_TRACE(engine::EnumName(position));
        const Fielder* fielder = (*fielders)[i];
        ASSERT_NE(fielder, nullptr);
        EXPECT_EQ(fielder->DefensivePosition(), position);
        EXPECT_EQ(fielder->LineupEntry(), model.GetDefenseLineup()->GetCurrentFielderEntry(position));
    }
    EXPECT_NE(model.GetFielder(eDefensePosition::ke_Pitcher)->LineupEntry(), topPitcher);
    EXPECT_EQ(umpires->Umpires().size(), 4U);
    for (const auto& umpire : *umpires) {
        EXPECT_NE(umpire.Get(), nullptr);
    }
}

// No state's list leads back into the intro, but the intro's own transition still answers to the event that it
// waits for, and only to that; the ids that name no state never fire.
TEST_F(MatchPhases, TheIntroTransitionFiresOnlyOnceTheMatchSaysItIsInitialized) {
    probe::BareMatch match(*this, {.innings = 1});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.State() == eBallGameState::Play && model.CurrentBatter(); }, "the first play",
             120 * probe::kFramesPerSecond);
    BallGameStateMachine& machine = *model.GetComponentInChildren<BallGameStateMachine>();
    const auto mask = [](BallGameStateMachine::eTransitions id) { return static_cast<std::uint32_t>(id); };

    machine.EventReceiver().ReceiveEvents();
    EXPECT_FALSE(machine.ExecuteTransitions(mask(BallGameStateMachine::eTransitions::Intro)));
    machine.SendEvent(eBallGameEvent::Initialized);
    machine.EventReceiver().ReceiveEvents();
    EXPECT_FALSE(machine.ExecuteTransitions(mask(BallGameStateMachine::eTransitions::Instantiation)));
    EXPECT_EQ(machine.GetNextState(), nullptr);
    EXPECT_TRUE(machine.ExecuteTransitions(mask(BallGameStateMachine::eTransitions::Intro)));
    EXPECT_EQ(machine.GetNextState(), model.GetComponentInChildren<BallGameStateIntro>());
}

// A play ends once the match has said for the whole delay of its situation, without a break, that it may: a frame in
// which it may not starts the delay again. The third out ends it at once.
TEST_F(MatchPhases, APlayEndsOnceItsEndHasHeldForTheWholeDelayAndAtOnceOnTheThirdOut) {
    probe::BareMatch match(*this, {.innings = 3});
    BallGameModel& model = match.Model();
    match.Start();
    model.SetBatterNoSwing(true);
    const auto nextPlay = [&] {
        RunUntil([&] { return model.State() == eBallGameState::Play && model.CurrentBatter() && !model.IsCreating(); },
                 "the next play", 120 * probe::kFramesPerSecond);
        // Frames in which the play may not end yet, so that it has chosen its delay.
        RunFrames(5);
    };
    const auto framesUntilItEnds = [&] {
        int frames = 0;
        RunUntil(
            [&] {
                ++frames;
                return model.State() != eBallGameState::Play;
            },
            "the end of the play", 30 * probe::kFramesPerSecond);
        return frames;
    };
    // Nothing has been pitched: the delay is that of a play without a result.
    const int delay = static_cast<int>(std::lround(model.BattingModeResetDelay() * probe::kFramesPerSecond));
    ASSERT_GT(delay, 10);

    nextPlay();
    MatchCheats::EndPlay(model);
    const int held = framesUntilItEnds();
    EXPECT_GE(held, delay);
    EXPECT_LE(held, delay + 3);

    nextPlay();
    MatchCheats::EndPlay(model);
    constexpr int kHeldBeforeTheBreak = 10;
    RunFrames(kHeldBeforeTheBreak);
    model.SetGameInProgressForceEndPlay(false);
    RunFrames(1);
    ASSERT_EQ(model.State(), eBallGameState::Play);
    MatchCheats::EndPlay(model);
    EXPECT_EQ(framesUntilItEnds(), held) << "the break starts the whole delay again";

    nextPlay();
    MatchCheats::EndHalfInning(model);
    EXPECT_LE(framesUntilItEnds(), 3) << "the third out does not wait";
}

// The third out that decides the game is the end of it: there is no interlude before the outro.
TEST_F(MatchPhases, AThirdOutThatDecidesTheGameGoesFromThePlayStraightToTheOutro) {
    probe::BareMatch match(*this, {.innings = 1});
    BallGameModel& model = match.Model();
    int plays = 0;
    model.OnPlayStarted.Add(this, [&plays] { ++plays; });
    match.Start();
    RunUntil([&] { return plays > 0; }, "the first play", 120 * probe::kFramesPerSecond);
    MatchCheats::AddRuns(model, TeamSide::Home, 2);

    MatchCheats::EndHalfInning(model);
    std::vector<eBallGameState> entered = {model.State()};
    RunUntil(
        [&] {
            if (entered.back() != model.State()) {
                entered.push_back(model.State());
            }
            return model.State() == eBallGameState::Outro;
        },
        "the outro", 30 * probe::kFramesPerSecond);

    EXPECT_EQ(entered, (std::vector<eBallGameState>{eBallGameState::Play, eBallGameState::Outro}));
}

/// What the link is left with once a one-inning match has been played to its outro and the outro is left, on a link
/// that is up or offline. An invitation sent from the menus before the match waits for its answer.
struct LinkAfterTheOutro {
    GlobalData::eDisconnectionStatus status;
    bool isConnected;
    bool isInvitationWaiting;
};

LinkAfterTheOutro LeaveTheOutro(ScenarioTest& test, bool connected) {
    probe::BareMatch match(test, {.innings = 1});
    BallGameModel& model = match.Model();
    match.Start();
    test.RunUntil([&] { return model.State() == eBallGameState::Play && model.CurrentBatter(); }, "the first play",
                  120 * probe::kFramesPerSecond);
    MatchCheats::AddRuns(model, TeamSide::Home, 2);
    MatchCheats::EndHalfInning(model);
    test.RunUntil([&] { return model.State() == eBallGameState::Outro; }, "the outro", 30 * probe::kFramesPerSecond);

    GlobalData& data = *GlobalData::Instance();
    MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
    data.DisconnectionStatus = GlobalData::eDisconnectionStatus::None;
    shared.HasSentUnansweredInvite = true;
    shared.IsConnected = connected;
    model.GetComponentInChildren<BallGameStateMachine>()->Reset();
    test.RunFrames(10);
    const LinkAfterTheOutro link{data.DisconnectionStatus, shared.IsConnected, shared.HasSentUnansweredInvite};
    shared.IsConnected = shared.HasSentUnansweredInvite = false;
    return link;
}

// Leaving the outro of a two-player match closes the link as the normal end of the game, so that the link going down
// is not told to the player as a lost peer.
TEST_F(MatchPhases, LeavingTheOutroClosesALiveLinkAsTheNormalEndOfTheGame) {
    const LinkAfterTheOutro link = LeaveTheOutro(*this, true);
    EXPECT_EQ(link.status, GlobalData::eDisconnectionStatus::NormalGameOver);
    EXPECT_FALSE(link.isConnected);
}

TEST_F(MatchPhases, LeavingTheOutroOfflineLeavesTheLinkAsTheMenusLeftIt) {
    const LinkAfterTheOutro link = LeaveTheOutro(*this, false);
    EXPECT_EQ(link.status, GlobalData::eDisconnectionStatus::None);
    EXPECT_TRUE(link.isInvitationWaiting);
}

// An in-match tutorial plays with the lineups as it likes; once it is over the order resumes at the batter who was due
// when it began, with a fresh count and that batter at the plate.
TEST_F(MatchPhases, AfterAnInMatchTutorialTheOrderResumesAtTheBatterWhoWasDue) {
    probe::BareMatch match(*this, {.innings = 1});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.State() == eBallGameState::Play && model.CurrentBatter(); }, "the first batter",
             120 * probe::kFramesPerSecond);
    const int dueAway = model.AwayTeamCurrentBatterIndex();
    const int dueHome = model.HomeTeamCurrentBatterIndex();
    const std::shared_ptr<PlayerData> due = model.GetCurrentBatter();
    int pitcherChanges = 0;
    int batterChanges = 0;
    model.OnPitcherSubstitution.Add(this, [&pitcherChanges](bool, bool) { ++pitcherChanges; });
    model.OnBatterSubstitution.Add(this, [&batterChanges](bool) { ++batterChanges; });

    model.SaveBlackboardData();
    model.SetTeamBatterIndex(TeamSide::Away, dueAway + 3);
    model.SetTeamBatterIndex(TeamSide::Home, dueHome + 5);
    model.CurrentAtBat()->ApplyPlayResult(PlayResult::Ball);
    model.RestoreBlackboardData();

    EXPECT_EQ(model.AwayTeamCurrentBatterIndex(), dueAway);
    EXPECT_EQ(model.HomeTeamCurrentBatterIndex(), dueHome);
    EXPECT_EQ(model.CurrentAtBat()->Batter(), due);
    EXPECT_EQ(model.CurrentAtBat()->Balls(), 0);
    EXPECT_EQ(pitcherChanges, 1);
    EXPECT_EQ(batterChanges, 1);
    RunUntil([&] { return !model.IsCreating() && model.CurrentBatter(); }, "the batter sent up again",
             30 * probe::kFramesPerSecond);
    EXPECT_EQ(model.CurrentBatter()->PlayerData(), due);
}

// Setting up holds the frame loop still until the field stands, and sends nobody to the plate: the first reset does.
// It books a game for each of the nine in each order and a start for each starter, and nothing for anybody else.
TEST_F(MatchPhases, SettingUpKeepsTheLoopStillSendsNobodyUpAndBooksTheNineAndTheStarters) {
    probe::BareMatch match(*this, {.innings = 1});
    BallGameModel& model = match.Model();
    bool pausedAtTheEnd = false;
    bool batterAtTheEnd = true;
    model.OnSetupCompleted.Add(this, [&] {
        pausedAtTheEnd = SimulationManager::Instance()->IsPausedFromNonMenu();
        batterAtTheEnd = model.CurrentBatter() != nullptr;
    });
    match.Start();
    EXPECT_TRUE(SimulationManager::Instance()->IsPausedFromNonMenu());
    RunUntil([&] { return !SimulationManager::Instance()->IsPausedFromNonMenu(); }, "the end of the set-up",
             30 * probe::kFramesPerSecond);
    EXPECT_TRUE(pausedAtTheEnd);
    EXPECT_FALSE(batterAtTheEnd);
    EXPECT_NE(model.InjuryTracker(), nullptr) << "both clubs are regular ones";

    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        SCOPED_TRACE(side == TeamSide::Home ? "home" : "away");
        const LineupCard& card = *model.GetLineup(side);
        std::set<int> nine;
        for (const auto& batter : card.GetCurrentBatters()) {
            nine.insert(batter->Id());
        }
        ASSERT_EQ(nine.size(), 9U);
        const int starter = card.GetFirstPitcherEntry()->PlayerId();
        for (const auto& record : GameSetup::Current().GetTeamPlayerStats(side)->PlayerStatRecords()) {
            if (!record) {
                continue;
            }
            EXPECT_EQ(record->GetTotalStat(eStats::BatterGames), nine.contains(record->Id()) ? 1 : 0) << record->Id();
            EXPECT_EQ(record->GetTotalStat(eStats::GamesStarted), record->Id() == starter ? 1 : 0) << record->Id();
        }
    }
}

// The match's clock shows whole hours and the minutes past them. Stopped, it keeps its time; reset and not yet
// started again, it shows what the match had been played for before, as stored with it.
TEST_F(MatchPhases, TheMatchClockShowsHoursAndMinutesAndKeepsItsTimeWhenStopped) {
    probe::BareMatch match(*this, {.innings = 1});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.State() == eBallGameState::Play && model.CurrentBatter(); }, "the first batter",
             120 * probe::kFramesPerSecond);
    // No further play may start the clock again.
    SimulationManager::Instance()->SetPause(true);
    const auto shown = [&model] { return model.GetElapsedHour() + ":" + model.GetElapsedMinutes(); };

    model.StopTimer();
    model.ResetTimer();
    model.GameInProgress()->GameDuration = 3725.0f;
    EXPECT_EQ(shown(), "1:02");
    model.GameInProgress()->GameDuration = 59.0f;
    EXPECT_EQ(shown(), "0:00");

    model.StartTimer();
    RunSeconds(61.0f);
    EXPECT_EQ(shown(), "0:01");
    model.StopTimer();
    RunSeconds(120.0f);
    EXPECT_EQ(shown(), "0:01");
}

// A ranked match waits between plays as the ranked rules say, whatever the park's match object sets; a player on
// neither card counts as the away side's, and has no card.
TEST_F(MatchPhases, ARankedMatchWaitsBetweenPlaysByTheRankedRulesAndAStrangerHasNoCard) {
    probe::BareMatch match(*this, {.innings = 1});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.State() == eBallGameState::Play && model.CurrentBatter(); }, "the first batter",
             120 * probe::kFramesPerSecond);
    const float parkEmpty = model.NoRunnersOnResetDelay();
    const float parkRunners = model.RunnersOnResetDelay();
    ASSERT_NE(parkEmpty, model.RankConstants()->NoRunnersOnResetDelayOnline());
    ASSERT_NE(parkRunners, model.RankConstants()->RunnersOnResetDelayOnline());
    GameSetup& setup = GameSetup::Current();
    const eGameMode played = setup.GameMode();
    setup.SetGameMode(eGameMode::Ranked);
    EXPECT_EQ(model.NoRunnersOnResetDelay(), model.RankConstants()->NoRunnersOnResetDelayOnline());
    EXPECT_EQ(model.RunnersOnResetDelay(), model.RankConstants()->RunnersOnResetDelayOnline());
    setup.SetGameMode(eGameMode::Friendly);
    EXPECT_EQ(model.NoRunnersOnResetDelay(), parkEmpty);
    EXPECT_EQ(model.RunnersOnResetDelay(), parkRunners);
    setup.SetGameMode(played);

    constexpr int kNobodysId = -12345;
    EXPECT_EQ(model.GetPlayerSide(kNobodysId), TeamSide::Away);
    EXPECT_EQ(model.GetPlayerLineup(kNobodysId), nullptr);
    EXPECT_EQ(model.GetLineup(TeamSide::None), nullptr);
    const int homeBatter = model.HomeLineupCard()->GetCurrentBatterEntry(0)->PlayerId();
    EXPECT_EQ(model.GetPlayerSide(homeBatter), TeamSide::Home);
    EXPECT_EQ(model.GetPlayerLineup(homeBatter), model.HomeLineupCard());
}

// An online match whose peer is gone stops at its next reset.
TEST_F(MatchPhases, AnAbortedMatchNeverGoesOnFromItsResetToAPlay) {
    probe::BareMatch match(*this, {});
    BallGameModel& model = match.Model();
    int plays = 0;
    model.OnPlayStarted.Add(this, [&plays] { ++plays; });
    match.Start();
    RunUntil([&] { return plays > 0; }, "the first play", 120 * probe::kFramesPerSecond);

    model.SetIsMultiplayerAborted(true);
    MatchCheats::EndPlay(model);
    RunUntil([&] { return model.State() == eBallGameState::Reset; }, "the reset", 30 * probe::kFramesPerSecond);
    RunFrames(30 * probe::kFramesPerSecond);

    EXPECT_EQ(model.State(), eBallGameState::Reset);
    EXPECT_EQ(plays, 1);
}

class AutoPlayMatch : public ScenarioTest {
protected:
    /// The start-up's switches ask for automatic play at three times the normal pace.
    static void SwitchOnAutoPlay() {
        auto switches = std::make_shared<EmbeddedConfigFile>();
        switches->Config.autoPlay = true;
        switches->Config.autoPlayTimeScaleEnabled = true;
        switches->Config.autoPlayTimeScaleValue = 3.0f;
        auto* container = GlobalData::Instance()->GetNode().AddComponent<ConfigurationFileContainer>();
        engine::Reflected::Of(*container).FindField("EmbeddedConfigFile").Set(switches);
        container->Initialize();
        engine::Reflected::Of(*GlobalData::Instance())
            .FindField("_configuration")
            .Set(engine::Ref<ConfigurationFileContainer>(container));
    }
};

// The change of scene into the match already runs the clock at the pace of automatic play; the intro keeps that pace
// rather than speeding it up once more.
TEST_F(AutoPlayMatch, TheIntroRunsTheClockAtThePaceOfAutomaticPlayAndNoFaster) {
    probe::BareMatch match(*this, {.innings = 1});
    BallGameModel& model = match.Model();
    SwitchOnAutoPlay();
    ASSERT_TRUE(GlobalData::Instance()->CheckConfigAutoPlayTimeScaleEnabled());
    engine::Time::SetScale(GlobalData::Instance()->AdjustTimeScaleForAutoPlay(1.0f));
    match.Start();
    RunUntil([&] { return model.State() == eBallGameState::Intro; }, "the intro", 120 * probe::kFramesPerSecond);
    EXPECT_EQ(engine::Time::Scale(), 3.0f);
}

}  // namespace
}  // namespace game
