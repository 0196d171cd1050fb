/*
 * Plays the other side of an online match against a running game: the tests hand it calls and
 * state words as a peer would send them, then check what changed. Calls by name go into a network
 * view's Receive, while DroppedCalls listens to the log for those that nothing took. Calls with
 * bad values go straight to the BallGameRemoteCalls component, and state words go through
 * DeserializeNetworkView. Books puts score and lineups into one text, so that a refused call is
 * checked by comparing the text before and after. The tests that read players or score first run
 * the match to its first pitch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/log.h"
#include "engine/core/time/date_time.h"
#include "engine/net/network_view.h"
#include "engine/net/remote_argument.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/main_flow.h"
#include "game/camera/camera_manager.h"
#include "game/data/injuries/player_injury.h"
#include "game/data/injuries/team_player_injuries.h"
#include "game/data/players/positions.h"
#include "game/data/stats/player_stats.h"
#include "game/fielding/fielder.h"
#include "game/fielding/fielder_collection.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/ball_game_remote_calls.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/scoring/records/simulation_results.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/types/match_enums.h"
#include "game/online/binary_stream.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/hud/hud_view.h"
#include "probe/harness/bare_match.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// Everything that the calls below could spoil.
std::string Books(const BallGameModel& match) {
    // Builds one line of text for each side, Home first, such as "Home: 2 runs in 3 innings, 4
    // hits, 1 errors; batting 12/4, pitching 9;" followed by the nine batting places. Two equal
    // texts mean that none of these figures moved, and when they differ the failure message shows
    // where.
    std::string books;
    for (const TeamSide side : {TeamSide::Home, TeamSide::Away}) {
        // Score and lineup cards are dereferenced without a check, so Books needs a match that
        // already has them.
        const GameScore& score = *match.Score();
        // The number of innings stands beside the run total because an inning entry added with 0
        // runs would leave the total as it was.
        books += std::string(engine::EnumName(side)) + ": " + std::to_string(score.GetTotalTeamRuns(side)) +
                 " runs in " + std::to_string(score.GetDetailedTeamRuns(side).size()) + " innings, " +
                 std::to_string(score.GetTotalHits(side)) + " hits, " + std::to_string(score.GetTotalErrors(side)) +
                 " errors;";
        const LineupCard& card = *match.GetLineup(side);
        books += " batting " + std::to_string(card.GetTotalBattingResults().AtBats()) + "/" +
                 std::to_string(card.GetTotalBattingResults().Hits()) + ", pitching " +
                 std::to_string(card.GetTotalPitchingResults().Outs()) + ";";
        // Writes player id and field position for each batting place in order, so a replaced
        // batter and a swap of two positions both change the text, even when the totals stay the
        // same.
        for (int slot = 0; slot < LineupCard::kBatterCount; ++slot) {
            books += " " + std::to_string(card.GetCurrentBatterEntry(slot)->PlayerId()) + "/" +
                     std::string(engine::EnumName(card.FieldPositions().at(slot)));
        }
        books += "\n";
    }
    return books;
}

using PeerCalls = ScenarioTest;

/// The calls that reached a view but that nothing on it took.
class DroppedCalls {
public:
    // Gives the whole log texts, so a failed comparison with an empty list prints which calls were
    // dropped.
    const std::vector<std::string>& Names() const { return _names; }

private:
    // Has to be declared before the sink: members are built in this order and destroyed in
    // reverse, so the list is there before the first entry can arrive and is still there until the
    // sink is gone.
    std::vector<std::string> _names;
    // The callback holds this object's address, so the object must stay where it was built; the
    // tests keep it as a local. An entry counts by the first words of its text, so this prefix has
    // to follow the wording of the log.
    engine::LogSink _sink{[this](const engine::LogEntry& entry) {
                              if (entry.text.starts_with("Dropped remote call")) {
                                  _names.emplace_back(entry.text);
                              }
                          },
                          engine::LogLevel::Warning};
};

// A call before it is delivered: the name the receiver looks up and its packed arguments. Holding
// both as data lets a test list many calls and replay them in one loop.
struct SentCall {
    std::string name;
    engine::RemoteArguments arguments;
};

// Packs the arguments with the types they have at the call, so 4 goes as an int, true as a bool
// and 88.0f as a float. Text is wrapped in std::string by the callers, since a bare literal would
// be deduced as an array of char.
template <class... Args>
SentCall Call(std::string name, const Args&... args) {
    return {std::move(name), engine::MakeRemoteArguments(args...)};
}

// The peer's network layer calls a receiver by its name and its number of arguments, as this game's senders give
// them. With none of their screens up, the calls for a screen are let go, and the rest reach their records or events.
TEST_F(PeerCalls, EveryCallOfTheMenusIsTakenByItsNameAndOneForAScreenThatIsNotUpChangesNothing) {
    probe::BootToMainMenu(*this);
    MultiplayerManager& manager = MultiplayerManager::Get();
    std::vector<std::string> heard;
    // The listeners write down what they were given as well as that they were called, so arguments
    // that arrive swapped or lost would change the text.
    manager.onOffenseEventUpdate.Add(&manager, [&](int event, int runners, bool swung) {
        heard.push_back("offense " + std::to_string(event) + " " + std::to_string(runners) + " " +
                        (swung ? "swung" : "took"));
    });
    manager.onOpponentClosePauseMenu.Add(&manager, [&] { heard.emplace_back("closed the pause"); });
    manager.onOpponentQuitGame.Add(&manager, [&] { heard.emplace_back("quit"); });
    manager.onOpponentTransitFromPauseToPlayerSubstitution.Add(
        &manager, [&](bool pitcher) { heard.push_back(pitcher ? "to a pitcher" : "to a fielder"); });
    manager.onRankedOpponentTimerUpdate.Add(&manager,
                                            [&](int seconds) { heard.push_back("timer " + std::to_string(seconds)); });
    manager.onRankedOpponentTimerOver.Add(&manager, [&] { heard.emplace_back("timer over"); });
    User& person = *Session::Current().MainUser();
    // A copy, not a reference: compared with itself, the user's options would look untouched
    // whatever the calls did.
    const Options before = *person.Options();
    // With no finished match on record, the two RPC_GameStatistic calls in the list have no result
    // to write to, and must still be taken. They are sent again further down, once there is one.
    GlobalData::Instance()->SetLastGameStatistics(nullptr);

    // The order counts, as the events are compared in the order in which they were raised; a new
    // call that raises one of them needs its text at the same place in the expected list.
    // Spellings such as "Independant" and "Notificaton" are kept letter by letter, since a call is
    // found by its name.
    const std::vector<SentCall> calls = {
        Call("OnOffenseEventUpdate", 3, 2, true),
        Call("RPC_OnPauseAttempt", 4),
        Call("RPC_OnForcePause", 4),
        Call("RPC_OnSubstitutionAttempt", 4),
        Call("RPC_PauseComponent_OpenPauseMenu", 0, false),
        Call("RPC_PauseComponent_OpenPauseLocalMenu", 0, true),
        Call("RPC_PauseComponent_OpenPlayerSubstitutionMenu", 0, true, false),
        Call("RPC_PauseComponent_OpenInjuryQuickSubMenu", 2, 57, 3, -1, 1),
        Call("RPC_PauseComponent_OpenInjuryNotificationMenu", 6, 57, 3, -1, 58, 1),
        Call("RPC_PauseMenuComponent_ClosePauseMenu"),
        Call("RPC_PauseMenuComponent_OpponentLeft"),
        Call("RPC_PauseMenuComponent_OpenPlayerSubstitution", true),
        Call("RPC_PlayerSubstitution_OpponentLeft"),
        Call("RPC_PlayerSubstitution_SetFriendlyOpponentSelection", 2),
        Call("RPC_PlayerSubstitution_CloseFriendlyOpponentPlayerSubstitutionMenu", true),
        Call("RPC_InjuryNotification_CloseInjuryNotification", false),
        Call("RPC_InGameInjuryNotificaton_AcceptedSuggestion"),
        Call("RPC_InjuryNotification_OpponentLeft"),
        Call("RPC_IndependantMenu_UpdateRankedOpponentTimer", 17),
        Call("RPC_IndependantMenu_RankedOpponentTimerOver"),
        Call("RPC_UpdateSettings", 2, 0, 2),
        Call("RPC_GameStatistic_SetGameOverType", 3, 2),
        Call("RPC_GameStatistic_SetWinningTeamSide", 1),
        Call("RPC_PlayIntroCutscene", 0, 0),
        Call("RPC_SkipIntroCutscene"),
        Call("RPC_ConfirmSkipIntroCutscene"),
        Call("RPC_SkipCutscene"),
        Call("RPC_PlayHomeRunSequence", 1, 0, 57),
        Call("RPC_SkipHomeRunSequence"),
        Call("RPC_ConfirmSkipHomeRunSequence"),
        Call("RPC_Loading_SetOpponentGamerTag", 1, std::string("Rival")),
        Call("RPC_SetSelectedObject", std::string("NoSuchButton")),
        Call("RPC_SetHostFlyBallIndicatorSetting", true),
        Call("RPC_TeamSelection_SetFriendOpponentTeamSideChange", true, false),
        Call("RPC_TeamSelection_SetFriendOpponentState", 1, true),
        Call("RPC_TeamSelection_InitFriendOpponentTeamSide", 1),
        Call("RPC_TeamSelection_SetFriendOpponentTeamFocus", 1),
        Call("RPC_TeamSelection_SetFriendOpponentTeamSelection", 1),
        Call("RPC_TeamSelection_SetFriendOpponentUniformSelection", 1),
        Call("RPC_TeamSelection_SetRankedOpponentTeamSelection", 1, std::string("Rival"), 0),
        Call("RPC_TeamSelection_DisplayPopupFriendlySessionTerminated", true),
        Call("RPC_TeamSelection_SetFriendOpponentGamerTag", std::string("Rival")),
        Call("RPC_TeamSelection_ReadyToSync_Remote"),
        Call("RPC_TeamSelection_ReadyToSync_Ack"),
        Call("RPC_TeamSelection_UpdateGameOptions", 25, 3, true, false, 0),
        Call("RPC_TeamSelection_UpdateDayGame", false),
        Call("RPC_TeamSelection_OnlineSynced"),
        Call("RPC_TeamSelection_SetFriendOpponentInningChange", 3),
        Call("RPC_TeamSelection_SetFriendRosterType", 1),
        Call("RPC_UpdateHead", 1, 1, 1),
        Call("RPC_UpdateUniformType", 1, 1, 1, 1),
        Call("RPC_UpdatePlayerVisibility", true),
        Call("RPC_ChoosePitcher_ItemSelected", 1, false),
        Call("RPC_ChoosePitcher_SetUnready"),
        Call("RPC_ChoosePitcherSetAttributesPanel", true),
        Call("RPC_ChoosePitcher_UpdateRankedTimer", 20),
        Call("RPC_ChoosePitcher_RankedTimerFinished"),
        Call("RPC_ChoosePitcher_UpdateOpponentRosterData", std::string("1,2"), std::string("3,4")),
        Call("RPC_ChoosePitcher_DisplayPopupSessionTerminated", true),
        Call("RPC_ChoosePitcherRostersInited"),
        Call("RPC_ModifyLineup_StartLineupSwap", std::string("Row1")),
        Call("RPC_ModifyLineup_FinishLineupSwap", std::string("Row2")),
        Call("RPC_ModifyLineup_CancelLineupSwap"),
        Call("RPC_ModifyLineup_FieldingSwap", std::string("Row1")),
        Call("RPC_ModifyLineup_BackPressed"),
        Call("RPC_ModifyLineup_SetSideReady"),
        Call("RPC_ModifyLineupSetAttributesPanel", false),
        Call("RPC_ModifyLineup_UpdateRankedTimer", 20),
        Call("RPC_ModifyLineup_RankedTimerFinished"),
        Call("RPC_ModifyLineup_DisplayPopupSessionTerminated", false),
        Call("RPC_ModifyLineup_Advance"),
        Call("RPC_ModifyLineup_ScrollBench", 1),
        Call("RPC_ModifyLineup_ItemSelected", 1),
        Call("RPC_ModifyLineup_ItemFocused", 1),
    };
    // Made only now, so that what the log said during the boot is not counted against the calls.
    const DroppedCalls dropped;
    for (const SentCall& call : calls) {
        manager.View().Receive(call.name, call.arguments);
    }
    // Gives anything that a call put off to a later frame time to show before the checks.
    RunFrames(2);
    EXPECT_EQ(dropped.Names(), std::vector<std::string>());
    // "quit" comes three times because three calls report that the opponent left: from the pause
    // menu, the player substitution and the injury notification. The timer calls of the pitcher
    // and lineup screens, sent with 20, raise no event here; just the 17 of
    // RPC_IndependantMenu_UpdateRankedOpponentTimer is heard.
    EXPECT_EQ(heard, (std::vector<std::string>{"offense 3 2 swung", "closed the pause", "quit", "to a pitcher", "quit",
                                               "quit", "timer 17", "timer over"}));
    EXPECT_EQ(MainFlow::Current(), eGameFlowContext::eTileMainMenuContext) << "no screen opens for the peer";

    // The peer's settings are those of the user who plays for him, and of nobody else.
    EXPECT_EQ(person.Options()->FieldingControlType(), before.FieldingControlType());
    EXPECT_EQ(person.Options()->CpuDifficulty(), before.CpuDifficulty());
    // The time of day is the host's, whichever screen is up.
    EXPECT_FALSE(person.Options()->IsDay);
    // The flag sent by RPC_SetHostFlyBallIndicatorSetting belongs to the match's setup, and the
    // wish to skip the intro to the manager. Neither needs a screen, so both are kept.
    EXPECT_TRUE(GameSetup::Current().HostFlyBallIndicatorSetting());
    EXPECT_TRUE(manager.skipIntroCutscene);

    // Until here nobody played for the network device, so the settings in the list had no owner.
    // With this guest present the same numbers 2, 0, 2 are sent again and are read back from his
    // options as Automatic, Off and Hard.
    User& opponent = Session::Current().AddGuestUser(framework::Device::NetworkDevice, "Opponent");
    manager.View().Receive("RPC_UpdateSettings", engine::MakeRemoteArguments(2, 0, 2));
    EXPECT_EQ(opponent.Options()->FieldingControlType(), eFielderControlType::Automatic);
    EXPECT_EQ(opponent.Options()->BallHeightIndicator(), eBallHeightIndicator::Off);
    EXPECT_EQ(opponent.Options()->CpuDifficulty(), eAiDifficulty::Hard);
    // Asked once more now that the call has found an owner: it must change the guest's options and
    // not those of the person at this device.
    EXPECT_EQ(person.Options()->FieldingControlType(), before.FieldingControlType());

    // The result of the match that has just ended takes the peer's word for it.
    const auto statistics = std::make_shared<GameStatistic>();
    // The test keeps its own shared pointer, so it reads the very object that the calls write to.
    GlobalData::Instance()->SetLastGameStatistics(statistics);
    manager.View().Receive("RPC_GameStatistic_SetGameOverType", engine::MakeRemoteArguments(3, 2));
    manager.View().Receive("RPC_GameStatistic_SetWinningTeamSide", engine::MakeRemoteArguments(1));
    // The first call carries two numbers: 3 is read back as ForfeitEnding and 2 as Disconnected.
    EXPECT_EQ(statistics->GetGameOverType(), eGameOverType::ForfeitEnding);
    EXPECT_EQ(statistics->GetForfeitType(), eForfeitType::Disconnected);
    // Only the winner is sent, as 1 for Away; the loser follows from it as the other side.
    EXPECT_EQ(statistics->GetWinningTeamSide(), TeamSide::Away);
    EXPECT_EQ(statistics->GetLosingTeamSide(), TeamSide::Home);
    // The session is reached through a static accessor and not owned by the test, so the guest
    // added above is taken out again.
    Session::Current().RemoveGuestUser(framework::Device::NetworkDevice);
}

// The match object's books and its pitchers of record follow the side that plays, by the calls' names.
TEST_F(PeerCalls, TheScoreAndThePitchersOfRecordFollowThePeersCallsByName) {
    probe::BareMatch match(*this, {});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.WasBallPitched(); }, "the first pitch");
    engine::NetworkView& view = *model.GetComponent<engine::NetworkView>();
    const GameScore& score = *model.Score();
    // The play up to the first pitch is not under the test's control, so the counts are read now
    // and the checks below expect a difference instead of fixed totals.
    const int hits = score.GetTotalHits(TeamSide::Away);
    const int errors = score.GetTotalErrors(TeamSide::Home);
    const int runs = score.GetTotalTeamRuns(TeamSide::Away);
    const int homePitcher = model.GetLineup(TeamSide::Home)->GetCurrentPitcherEntry()->PlayerId();
    const int awayPitcher = model.GetLineup(TeamSide::Away)->GetCurrentPitcherEntry()->PlayerId();

    const DroppedCalls dropped;
    // Sides travel as plain numbers, so the enum is turned into an int before packing.
    const int away = engine::ToInt(TeamSide::Away);
    const int home = engine::ToInt(TeamSide::Home);
    for (const SentCall& call :
         {Call("RPC_Score_AddHit", away), Call("RPC_Score_AddHits", 2, away), Call("RPC_Score_AddError", home),
          Call("RPC_Score_AddErrors", 2, home), Call("RPC_Score_AddRunsToInning", 1, 0, away)}) {
        view.Receive(call.name, call.arguments);
    }
    // AddHit brings 1 and AddHits 2, which makes 3; the errors add up the same way for Home. The
    // run goes to inning 0, as innings are counted from 0 in these calls.
    EXPECT_EQ(score.GetTotalHits(TeamSide::Away), hits + 3);
    EXPECT_EQ(score.GetTotalErrors(TeamSide::Home), errors + 3);
    EXPECT_EQ(score.GetTotalTeamRuns(TeamSide::Away), runs + 1);

    // No saving pitcher is sent as -1, and names none.
    view.Receive("RPC_ChangeWinningPitcher", engine::MakeRemoteArguments(home, homePitcher, awayPitcher, -1));
    EXPECT_EQ(model.WinPitcherId(), homePitcher);
    EXPECT_EQ(model.LosePitcherId(), awayPitcher);
    EXPECT_EQ(model.SavePitcherId(), -1);
    // The second call turns winner and loser round and names a saving pitcher where there was
    // none, so a value left over from the first call would show in one of the three checks.
    view.Receive("RPC_ChangeWinningPitcher", engine::MakeRemoteArguments(away, awayPitcher, homePitcher, awayPitcher));
    EXPECT_EQ(model.WinPitcherId(), awayPitcher);
    EXPECT_EQ(model.LosePitcherId(), homePitcher);
    EXPECT_EQ(model.SavePitcherId(), awayPitcher);
    EXPECT_EQ(dropped.Names(), std::vector<std::string>());
}

// The HUD of the playing side mirrors itself on the cameras' channel. Every one of its calls is taken by its name and
// its arguments as the HUD sends them, and with no HUD up, as between screens, each is let go and changes nothing.
TEST_F(PeerCalls, EveryCallOfTheHudOnTheCamerasChannelIsTakenByNameAndWithoutAHudChangesNothing) {
    probe::BareMatch match(*this, {});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.WasBallPitched(); }, "the first pitch");
    // The rest of the test has a meaning only without a HUD: if one were up, the calls would have
    // something to change. The assertion therefore stops here.
    ASSERT_EQ(UIScreenFactory::HUDMenuViewInstance(), nullptr);
    // These calls arrive at the camera manager's view, not at the match's own, so the receivers
    // have to be found from there.
    engine::NetworkView& channel = *CameraManager::Instance()->GetComponent<engine::NetworkView>();
    const int batter = model.GetCurrentBatterEntry()->PlayerId();
    // A message travels as its number. This one is known to exist and serves in the three calls
    // below that are given one.
    const int miles = engine::ToInt(UILocalization::LocalizedMessage::MilesPerHour);

    const DroppedCalls dropped;
    // No frame runs between this text and the comparison, so a difference could come only from the
    // calls and not from the play going on.
    const std::string before = Books(model);
    for (const SentCall& call : {
             // Some of these numbers look like match data, such as a run score of 5 or 2 outs, but
             // they are for display. A receiver that passed the runs on to the score would change
             // the text of Books.
             Call("RPC_HUDView_UpdateRunnerTrackers", batter),
             Call("RPC_HUDView_SetScorePanelState", 1),
             Call("RPC_HUDView_ToggleFocusedHudElements", true, false),
             Call("RPC_HUDView_SetBatterBallScore", 2),
             Call("RPC_HUDView_SetBatterStrikeScore", 1),
             Call("RPC_HUDView_SetTeamRunScore", 5, true),
             Call("RPC_HUDView_SetUpdaterTeamRunScore", 5, true, false),
             Call("RPC_HUDView_SetUpdaterAllTeamRunScore"),
             Call("RPC_HUDView_SetScorePanelVisibility", false),
             Call("RPC_HUDView_SetInningCount", 3, false),
             Call("RPC_HUDView_SetPitchSpeed", 88.0f, miles),
             Call("RPC_HUDView_SetOutCount", 2),
             Call("RPC_HUDView_SetScoreUpdaterVisibility", true, false),
             Call("RPC_HUDView_SetGameEventMessage", 1, miles, miles, 4, 0.0f),
             Call("RPC_HUDView_SetOnlineGameEventMessage", miles, engine::ToInt(TeamSide::Home)),
             Call("RPC_HUDView_SetOnlineGameEventVisibility", true),
             Call("RPC_HUDView_ResetFocusedFielder"),
         }) {
        channel.Receive(call.name, call.arguments);
    }
    EXPECT_EQ(dropped.Names(), std::vector<std::string>());
    EXPECT_EQ(Books(model), before);
}

// Here the names and argument types are right and a value is wrong, so the methods are called
// directly. A refusal is silent: nothing catches an exception here, so a method that threw would
// fail the test, unlike a bad state word, which is answered with one.
TEST_F(PeerCalls, WhatAPeerCouldNotHaveSentIsDroppedAndChangesNothing) {
    probe::BareMatch match(*this, {});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.WasBallPitched(); }, "the first pitch");
    BallGameRemoteCalls& peer = *engine::FindComponent<BallGameRemoteCalls>();
    // Real ids, sides and counters, so that a case can be wrong in just the value its label names.
    const int batter = model.GetCurrentBatterEntry()->PlayerId();
    const int pitcher = model.GetCurrentPitcherEntry()->PlayerId();
    const int home = engine::ToInt(TeamSide::Home);
    const int away = engine::ToInt(TeamSide::Away);
    const int stolenBase = engine::ToInt(BattingResults::CumulativeStats::StolenBase);
    const int runsStat = engine::ToInt(eStats::Runs);

    // Sides are 0 for Home and 1 for Away, so -1, 2, 4 and 5 name none. Batting places run from 0
    // to 8, which makes 9 the first one past the end. The million errors have a valid side and a
    // positive number, so it is the size alone that must be refused.
    const std::vector<std::pair<std::string, std::function<void()>>> calls = {
        {"runs in an inning far ahead", [&] { peer.RPC_Score_AddRunsToInning(1, 500, away); }},
        {"runs in an inning before the first", [&] { peer.RPC_Score_AddRunsToInning(1, -1, away); }},
        {"runs for a third side", [&] { peer.RPC_Score_AddRunsToInning(1, 0, 2); }},
        {"a negative number of runs", [&] { peer.RPC_Score_AddRunsToInning(-3, 0, away); }},
        {"hits for no side", [&] { peer.RPC_Score_AddHits(1, -1); }},
        {"errors by the million", [&] { peer.RPC_Score_AddErrors(1'000'000, home); }},
        {"a batting counter that does not exist",
         [&] { peer.RPC_LineupCard_IncreaseBattingStat(batter, 99, 1, away); }},
        {"a batting counter below the first", [&] { peer.RPC_LineupCard_IncreaseBattingStat(batter, -1, 1, away); }},
        {"a counter for a player of no card",
         [&] { peer.RPC_LineupCard_IncreaseBattingStat(-7, stolenBase, 1, away); }},
        {"a pitching counter past the last", [&] { peer.RPC_LineupCard_IncreasePitchingStat(pitcher, 40, 1, home); }},
        {"a statistic past the last", [&] { peer.RPC_Stats_SetGameStat(batter, 500, 1, away); }},
        {"a statistic for a third side", [&] { peer.RPC_Stats_IncreaseNormalGameStat(batter, runsStat, 1, 5); }},
        {"a fielder for a batting place past the ninth", [&] { peer.RPC_ReplaceFielder(9, pitcher); }},
        {"a batter for a negative batting place", [&] { peer.RPC_ReplaceBattingLineupEntry(-1, batter); }},
        {"a runner on a base that does not exist", [&] { peer.RPC_ReplaceRunner(7, 0, batter); }},
        {"a pitcher who plays for nobody", [&] { peer.RPC_ReplacePitcher(-12345); }},
        {"a switch with a position past the last", [&] { peer.RPC_SwitchPlayerFieldPositions(home, 0, 99, false); }},
        {"a switch for a third side", [&] { peer.RPC_SwitchPlayerFieldPositions(4, 6, 8, false); }},
    };
    // Taken once for the whole list: as no call may change anything, the same text holds after
    // each of them.
    const std::string before = Books(model);
    for (const auto& [what, call] : calls) {
        call();
        // Compared after each call and not once at the end, so that the label printed belongs to
        // the call that did the damage.
        EXPECT_EQ(Books(model), before) << what;
    }
}

// The side that plays streams the match's state word to the other, whose figures may still be on their way: a faster
// host can be in his intro while the guest still dresses his fielders, and later the other way round. Neither word
// may take a side into or out of the making of its own figures.
TEST_F(PeerCalls, TheStateOfAPeerNeitherInterruptsNorRepeatsTheMakingOfThisSidesFigures) {
    // The state takes five bits of the word, from bit 13 to bit 17, and the mask covers just
    // those.
    constexpr int kStateShift = 13;
    constexpr int kStateBits = 0b11111 << kStateShift;
    // Starts from the word this side would send itself and replaces the state alone. The batters
    // and the dead ball then stay as they are, and whatever changes on hearing it is due to the
    // state.
    const auto wordSaying = [](BallGameModel& model, eBallGameState state) {
        BinaryWriter writer;
        model.SerializeNetworkView(writer);
        BinaryReader own(writer.Bytes());
        // The mask clears the old state before the new one is put in; without that the bits of
        // both would mix. A state numbered 2 goes in as 2 << 13, which is 16384. The shift binds
        // tighter than the |, so it needs no brackets.
        const int word = (own.ReadInt32() & ~kStateBits) | engine::ToInt(state) << kStateShift;
        BinaryWriter said;
        said.Write(word);
        return said.Bytes();
    };
    const auto hear = [&](BallGameModel& model, eBallGameState state) {
        const std::vector<std::uint8_t> bytes = wordSaying(model, state);
        BinaryReader reader(bytes);
        model.DeserializeNetworkView(reader, 0);
    };

    probe::BareMatch match(*this, {});
    BallGameModel& model = match.Model();
    match.Start();
    // The case needs a side that is still making its figures, which is so right after Start and
    // before any frame is run. In a later state the next word would prove nothing.
    ASSERT_EQ(model.State(), eBallGameState::Instantiation);
    hear(model, eBallGameState::Intro);
    EXPECT_EQ(model.State(), eBallGameState::Instantiation) << "the peer's intro cut the making of the figures short";
    // This side has to leave the state by its own work, after the peer's word was ignored.
    RunUntil([&] { return model.State() != eBallGameState::Instantiation; }, "the figures to be made");
    ASSERT_NE(model.FielderDispatcher(), nullptr);
    // Empty places in the collection are skipped, so 9 means that the fielders were really made,
    // not just that there is room for them.
    int fielders = 0;
    for (const Fielder* fielder : *model.FielderCollection()) {
        fielders += fielder != nullptr ? 1 : 0;
    }
    EXPECT_EQ(fielders, 9);

    // The state is remembered instead of named, since the test needs only that it is past the
    // making of the figures.
    const eBallGameState own = model.State();
    hear(model, eBallGameState::Instantiation);
    EXPECT_EQ(model.State(), own) << "a peer still making his figures sent this side back to making its own";
    // Shows that the match still plays on after both words.
    RunUntil([&] { return model.WasBallPitched(); }, "the first pitch");
}

// A state word is taken field by field: those before a field that cannot be right are kept, the rest of the word is
// refused with the field named, and a word that would take a side back to before its match changes its state not.
TEST_F(PeerCalls, AStateWordIsRefusedFromItsFirstImpossibleField) {
    // Unlike the test before, this one builds the whole word by hand, so each field holds just
    // what the case puts there.
    const auto hear = [](BallGameModel& model, int word) {
        BinaryWriter writer;
        writer.Write(word);
        BinaryReader reader(writer.Bytes());
        model.DeserializeNetworkView(reader, 0);
    };
    // Turns the outcome into a text: the message of the refusal, or "taken" if there was none.
    // Only std::out_of_range counts as a refusal; another kind of exception passes through and
    // fails the test.
    const auto refusal = [&](BallGameModel& model, int word) -> std::string {
        try {
            hear(model, word);
        } catch (const std::out_of_range& error) {
            return error.what();
        }
        return "taken";
    };
    // Each constant is the lowest bit of a field, so multiplying by it moves a number into place.
    // The Away batter needs none, as he starts at bit 0; Home follows at 5, the dead ball at 10
    // and the state at 13.
    constexpr int kHome = 1 << 5;
    constexpr int kDeadBall = 1 << 10;
    constexpr int kState = 1 << 13;

    probe::BareMatch match(*this, {});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.WasBallPitched(); }, "the first pitch");
    const int play = engine::ToInt(eBallGameState::Play) * kState;

    // The word holds 3 for Away and 9 for Home, 3 + 9 * 32 = 291 before the state is added. Away
    // is read first and kept, which the next check shows; then 9 is over the limit of 8 and
    // reading stops.
    EXPECT_EQ(
        refusal(model, 3 + 9 * kHome + play),
        "BallGameModel.DeserializeNetworkView: Current Data Value: 9 HomeTeamCurrentBatterIndex cannot be greater "
        "than 8 or less than 0");
    EXPECT_EQ(model.AwayTeamCurrentBatterIndex(), 3);
    // The word carries 5 but the message says 4: the dead ball is sent one higher than its value,
    // so that 0 can mean none. 5 is therefore the first number too high, as 4 stands for the last
    // kind, 3.
    EXPECT_EQ(refusal(model, 1 + 2 * kHome + 5 * kDeadBall + play),
              "BallGameModel.DeserializeNetworkView: Current Data Value: 4 DeadBallType cannot be greater than 3 or "
              "less than 0");
    EXPECT_EQ(model.HomeTeamCurrentBatterIndex(), 2);
    // Five bits can hold up to 31, but the last state is 10, so 11 is the first that fits the
    // field and still has to be refused.
    EXPECT_EQ(refusal(model, 1 + 2 * kHome + 11 * kState),
              "BallGameModel.DeserializeNetworkView: Current Data Value: 11 eBallGameState cannot be greater than 10 "
              "or less than 0");

    const eBallGameState own = model.State();
    // The state bits are 0 here, which would lead back to before the match. Such a word is not
    // refused: the state stays, while the batter 4 and the dead ball, sent as 1 and read as Foul,
    // are taken.
    hear(model, 4 + 2 * kHome + kDeadBall);
    EXPECT_EQ(model.State(), own);
    EXPECT_EQ(model.AwayTeamCurrentBatterIndex(), 4);
    EXPECT_EQ(model.DeadBallType(), eDeadBallType::Foul);
    // With a 0 in its field the dead ball is cleared again, so None has to be written like any
    // other value and not passed over as nothing sent.
    hear(model, 4 + 2 * kHome + play);
    EXPECT_EQ(model.DeadBallType(), eDeadBallType::None);
    EXPECT_EQ(model.State(), eBallGameState::Play);
}

// The rows start from a valid injury and spoil what their label names. The valid one is sent last
// and must be taken, which shows that the rows were refused for the spoilt value and not for
// something they share.
TEST_F(PeerCalls, AnInjuryFromAPeerIsTakenOnlyWithAPlayerKindsAndADateThatExist) {
    probe::BareMatch match(*this, {});
    BallGameModel& model = match.Model();
    match.Start();
    RunUntil([&] { return model.WasBallPitched(); }, "the first pitch");
    BallGameRemoteCalls& peer = *engine::FindComponent<BallGameRemoteCalls>();
    // The lists that a season's match keeps.
    GameSetup& setup = GameSetup::Current();
    // Fresh lists for both sides, so that the pitcher has no injury on record and a null answer
    // below means a refusal.
    setup.RestoreInjuriesFromInprogress(std::make_shared<TeamPlayerInjuries>(setup.GetTeam(TeamSide::Home)),
                                        std::make_shared<TeamPlayerInjuries>(setup.GetTeam(TeamSide::Away)));
    // The pitcher belongs to the side in the field and the batter to the other one, so the batter
    // sent with this side is a real player in the wrong team.
    const TeamSide side = model.GetDefenseSide();
    const int s = engine::ToInt(side);
    const int pitcher = model.GetCurrentPitcherEntry()->PlayerId();
    const int batter = model.GetCurrentBatterEntry()->PlayerId();
    // The fields stand in the order of the call's parameters, and the rows are filled by position,
    // so the two have to change together. The date is kept as three numbers because the rows need
    // dates that do not exist.
    struct Sent {
        const char* what;
        int player, side, injury, bodySide, severity;
        float days;
        int year, month, day;
    };
    // The NaN needs a row of its own beside the -2 days: it compares false with every number, so a
    // check for less than zero alone would let it through.
    const Sent refused[] = {
        {"a player of the other side", batter, s, 0, 0, 0, 5.0f, 2026, 5, 1},
        {"a third side", pitcher, 2, 0, 0, 0, 5.0f, 2026, 5, 1},
        {"an injury past the last", pitcher, s, 500, 0, 0, 5.0f, 2026, 5, 1},
        {"a body side past the last", pitcher, s, 0, 2, 0, 5.0f, 2026, 5, 1},
        {"no severity", pitcher, s, 0, 0, -1, 5.0f, 2026, 5, 1},
        {"days out that are no number", pitcher, s, 0, 0, 0, std::nanf(""), 2026, 5, 1},
        {"days out before the injury", pitcher, s, 0, 0, 0, -2.0f, 2026, 5, 1},
        {"a thirteenth month", pitcher, s, 0, 0, 0, 5.0f, 2026, 13, 1},
        {"the thirtieth of February", pitcher, s, 0, 0, 0, 5.0f, 2026, 2, 30},
        {"a year before there were clubs", pitcher, s, 0, 0, 0, 5.0f, -40, 5, 1},
    };
    for (const Sent& sent : refused) {
        peer.RPC_SetPlayerInjury(sent.player, sent.side, sent.injury, sent.bodySide, sent.severity, sent.days,
                                 sent.year, sent.month, sent.day);
        // An injury that was wrongly taken stays on record and fails the later rows as well, so
        // the first label reported is the one to look at.
        EXPECT_EQ(GameSetup::Current().GetPlayerInjury(side, pitcher), nullptr) << sent.what;
    }
    peer.RPC_SetPlayerInjury(pitcher, s, 0, 0, 0, 5.5f, 2026, 5, 1);
    // Asserted, because the lines below dereference the result.
    ASSERT_NE(GameSetup::Current().GetPlayerInjury(side, pitcher), nullptr);
    EXPECT_EQ(GameSetup::Current().GetPlayerInjury(side, pitcher)->Date(), engine::DateTime(2026, 5, 1));
    // 5.5 has an exact value as a float, so it can be compared with == and shows that the days are
    // not rounded to whole ones.
    EXPECT_EQ(GameSetup::Current().GetPlayerInjury(side, pitcher)->Days(), 5.5f) << "a part of a day is kept";
}

}  // namespace
}  // namespace game
