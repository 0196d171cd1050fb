#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/scenes.h"
#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/core/data/enum.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/core/math.h"
#include "engine/core/text/unicode.h"
#include "engine/input/key.h"
#include "engine/net/network_view.h"
#include "engine/net/remote_argument.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/io/profile_collection.h"
#include "game/audio/video/video_manager.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/boot/boot_manager.h"
#include "game/boot/flow/in_game_contexts.h"
#include "game/boot/records/global_data.h"
#include "game/camera/camera_manager.h"
#include "game/camera/cutscene/timeline_cutscene_manager.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/player_data.h"
#include "game/data/stats/player_stats.h"
#include "game/data/stats/team_player_stats.h"
#include "game/data/teams/team_extension.h"
#include "game/debug/batting_practice_debug.h"
#include "game/fielding/base.h"
#include "game/fielding/fielder.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/roles/match_cheats.h"
#include "game/match/scoring/at_bat.h"
#include "game/match/scoring/game_score.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/online/connection_error.h"
#include "game/online/multiplayer_manager.h"
#include "game/online/rank_mode_constants.h"
#include "game/platform/core.h"
#include "game/running/runner.h"
#include "game/running/runner_dispatcher.h"
#include "game/save/options.h"
#include "game/save/user.h"
#include "game/stadium/quality_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/screens/home_run/home_run_scoreboard.h"
#include "game/ui/screens/home_run/home_run_sequence_view.h"
#include "game/ui/screens/hud/hud_component.h"
#include "game/ui/screens/hud/hud_controls_view.h"
#include "game/ui/screens/hud/hud_events_view.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/screens/hud/hud_player_cards.h"
#include "game/ui/screens/hud/hud_player_views.h"
#include "game/ui/screens/hud/hud_score_views.h"
#include "game/ui/screens/hud/hud_trackers.h"
#include "game/ui/screens/hud/hud_variables.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/touch/mobile_pitch_button.h"
#include "probe/harness/full_match.h"
#include "probe/harness/menu_walk.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

/// The computer's next swing sends the ball off at this speed and angle, straight to centre field unless `bearing`
/// turns it, in degrees from the first-base line towards third.
void ForceHit(float speed, float elevation, float bearing = 45.0f) {
    const float up = elevation * engine::kDegToRad;
    const float round = bearing * engine::kDegToRad;
    BattingPracticeDebug& page = *BattingPracticeDebug::Instance();
    page.forceHitVelocity = true;
    page.hitVelocity =
        speed * engine::Vec3(std::cos(up) * std::cos(round), std::sin(up), std::cos(up) * std::sin(round));
    page.Apply();
    GameSetup::Current().SetBattingPracticeOutMode(eBattingPracticeOutMode::NormalOutMode);
}

/// The computer against itself in the whole game, with its real HUD.
class HudOfAMatch : public ScenarioTest, public engine::Trackable {
protected:
    struct Shown {
        std::string away;
        std::string home;
        std::string inning;
        int outs = 0;

        bool operator==(const Shown&) const = default;
    };

    static Shown OnTheHud() {
        const HUDScorePanelView& panel = *engine::FindComponent<HUDScorePanelView>();
        const auto isShown = [](const engine::Node* node) { return node != nullptr && node->IsActive(); };
        return {panel.awayTeamScore->Text(), panel.homeTeamScore->Text(), panel.inningNumber->Text(),
                static_cast<int>(isShown(panel.out1st)) + static_cast<int>(isShown(panel.out2nd)) +
                    static_cast<int>(isShown(panel.out3rd))};
    }

    static Shown InTheMatch() {
        const BallGameModel& match = *BallGameModel::Instance();
        const GameScore& score = *match.Score();
        return {std::to_string(score.GetTotalTeamRuns(TeamSide::Away)),
                std::to_string(score.GetTotalTeamRuns(TeamSide::Home)), std::to_string(match.Inning() + 1),
                match.Outs()};
    }

    /// Outside the season modes the pitcher's card shows his season's figures, through every change of pitcher.
    static void ExpectPitchersFiguresOnHisCard(const BallGameModel& match, int checked) {
        const std::shared_ptr<PlayerStats> figures =
            PlayerDataManager::Instance()->GetPlayerStats(match.GetCurrentPitcher()->Id());
        const HUDCurrentPitcherView* card = engine::FindComponent<HUDCurrentPitcherView>();
        if (!figures || card == nullptr) {
            return;
        }
        EXPECT_EQ(card->stat1->Text(),
                  fmt::format("{}: {}", UILocalization::kPitcherStatsEra(), figures->GetERAasString()))
            << "after play reset " << checked;
        EXPECT_EQ(card->stat3->Text(),
                  fmt::format("{}: {}", UILocalization::kPitcherStatsWhip(), figures->GetWHIPasString()))
            << "after play reset " << checked;
    }

    /// The card's stamina bar, as the reset leaves it, is the pitcher's stamina after the pitch before: each pitch
    /// wears him down, and every reset shows it.
    static void ExpectPitchersStaminaOnHisCard(const BallGameModel& match, int reset) {
        const std::shared_ptr<PitcherEntry> pitcher = match.GetCurrentPitcherEntry();
        const HUDCurrentPitcherView* card = engine::FindComponent<HUDCurrentPitcherView>();
        if (!pitcher || card == nullptr || !card->stamina) {
            return;
        }
        const float most = pitcher->GameData()->MaxStamina();
        const float left = pitcher->GameData()->Stamina();
        EXPECT_EQ(card->stamina->FillAmount(), engine::Clamp01(most > 0.0f ? left / most : 0.0f))
            << "after play reset " << reset;
    }

    static void StopForcingHits() {
        BattingPracticeDebug::Instance()->forceHitVelocity = false;
        BattingPracticeDebug::Instance()->Apply();
    }
};

TEST_F(HudOfAMatch, AgreesWithTheMatchAfterEveryPlayThroughAHomeRunAPitchingChangeAndEveryHalfInning) {
    constexpr int kFramesAfterReset = 30;
    constexpr int kMostFrames = 40 * 60 * probe::kFramesPerSecond;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 2});
    int sequences = 0;
    int pitchingChanges = 0;
    int halves = 0;
    int checked = 0;
    int framesSinceReset = -1;
    int resets = 0;
    float staminaAtLastReset = -1.0f;
    int staminaChanges = 0;
    match.OnPlayHomeRunSequence.Add(this, [&] { ++sequences; });
    match.OnPitcherSubstitution.Add(this, [&](bool, bool) { ++pitchingChanges; });
    match.OnPlayReset.Add(this, [&](bool newHalfInning, bool) {
        halves += static_cast<int>(newHalfInning);
        framesSinceReset = 0;
        ++resets;
    });
    RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    ForceHit(52.0f, 30.0f);

    for (int frame = 0; frame < kMostFrames && !match.IsGameOver(); ++frame) {
        RunFrames(1);
        if (sequences > 0 && BattingPracticeDebug::Instance()->forceHitVelocity) {
            StopForcingHits();
            MatchCheats::DepletePitcherStamina(match);
            pitchingChanges = 0;
        }
        if (framesSinceReset == 0 && !match.IsGameOver()) {
            ExpectPitchersStaminaOnHisCard(match, resets);
            if (const std::shared_ptr<PitcherEntry> pitcher = match.GetCurrentPitcherEntry()) {
                const float stamina = pitcher->GameData()->Stamina();
                staminaChanges += static_cast<int>(std::exchange(staminaAtLastReset, stamina) != stamina);
            }
        }
        // Between some plays the panel makes way for a scene of its own; it is compared whenever it is on screen.
        if (framesSinceReset >= 0 && ++framesSinceReset == kFramesAfterReset && !match.IsGameOver() &&
            engine::FindComponent<HUDScorePanelView>() != nullptr) {
            ++checked;
            ASSERT_EQ(OnTheHud(), InTheMatch()) << "after play reset " << checked;
            ExpectPitchersFiguresOnHisCard(match, checked);
        }
    }
    ASSERT_TRUE(match.IsGameOver());
    EXPECT_GE(sequences, 1);
    EXPECT_GE(pitchingChanges, 1) << "the tired pitcher was not replaced";
    const int halvesBegun = 2 * match.Inning() + static_cast<int>(match.InningSide() == eInningSide::Bottom);
    EXPECT_GE(halvesBegun, 2);
    EXPECT_EQ(halves, halvesBegun) << "every half inning after the first starts with a reset";
    EXPECT_GT(checked, 10);
    EXPECT_GT(staminaChanges, 10) << "the pitchers' stamina hardly moved from one reset to the next";
}

// On the watching device the score panel follows the calls that the playing device's HUD sends on the cameras'
// channel; a call with a value that the playing side could not have sent is dropped.
TEST_F(HudOfAMatch, ThePeersScorePanelCallsReachThePanelByNameAndImpossibleOnesAreDropped) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    const HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    engine::NetworkView& channel = *CameraManager::Instance()->GetComponent<engine::NetworkView>();
    const auto receive = [&channel](std::string_view name, const engine::RemoteArguments& arguments) {
        channel.Receive(name, arguments);
    };

    receive("RPC_HUDView_SetBatterBallScore", engine::MakeRemoteArguments(3));
    receive("RPC_HUDView_SetBatterStrikeScore", engine::MakeRemoteArguments(2));
    receive("RPC_HUDView_SetOutCount", engine::MakeRemoteArguments(1));
    receive("RPC_HUDView_SetInningCount", engine::MakeRemoteArguments(7, true));
    receive("RPC_HUDView_SetTeamRunScore", engine::MakeRemoteArguments(11, true));
    receive("RPC_HUDView_SetTeamRunScore", engine::MakeRemoteArguments(4, false));
    receive("RPC_HUDView_SetPitchSpeed",
            engine::MakeRemoteArguments(91.5f, engine::ToInt(UILocalization::LocalizedMessage::MilesPerHour)));
    const HUDScorePanelDataInformation& panel = hud.ScorePanelData();
    EXPECT_EQ(panel.ballCounts, 3);
    EXPECT_EQ(panel.strikeCounts, 2);
    EXPECT_EQ(panel.outs, 1);
    EXPECT_EQ(panel.inning, 7);
    EXPECT_EQ(panel.homeTeamAtBat, ModelData::TrueFalseEmpty::True);
    EXPECT_EQ(panel.homeTeam.score, 11);
    EXPECT_EQ(panel.awayTeam.score, 4);
    EXPECT_FLOAT_EQ(panel.pitchSpeed, 91.5f);

    const eScorePanelState state = panel.currentState;
    receive("RPC_HUDView_SetScorePanelState", engine::MakeRemoteArguments(999));
    receive("RPC_HUDView_SetPitchSpeed", engine::MakeRemoteArguments(70.0f, -5));
    EXPECT_EQ(hud.ScorePanelData().currentState, state);
    EXPECT_FLOAT_EQ(hud.ScorePanelData().pitchSpeed, 91.5f);
}

// Outside the season modes the batter's card names last season and shows the stored figures alone: what he does in
// this match shows only in the line for today, which his first time up leaves empty.
TEST_F(HudOfAMatch, AnExhibitionBattersCardShowsLastSeasonsFiguresAndTodaysLineApart) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 2});
    int firstTimesUp = 0;
    int laterTimesUp = 0;
    match.OnPitchStarted.Add(this, [&] {
        const HUDCurrentBatterView* card = engine::FindComponent<HUDCurrentBatterView>();
        const std::shared_ptr<BatterEntry> batter = match.GetCurrentBatterEntry();
        if (card == nullptr || !batter) {
            return;
        }
        const std::shared_ptr<PlayerStats> stored = PlayerDataManager::Instance()->GetPlayerStats(batter->PlayerId());
        const std::string name = InitialAndLastName(*batter->PlayerData());
        EXPECT_EQ(card->fullName->Text(), name);
        EXPECT_EQ(card->transition->Text(), UILocalization::kLastSeason()) << name;
        EXPECT_EQ(card->stat1->Text(),
                  fmt::format("{}: {}", UILocalization::kBatterStatsAvg(), stored ? stored->GetAVGasString() : ".000"))
            << name;
        EXPECT_EQ(card->stat2->Text(), fmt::format("{}: {}", UILocalization::kBatterStatsHr(),
                                                   stored ? stored->GetTotalStat(eStats::HomeRuns) : 0))
            << name;
        if (batter->FirstAtBat) {
            ++firstTimesUp;
            EXPECT_EQ(card->secondStats->Text(), "") << name;
            return;
        }
        ++laterTimesUp;
        const std::shared_ptr<PlayerStats> today =
            GameSetup::Current().GetTeamPlayerStats(match.GetOffenseSide())->GetPlayerStatsRecord(batter->PlayerId());
        EXPECT_EQ(card->secondStats->Text(), HUDPlayerCards::TodaysLine(*today)) << name;
    });
    RunUntil([&match] { return match.IsGameOver(); }, "the end of the match", 40 * 60 * probe::kFramesPerSecond);
    EXPECT_GT(firstTimesUp, 9);
    EXPECT_GT(laterTimesUp, 0) << "no batter came up a second time";
}

// What the session reports during a match reaches the HUD at its next frame, one report a frame: a failed connection
// and an accepted invitation heard together show the failure alone, and neither is heard again.
// A thrown pitch's speed stays on the button until the pitch is caught, the play is reset or a game is restored.
TEST_F(HudOfAMatch, ThePitchButtonFollowsTheSpeedAgainOnceThePitchIsOver) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<MobilePitchButton>(true) != nullptr; }, "the touch controls");
    RunSeconds(1.0f);
    MobilePitchButton& button = *engine::FindComponent<MobilePitchButton>(true);
    // The controls come up with the first touch, in the match.
    for (engine::Node* node = &button.GetNode(); node != nullptr; node = node->Parent()) {
        node->SetActive(true);
    }
    RunFrame();
    ASSERT_FALSE(match.WasPitchCaught());
    // Each of the ends of a pitch lets the button follow the speed again, at its next frame.
    const std::pair<const char*, std::function<void()>> ends[] = {
        {"a reset play", [&match] { match.OnPlayReset.Raise(false, false); }},
        {"a restored game", [&match] { match.OnRestoreInProgressGame.Raise(); }},
        {"a caught pitch", [&match] { match.SetWasPitchCaught(true); }},
    };
    for (const auto& [end, reach] : ends) {
        SCOPED_TRACE(end);
        button.ShootSprite->SetSpriteName("thrown");
        button.ActivateInput();
        button.OnUpdate();
        EXPECT_EQ(button.ShootSprite->SpriteName(), "thrown");
        reach();
        button.OnUpdate();
        EXPECT_EQ(button.ShootSprite->SpriteName(), button.NormalSpriteName);
        match.SetWasPitchCaught(false);
    }

    // While a caught pitch's flag is up, a press in the meantime does not hold the picture.
    match.SetWasPitchCaught(true);
    button.ActivateInput();
    button.ShootSprite->SetSpriteName("thrown");
    button.OnUpdate();
    EXPECT_EQ(button.ShootSprite->SpriteName(), button.NormalSpriteName);
    match.SetWasPitchCaught(false);
}

TEST_F(HudOfAMatch, OfTwoSessionReportsInOneFrameOnlyTheFirstIsAnsweredAndBothAreForgotten) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    RunSeconds(1.0f);
    ASSERT_EQ(Observe("popup"), "");
    MultiplayerManager::Shared().onFailedToConnect.Raise(ConnectionError::ConnectionFailed);
    MultiplayerManager::Shared().onInviteAccepted.Raise();
    RunFrames(3);
    EXPECT_EQ(Observe("popup"), "FriendlySessionUnavailable");
    const GlobalData& data = *GlobalData::Instance();
    EXPECT_FALSE(data.ConnectionFailedWhileInGame());
    EXPECT_FALSE(data.InviteWasAcceptedWhileInGame());
    EXPECT_EQ(data.DisconnectionStatus, GlobalData::eDisconnectionStatus::None);
}

TEST_F(HudOfAMatch, ATutorialOfferedInAMatchIsItsOwnPopupAndAnyOtherKindOffersBatting) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    RunSeconds(1.0f);
    ASSERT_TRUE(OnboardingManager::IsValid());
    const std::pair<eOnboardingType, std::string> offers[] = {
        {eOnboardingType::Batting, "OnboardingBatting"},   {eOnboardingType::Baserunning, "OnboardingBaserunning"},
        {eOnboardingType::Pitching, "OnboardingPitching"}, {eOnboardingType::HomeRunDerby, "OnboardingBatting"},
        {eOnboardingType::None, "OnboardingBatting"},
    };
    for (const auto& [type, popup] : offers) {
        ASSERT_EQ(Observe("popup"), "");
        OnboardingManager::Instance()->OnboardingTriggerReached.Raise(type);
        RunFrames(10);
        EXPECT_EQ(Observe("popup"), popup) << engine::EnumName(type);
        Press(engine::Key::Escape);
        RunUntil([this] { return Observe("popup").empty(); }, "the offer to close", 10 * probe::kFramesPerSecond);
        RunFrames(10);
    }
}

/// A person at this machine plays the away side; the answer to a lost online session ends the match as a forfeit.
class HudOfALostSession : public HudOfAMatch {
protected:
    TeamSide WinnerAfterAnswering(ePopupTransition popup) {
        probe::EnterFullMatch(*this, {.innings = 1, .userSide = TeamSide::Away});
        RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
        RunSeconds(1.0f);
        MultiplayerManager::Shared().OnDisplayPopup.Raise(popup, Device::Invalid, true, false);
        RunFrames(10);
        EXPECT_EQ(Observe("popup"), engine::EnumName(popup));
        Press(engine::Key::Enter);
        RunUntil([] { return BallGameModel::Instance()->IsGameOver(); }, "the forfeit", 10 * probe::kFramesPerSecond);
        const BallGameModel& match = *BallGameModel::Instance();
        EXPECT_EQ(match.ForfeitType(), eForfeitType::Disconnected);
        EXPECT_FALSE(SimulationManager::Instance()->IsPausedFromNonMenu());
        return match.GetWinningTeam();
    }
};

TEST_F(HudOfALostSession, ThePlayersOwnLossOfTheSessionHandsTheMatchToTheOtherSide) {
    EXPECT_EQ(WinnerAfterAnswering(ePopupTransition::UserLoseRankedSession), TeamSide::Home);
}

TEST_F(HudOfALostSession, TheOpponentsLossOfTheSessionHandsTheMatchToThePlayer) {
    EXPECT_EQ(WinnerAfterAnswering(ePopupTransition::RankedSessionLostByOpponent), TeamSide::Away);
}

TEST_F(HudOfALostSession, BothSidesLosingAFriendlysSessionHandsTheMatchToThePlayer) {
    EXPECT_EQ(WinnerAfterAnswering(ePopupTransition::FriendlyDualDisconnectionInGame), TeamSide::Away);
}

// Leaving the menus, the global data hears the peer for the HUD and keeps the peer from joining on its own; the
// menus take that back. The invitation heard as the game booted is no longer heard once the start screen has read it.
TEST_F(HudOfAMatch, WhileAMatchRunsTheGlobalDataHearsThePeerAndTheMenusStopItHearing) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    GlobalData& data = *GlobalData::Instance();
    MultiplayerManager& manager = MultiplayerManager::Get();
    MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
    EXPECT_FALSE(shared.AutoJoin);
    ASSERT_FALSE(manager.SkipBarrier());

    // Each report is looked at before the HUD answers it at its next frame.
    manager.ConnectedToServer();
    EXPECT_TRUE(data.ConnectedToServerWhileInGame());
    EXPECT_TRUE(manager.SkipBarrier()) << "a server connected while listening skips the barrier";
    manager.PlayerConnected();
    EXPECT_TRUE(data.PlayerConnectedWhileInGame());
    shared.onInviteAccepted.Raise();
    EXPECT_TRUE(data.InviteWasAcceptedWhileInGame());
    EXPECT_FALSE(data.HasReceivedOutgameInvite()) << "the invitation of the boot is no longer heard";
    manager.onFailedToJoin.Raise(ConnectionError::ConnectionFailed);
    EXPECT_TRUE(data.ConnectionFailedWhileInGame());

    data.DisconnectionStatus = GlobalData::eDisconnectionStatus::InviteAccepted;
    data.StopIngameMultiplayerListening();
    data.ResetIngameMultiplayerFlags();
    EXPECT_TRUE(shared.AutoJoin);
    EXPECT_FALSE(manager.SkipBarrier());
    EXPECT_EQ(data.DisconnectionStatus, GlobalData::eDisconnectionStatus::None);
    manager.ConnectedToServer();
    shared.onFailedToConnect.Raise(ConnectionError::ConnectionFailed);
    EXPECT_FALSE(data.ConnectedToServerWhileInGame()) << "nothing is heard once the listening stops";
    EXPECT_FALSE(data.ConnectionFailedWhileInGame());
    EXPECT_FALSE(manager.SkipBarrier());

    const int handlersStopped = manager.onPlayerConnected.Count();
    data.StartIngameMultiplayerListening();
    const int handlersStarted = manager.onPlayerConnected.Count();
    EXPECT_EQ(handlersStarted, handlersStopped + 1);
    data.StartIngameMultiplayerListening();
    EXPECT_EQ(manager.onPlayerConnected.Count(), handlersStarted) << "a second start adds no second handler";
    EXPECT_FALSE(shared.AutoJoin);
    RunFrames(3);
}

TEST_F(HudOfAMatch, TheCallOfTheLastOutOfAHalfGivesWayToTheLineScore) {
    constexpr int kMostFrames = 20 * 60 * probe::kFramesPerSecond;
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDEventsView>() != nullptr; }, "the HUD");
    const HUDEventsView& calls = *engine::FindComponent<HUDEventsView>();
    const HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const auto shownCalls = [&calls] {
        int shown = 0;
        for (const EventPanel* call :
             {&calls.eventBase, &calls.eventLong, &calls.eventLightBG, &calls.eventTwoLabels, &calls.eventPitchSpeed}) {
            shown += static_cast<int>(call->panel && call->panel->IsActiveInHierarchy());
        }
        return shown;
    };
    RunUntil([&hud] { return hud.IsScoreboardVisible(); }, "the line score after the first half", kMostFrames);
    int framesOfLineScore = 0;
    for (; hud.IsScoreboardVisible(); ++framesOfLineScore) {
        ASSERT_EQ(shownCalls(), 0) << "a call over the line score " << framesOfLineScore << " frames after it came";
        RunFrames(1);
    }
    EXPECT_GT(framesOfLineScore, probe::kFramesPerSecond);
}

// A fly far into the seats is called half a second after the bat meets it, while the batter is still running out of
// the box: the call is a strike and a foul while he has fewer than two strikes, and a foul alone after that, which
// leaves the count as it was. Each foul is called once.
TEST_F(HudOfAMatch, AFoulIntoTheSeatsIsCalledAStrikeFoulWhileTheBatterRunsUntilHeHasTwoStrikes) {
    constexpr int kMostFrames = 20 * 60 * probe::kFramesPerSecond;
    struct Call {
        int strikesAtTheHit = 0;
        int strikes = 0;
        std::string words;
        bool batterRuns = false;
    };
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDEventsView>() != nullptr; }, "the HUD");
    const HUDEventsView& banners = *engine::FindComponent<HUDEventsView>();
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    // High over the stands beyond third base.
    ForceHit(50.0f, 28.0f, 97.0f);
    const auto isShown = [](const EventPanel& banner) { return banner.panel && banner.panel->IsActiveInHierarchy(); };
    std::vector<Call> calls;
    int fouls = 0;
    int strikesAtTheHit = -1;
    bool wasHit = false;
    bool twoLabelsShown = false;
    bool callShown = false;
    for (int frame = 0; frame < kMostFrames && (fouls < 4 || calls.size() < 4); ++frame) {
        RunFrames(1);
        const bool hit = match.WasBallHit() && match.IsExtremeFoul();
        if (hit && !std::exchange(wasHit, true)) {
            strikesAtTheHit = match.CurrentAtBat()->Strikes();
            ++fouls;
        }
        wasHit = hit;
        const bool shows = isShown(banners.eventTwoLabels);
        const bool callsAlone = isShown(banners.eventBase);
        if (hit && ((shows && !twoLabelsShown) || (callsAlone && !callShown))) {
            const EventPanel& banner = shows && !twoLabelsShown ? banners.eventTwoLabels : banners.eventBase;
            const Runner* batter = match.CurrentBatter().Get();
            calls.push_back(
                {strikesAtTheHit, match.CurrentAtBat()->Strikes(),
                 banner.label1->Text() + (&banner == &banners.eventTwoLabels ? " " + banner.label2->Text() : ""),
                 batter != nullptr && batter->IsRunning()});
        }
        twoLabelsShown = shows;
        callShown = callsAlone;
    }
    const std::string strikeFoul = UILocalization::GetEventMessage(UILocalization::LocalizedMessage::Strike) + " " +
                                   UILocalization::GetEventMessage(UILocalization::LocalizedMessage::Foul);
    const std::string foul = UILocalization::GetEventMessage(UILocalization::LocalizedMessage::Foul);
    int strikeFouls = 0;
    int foulsWithTwoStrikes = 0;
    ASSERT_FALSE(calls.empty()) << "no foul into the seats was called";
    for (const Call& call : calls) {
        EXPECT_TRUE(call.batterRuns) << call.words;
        if (call.strikesAtTheHit < AtBat::kMaxStrikeCount - 1) {
            ++strikeFouls;
            EXPECT_EQ(call.words, strikeFoul);
            EXPECT_EQ(call.strikes, call.strikesAtTheHit + 1);
        } else {
            ++foulsWithTwoStrikes;
            EXPECT_EQ(call.words, foul);
            EXPECT_EQ(call.strikes, call.strikesAtTheHit);
        }
    }
    EXPECT_EQ(std::ssize(calls), fouls) << "a foul called more than once, or not at all";
    EXPECT_GE(strikeFouls, 1);
    EXPECT_GE(foulsWithTwoStrikes, 1);
}

// The box of the score panel holds a strike-out for two seconds, whatever is asked of it meanwhile, and then shows
// the bases as the match has them.
TEST_F(HudOfAMatch, AStrikeOutHoldsTheBoxForTwoSecondsAndThenShowsTheBasesAsTheyAre) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [] {
            return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming() &&
                   CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    SimulationManager::Instance()->SetPause(true);
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const HUDScorePanelView& panel = *engine::FindComponent<HUDScorePanelView>();
    // What the match asked for while the box was changing waits for the next request: this one starts afresh.
    hud.ResetScorePanelState();
    RunUntil([&panel] { return !panel.IsBoxIconsAnimPlaying(); }, "a still box");
    const auto shown = [&hud] { return hud.ScorePanelData().currentState; };
    const bool anyoneOn = HUDScorePanelModel::HasRunnerOn(eBaseType::ke_FirstBase) ||
                          HUDScorePanelModel::HasRunnerOn(eBaseType::ke_SecondBase) ||
                          HUDScorePanelModel::HasRunnerOn(eBaseType::ke_ThirdBase);
    const eScorePanelState bases = anyoneOn ? eScorePanelState::Bases : eScorePanelState::Default;
    const eScorePanelState other = anyoneOn ? eScorePanelState::Default : eScorePanelState::Bases;

    hud.SetRecentOutType(eOutType::StrikeOut);
    hud.SetScorePanelState(eScorePanelState::StrikeOut);
    ASSERT_EQ(shown(), eScorePanelState::StrikeOut);
    // Neither waits for the end of the hold: a state kept for later would replace the bases that the end shows.
    hud.SetScorePanelState(other);
    hud.UpdateScorePanelBox();
    RunSeconds(1.5f);
    EXPECT_EQ(shown(), eScorePanelState::StrikeOut) << "the strike-out gave way before its time";

    RunSeconds(1.0f);
    EXPECT_EQ(shown(), bases);
    EXPECT_EQ(hud.RecentOutType(), eOutType::None);
    SimulationManager::Instance()->SetPause(false);
}

// The banner of an online match names the player that it speaks of as each device knows him: the opponent across the
// network by his gamer tag, the player at this device by his own name.
TEST_F(HudOfAMatch, TheOnlineBannerNamesTheOpponentByHisGamerTagAndThePlayerHereByHisName) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return UIScreenFactory::HUDMenuViewInstance() != nullptr; }, "the HUD");
    SimulationManager::Instance()->SetPause(true);
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const engine::Label& banner = *engine::FindComponent<HUDVariables>()->OnlineEventLabel();
    GameSetup& setup = GameSetup::Current();
    setup.SetUser(
        TeamSide::Away, PlayingUser::Player2,
        std::make_shared<User>(
            std::make_shared<framework::Profile>("Far", framework::Device::NetworkDevice, false, false), false));
    setup.OpponentGamerTag = "Cobalt Ace";
    using enum UILocalization::LocalizedMessage;
    std::string& pattern = UILocalization::kLocalizedGameEvents()[AutoPitchWarning];
    const std::string shipped = std::exchange(pattern, "{0} pitches on his own");

    struct Case {
        TeamSide side;
        std::string shown;
    };
    for (const auto& [side, shown] :
         {Case{TeamSide::None, "{0} pitches on his own"}, Case{TeamSide::Away, "Cobalt Ace pitches on his own"},
          Case{TeamSide::Home, MenuComponent::GetMainUserName() + " pitches on his own"}}) {
        hud.SetOnlineGameEventMessage(AutoPitchWarning, side);
        EXPECT_EQ(banner.Text(), shown) << "for " << engine::EnumName(side);
    }
    pattern = shipped;
    SimulationManager::Instance()->SetPause(false);
}

struct LostConnection {
    eGameMode mode;
    eGameOverType over;
    GlobalData::eDisconnectionStatus before;
    bool isReported;
    GlobalData::eDisconnectionStatus after;
};

/// A match that turns online after it has started has no peer to reach, so it has lost its connection.
class HudOfALostConnection : public HudOfAMatch, public ::testing::WithParamInterface<LostConnection> {};

// The HUD tells the player of a lost connection only while the match can still be decided; a friendly match that has
// ended keeps it for the screens after the match, and a ranked one that already knows how it ended forgets it.
TEST_P(HudOfALostConnection, IsReportedOnlyWhileTheMatchIsUndecided) {
    const LostConnection& test = GetParam();
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    RunSeconds(1.0f);
    ASSERT_EQ(Observe("popup"), "");
    SimulationManager::Instance()->SetPause(true);
    GlobalData& global = *GlobalData::Instance();
    global.DisconnectionStatus = test.before;
    BallGameModel::Instance()->SetGameOverType(test.over);
    GameSetup::Current().SetGameMode(test.mode);
    RunFrames(10);

    std::string popup;
    if (test.isReported) {
        const bool isOurs = !Core::IsUserSignedIn(MainUserDevice(), true);
        popup = test.mode == eGameMode::Friendly ? "FriendlyDualDisconnectionInGame"
                : isOurs                         ? "UserLoseRankedSession"
                                                 : "RankedSessionLostByOpponent";
    }
    EXPECT_EQ(Observe("popup"), popup);
    EXPECT_EQ(global.DisconnectionStatus, test.after);
    global.DisconnectionStatus = GlobalData::eDisconnectionStatus::None;
}

using enum GlobalData::eDisconnectionStatus;
INSTANTIATE_TEST_SUITE_P(
    OnlineModes, HudOfALostConnection,
    ::testing::Values(LostConnection{eGameMode::Friendly, eGameOverType::GameIsNotOver, None, true, None},
                      LostConnection{eGameMode::Friendly, eGameOverType::ForfeitEnding, None, true, None},
                      LostConnection{eGameMode::Friendly, eGameOverType::NormalEnding, None, false,
                                     BetweenGameOverAndNewsPaper},
                      LostConnection{eGameMode::Ranked, eGameOverType::GameIsNotOver, None, true, None},
                      LostConnection{eGameMode::Ranked, eGameOverType::NormalEnding, None, false, None},
                      LostConnection{eGameMode::Ranked, eGameOverType::GameIsNotOver, NormalGameOver, false, None}));

// In a ranked match the pitching player is warned at the start of a play once the game has pitched for him as often as
// the warning allows, if the last of those pitches was his; the warning goes with the next pitch.
TEST_F(HudOfAMatch, ARankedMatchWarnsOfAutomaticPitchesFromTheTriggerOnUntilTheNextPitch) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return UIScreenFactory::HUDMenuViewInstance() != nullptr; }, "the HUD");
    SimulationManager::Instance()->SetPause(true);
    BallGameModel& match = *BallGameModel::Instance();
    GameSetup& setup = GameSetup::Current();
    using enum UILocalization::LocalizedMessage;
    std::string& pattern = UILocalization::kLocalizedGameEvents()[AutoPitchWarning];
    const std::string shipped = std::exchange(pattern, "the game pitches for you");
    const HUDVariables& hud = *engine::FindComponent<HUDVariables>();
    const int trigger = match.RankConstants()->AutomaticPitchWarningTrigger();
    const PlayingUser pitcher = setup.GetPlayingUserDefense();

    struct Case {
        int automaticPitches;
        bool wasLastPitch;
        bool isWarned;
    };
    // In rising order, since the count only grows.
    const Case cases[] = {
        {trigger - 1, true, false},
        {trigger, false, false},
        {trigger, true, true},
        {trigger + 1, true, true},
    };
    const eGameMode mode = setup.GameMode();
    for (const Case& test : cases) {
        const std::string label = fmt::format("{} pitches, last {}", test.automaticPitches, test.wasLastPitch);
        while (setup.GetUserAutomaticPitchNumber(pitcher) < test.automaticPitches) {
            setup.IncrementAutomaticPitchOffense(pitcher);
        }
        setup.SetOffenseOnLastPitch(pitcher, test.wasLastPitch);
        setup.SetGameMode(eGameMode::Ranked);
        match.OnPlayStarted.Raise();
        EXPECT_EQ(hud.OnlineEventPanel()->IsActive(), test.isWarned) << label;
        if (test.isWarned) {
            EXPECT_EQ(hud.OnlineEventLabel()->Text(), "the game pitches for you") << label;
        }
        EXPECT_FALSE(setup.GetOffenseOnLastPitch(pitcher)) << label;
        match.OnPitchStarted.Raise();
        EXPECT_FALSE(hud.OnlineEventPanel()->IsActive()) << label;
        setup.SetGameMode(mode);
    }
    pattern = shipped;
    SimulationManager::Instance()->SetPause(false);
}

// Told in a match that the friend's session is gone, the player's answer takes him out of the match to the main menu.
TEST_F(HudOfAMatch, AnsweringThatTheFriendsSessionIsGoneLeavesTheMatchForTheMainMenu) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    RunSeconds(1.0f);
    MultiplayerManager::Shared().OnDisplayPopup.Raise(ePopupTransition::FriendlySessionUnavailable, Device::Invalid,
                                                      true, false);
    RunFrames(10);
    ASSERT_EQ(Observe("popup"), "FriendlySessionUnavailable");
    Press(engine::Key::Enter);
    probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
    RunSeconds(2.0f);
    EXPECT_FALSE(BallGameModel::IsValid());
}

// A lesson done is praised on the events panel in its own words, once the tutorials' wait has passed.
TEST_F(HudOfAMatch, ACompletedLessonIsPraisedInItsOwnWordsOnceTheTutorialsWaitHasPassed) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDEventsView>() != nullptr; }, "the HUD");
    RunSeconds(1.0f);
    const HUDEventsView& calls = *engine::FindComponent<HUDEventsView>();
    const std::string praise =
        UILocalization::GetEventMessage(UILocalization::LocalizedMessage::CongratulatoryMessage3);
    ASSERT_NE(praise, "");
    OnboardingManager& tutorials = *OnboardingManager::Instance();
    const float wait = tutorials.DelayBeforeGoodJobText();
    GameplayOnboardingItem lesson;
    lesson.CongratulatoryMessage = UILocalization::LocalizedMessage::CongratulatoryMessage3;
    tutorials.OnInstructionCompleted.Raise(&lesson);
    int frames = 0;
    for (; calls.eventBase.label1->Text() != praise && frames < 10 * probe::kFramesPerSecond; ++frames) {
        RunFrames(1);
    }
    EXPECT_EQ(calls.eventBase.label1->Text(), praise);
    EXPECT_NEAR(static_cast<float>(frames) / probe::kFramesPerSecond, wait, 1.5f / probe::kFramesPerSecond);
}

// A message put on the online banner by itself stays there for the time that it is given, and no longer.
TEST_F(HudOfAMatch, AnOnlineMessageStaysOnTheBannerForItsTimeAndThenGoes) {
    constexpr float kShownSeconds = 2.0f;
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return UIScreenFactory::HUDMenuViewInstance() != nullptr; }, "the HUD");
    RunSeconds(1.0f);
    using enum UILocalization::LocalizedMessage;
    std::string& pattern = UILocalization::kLocalizedGameEvents()[AutoPitchWarning];
    const std::string shipped = std::exchange(pattern, "the game pitches for you");
    const HUDVariables& hud = *engine::FindComponent<HUDVariables>();
    auto* match = dynamic_cast<InGameContext*>(BootManager::GameFlow()->CurrentContext());
    ASSERT_NE(match, nullptr);
    match->HUDComponent().DisplayOnlineMessage(AutoPitchWarning, kShownSeconds);
    EXPECT_EQ(hud.OnlineEventLabel()->Text(), "the game pitches for you");
    int frames = 0;
    for (; hud.OnlineEventPanel()->IsActive() && frames < 10 * probe::kFramesPerSecond; ++frames) {
        RunFrames(1);
    }
    EXPECT_FALSE(hud.OnlineEventPanel()->IsActive());
    EXPECT_NEAR(static_cast<float>(frames) / probe::kFramesPerSecond, kShownSeconds, 1.5f / probe::kFramesPerSecond);
    pattern = shipped;
}

// A device that cannot reach the internet, here one that was never given the page to ask, lost the ranked match
// itself; the suspension that may have caused it is forgotten once the player is told.
TEST_F(HudOfAMatch, ARankedSessionIsThePlayersOwnLossWhenThisDeviceCannotReachTheInternet) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return UIScreenFactory::HUDMenuViewInstance() != nullptr; }, "the HUD");
    RunSeconds(1.0f);
    ASSERT_EQ(Observe("popup"), "");
    auto* match = dynamic_cast<InGameContext*>(BootManager::GameFlow()->CurrentContext());
    ASSERT_NE(match, nullptr);
    GlobalData::Instance()->SetSuspended(true);
    StartLastingRoutine(match->HUDComponent().ValidateOnlineConnection());
    RunUntil([this] { return !Observe("popup").empty(); }, "the popup", 20 * probe::kFramesPerSecond);
    EXPECT_EQ(Observe("popup"), "UserLoseRankedSession");
    EXPECT_FALSE(GlobalData::Instance()->Suspended());
}

// A ranked match forfeited for too many automatic pitches or too long a pause explains it on the banner, to the winner
// as his win and to the loser as his loss, and names the player who forfeited; a dropped connection explains nothing.
TEST_F(HudOfAMatch, ARankedForfeitIsExplainedOnTheBannerByItsCauseAndNamesThePlayerWhoForfeited) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return UIScreenFactory::HUDMenuViewInstance() != nullptr; }, "the HUD");
    SimulationManager::Instance()->SetPause(true);
    BallGameModel& match = *BallGameModel::Instance();
    GameSetup& setup = GameSetup::Current();
    setup.SetUser(
        TeamSide::Away, PlayingUser::Player2,
        std::make_shared<User>(
            std::make_shared<framework::Profile>("Far", framework::Device::NetworkDevice, false, false), false));
    setup.OpponentGamerTag = "Cobalt Ace";
    const std::string you = MenuComponent::GetMainUserName();
    using enum UILocalization::LocalizedMessage;
    std::map<UILocalization::LocalizedMessage, std::string>& patterns = UILocalization::kLocalizedGameEvents();
    const auto shipped = patterns;
    patterns[AutoPitchForfeit_Winner] = "won on pitches from {0}";
    patterns[AutoPitchForfeit_Loser] = "lost on pitches by {0}";
    patterns[PauseTimeForfeit_Winner] = "won on pauses from {0}";
    patterns[PauseTimeForfeit_Loser] = "lost on pauses by {0}";
    const HUDVariables& hud = *engine::FindComponent<HUDVariables>();
    const TeamSide batting = match.GetOffenseSide();
    const TeamSide fielding = TeamSideExt::OtherSide(batting);
    const auto named = [&](TeamSide side) { return side == TeamSide::Away ? setup.OpponentGamerTag : you; };

    struct Case {
        eForfeitType forfeit;
        TeamSide winner;
        std::string shown;
    };
    const Case cases[] = {
        {eForfeitType::ExceedAutomaticPitchLimit, batting, "won on pitches from " + named(fielding)},
        {eForfeitType::ExceedAutomaticPitchLimit, fielding, "lost on pitches by " + named(batting)},
        {eForfeitType::ExceedPauseTimerLimit, batting, "won on pauses from " + named(fielding)},
        {eForfeitType::ExceedPauseTimerLimit, fielding, "lost on pauses by " + named(batting)},
        {eForfeitType::Disconnected, batting, ""},
        {eForfeitType::NotForfeit, batting, ""},
    };
    const eGameMode mode = setup.GameMode();
    for (const Case& test : cases) {
        UIScreenFactory::HUDMenuViewInstance()->SetOnlineGameEventVisibility(false);
        setup.SetGameMode(eGameMode::Ranked);
        match.OnGameOver.Raise(test.winner, test.forfeit);
        setup.SetGameMode(mode);
        const std::string label =
            fmt::format("{} won by {}", engine::EnumName(test.forfeit), engine::EnumName(test.winner));
        EXPECT_EQ(hud.OnlineEventPanel()->IsActive(), !test.shown.empty()) << label;
        if (!test.shown.empty()) {
            EXPECT_EQ(hud.OnlineEventLabel()->Text(), test.shown) << label;
        }
    }
    patterns = shipped;
    SimulationManager::Instance()->SetPause(false);
}

// The match only ever takes the minimap away: a request to show it changes nothing while play goes on, and hides it
// while the match is paused, since the touch controls bring it back with the play that needs it.
TEST_F(HudOfAMatch, TheMinimapIsOnlyEverHiddenByTheMatchAndShownAgainByTheControls) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil([] { return engine::FindComponent<HUDMinimapView>() != nullptr; }, "the HUD");
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const HUDMinimapView& minimap = *engine::FindComponent<HUDMinimapView>();
    struct Case {
        bool isPaused;
        bool asked;
        bool shown;
    };
    for (const auto& [isPaused, asked, shown] :
         {Case{false, true, true}, Case{false, false, false}, Case{true, true, false}, Case{true, false, false}}) {
        SimulationManager::Instance()->SetPause(isPaused);
        minimap.SetMinimapVisible(true, false);
        hud.SetMiniMapVisibility(asked);
        EXPECT_EQ(minimap.GetNode().IsActive(), shown)
            << (asked ? "shown" : "hidden") << " with the match " << (isPaused ? "paused" : "running");
    }
    SimulationManager::Instance()->SetPause(false);
}

// While the box is changing, requests wait in turn and the next one shows the oldest of them; a strike-out never
// waits, since by the time its turn came the out would be long over.
TEST_F(HudOfAMatch, RequestsMadeWhileTheBoxChangesAreShownInTurnOneRequestBehind) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [] {
            return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming() &&
                   CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(true);
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const HUDScorePanelView& panel = *engine::FindComponent<HUDScorePanelView>();
    const auto shown = [&hud] { return hud.ScorePanelData().currentState; };
    const auto settle = [this, &panel] {
        RunUntil([&panel] { return !panel.IsBoxIconsAnimPlaying(); }, "a still box");
    };
    hud.ResetScorePanelState();
    settle();
    ASSERT_EQ(shown(), eScorePanelState::Default);

    hud.SetScorePanelState(eScorePanelState::Bases);
    RunFrames(1);
    ASSERT_TRUE(panel.IsBoxIconsAnimPlaying());
    hud.SetScorePanelState(eScorePanelState::StrikeOut);
    hud.SetScorePanelState(eScorePanelState::Default);
    hud.SetScorePanelState(eScorePanelState::Bases);
    EXPECT_EQ(shown(), eScorePanelState::Bases) << "a request during the change was shown at once";
    settle();

    // The strike-out was dropped: the queue holds Default then Bases, and each request brings out the oldest.
    hud.SetScorePanelState(eScorePanelState::Bases);
    EXPECT_EQ(shown(), eScorePanelState::Default);
    settle();
    hud.SetScorePanelState(eScorePanelState::Default);
    EXPECT_EQ(shown(), eScorePanelState::Bases);
    settle();
    hud.SetScorePanelState(eScorePanelState::Bases);
    EXPECT_EQ(shown(), eScorePanelState::Bases);
    settle();
    hud.ResetScorePanelState();
    EXPECT_EQ(shown(), eScorePanelState::Default) << "the reset left older requests in front of its own";
    SimulationManager::Instance()->SetPause(false);
}

// The warning blinks once for a tiring pitcher, from the very figure that the tuning names, and again only for the
// man who relieves him.
TEST_F(HudOfAMatch, ThePitchersStaminaWarningBlinksOnceAtTheThresholdUntilHeIsRelieved) {
    probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [] {
            return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming() &&
                   CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(true);
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const HUDCalloutsView& callouts = *engine::FindComponent<HUDCalloutsView>();
    const engine::Animator& warning = *callouts.pitcherStaminaWarningAnimator;
    const auto blinks = [this, &warning] {
        RunFrames(1);
        return warning.CurrentState().IsName("StaminaWarningBlink");
    };
    const auto quieten = [this, &hud] {
        hud.PlayScreenAnimation(HUDView::eAnimationControllerType::PitcherStaminaWarning,
                                HUDView::eAnimationList::StaminaWarningHide);
        RunFrames(1);
    };
    GamePlayerData& pitcher = *BallGameModel::Instance()->GetCurrentPitcherEntry()->GameData();
    const float threshold = PitchCalculator::Instance()->PitchConstants()->PitcherStaminaWarningThreshold();
    const float atThreshold = pitcher.MaxStamina() * threshold / 100.0f;
    quieten();

    pitcher.SetStamina(atThreshold + 1.0f);
    hud.CheckPitcherStamina();
    EXPECT_FALSE(blinks()) << "a pitcher above the threshold was warned of";

    pitcher.SetStamina(atThreshold);
    hud.CheckPitcherStamina();
    EXPECT_TRUE(blinks()) << "a pitcher at the threshold was not warned of";

    quieten();
    pitcher.SetStamina(0.0f);
    hud.CheckPitcherStamina();
    EXPECT_FALSE(blinks()) << "the same pitcher was warned of twice";

    hud.ResetPitcherStaminaWarningIcon();
    hud.CheckPitcherStamina();
    EXPECT_TRUE(blinks()) << "the relief pitcher was not warned of";
    SimulationManager::Instance()->SetPause(false);
}

// A runner's dot on the map goes the same share of the way between two bases as he does on the field, from the base
// that he touches on the way, and not while he still bats.
TEST_F(HudOfAMatch, ARunnersDotTakesHisShareOfTheWayBetweenTwoBasesOnTheMap) {
    constexpr int kMostFrames = 20 * 60 * probe::kFramesPerSecond;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 3});
    const auto runnerOnFirst = [&match]() -> Runner* {
        for (Runner* runner : match.AllRunners()) {
            if (!runner->IsBatting() && runner->ActiveState() == Runner::eActiveState::Active &&
                runner->CurrentBaseType() == eBaseType::ke_FirstBase &&
                runner->NextBaseType() == eBaseType::ke_SecondBase) {
                return runner;
            }
        }
        return nullptr;
    };
    RunUntil([&] { return match.IsValidSubstitutionTiming() && runnerOnFirst() != nullptr; },
             "a runner on first between two pitches", kMostFrames);
    SimulationManager::Instance()->SetPause(true);
    Runner& runner = *runnerOnFirst();
    ASSERT_TRUE(match.PlayActive());

    // The map's first, second and third bases and home plate, at the corners of a diamond.
    engine::Node* map = engine::CreateNode("Map");
    std::vector<engine::Ref<engine::Node>> anchors;
    for (const engine::Vec3& corner : {engine::Vec3(100.0f, 0.0f, 0.0f), engine::Vec3(0.0f, 100.0f, 0.0f),
                                       engine::Vec3(-100.0f, 0.0f, 0.0f), engine::Vec3(0.0f, -100.0f, 0.0f)}) {
        anchors.emplace_back(engine::CreateNode("Base", map));
        anchors.back()->SetLocalPosition(corner);
    }
    UIRunnerTracker& dot = *engine::CreateNode("Dot", map)->AddComponent<UIRunnerTracker>();
    engine::Sprite& picture = *engine::CreateNode("Picture", &dot.GetNode())->AddComponent<engine::Sprite>();
    dot.SetUiBasePositions(anchors);
    dot.SetRunner(&runner);
    ASSERT_TRUE(dot.GetNode().IsActive());

    const engine::Vec3 home = match.Bases().at(engine::ToInt(eBaseType::ke_HomePlate))->GetNode().LocalPosition();
    const engine::Vec3 first = match.Bases().at(engine::ToInt(eBaseType::ke_FirstBase))->GetNode().LocalPosition();
    const engine::Vec3 second = match.Bases().at(engine::ToInt(eBaseType::ke_SecondBase))->GetNode().LocalPosition();
    const bool wasTouching = runner.IsTouchingCurrentBase();
    const bool wasStanding = runner.IsStandingAtCurrentBase();
    struct Case {
        const char* where;
        engine::Vec3 onField;
        bool isStanding;
        engine::Vec3 onMap;
    };
    const Case cases[] = {
        {"halfway to second", engine::Lerp(first, second, 0.5f), true, {50.0f, 50.0f, 0.0f}},
        {"past second", first + 1.25f * (second - first), true, {-25.0f, 125.0f, 0.0f}},
        // Touching first on his way there, he is still on the way from home.
        {"halfway from home", engine::Lerp(home, first, 0.5f), false, {50.0f, -50.0f, 0.0f}},
    };
    runner.SetIsTouchingCurrentBase(true);
    for (const Case& each : cases) {
        runner.SetIsStandingAtCurrentBase(each.isStanding);
        runner.GetNode().SetLocalPosition(each.onField);
        dot.SetRunner(nullptr);
        dot.SetRunner(&runner);
        dot.OnUpdate();
        EXPECT_TRUE(picture.IsEnabled()) << each.where;
        const engine::Vec3 shown = dot.GetNode().LocalPosition();
        EXPECT_NEAR(shown.x, each.onMap.x, 0.5f) << each.where;
        EXPECT_NEAR(shown.y, each.onMap.y, 0.5f) << each.where;
    }
    runner.SetIsTouchingCurrentBase(wasTouching);
    runner.SetIsStandingAtCurrentBase(wasStanding);

    // The batter has no dot until he leaves the box.
    dot.SetRunner(match.CurrentBatter());
    dot.OnUpdate();
    EXPECT_FALSE(picture.IsEnabled());
    SimulationManager::Instance()->SetPause(false);
}

// A runner's dot lets him go when he leaves the game or is out, hides when he reaches home, pulses again when his
// user sends him, and stays where it is at a play reset when it has no map to stand on.
TEST_F(HudOfAMatch, ARunnersDotFollowsHimUntilHeIsOutAndHidesAtHome) {
    constexpr int kMostFrames = 20 * 60 * probe::kFramesPerSecond;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 3});
    const auto dotOf = [](const Runner* runner) -> UIRunnerTracker* {
        for (UIRunnerTracker* dot : engine::FindComponents<UIRunnerTracker>(true)) {
            if (runner != nullptr && dot->Runner() == runner) {
                return dot;
            }
        }
        return nullptr;
    };
    const auto runnerOnBase = [&match, &dotOf]() -> Runner* {
        for (Runner* runner : match.AllRunners()) {
            if (!runner->IsBatting() && runner->ActiveState() == Runner::eActiveState::Active &&
                dotOf(runner) != nullptr) {
                return runner;
            }
        }
        return nullptr;
    };
    RunUntil([&] { return match.IsValidSubstitutionTiming() && runnerOnBase() != nullptr; },
             "a runner on base between two pitches", kMostFrames);
    SimulationManager::Instance()->SetPause(true);
    Runner& runner = *runnerOnBase();
    UIRunnerTracker& dot = *dotOf(&runner);
    engine::ClipState& pulse = *dot.GetComponent<engine::ClipPlayer>()->GetState("RunnerDotInputAnimation");
    // The dots hear the match only while the map is up.
    engine::FindComponent<HUDMinimapView>(true)->SetMinimapVisible(true, false);
    ASSERT_TRUE(dot.GetNode().IsActiveInHierarchy());

    // Only his own user's command starts the pulse over.
    pulse.SetTime(0.2f);
    match.RunnerDispatcher()->DispatchInputCommandReceived(*match.CurrentBatter());
    EXPECT_FLOAT_EQ(pulse.Time(), 0.2f) << "another runner's command pulsed the dot";
    match.RunnerDispatcher()->DispatchInputCommandReceived(runner);
    EXPECT_TRUE(pulse.IsPlaying());
    EXPECT_FLOAT_EQ(pulse.Time(), 0.0f);

    // Reaching a base on the way leaves him on the map; reaching home hides the dot, which keeps him.
    match.DispatchRunnerTouchedBase(&runner, eBaseType::ke_ThirdBase);
    EXPECT_TRUE(dot.GetNode().IsActive());
    match.DispatchRunnerTouchedBase(&runner, eBaseType::ke_HomePlate);
    EXPECT_FALSE(dot.GetNode().IsActive());
    EXPECT_EQ(dot.Runner(), &runner);

    // Batted in, he is still followed; out, he is let go.
    struct Case {
        Runner::eActiveState state;
        bool isFollowed;
    };
    using enum Runner::eActiveState;
    for (const Case& each : {Case{BattedIn, true}, Case{Inactive, false}, Case{Retired, false}}) {
        dot.SetRunner(nullptr);
        runner.SetActiveState(Active);
        dot.SetRunner(&runner);
        runner.SetActiveState(each.state);
        EXPECT_EQ(dot.Runner() == &runner, each.isFollowed) << engine::EnumName(each.state);
        EXPECT_EQ(dot.GetNode().IsActive(), each.isFollowed) << engine::EnumName(each.state);
    }

    // A dot given no map's bases is not moved by a play reset.
    runner.SetActiveState(Active);
    dot.SetRunner(nullptr);
    dot.SetUiBasePositions({});
    dot.SetRunner(&runner);
    const engine::Vec3 before = dot.GetNode().LocalPosition();
    match.OnPlayReset.Raise(false, false);
    EXPECT_EQ(dot.GetNode().LocalPosition(), before);
    SimulationManager::Instance()->SetPause(false);
}

// The arrow to a fielder out of the picture comes at once, and goes only once he has been back in it for half a second.
TEST_F(HudOfAMatch, TheArrowToAFielderOutOfThePictureGoesHalfASecondAfterHeIsBackInIt) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [&match] {
            return match.IsValidSubstitutionTiming() && CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    SimulationManager::Instance()->SetPause(true);
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const UIObjectTracker& tracker = *engine::FindComponent<HUDScorePanelView>()->offScreenUITracker;
    const engine::Sprite& arrow = *tracker.GetComponent<engine::Sprite>();
    Fielder& pitcher = *match.GetFielder(eDefensePosition::ke_Pitcher);
    const engine::Node& camera = CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->GetNode();
    const engine::Vec3 mound = pitcher.GetNode().Position();
    const engine::Vec3 behind = camera.Position() - 30.0f * camera.Forward();
    hud.SetFocusedFielder(&pitcher);
    hud.ToggleOffScreenCameraTracker(true);
    RunFrames(2);
    ASSERT_FALSE(arrow.IsEnabled()) << "an arrow to the pitcher in the picture";

    pitcher.GetNode().SetPosition(behind);
    RunFrames(2);
    EXPECT_TRUE(arrow.IsEnabled()) << "no arrow to the pitcher behind the camera";

    // Back for less than half a second, and away again before it is over: the arrow stays.
    pitcher.GetNode().SetPosition(mound);
    RunSeconds(0.3f);
    EXPECT_TRUE(arrow.IsEnabled());
    pitcher.GetNode().SetPosition(behind);
    for (int frame = 0; frame < engine::RoundToInt(0.4 * probe::kFramesPerSecond); ++frame) {
        RunFrames(1);
        ASSERT_TRUE(arrow.IsEnabled()) << "the arrow went while the pitcher was out of the picture, frame " << frame;
    }

    pitcher.GetNode().SetPosition(mound);
    RunSeconds(0.3f);
    EXPECT_TRUE(arrow.IsEnabled()) << "the arrow went before half a second";
    RunSeconds(0.4f);
    EXPECT_FALSE(arrow.IsEnabled()) << "the arrow stayed with the pitcher back in the picture";
    SimulationManager::Instance()->SetPause(false);
}

// The four bases count as in sight only when the main camera has each of them in front of it and well inside its
// picture.
TEST_F(HudOfAMatch, AllBasesAreInSightOnlyWhenTheCameraLooksAtTheWholeDiamond) {
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [&match] {
            return match.IsValidSubstitutionTiming() && CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(true);
    engine::Vec3 centre{};
    for (const engine::Ref<Base>& base : match.Bases()) {
        centre += base->GetNode().Position() / static_cast<float>(match.Bases().size());
    }
    // The match's lens is narrow: this high it takes in the whole diamond.
    const engine::Vec3 overhead = centre + engine::Vec3(0.0f, 400.0f, 0.0f);
    const engine::Vec3 towardsSecond = engine::Normalized(engine::Vec3(1.0f, 0.0f, 1.0f));
    struct Placement {
        const char* name;
        engine::Vec3 position;
        engine::Vec3 target;
        engine::Vec3 up;
        bool allInSight;
    };
    const Placement placements[] = {
        {"high over the diamond, looking down", overhead, centre, towardsSecond, true},
        {"high over the diamond, looking at the sky", overhead, overhead + engine::Vec3(0.0f, 10.0f, 0.0f),
         towardsSecond, false},
        {"just in front of the plate, looking at second", 5.0f * towardsSecond + engine::Vec3(0.0f, 2.0f, 0.0f),
         centre * 2.0f, engine::kUp, false},
    };
    engine::Node& camera = CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main)->GetNode();
    for (const Placement& placement : placements) {
        camera.SetPosition(placement.position);
        camera.LookAt(placement.target, placement.up);
        EXPECT_EQ(HUDComponent::AllBasesVisible(), placement.allInSight) << placement.name;
    }

    // From overhead, the camera slides sideways until the rightmost base stands a given number of pixels in from the
    // right edge of the picture.
    const engine::Camera& lens = *CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    const auto rightmost = [&match, &lens] {
        float x = 0.0f;
        for (const engine::Ref<Base>& base : match.Bases()) {
            x = std::max(x, lens.WorldToScreenPoint(base->GetNode().Position()).x);
        }
        return x;
    };
    const auto slideUntilPixelsIn = [&](float pixels) {
        camera.SetPosition(overhead);
        camera.LookAt(centre, towardsSecond);
        const float before = rightmost();
        camera.SetPosition(overhead + camera.Right());
        const float pixelsPerMetre = rightmost() - before;
        camera.SetPosition(overhead + camera.Right() * ((lens.PixelRect().width - pixels - before) / pixelsPerMetre));
    };
    slideUntilPixelsIn(HUDComponent::kBaseDeltaPosition + 5.0f);
    EXPECT_TRUE(HUDComponent::AllBasesVisible()) << "a base well inside the edge";
    slideUntilPixelsIn(HUDComponent::kBaseDeltaPosition - 5.0f);
    EXPECT_FALSE(HUDComponent::AllBasesVisible()) << "a base in the picture but too near its edge";
    SimulationManager::Instance()->SetPause(false);
}

// What each camera leaves of the display: the fielding views hide the batter's panel and follow the fielder who is out
// of the picture; the shows between plays also take the score panel away, and only the line score's camera shows the
// line score; the batting view brings the batter's panel and the score panel back.
TEST_F(HudOfAMatch, EachCameraModeLeavesItsOwnPanelsOnTheDisplay) {
    enum class Panel { Untouched, In, Out };
    struct Case {
        CameraMode mode;
        bool batterShown;
        Panel scorePanel;
        bool lineScoreShown;
        bool tracksFielder;
    };
    using enum CameraMode;
    const Case cases[] = {
        {Fielding, false, Panel::Untouched, false, true},   {OnGoingStealAttempt, false, Panel::Untouched, false, true},
        {Scoreboard, false, Panel::Out, true, false},       {PostHomerunMovie, false, Panel::Out, false, false},
        {HomeRunSequence, false, Panel::Out, false, false}, {Bat, true, Panel::In, false, false},
    };
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [&match] {
            return match.IsValidSubstitutionTiming() && CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    SimulationManager::Instance()->SetPause(true);
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const HUDScorePanelView& scorePanel = *engine::FindComponent<HUDScorePanelView>();
    engine::Animator& scorePanelMoves = *scorePanel.panelAnimator;
    UIObjectTracker& tracker = *scorePanel.offScreenUITracker;
    const engine::Node& batterPanel = engine::FindComponent<HUDCurrentBatterView>(true)->GetNode();
    for (const Case& camera : cases) {
        hud.SetCurrentBatterInformationsVisibility(!camera.batterShown);
        hud.SetScoreBoardVisibility(!camera.lineScoreShown);
        scorePanelMoves.ResetTrigger("ScorePanelIn");
        scorePanelMoves.ResetTrigger("ScorePanelOut");
        tracker.ShouldDisplay = !camera.tracksFielder;

        CameraManager::Instance()->OnCameraModeChanged.Raise(camera.mode);
        const std::string name = engine::EnumName(camera.mode);
        EXPECT_EQ(batterPanel.IsActive(), camera.batterShown) << name;
        EXPECT_EQ(scorePanelMoves.GetBool("ScorePanelIn"), camera.scorePanel == Panel::In) << name;
        EXPECT_EQ(scorePanelMoves.GetBool("ScorePanelOut"), camera.scorePanel == Panel::Out) << name;
        EXPECT_EQ(hud.IsScoreboardVisible(), camera.lineScoreShown) << name;
        EXPECT_EQ(tracker.ShouldDisplay, camera.tracksFielder) << name;
    }
    SimulationManager::Instance()->SetPause(false);
}

// A walk and a hit by pitch that the batter took without swinging are called; a ground-rule double is called in the
// long banner; a hit by pitch on which he swung, and any other hit, is not called by the display.
TEST_F(HudOfAMatch, TheBatterReachingBaseIsCalledOnlyForAWalkAHitByPitchTakenOrAGroundRuleDouble) {
    struct Case {
        eOffenseEvent event;
        bool swung;
        UILocalization::LocalizedMessage call;
        bool isLong;
    };
    using enum UILocalization::LocalizedMessage;
    const Case cases[] = {
        {eOffenseEvent::Walk, false, Walk, false},
        {eOffenseEvent::HitByPitch, false, HitByPitch, true},
        {eOffenseEvent::HitByPitch, true, None, false},
        {eOffenseEvent::GroundRuleDouble, false, GroundRuleDouble, true},
        {eOffenseEvent::Single, false, None, false},
        {eOffenseEvent::HomeRun, false, None, false},
    };
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [&match] {
            return match.IsValidSubstitutionTiming() && CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    SimulationManager::Instance()->SetPause(true);
    HUDEventsView& calls = *engine::FindComponent<HUDEventsView>();
    const auto isShown = [](const EventPanel& banner) { return banner.panel && banner.panel->IsActiveInHierarchy(); };
    Runner& batter = *match.CurrentBatter();
    for (const Case& reached : cases) {
        const std::string name = engine::EnumName(reached.event) + (reached.swung ? " after a swing" : "");
        calls.HideAllEvents();
        batter.SetSwung(reached.swung);
        match.OnOffenseEvent.Raise(reached.event, &batter, 0);
        batter.SetSwung(false);
        const EventPanel& banner = reached.isLong ? calls.eventLong : calls.eventBase;
        EXPECT_EQ(isShown(calls.eventBase) || isShown(calls.eventLong), reached.call != None) << name;
        if (reached.call != None) {
            EXPECT_TRUE(isShown(banner)) << name;
            EXPECT_EQ(banner.label1->Text(), UILocalization::GetEventMessage(reached.call)) << name;
        }
    }
    SimulationManager::Instance()->SetPause(false);
}

// The outs of one play are called in turn: a double play calls the first out and, two and a quarter seconds later,
// the double play, however quickly the second out followed the first.
TEST_F(HudOfAMatch, TheOutsOfOnePlayAreCalledInTurnTwoAndAQuarterSecondsApart) {
    constexpr float kCallSpacing = 2.25f;
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [&match] {
            return match.IsValidSubstitutionTiming() && CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(true);
    const HUDEventsView& calls = *engine::FindComponent<HUDEventsView>();
    const auto called = [&calls] { return calls.eventBase.label1->Text(); };
    const std::string out = UILocalization::GetEventMessage(UILocalization::LocalizedMessage::Out);
    const std::string doublePlay = UILocalization::GetEventMessage(UILocalization::LocalizedMessage::DoublePlay);
    Runner* batter = match.CurrentBatter().Get();
    match.OnOut.Raise(batter, eOutType::ForceOut, 1);
    match.OnOut.Raise(batter, eOutType::ForceOut, 2);
    EXPECT_EQ(called(), out);
    int frames = 0;
    for (; called() != doublePlay && frames < 10 * probe::kFramesPerSecond; ++frames) {
        ASSERT_EQ(called(), out) << frames << " frames after the outs";
        RunFrames(1);
    }
    EXPECT_NEAR(static_cast<float>(frames) / probe::kFramesPerSecond, kCallSpacing, 1.5f / probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(false);
}

// Each run of a play that is no home run is announced on its own, two seconds after the one before; the first comes
// two seconds after the last runs of the play were reported.
TEST_F(HudOfAMatch, TheRunsOfAPlayAreAnnouncedOneByOneTwoSecondsApart) {
    struct Case {
        const char* name;
        std::vector<std::pair<float, int>> runsReported;
        std::vector<float> announced;
    };
    const Case cases[] = {
        {"three runs at once", {{0.0f, 3}}, {2.0f, 4.0f, 6.0f}},
        {"one run, then two a second later", {{0.0f, 1}, {1.0f, 2}}, {3.0f, 5.0f, 7.0f}},
        {"a single run", {{0.0f, 1}}, {2.0f}},
    };
    BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1});
    RunUntil(
        [&match] {
            return match.IsValidSubstitutionTiming() && CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(true);
    const engine::Audio& audio = engine::Global<engine::Audio>();
    std::set<std::uint64_t> heard;
    const auto newAnnouncements = [&audio, &heard] {
        int started = 0;
        for (const engine::Ref<engine::Voice>& voice : audio.VoicesOf("sfx_ui_score_update")) {
            started += static_cast<int>(heard.insert(voice->Serial()).second);
        }
        return started;
    };
    constexpr float kListenedSeconds = 12.0f;
    for (const Case& runs : cases) {
        newAnnouncements();
        std::vector<float> announced;
        std::size_t reported = 0;
        for (int frame = 0; frame < engine::RoundToInt(kListenedSeconds * probe::kFramesPerSecond); ++frame) {
            const float seconds = static_cast<float>(frame) / probe::kFramesPerSecond;
            while (reported < runs.runsReported.size() && runs.runsReported[reported].first <= seconds) {
                match.OnRunScored.Raise(runs.runsReported[reported++].second);
            }
            RunFrames(1);
            for (int started = newAnnouncements(); started > 0; --started) {
                announced.push_back(static_cast<float>(frame + 1) / probe::kFramesPerSecond);
            }
        }
        ASSERT_EQ(announced.size(), runs.announced.size()) << runs.name;
        for (std::size_t run = 0; run < announced.size(); ++run) {
            // Each step's timer starts on the frame after the step before it ends.
            EXPECT_NEAR(announced[run], runs.announced[run], (static_cast<float>(run) + 2.5f) / probe::kFramesPerSecond)
                << runs.name << ", run " << run + 1;
        }
    }
    SimulationManager::Instance()->SetPause(false);
}

/// A person's exhibition, left by save and quit and taken up again after a restart.
class HudOfAContinuedMatch : public ScenarioTest {
protected:
    struct Shown {
        std::string count;
        bool onFirst = false;
        bool onSecond = false;
        bool onThird = false;
        int outs = 0;

        bool operator==(const Shown&) const = default;
    };

    static Shown OnTheHud() {
        const HUDScorePanelView& panel = *engine::FindComponent<HUDScorePanelView>();
        const auto isShown = [](const engine::Component* part) {
            return part != nullptr && part->GetNode().IsActive();
        };
        const auto isNodeShown = [](const engine::Node* node) { return node != nullptr && node->IsActive(); };
        return {panel.count->Text(), isShown(panel.runner1st), isShown(panel.runner2nd), isShown(panel.runner3rd),
                static_cast<int>(isNodeShown(panel.out1st)) + static_cast<int>(isNodeShown(panel.out2nd))};
    }

    void StartExhibition() {
        probe::BootToMainMenu(*this);
        for (const auto screen :
             {eGameFlowContext::eExhibitionModeContext, eGameFlowContext::eExhibitionChoosePitcherContext,
              eGameFlowContext::eExhibitionModifyLineupContext}) {
            Press(engine::Key::Enter);
            probe::WaitForScreen(*this, screen);
        }
        Press(engine::Key::P);
        WaitFor("context", "17");
    }

    /// Waits for a moment between pitches with balls and strikes on the count, and leaves by save and quit. The
    /// moment is taken from its start, so that the pause menu is asked for well before the next pitch.
    Shown PlayAWhileThenSaveAndQuit() {
        RunSeconds(30.0f);
        RunUntil([] { return !BallGameModel::Instance()->IsValidSubstitutionTiming(); }, "a pitch",
                 120 * probe::kFramesPerSecond);
        RunUntil(
            [] {
                const BallGameModel& match = *BallGameModel::Instance();
                return match.IsValidSubstitutionTiming() &&
                       match.CurrentAtBat()->Balls() + match.CurrentAtBat()->Strikes() > 0;
            },
            "a count between pitches", 120 * probe::kFramesPerSecond);
        RunSeconds(1.0f);
        const Shown left = OnTheHud();
        Press(engine::Key::Escape);
        RunSeconds(1.0f);
        probe::ClickNode(*this, "SaveAndQuit");
        RunSeconds(1.0f);
        Press(engine::Key::Left);
        Press(engine::Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
        return left;
    }
};

TEST_F(HudOfAContinuedMatch, ShowsTheSameCountRunnersAndOutsAsWhenItWasLeft) {
    StartExhibition();
    const Shown left = PlayAWhileThenSaveAndQuit();

    Restart();
    probe::BootToStartScreen(*this);
    Press(engine::Key::Enter);
    RunSeconds(1.0f);
    ASSERT_TRUE(App::M().Popup().open()) << "the unfinished match is offered";
    Press(engine::Key::Enter);
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
             "the continued match", 120 * probe::kFramesPerSecond);
    RunUntil([] { return engine::FindComponent<HUDScorePanelView>() != nullptr; }, "the HUD");
    RunSeconds(1.0f);
    EXPECT_EQ(OnTheHud(), left);
}

/// A person who swings at every pitch until somebody reaches first base.
class HudOfAPersonsMatch : public HudOfAContinuedMatch {};

TEST_F(HudOfAPersonsMatch, ARunnerOnFirstIsNamedOverABarOfHisSpeed) {
    constexpr int kMostSwings = 400;
    constexpr float kSecondsBetweenSwings = 1.3f;
    StartExhibition();
    RunUntil([] { return engine::FindComponent<HUDCalloutsView>() != nullptr; }, "the HUD");
    const HUDCalloutsView& callouts = *engine::FindComponent<HUDCalloutsView>();
    for (int swing = 0; swing < kMostSwings && !callouts.calloutFirstBaseRunner->IsActiveInHierarchy(); ++swing) {
        Press(engine::Key::Space);
        RunSeconds(kSecondsBetweenSwings);
    }
    ASSERT_TRUE(callouts.calloutFirstBaseRunner->IsActiveInHierarchy()) << "nobody reached first";

    EXPECT_FALSE(callouts.calloutFirstBaseRunnerName->Text().empty());
    const engine::Sprite& speed = *callouts.calloutFirstBaseRunnerSpeed;
    EXPECT_GT(speed.FillAmount(), 0.0f);
    EXPECT_LT(speed.FillAmount(), 1.0f);
    const engine::UiRect bar = speed.WorldRect();
    const engine::UiRect name = callouts.calloutFirstBaseRunnerName->WorldRect();
    EXPECT_GE(bar.Size().x, 0.5f * name.Size().x) << "the bar is drawn under the name";
}

// A plate laid out without its stamina warning is still put over the pitcher, where it would stand with one.
TEST_F(HudOfAPersonsMatch, ThePitchersPlateWithoutAStaminaWarningStandsWhereItWouldWithOne) {
    StartExhibition();
    RunUntil([] { return engine::FindComponent<HUDCalloutsView>() != nullptr; }, "the HUD");
    HUDCalloutsView& callouts = *engine::FindComponent<HUDCalloutsView>();
    callouts.SetPitcherCalloutVisiblity(true);
    const engine::Vec3 withWarning = callouts.calloutPitcher->LocalPosition();

    callouts.calloutPitcherStaminaWarning = nullptr;
    callouts.calloutPitcher->SetLocalPosition({});
    callouts.SetPitcherCalloutVisiblity(true);
    EXPECT_TRUE(callouts.calloutPitcher->IsActive());
    EXPECT_EQ(callouts.calloutPitcher->LocalPosition(), withWarning);
}

TEST_F(HudOfAPersonsMatch, OnANarrowScreenASidePictureShowsOnlyWhileItsCameraIsOn) {
    // A screen of 16:10 leaves room for the pictures of the runners' leads at first and third.
    engine::Global<engine::Screen>().ReportSize(1680, 1050);
    StartExhibition();
    RunUntil([] { return engine::FindComponent<HUDCalloutsView>() != nullptr; }, "the HUD");
    ASSERT_TRUE(QualityManager::ShouldDisplayFirstOrThirdCamera());
    const HUDCalloutsView& callouts = *engine::FindComponent<HUDCalloutsView>();
    const CameraManager& cameras = *CameraManager::Instance();
    int looks = 0;
    for (int step = 0; step < 40; ++step) {
        RunFrames(15);
        for (const auto& [picture, base] : {std::pair(callouts.firstBaseCamera, eThrowLocation::ke_FirstBase),
                                            std::pair(callouts.thirdBaseCamera, eThrowLocation::ke_ThirdBase)}) {
            if (picture->IsActiveInHierarchy()) {
                EXPECT_TRUE(cameras.IsSideCameraActive(base))
                    << "an empty picture of " << engine::EnumName(base) << " at " << step;
            }
            looks += picture->IsActiveInHierarchy() ? 0 : 1;
        }
    }
    EXPECT_GT(looks, 0) << "nobody is on base, and still a picture shows";
}

// The HUD hidden for a cutscene comes back with the side pictures that were asked for before it, except while a home
// run's wipe is still to come.
TEST_F(HudOfAPersonsMatch, TheLayoutThatACutsceneHidBringsBackItsSidePicturesUnlessAHomeRunWipeIsDue) {
    engine::Global<engine::Screen>().ReportSize(1680, 1050);
    StartExhibition();
    RunUntil([] { return engine::FindComponent<HUDCalloutsView>() != nullptr; }, "the HUD");
    ASSERT_TRUE(QualityManager::ShouldDisplayFirstOrThirdCamera());
    SimulationManager::Instance()->SetPause(true);
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    const HUDVariables& layouts = *engine::FindComponent<HUDVariables>();
    const auto shown = [&hud, &layouts] {
        return std::tuple(layouts.HudStandardMode->IsActive(), hud.GetLeftSideCameraVisibility(),
                          hud.GetRightSideCameraVisibility());
    };
    hud.SetLeftSideCameraVisibility(false);
    hud.SetRightSideCameraVisibility(true);

    hud.SetHUDCameraVisibility(false);
    EXPECT_EQ(shown(), std::tuple(true, false, false));
    hud.SetHUDCameraVisibility(true);
    EXPECT_EQ(shown(), std::tuple(true, false, true)) << "the picture of first base was not brought back";

    hud.HomeRunScreenWipe = true;
    hud.EnableHudCutscene(true);
    EXPECT_EQ(shown(), std::tuple(false, false, false));
    EXPECT_TRUE(layouts.HudCutsceneMode->IsActive());
    hud.EnableHudCutscene(false);
    EXPECT_EQ(shown(), std::tuple(false, false, false)) << "the HUD came back in front of the wipe";
    EXPECT_FALSE(layouts.HudCutsceneMode->IsActive());

    hud.HomeRunScreenWipe = false;
    hud.EnableHudCutscene(false);
    EXPECT_EQ(shown(), std::tuple(true, false, true));
    SimulationManager::Instance()->SetPause(false);
}

// The right bumper brings the pitcher's card in for a person of the match, while he looks from the plate.
TEST_F(HudOfAPersonsMatch, TheRightBumperSlidesThePitchersCardInOnlyForAPlayerOfTheMatchAtThePlate) {
    StartExhibition();
    RunUntil(
        [] {
            return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming() &&
                   CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(true);
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    engine::Animator& card = *engine::FindComponent<HUDCurrentPitcherView>()->animator;
    constexpr const char* kSlideIn = "HUDCurrentPitcherIn";
    const Device person = MainUserDevice();
    ASSERT_TRUE(person == DeviceOfSide(TeamSide::Home) || person == DeviceOfSide(TeamSide::Away));
    const Device stranger = person == Device::LocalPadDevice4 ? Device::LocalPadDevice3 : Device::LocalPadDevice4;

    struct Case {
        Device device;
        CameraMode mode;
        UIInputState state;
        bool slidesIn;
    };
    const Case cases[] = {
        {person, CameraMode::Bat, UIInputState::DOWN, true},
        {person, CameraMode::Bat, UIInputState::UP, false},
        {stranger, CameraMode::Bat, UIInputState::DOWN, false},
        {person, CameraMode::FreeCam, UIInputState::DOWN, false},
    };
    for (const Case& each : cases) {
        CameraManager::Instance()->ChangeMode(each.mode, 0.0f, false);
        card.ResetTrigger(kSlideIn);
        const bool handled = hud.HandleBumperRightInput(nullptr, each.device, UIInputType::BUMPER_RIGHT, each.state);
        EXPECT_EQ(handled, each.state == UIInputState::DOWN) << engine::EnumName(each.device);
        EXPECT_EQ(card.GetBool(kSlideIn), each.slidesIn)
            << engine::EnumName(each.device) << " in " << engine::EnumName(each.mode);
    }
    CameraManager::Instance()->ChangeMode(CameraMode::Bat, 0.0f, false);
    SimulationManager::Instance()->SetPause(false);
}

TEST_F(HudOfAPersonsMatch, TheCallOfAPitchLeavesThePitcherInSight) {
    // From the knees to the top of the cap, on the mound.
    constexpr float kPitcherHeights[] = {0.6f, 1.2f, 1.85f};
    StartExhibition();
    RunUntil([] { return engine::FindComponent<HUDEventsView>() != nullptr; }, "the HUD");
    const HUDEventsView& events = *engine::FindComponent<HUDEventsView>();
    RunUntil([&] { return events.eventPitchSpeed.panel->IsActiveInHierarchy(); }, "the call of a pitch",
             120 * probe::kFramesPerSecond);
    RunSeconds(0.5f);

    const engine::Camera& field = *CameraManager::Instance()->GetCamera(CameraManager::CameraInstance::Main);
    const engine::Camera& interface = *UIManager::Instance()->UIKitCamera;
    const engine::UiRect banner = events.eventPitchSpeed.panel->GetComponent<engine::Widget>()->WorldRect();
    const engine::Vec3 low = interface.WorldToViewportPoint({banner.min, 0.0f});
    const engine::Vec3 high = interface.WorldToViewportPoint({banner.max, 0.0f});
    const engine::Vec3 mound = BallGameModel::Instance()->GetFielder(eDefensePosition::ke_Pitcher)->GetPosition();
    for (const float height : kPitcherHeights) {
        const engine::Vec3 point = field.WorldToViewportPoint({mound.x, height, mound.z});
        const bool covered = point.x > std::min(low.x, high.x) && point.x < std::max(low.x, high.x) &&
                             point.y > std::min(low.y, high.y) && point.y < std::max(low.y, high.y);
        EXPECT_FALSE(covered) << "the banner covers the pitcher " << height << " m up, at " << point.y
                              << " of the screen's height";
    }
}

/// The computer against itself in the whole game, screens and all.
TEST_F(HudOfAPersonsMatch, TheSavingBadgeAndThePitchersCardLeaveEachOtherInSight) {
    StartExhibition();
    RunUntil([] { return engine::FindComponent<HUDCurrentPitcherView>() != nullptr; }, "the HUD");
    const HUDCurrentPitcherView& card = *engine::FindComponent<HUDCurrentPitcherView>();
    RunUntil([&] { return card.stamina && card.stamina->GetNode().IsActiveInHierarchy(); }, "the pitcher's card",
             120 * probe::kFramesPerSecond);
    IndependantMenuView& overlay = *engine::FindComponent<IndependantMenuView>();
    overlay.ShowLoadingIcon("saving while the card is up", IndependantMenuView::LoadingIconStatus::SAVING);
    const engine::Node* badge = engine::FindNode("LoadingIcon");
    ASSERT_NE(badge, nullptr);

    // 16:9 and 21:9.
    for (const auto& [width, height] : {std::pair{1920, 1080}, std::pair{2560, 1080}}) {
        engine::Global<engine::Screen>().ReportSize(width, height);
        RunSeconds(0.1f);
        ASSERT_TRUE(badge->IsActiveInHierarchy()) << width << "x" << height;
        const engine::Node* plate = &card.stamina->GetNode();
        while (plate->Parent() != nullptr && plate->Name() != "Card") {
            plate = plate->Parent();
        }
        const engine::UiRect shown = badge->GetComponent<engine::Widget>()->WorldRect();
        EXPECT_FALSE(shown.Overlaps(plate->GetComponent<engine::Widget>()->WorldRect()))
            << "the badge covers the pitcher's card at " << width << "x" << height;
        EXPECT_FALSE(shown.Overlaps(card.stamina->WorldRect()))
            << "the badge covers the stamina bar at " << width << "x" << height;
    }
    overlay.HideLoadingIcon("saving while the card is up");
}

class HomeRunScreens : public ScenarioTest, public engine::Trackable {
protected:
    explicit HomeRunScreens(bool isNight = false) {
        BallGameModel& match = probe::EnterFullMatch(*this, {.innings = 1, .isNight = isNight});
        match.OnPlayStarted.Add(this, [this] { ++_playsStarted; });
        match.OnPlayReset.Add(this, [this](bool, bool) { ++_playResets; });
        match.OnPlayHomeRunSequence.Add(this, [this] { ++_sequences; });
        RunUntil([this] { return _playsStarted > 0; }, "the first pitch", 120 * probe::kFramesPerSecond);
    }

    int _playsStarted = 0;
    int _playResets = 0;
    int _sequences = 0;
};

TEST_F(HomeRunScreens, SelectMashedThroughTheSequenceEndsThePlayOnceAndLeavesNoScoreboard) {
    constexpr int kMostTaps = 600;
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    BallGameModel::Instance()->SetAlwaysPitchStraight(true);
    ForceHit(52.0f, 30.0f);
    RunUntil([this] { return _sequences > 0; }, "a home run", 120 * probe::kFramesPerSecond);
    const int runs = BallGameModel::Instance()->Score()->GetTotalTeamRuns(TeamSide::Away);
    const int resets = _playResets;
    const int plays = _playsStarted;

    for (int tap = 0; tap < kMostTaps && _playsStarted == plays; ++tap) {
        Press(engine::Key::Enter);
        RunFrames(3);
    }
    ASSERT_GT(_playsStarted, plays) << "the match never went on after the home run";
    EXPECT_EQ(_playResets - resets, 1);
    EXPECT_EQ(_sequences, 1);
    EXPECT_EQ(BallGameModel::Instance()->Score()->GetTotalTeamRuns(TeamSide::Away), runs);
    RunSeconds(1.0f);
    EXPECT_TRUE(engine::FindComponents<HUD_HomerunScoreboardView>(true).empty());
}

// Skipped to, the board shows the visitors on the left and the home club on the right; the side that hit the home run
// shows its score before it, then flips to the new one. The hitter's plate gives the distance in feet.
TEST_F(HomeRunScreens, TheBoardFlipsTheHittingSidesScoreFromBeforeTheHomeRunToAfterIt) {
    BallGameModel& match = *BallGameModel::Instance();
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    match.SetAlwaysPitchStraight(true);
    const TeamSide hitting = match.GetOffenseSide();
    const int before = match.Score()->GetTotalTeamRuns(hitting);
    ForceHit(52.0f, 30.0f);
    RunUntil(
        [] {
            const auto* plate = engine::FindComponent<HomeRunSequenceVariables>();
            return plate != nullptr && plate->statsContainer->IsActiveInHierarchy();
        },
        "the hitter's plate", 120 * probe::kFramesPerSecond);
    ASSERT_EQ(match.GetOffenseSide(), hitting);

    // A home run clears a wall some 100 m out: some 330 feet at least, and far short of it in metres.
    const std::string distance = engine::FindComponent<HomeRunSequenceVariables>()->distance->Text();
    const std::string unit = " " + engine::ToUpper(UILocalization::kFeetAbbreviation());
    ASSERT_TRUE(distance.ends_with(unit)) << distance;
    const float feet = std::stof(distance.substr(0, distance.size() - unit.size()));
    EXPECT_GT(feet, 300.0f) << distance;
    EXPECT_LT(feet, 700.0f) << distance;
    EXPECT_EQ(distance.substr(distance.find('.')).size(), 2 + unit.size()) << "one decimal: " << distance;

    Press(engine::Key::Enter);
    RunFrames(2);
    const HUD_HomerunScoreboardView* board = engine::FindComponent<HUD_HomerunScoreboardView>();
    ASSERT_NE(board, nullptr);
    const auto text = [board](std::string_view name) {
        return board->GetNode().FindDescendant(name)->GetComponent<engine::Label>()->Text();
    };
    const int after = match.Score()->GetTotalTeamRuns(hitting);
    const int other = match.Score()->GetTotalTeamRuns(TeamSideExt::OtherSide(hitting));
    ASSERT_GT(after, before);
    const bool homeHits = hitting == TeamSide::Home;
    EXPECT_EQ(text("LeftName"), eTeamExtension::GetTeamName(GameSetup::Current().GetTeam(TeamSide::Away)));
    EXPECT_EQ(text("RightName"), eTeamExtension::GetTeamName(GameSetup::Current().GetTeam(TeamSide::Home)));
    EXPECT_EQ(text(homeHits ? "RightScore" : "LeftScore"), std::to_string(before));
    EXPECT_EQ(text(homeHits ? "RightRaised" : "LeftRaised"), std::to_string(after));
    EXPECT_EQ(text(homeHits ? "LeftScore" : "RightScore"), std::to_string(other));
}

// The clip of the home run is brought in front of the field while it plays, and put back behind it once it stops.
TEST_F(HomeRunScreens, TheClipOfAHomeRunStandsBehindTheFieldAgainOnceTheSequenceIsOver) {
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    BallGameModel::Instance()->SetAlwaysPitchStraight(true);
    ForceHit(52.0f, 30.0f);
    RunUntil([this] { return _sequences > 0 && Observe("popup") == "eHomeRunSequencePopupContext"; },
             "the home-run sequence", 120 * probe::kFramesPerSecond);
    RunSeconds(0.5f);
    ASSERT_TRUE(VideoManager::IsValid());
    const engine::Node& quad = *VideoManager::Instance()->GetNode().Find("Quads/Homerun");
    EXPECT_GT(quad.LocalPosition().z, 0.0f) << "the clip plays behind the field";

    const int plays = _playsStarted;
    for (int tap = 0; tap < 600 && _playsStarted == plays; ++tap) {
        Press(engine::Key::Enter);
        RunFrames(3);
    }
    ASSERT_GT(_playsStarted, plays) << "the match never went on after the home run";
    EXPECT_EQ(quad.LocalPosition().z, -1.0f);
}

class NightHomeRun : public HomeRunScreens {
protected:
    NightHomeRun() : HomeRunScreens(true) {}
};

/// Under the floodlights the figures of a home run's close-ups hide the flares, in place of the strike zone; the zone,
/// which calls the pitches, is back for the next one.
TEST_F(NightHomeRun, TheStrikeZoneGivesWayToTheFiguresOnlyForTheCloseUpsOfTheShow) {
    BallGameModel& match = *BallGameModel::Instance();
    ASSERT_TRUE(engine::ActiveSceneName().ends_with("_N")) << engine::ActiveSceneName();
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    match.SetAlwaysPitchStraight(true);
    ForceHit(52.0f, 30.0f);
    RunUntil([] { return TimelineCutsceneManager::Instance()->IsPlaying(); }, "the close-ups of the home run",
             120 * probe::kFramesPerSecond);
    EXPECT_FALSE(match.StrikeZoneCollider()->IsEnabled());

    constexpr int kMostTaps = 600;
    const int plays = _playsStarted;
    for (int tap = 0; tap < kMostTaps && _playsStarted == plays; ++tap) {
        Press(engine::Key::Enter);
        RunFrames(3);
    }
    ASSERT_GT(_playsStarted, plays) << "the match never went on after the home run";
    EXPECT_TRUE(match.StrikeZoneCollider()->IsEnabled());
}

TEST_F(HomeRunScreens, TheSequenceInFrontOfTheFieldIsNamedAsThePopupThatIsOpen) {
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    BallGameModel::Instance()->SetAlwaysPitchStraight(true);
    ForceHit(52.0f, 30.0f);
    RunUntil([this] { return _sequences > 0 && !Observe("popup").empty(); }, "the home-run sequence",
             120 * probe::kFramesPerSecond);
    EXPECT_EQ(Observe("popup"), "eHomeRunSequencePopupContext");
}

TEST_F(HomeRunScreens, TheHittersPlateLinesUpItsCaptionNameAndPositionOnOneLeftEdge) {
    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    BallGameModel::Instance()->SetAlwaysPitchStraight(true);
    ForceHit(52.0f, 30.0f);
    RunUntil(
        [] {
            const auto* plate = engine::FindComponent<HomeRunSequenceVariables>();
            return plate != nullptr && plate->statsContainer->IsActiveInHierarchy();
        },
        "the hitter's plate", 120 * probe::kFramesPerSecond);
    RunSeconds(1.0f);

    const HomeRunSequenceVariables& plate = *engine::FindComponent<HomeRunSequenceVariables>();
    const engine::Label& name = *plate.playerName;
    const engine::Label& caption = *name.GetNode().Parent()->Find("Caption")->GetComponent<engine::Label>();
    const float edge = name.WorldRect().min.x;
    const float tolerance = 0.01f * name.WorldRect().Size().x;
    EXPECT_NEAR(caption.WorldRect().min.x, edge, tolerance);
    EXPECT_NEAR(plate.playerPosition->WorldRect().min.x, edge, tolerance);
    // The exit velocity reads as one word, its unit right after the figure.
    const std::string velocity = plate.exitVelocity->Text();
    EXPECT_TRUE(velocity.ends_with(UILocalization::kMilesPerHour())) << velocity;
    EXPECT_EQ(velocity.find(' '), std::string::npos) << velocity;
}

// The figures that a peer sent for a show whose screen never closed, as when the link went in the middle of it, are
// not those of the batter's next home run: its panel shows the hit as this side measured it.
TEST_F(HomeRunScreens, FiguresKeptFromAShowLeftUnfinishedAreNotPutOnTheNextHomeRun) {
    BallGameModel& match = *BallGameModel::Instance();
    match.SetIsHomeRunSequencePlaying(true);
    HomeRunSequenceView::ReceiveHRStats(987.0f, 12.0f, 123.0f);
    match.SetIsHomeRunSequencePlaying(false);

    engine::CreateNode("Batting Practice")->AddComponent<BattingPracticeDebug>();
    match.SetAlwaysPitchStraight(true);
    ForceHit(52.0f, 30.0f);
    RunUntil(
        [] {
            const auto* plate = engine::FindComponent<HomeRunSequenceVariables>();
            return plate != nullptr && plate->statsContainer->IsActiveInHierarchy();
        },
        "the hitter's plate", 120 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    const HomeRunSequenceVariables& plate = *engine::FindComponent<HomeRunSequenceVariables>();
    EXPECT_FALSE(plate.distance->Text().starts_with("987")) << plate.distance->Text();
    EXPECT_FALSE(plate.exitVelocity->Text().starts_with("123")) << plate.exitVelocity->Text();
}

TEST_F(HomeRunScreens, APitcherBroughtInDuringAPauseIsIntroducedWhenThePauseEnds) {
    RunUntil(
        [] {
            return BallGameModel::Instance()->IsValidSubstitutionTiming() &&
                   CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    engine::Animator& panel = *engine::FindComponent<HUDCurrentPitcherView>()->animator;
    ASSERT_TRUE(panel.IsActiveAndEnabled());
    constexpr const char* kSlideIn = "HUDCurrentPitcherIn";

    SimulationManager::Instance()->SetPause(true);
    panel.ResetTrigger(kSlideIn);
    BallGameModel::Instance()->OnPitcherSubstitution.Raise(false, false);
    EXPECT_FALSE(panel.GetBool(kSlideIn)) << "the panel slid in behind the pause";

    SimulationManager::Instance()->SetPause(false);
    EXPECT_TRUE(panel.GetBool(kSlideIn));

    // The pause menu hides the HUD, and gives it back before the match goes on.
    HUDView& hud = *UIScreenFactory::HUDMenuViewInstance();
    panel.ResetTrigger(kSlideIn);
    SimulationManager::Instance()->SetPauseMenu(true);
    hud.SetHudVisibility(false);
    BallGameModel::Instance()->OnPitcherSubstitution.Raise(false, false);
    hud.SetHudVisibility(true);
    ASSERT_TRUE(panel.IsActiveAndEnabled());
    EXPECT_FALSE(panel.GetBool(kSlideIn));
    // The menu lets the match go a moment after it closes; the panel is looked at as the match goes on.
    bool isIntroduced = false;
    SimulationManager::Instance()->OnPauseChanged.Add(
        this, [&](bool pause, bool) { isIntroduced = !pause && panel.GetBool(kSlideIn); });
    SimulationManager::Instance()->SetPauseMenu(false);
    RunUntil([] { return !SimulationManager::Instance()->IsPaused(); }, "the match going on");
    SimulationManager::Instance()->OnPauseChanged.RemoveAll(this);
    EXPECT_TRUE(isIntroduced) << "the reliever was never introduced";
}

TEST_F(HomeRunScreens, ThePitcherPanelSlidesOutAfterItsTimeWhateverTheCameraShows) {
    RunUntil(
        [] {
            return BallGameModel::Instance()->IsValidSubstitutionTiming() &&
                   CameraManager::Instance()->CurrentMode() == CameraMode::Bat;
        },
        "the batter in the box", 120 * probe::kFramesPerSecond);
    RunSeconds(1.0f);
    engine::Animator& panel = *engine::FindComponent<HUDCurrentPitcherView>()->animator;
    constexpr const char* kSlideOut = "HUDCurrentPitcherOut";
    // Held still, a reliever is introduced while the park is shown from elsewhere.
    SimulationManager::Instance()->SetPause(true);
    BallGameModel::Instance()->OnPitcherSubstitution.Raise(false, false);
    CameraManager::Instance()->ChangeMode(CameraMode::FreeCam, 0.0f, false);
    panel.ResetTrigger(kSlideOut);
    RunSeconds(4.5f);
    EXPECT_TRUE(panel.GetBool(kSlideOut));
    SimulationManager::Instance()->SetPause(false);
}

/// Takes the place of the touch controls' segment, which the model would have drawn again.
class ControlsRedraws : public engine::Trackable {
public:
    void UpdateViewBaseOnModel(std::shared_ptr<MHUDControlsDataInformation> data) { ++count; }

    int count = 0;
};

// The touch controls suit what the main user is doing: an automatic fielder only throws once he holds the ball, and an
// assisted or manual fielder whose throw has gone past without a cut-off man runs after it as a fielder without the
// ball.
TEST_F(HudOfAPersonsMatch, TheTouchControlsFollowTheFieldersControlAndTheBall) {
    using enum MHUDControlsDataInformation::DisplayState;
    probe::EnterFullMatch(*this, {.home = eTeam::HRB, .away = eTeam::SOL, .innings = 1, .userSide = TeamSide::Home});
    WaitFor("context", "17");
    RunUntil([] { return BallGameModel::IsValid() && IsMainUserOn(BallGameModel::Instance()->GetDefenseSide()); },
             "the user in the field", 60 * probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(true);
    Options& options = *GameSetup::Current().GetUserDefense()->Options();
    ControlsRedraws redraws;
    MHUDControlsModel model(&redraws, false);

    struct Case {
        eFielderControlType control;
        bool visible;
        bool battingOrPitching;
        bool caught;
        bool cutOff;
        bool overthrown;
        MHUDControlsDataInformation::DisplayState shown;
    };
    const Case cases[] = {
        {eFielderControlType::Automatic, true, true, false, false, false, PITCHING},
        {eFielderControlType::Automatic, false, false, true, false, false, HIDE_ALL},
        {eFielderControlType::Automatic, true, false, false, false, false, FIELDING_AUTO_NO_BALL},
        {eFielderControlType::Automatic, true, false, true, false, false, FIELDING_AUTO_WITH_BALL},
        {eFielderControlType::Automatic, true, false, true, true, true, FIELDING_AUTO_WITH_BALL},
        {eFielderControlType::Assisted, true, false, false, false, false, FIELDING_ASSISTED_NO_BALL},
        {eFielderControlType::Assisted, true, false, true, true, false, FIELDING_ASSISTED_WITH_BALL_CUTOFF},
        {eFielderControlType::Assisted, true, false, true, true, true, FIELDING_ASSISTED_WITH_BALL_CUTOFF},
        {eFielderControlType::Assisted, true, false, true, false, true, FIELDING_MANUAL_NO_BALL},
        {eFielderControlType::Assisted, true, false, true, false, false, FIELDING_ASSISTED_WITH_BALL_NO_CUTOFF},
        {eFielderControlType::Manual, true, false, false, false, false, FIELDING_MANUAL_NO_BALL},
        {eFielderControlType::Manual, true, false, true, true, false, FIELDING_MANUAL_WITH_BALL_CUTOFF},
        {eFielderControlType::Manual, true, false, true, false, true, FIELDING_MANUAL_NO_BALL},
        {eFielderControlType::Manual, true, false, true, false, false, FIELDING_MANUAL_WITH_BALL_NO_CUTOFF},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(each.control) << " visible " << each.visible << " caught "
                                        << each.caught << " cut-off " << each.cutOff << " overthrown "
                                        << each.overthrown);
        options.SetFieldingControlType(each.control);
        const MHUDControlsDataInformation::DisplayState before = model.GetCurrentState();
        const int drawn = redraws.count;
        model.UpdateModel(each.visible, each.battingOrPitching, each.caught, each.cutOff, each.overthrown);
        EXPECT_EQ(model.GetCurrentState(), each.shown);
        EXPECT_EQ(redraws.count - drawn, before == each.shown ? 0 : 1) << "drawn only when the controls change";
    }
    SimulationManager::Instance()->SetPause(false);
}

/// Takes the place of the scoreboard's segment.
class ScoreboardRedraws : public engine::Trackable {
public:
    void UpdateViewBaseOnModel(std::shared_ptr<HUDScoreboardDataInformation> data) { ++count; }

    int count = 0;
};

// The board between two halves names the inning that comes next (the match counts innings from 0) and the three men
// due up for the side that now fields, wrapping round from the ninth to the first in the order; once the game is over
// it names the inning that was played, whichever its half.
TEST_F(HudOfAPersonsMatch, TheScoreboardLeadsIntoTheNextInningAndItsBattersDueUp) {
    probe::EnterFullMatch(*this, {.home = eTeam::HRB, .away = eTeam::SOL, .innings = 1, .userSide = TeamSide::Home});
    WaitFor("context", "17");
    RunUntil([] { return BallGameModel::IsValid() && BallGameModel::Instance()->IsValidSubstitutionTiming(); },
             "a batter at the plate", 60 * probe::kFramesPerSecond);
    SimulationManager::Instance()->SetPause(true);
    BallGameModel& match = *BallGameModel::Instance();
    ScoreboardRedraws redraws;
    HUDScoreBoardModel model(&redraws, false);

    struct Case {
        eInningSide half;
        eGameOverType over;
        int intoInning;
    };
    const Case cases[] = {
        {eInningSide::Top, eGameOverType::GameIsNotOver, 4},
        {eInningSide::Bottom, eGameOverType::GameIsNotOver, 5},
        {eInningSide::Bottom, eGameOverType::QuitGame, 4},
        {eInningSide::Top, eGameOverType::QuitGame, 4},
    };
    match.SetInning(3);
    for (const Case& each : cases) {
        SCOPED_TRACE(testing::Message() << engine::EnumName(each.half) << " " << engine::EnumName(each.over));
        match.SetInningSide(each.half);
        match.SetGameOverType(each.over);
        const int drawn = redraws.count;
        model.UpdateModel();
        EXPECT_EQ(model.Record()->intoInning, each.intoInning);
        EXPECT_EQ(model.Record()->homeTeamAtBat, each.half == eInningSide::Bottom);
        EXPECT_EQ(redraws.count, drawn + 1) << "every showing draws the board";
    }
    match.SetGameOverType(eGameOverType::GameIsNotOver);

    match.SetInningSide(eInningSide::Top);
    const TeamSide dueUp = match.GetDefenseSide();
    match.SetTeamBatterIndex(dueUp, 7);
    model.UpdateModel();
    const LineupCard& card = *match.GetLineup(dueUp);
    const int order[] = {7, 8, 0};
    for (int slot = 0; slot < 3; ++slot) {
        EXPECT_EQ(model.Record()->nextBatters.at(slot).lastName,
                  card.GetCurrentBatterEntry(order[slot])->PlayerData()->LastName())
            << "slot " << slot;
    }
}

}  // namespace
}  // namespace game
