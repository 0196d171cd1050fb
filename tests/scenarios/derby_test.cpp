#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include <fmt/format.h>
#include <functional>
#include <map>
#include <numbers>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/audio/audio.h"
#include "engine/audio/voice.h"
#include "engine/camera/post_effects.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/input/key.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/camera.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting/light.h"
#include "engine/render/materials/texture.h"
#include "engine/render/meshes/skinned_mesh_renderer.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/context/gf_context_component.h"
#include "framework/io/profile_collection.h"
#include "game/audio/audio_scripts.h"
#include "game/audio/sound_components.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/boot/flow/derby_contexts.h"
#include "game/boot/flow/transition_components.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/camera/derby/derby_camera_manager.h"
#include "game/characters/figures/player.h"
#include "game/characters/parts/player_references.h"
#include "game/characters/parts/player_renderer.h"
#include "game/characters/records/uniform_info.h"
#include "game/data/player_data_manager.h"
#include "game/data/players/handedness.h"
#include "game/data/players/player_attributes.h"
#include "game/data/players/player_data.h"
#include "game/data/simulation_data_manager.h"
#include "game/data/teams/team_colors.h"
#include "game/data/teams/team_extension.h"
#include "game/debug/automation/base_automation_script.h"
#include "game/debug/viewer/character_viewer_player.h"
#include "game/derby/derby_audio.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_bracket_entry.h"
#include "game/derby/derby_commentary.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_game_starter.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/derby/derby_pitcher.h"
#include "game/derby/derby_player_controller.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_turn_handler.h"
#include "game/derby/derby_vozazezi.h"
#include "game/input/device_input_writer.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/stadium/lighting/change_time_of_day.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/prompts/prompt_segment_view.h"
#include "game/ui/screens/derby/derby_select_batter_screen.h"
#include "game/ui/screens/derby/derby_settings_models.h"
#include "game/ui/screens/derby/derby_ui.h"
#include "game/ui/screens/derby/hrd_brackets.h"
#include "game/ui/screens/derby/hrd_hit_overlay.h"
#include "game/ui/screens/derby/hrd_hud.h"
#include "game/ui/screens/derby/hrd_pause_replay.h"
#include "game/ui/screens/derby/hrd_round_screens.h"
#include "game/ui/screens/derby/hrd_winner_popup.h"
#include "game/ui/screens/main_menu/gamer_info_panel.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/settings/options_screen_size_context.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/monkey.h"
#include "support/game/live_objects.h"
#include "support/game/scenario_test.h"

namespace game {
namespace {

using Control = HRDBracketSetupPlayerModelData::ControlType;
using probe::kFramesPerSecond;

/// A derby played in the real game, from its start by a setup screen to its champion.
class Derby : public ScenarioTest {
public:
    /// The batters of a club who are not pitchers, as many as asked.
    static std::vector<int> Batters(eTeam team, int count) {
        std::vector<int> ids;
        for (const int id : PlayerDataManager::Instance()->GetPlayerIdsByTeam(team)) {
            const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
            if (player && player->NaturalPosition() != eZarvoTeamPosition::StartingPitcher &&
                player->NaturalPosition() != eZarvoTeamPosition::ReliefPitcher &&
                static_cast<int>(ids.size()) < count) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    /// The player of the league with the most pull power who bats from this side.
    static int Slugger(eHandedness side) {
        int best = -1;
        float bestPower = -1.0f;
        for (const int id : PlayerDataManager::Instance()->GetAllPlayerIds()) {
            const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
            const auto batting = PlayerDataManager::Instance()->GetPlayerBattingAttributes(id);
            if (player && batting && player->BatSide() == side &&
                batting->GetAttribute(eAttributes::Pwr_Pull) > bestPower) {
                best = id;
                bestPower = batting->GetAttribute(eAttributes::Pwr_Pull);
            }
        }
        return best;
    }

    /// Starts a derby as the bracket's setup screen does; the first slot takes the league's best slugger who bats from
    /// the given side, when there is one.
    std::shared_ptr<DerbyData> StartDerby(int rounds, float turnSeconds, std::vector<Control> control,
                                          std::optional<eHandedness> firstBatsFrom = std::nullopt, bool boot = true) {
        return StartDerbyIn(*this, rounds, turnSeconds, std::move(control), firstBatsFrom, boot);
    }

    /// `boot` false starts it from the main menu where the game already stands.
    static std::shared_ptr<DerbyData> StartDerbyIn(probe::Harness& harness, int rounds, float turnSeconds,
                                                   std::vector<Control> control,
                                                   std::optional<eHandedness> firstBatsFrom = std::nullopt,
                                                   bool boot = true) {
        if (boot) {
            probe::BootToMainMenu(harness);
        }
        std::vector<int> ids = Batters(eTeam::KNG, 1 << rounds);
        if (firstBatsFrom) {
            ids.front() = Slugger(*firstBatsFrom);
        }
        return StartDerbyOf(harness, rounds, turnSeconds, control, ids);
    }

    /// Starts a derby of these batters, slot by slot, from the main menu where the game stands.
    static std::shared_ptr<DerbyData> StartDerbyOf(probe::Harness& harness, int rounds, float turnSeconds,
                                                   const std::vector<Control>& control, const std::vector<int>& ids) {
        std::vector<std::shared_ptr<HRDBracketSetupPlayerModelData>> slots;
        for (std::size_t slot = 0; slot < ids.size(); ++slot) {
            auto entry = std::make_shared<HRDBracketSetupPlayerModelData>();
            entry->playerID = ids[slot];
            entry->control = slot < control.size() ? control[slot] : Control::COM;
            entry->humanNumber = entry->control == Control::P1 ? 0 : -1;
            slots.push_back(entry);
        }
        const auto constants = engine::LoadAsset<DerbyConstants>("HomeRunDerby/DerbyConstants.json");
        auto settings = std::make_shared<DerbyData>(constants, rounds, turnSeconds, &slots);
        DerbyGame::Events().DerbyContextStart.Raise(settings);
        harness.RunUntil([] { return DerbyGame::IsValid() && DerbyGame::Instance()->settings() != nullptr; },
                         "the derby loads");
        return settings;
    }

    /// A screen of the derby stands in place of play and waits for its confirm.
    static bool IsShowingAScreen() {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        return derby && derby->derbyUI() != nullptr && derby->derbyUI()->IsShowingResultScreen();
    }

    /// Confirms the screens between turns, as a player does, until `isDone`.
    void PlayUntil(const std::function<bool()>& isDone, const std::string& goal, int seconds) {
        for (int frame = 0; frame < seconds * kFramesPerSecond && !isDone(); frame += kFramesPerSecond / 2) {
            if (IsShowingAScreen()) {
                Press(engine::Key::Enter);
            }
            RunFrames(kFramesPerSecond / 2);
        }
        ASSERT_TRUE(isDone()) << "in vain for " << goal;
    }

    static engine::Ref<DerbyBatter> Batter() {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        return derby && derby->currentTeam[0] ? derby->currentTeam[0]->GetComponent<DerbyBatter>() : nullptr;
    }

    /// Waits for the next pitch, then swings so many frames after its release; the pitch's result.
    DerbyHitInfoData SwingAtNextPitch(int frames, float& lastPitch) {
        std::optional<DerbyHitInfoData> result;
        engine::Trackable listener;
        DerbyGame::Events().DerbyHitResult.Add(&listener, [&result](const DerbyHitInfoData& hit) { result = hit; });
        RunUntil([lastPitch] { return Batter() && Batter()->onHitAttempt && Batter()->timeOfPitch != lastPitch; },
                 "a pitch", 30 * kFramesPerSecond);
        lastPitch = Batter()->timeOfPitch;
        RunFrames(frames);
        Hold(engine::Key::Space, true);
        RunFrame();
        Hold(engine::Key::Space, false);
        RunUntil([&result] { return result.has_value(); }, "the pitch's result", 3 * kFramesPerSecond);
        return *result;
    }

    static bool HasChampion() {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        return derby && derby->settings() && derby->settings()->winningDerbyTeam != nullptr;
    }

    /// From the main menu by the keyboard into a derby of one round of a minute, with the music on or off.
    void EnterADerbyOfOneRound(bool withMusic) {
        using engine::Key;
        const auto selected = [] { return UIKitExtensions::GetSelectedObject(App::M().Device().Primary())->Name(); };
        // The main menu comes back from a derby with the derby's tile chosen.
        if (selected() == "Exhibition") {
            for (const Key step : {Key::Down, Key::Right, Key::Right, Key::Up}) {
                Press(step);
            }
        }
        ASSERT_EQ(selected(), "Derby");
        Press(Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eDerbyLeaderboardContext);
        RunSeconds(1.0f);
        if (App::M().Popup().open()) {
            Press(Key::Enter);
            RunSeconds(0.6f);
        }
        Press(Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eDerbySettingsMenuContext);
        for (const Key step : {Key::Right, Key::Down, Key::Left, Key::Left, Key::Left, Key::Down}) {
            Press(step);
        }
        if (App::M().Settings().Music().GetValue() != withMusic) {
            Press(Key::Left);
        }
        ASSERT_EQ(App::M().Settings().Music().GetValue(), withMusic);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eDerbySelectBatterContext);
        RunSeconds(0.5f);
        Press(Key::Enter);
        WaitFor("context", std::to_string(engine::ToInt(eGameFlowContext::eHomeRunDerbyModeContext)),
                60 * kFramesPerSecond);
        RunUntil([] { return DerbyGame::IsValid() && DerbyGame::Instance()->settings() != nullptr; }, "the derby");
    }

    /// Swings and confirms until the derby is over, then leaves it for the main menu by its last menu.
    void PlayOutAndLeave() {
        using engine::Key;
        for (int press = 0; press < 600 && engine::FindNode("HRD_ReplayMenu") == nullptr; ++press) {
            Press(Key::Space);
            RunSeconds(1.0f);
        }
        ASSERT_NE(engine::FindNode("HRD_ReplayMenu"), nullptr) << "the derby never ended";
        RunSeconds(1.0f);
        Press(Key::Down);
        Press(Key::Enter);
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
        RunSeconds(3.0f);
    }
};

/// The way a player goes with the keyboard alone: from the derby's hub through its settings and its bracket, a changed
/// batter, his own turn with a home run, the winner, a replay and the way out, and an exhibition after it.
TEST_F(Derby, TheKeyboardPlaysADerbyFromItsHubAndLeavesItForAnExhibitionThatPlaysNormally) {
    using engine::Key;
    using enum eGameFlowContext;
    probe::BootToMainMenu(*this);
    for (const Key step : {Key::Down, Key::Right, Key::Right, Key::Up, Key::Enter}) {
        Press(step);
    }
    probe::WaitForScreen(*this, eDerbyLeaderboardContext);
    RunSeconds(1.0f);
    if (App::M().Popup().open()) {
        Press(Key::Enter);
        RunSeconds(0.6f);
    }

    // One round of a minute: the settings wrap from three rounds to one, and the clock steps down to its shortest.
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySettingsMenuContext);
    for (const Key step : {Key::Right, Key::Down, Key::Left, Key::Left, Key::Left}) {
        Press(step);
    }
    EXPECT_EQ(App::M().Settings().NumberOfRounds().GetValue(), 1);
    EXPECT_EQ(App::M().Settings().RoundTime().GetValue(), 60);

    // The person's slot takes another batter from the list.
    Press(Key::Enter);
    probe::WaitForScreen(*this, eDerbySelectBatterContext);
    auto& setup = *engine::FindNode("DerbySelectBatter")->GetComponent<HRDBracketSetupMenuUIController>();
    // A bracket of one match draws no joins of the pairs that later rounds would have.
    RunSeconds(0.5f);
    for (const char* join : {"Pair00", "Pair01", "Pair10", "Pair11"}) {
        const engine::Node* node = engine::FindNode(join);
        EXPECT_TRUE(node == nullptr || !node->IsActiveInHierarchy()) << join;
    }
    const int firstBatter = setup.Model()->Slot(0).PlayerSlotData()->playerID;
    Press(Key::Down);
    ASSERT_EQ(setup.CursorIndex(), 0);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_TRUE(App::M().Popup().open());
    Press(Key::Down);
    Press(Key::Down);
    RunSeconds(0.3f);
    Press(Key::Enter);
    RunSeconds(1.0f);
    ASSERT_FALSE(App::M().Popup().open());
    const int chosen = setup.Model()->Slot(0).PlayerSlotData()->playerID;
    EXPECT_NE(chosen, firstBatter);
    Press(Key::Up);
    ASSERT_EQ(setup.CursorIndex(), -1);
    Press(Key::Enter);
    WaitFor("context", std::to_string(engine::ToInt(eHomeRunDerbyModeContext)), 60 * kFramesPerSecond);
    RunUntil([] { return DerbyGame::IsValid() && DerbyGame::Instance()->settings() != nullptr; }, "the derby");
    const std::shared_ptr<DerbyData> settings = DerbyGame::Instance()->settings();
    ASSERT_EQ(settings->numRoundsTotal, 1);
    EXPECT_EQ(settings->derbyTeamDatas.front()->batterData->Id(), chosen);

    // The bracket comes first, then the match-up; his turn begins after the flight round the park.
    engine::Trackable cameraListener;
    int introFlights = 0;
    DerbyGame::Events().OnCameraChange.Add(&cameraListener, [&introFlights](DerbyCameraState, DerbyCameraState now) {
        introFlights += now == DerbyCameraState::HRDIntro ? 1 : 0;
    });
    RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the bracket", 30 * kFramesPerSecond);
    // Its one match and the winner's place stand in the middle of the screen, not in its right half.
    RunSeconds(0.5f);
    {
        const engine::Node& bracket = *engine::FindNode("HRD_Brackets");
        const auto rectOf = [&bracket](const char* name) {
            return bracket.FindDescendant(name)->GetComponent<engine::Widget>()->WorldRect();
        };
        const engine::UiRect screen = engine::UiRoot::Main()->WorldRect();
        const float left = rectOf("AnchorRound3Match1BatterA").min.x - screen.min.x;
        const float right = screen.max.x - rectOf("AnchorWinnerBatter").max.x;
        EXPECT_NEAR(left, right, 0.02f * screen.Size().x);
    }
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    EXPECT_EQ(introFlights, 1);
    EXPECT_EQ(Batter()->derbyTeamData->batterData->Id(), chosen);
    // The player's name steps aside for the derby's play, as it does for a match.
    const GamerInfoPanel& panel = *App::V().IndependentMV()->GamerTagHeader;
    EXPECT_FLOAT_EQ(panel.GetComponent<engine::Widget>()->Alpha() *
                        panel.GetNode().FindDescendant("Pill")->GetComponent<engine::Widget>()->Alpha(),
                    0.0f);

    // Swings at the pitches until one leaves the park; it counts with its distance once it has reached the fence.
    float lastPitch = -1.0f;
    std::optional<DerbyHitInfoData> homeRun;
    for (int pitch = 0; !homeRun && pitch < 20 && DerbyGame::Instance()->DerbyGameTimeRemaining() > 5.0f; ++pitch) {
        const DerbyHitInfoData hit = SwingAtNextPitch(8 + pitch % 4, lastPitch);
        if (hit.hitResult == HitResult::HomeRun) {
            homeRun = hit;
        }
    }
    ASSERT_TRUE(homeRun.has_value()) << "a home run in the person's turn";
    const auto turn = [&settings] { return settings->GetCurrentMatch()->turns.front(); };
    RunUntil([&] { return turn().numberOfHRs.value_or(0) >= 1; }, "the home run counted", 10 * kFramesPerSecond);
    EXPECT_FLOAT_EQ(turn().longestHRDistance.value_or(0.0f), homeRun->distance);
    EXPECT_GT(homeRun->distance, 300.0f);

    // The computer bats, the winner is named, the standings follow, then the replay menu.
    PlayUntil([] { return App::M().Popup().open(); }, "the winner", 120);
    ASSERT_TRUE(HasChampion());
    RunSeconds(1.0f);
    // A confirm addressed to another element leaves the winner's popup up; the popup's own closes it.
    {
        engine::Node* elsewhere = engine::CreateNode("Elsewhere");
        UIElement& other = *elsewhere->AddComponent<UIElement>();
        PopupUIController* popup = App::M().Popup().View()->PopupController();
        ASSERT_TRUE(popup != nullptr && popup->Element() != nullptr);
        ASSERT_NE(other.id(), popup->Element()->id());
        EXPECT_FALSE(
            popup->HandleSelectInput(&other, App::M().Device().Primary(), UIInputType::SELECT, UIInputState::DOWN));
        RunSeconds(0.5f);
        EXPECT_TRUE(App::M().Popup().open()) << "a confirm meant for another element closed the winner";
        engine::Destroy(elsewhere);
    }
    Press(Key::Enter);
    RunUntil([] { return engine::FindNode("HRD_Leaderboard") != nullptr; }, "the standings", 10 * kFramesPerSecond);
    RunSeconds(1.0f);
    // Whatever the leaderboard service returns, the standings head with the champion's own totals of this derby.
    const std::optional<DerbyTurnResult> champion = settings->GetWinningTeamResult();
    ASSERT_TRUE(champion && champion->team && champion->team->batterData);
    const auto shown = [](const char* name) {
        const engine::Node* node = engine::FindNode(name);
        return node != nullptr ? node->GetComponent<engine::Label>()->Text() : std::string("missing");
    };
    const PlayerData& winner = *champion->team->batterData;
    EXPECT_EQ(shown("ChampionRank"), "1");
    EXPECT_EQ(shown("ChampionName"), winner.FirstName() + " " + winner.LastName());
    EXPECT_EQ(shown("ChampionHR"), std::to_string(champion->numberOfHRs.value_or(0)));
    EXPECT_EQ(shown("ChampionTotal"), fmt::format("{:.7g}", champion->totalDistance.value_or(0.0f)));
    Press(Key::Enter);
    RunUntil([] { return engine::FindNode("HRD_ReplayMenu") != nullptr; }, "the replay menu", 10 * kFramesPerSecond);
    RunSeconds(1.0f);

    // Replay starts the same two again from the bracket; the pause menu's last entry leaves for the main menu.
    Press(Key::Enter);
    RunUntil([&settings] { return !settings->derbyStarted && engine::FindNode("HRD_Brackets") != nullptr; },
             "the bracket of the replay", 10 * kFramesPerSecond);
    EXPECT_FALSE(settings->winningDerbyTeam);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the replay's first turn", 60);
    EXPECT_EQ(introFlights, 2) << "the replay opens with the flight again, and the computer's turn had none";
    Press(Key::P);
    RunSeconds(0.5f);
    ASSERT_TRUE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
    Press(Key::Down);
    Press(Key::Down);
    EXPECT_EQ(engine::UiInput::Get().Selected(0)->Name(), "Quit");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eTileMainMenuContext);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    // An exhibition of one inning, played through its box score.
    RunSeconds(1.0f);
    for (const Key step : {Key::Down, Key::Left, Key::Left, Key::Up}) {
        Press(step);
    }
    ASSERT_EQ(UIKitExtensions::GetSelectedObject(App::M().Device().Primary())->Name(), "Exhibition");
    Press(Key::Enter);
    probe::WaitForScreen(*this, eExhibitionModeContext);
    Press(Key::C);
    RunSeconds(1.0f);
    for (int step = 0; step < GameSetup::kDefaultNbInnings - 1; ++step) {
        Press(Key::Left);
        RunFrames(4);
    }
    Press(Key::Escape);
    RunSeconds(1.0f);
    ASSERT_EQ(GameSetup::Current().NbInnings(), 1);
    EXPECT_EQ(GameSetup::Current().GameMode(), eGameMode::Exhibition);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eExhibitionChoosePitcherContext);
    Press(Key::Enter);
    probe::WaitForScreen(*this, eExhibitionModifyLineupContext);
    Press(Key::P);
    WaitFor("context", std::to_string(engine::ToInt(eInGameContext)), 120 * kFramesPerSecond);
    for (int presses = 0; presses < 2000 && UIScreenFactory::Get(UIScreenID::ePostGameStats) == nullptr; ++presses) {
        Press(Key::Space);
        RunSeconds(1.3f);
    }
    ASSERT_NE(UIScreenFactory::Get(UIScreenID::ePostGameStats), nullptr) << "the exhibition reached its box score";
    // A derby left by its pause menu leaves no manager behind either.
    EXPECT_FALSE(DerbyGame::IsValid());
}

// The derby's manager, its camera, and the templates, figures' materials and pictures that it holds go when the player
// leaves: a match played after a derby would otherwise be drawn with all of them still in memory.
TEST_F(Derby, ADerbyThatHasBeenLeftLeavesNothingOfItselfOnTheMainMenu) {
    probe::BootToMainMenu(*this);
    RunSeconds(3.0f);
    const LiveObjects before = LiveObjects::Now();
    EnterADerbyOfOneRound(true);
    PlayOutAndLeave();
    EXPECT_FALSE(DerbyGame::IsValid());
    // What nothing holds any more is forgotten at the next change of scene; what the derby still holds is not.
    engine::ReleaseUnusedAssets();
    RunFrames(2);
    const LiveObjects after = LiveObjects::Now();
    EXPECT_EQ(after.nodes, before.nodes);
    EXPECT_LE(after.trackables, before.trackables);

    // The next derby makes its manager anew and plays as the first did, and its entry clears the back end's loading
    // flag again, whatever the way out left in it.
    Utils::HasEnteredBackEndLoadingFlow() = true;
    EnterADerbyOfOneRound(true);
    EXPECT_FALSE(Utils::HasEnteredBackEndLoadingFlow());
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
}

/// Notes when the derby context's own component and its park's transition begin and end leaving, by frame.
class DerbyLeaveSteps : public framework::GFContextComponent::IClassEventHandler {
public:
    struct Step {
        int frame;
        std::string what;
    };

    int frame = 0;
    std::vector<Step> steps;

    void OnActionStart(framework::GFContextComponent& component, framework::GFContextAction action) override {
        Note(component, action, "start");
    }
    void OnActionTask(framework::GFContextComponent&, framework::GFContextAction, std::uint32_t) override {}
    void OnActionDone(framework::GFContextComponent& component, framework::GFContextAction action) override {
        Note(component, action, "done");
    }
    void OnStartRunning(framework::GFContextComponent&) override {}
    void OnStopRunning(framework::GFContextComponent&) override {}

    /// The frame of the first such step; -1 when there was none.
    int FrameOf(const std::string& what) const {
        const auto found = std::ranges::find(steps, what, &Step::what);
        return found != steps.end() ? found->frame : -1;
    }
    std::ptrdiff_t OrderOf(const std::string& what) const {
        return std::ranges::find(steps, what, &Step::what) - steps.begin();
    }

private:
    void Note(framework::GFContextComponent& component, framework::GFContextAction action, const char* step) {
        if (action != framework::GFContextAction::eLeave) {
            return;
        }
        if (dynamic_cast<InDerbyComponent*>(&component) != nullptr) {
            steps.push_back({frame, fmt::format("derby {}", step)});
        } else if (dynamic_cast<TransitionInDerbyComponent*>(&component) != nullptr) {
            steps.push_back({frame, fmt::format("transition {}", step)});
        }
    }
};

// The derby's own component is done leaving in the frame in which it begins, and the park's way out to the menus waits
// for it.
TEST_F(Derby, LeavingADerbyEndsItsOwnStepAtOnceAndOnlyThenTheParkIsLeft) {
    StartDerby(1, 20.0f, {});
    PlayUntil(&Derby::HasChampion, "a champion", 120);
    const auto steps = std::make_shared<DerbyLeaveSteps>();
    engine::Trackable listener;
    OnFrameRun.Add(&listener, [&steps](double) { ++steps->frame; });
    framework::GFContextComponent::SetClassEventHandler(steps);
    PlayOutAndLeave();
    framework::GFContextComponent::SetClassEventHandler(nullptr);
    ASSERT_NE(steps->FrameOf("derby start"), -1);
    EXPECT_EQ(steps->FrameOf("derby done"), steps->FrameOf("derby start"));
    ASSERT_NE(steps->FrameOf("transition start"), -1);
    EXPECT_LT(steps->OrderOf("derby done"), steps->OrderOf("transition start"));
    EXPECT_NE(steps->FrameOf("transition done"), -1) << "the park was left";
}

TEST_F(Derby, TheWayIntoADerbyIsNotedWhileItsParkLoadsAndForgottenOnArrival) {
    probe::BootToMainMenu(*this);
    bool notedWhileLoading = false;
    engine::Trackable listener;
    OnFrameRun.Add(&listener,
                   [&](double) { notedWhileLoading = notedWhileLoading || Utils::HasEnteredBackEndLoadingFlow(); });
    EnterADerbyOfOneRound(true);
    RunSeconds(1.0f);
    EXPECT_TRUE(notedWhileLoading);
    EXPECT_FALSE(Utils::HasEnteredBackEndLoadingFlow());
}

// The music option holds for every derby, the first of a sitting too, whose manager did not yet exist when it was read.
TEST_F(Derby, TheDerbysOwnMusicPlaysAsTheOptionSaysInTheFirstDerbyOfASittingAndInTheNext) {
    probe::BootToMainMenu(*this);
    const engine::Audio& mixer = engine::Global<engine::Audio>();
    for (const bool withMusic : {false, true, false}) {
        EnterADerbyOfOneRound(withMusic);
        PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box",
                  60);
        RunSeconds(1.0f);
        const PlaylistMusic* music = DerbyGame::Instance()->GetNode().GetComponentInChildren<PlaylistMusic>(true);
        ASSERT_NE(music, nullptr);
        std::vector<std::string> tracks = music->audioIDs;
        std::ranges::sort(tracks);
        std::vector<std::string> playing = mixer.Playlist();
        std::ranges::sort(playing);
        EXPECT_EQ(mixer.IsPlaylistPlaying() && playing == tracks, withMusic) << "music option " << withMusic;
        PlayOutAndLeave();
    }
}

// The menus' music comes back on the main menu however the derby was left, and whether or not it played its own.
TEST_F(Derby, TheMainMenuPlaysMusicAgainAfterADerbyLeftByItsLastMenuOrByItsPauseMenu) {
    using engine::Key;
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    const engine::Audio& mixer = engine::Global<engine::Audio>();
    ASSERT_TRUE(mixer.IsPlaylistPlaying() && mixer.Music() != nullptr) << "the main menu's music at the start";
    for (const bool byPause : {false, true}) {
        EnterADerbyOfOneRound(!byPause);
        if (byPause) {
            PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; },
                      "the batter in the box", 60);
            RunSeconds(1.0f);
            Press(Key::P);
            RunSeconds(0.5f);
            ASSERT_TRUE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
            Press(Key::Down);
            Press(Key::Down);
            ASSERT_EQ(engine::UiInput::Get().Selected(0)->Name(), "Quit");
            Press(Key::Enter);
            probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
            RunSeconds(3.0f);
        } else {
            PlayOutAndLeave();
        }
        EXPECT_TRUE(mixer.IsPlaylistPlaying() && mixer.Music() != nullptr)
            << (byPause ? "after a derby quit from its pause menu" : "after a derby played out");
    }
}

// The main menu that a derby leads back to plays the menus' own tracks, with the derby's music on or off, and not the
// derby's, whose names the menus' song bar does not know.
TEST_F(Derby, TheMainMenuThatADerbyLeadsBackToPlaysTheMenusOwnTracks) {
    probe::BootToMainMenu(*this);
    RunSeconds(1.0f);
    const engine::Audio& mixer = engine::Global<engine::Audio>();
    std::vector<std::string> menuTracks = AudioScripts::Instance()->MusicMenus->audioIDs;
    std::ranges::sort(menuTracks);
    for (const bool withMusic : {true, false}) {
        EnterADerbyOfOneRound(withMusic);
        PlayOutAndLeave();
        const std::string after = fmt::format("after a derby with its music option {}", withMusic);
        ASSERT_TRUE(mixer.Music()) << after;
        std::vector<std::string> playlist = mixer.Playlist();
        std::ranges::sort(playlist);
        EXPECT_EQ(playlist, menuTracks) << after;
        EXPECT_EQ(std::ranges::count(menuTracks, mixer.Music()->Id()), 1) << after << ": " << mixer.Music()->Id();
    }
}

TEST_F(Derby, AnAllComputerDerbyOfThreeRoundsCrownsOneChampion) {
    const std::shared_ptr<DerbyData> settings = StartDerby(3, 240.0f, {});
    PlayUntil(&Derby::HasChampion, "a champion", 120);
    int matchesWon = 0;
    for (const DerbyData::DerbyRoundData& round : settings->rounds) {
        for (const DerbyData::DerbyMatchData& match : round.matches) {
            for (const DerbyData::DerbyTurnData& turn : match.turns) {
                matchesWon += turn.isWinner.value_or(false) ? 1 : 0;
            }
        }
    }
    EXPECT_EQ(matchesWon, 7);
    EXPECT_EQ(settings->winningDerbyTeam->status, eDerbyEliminationStatus::eThroughToNextRound);
}

TEST_F(Derby, APlayersTurnPitchesAndEndsWhenTheClockRunsOut) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    // The clock of a one-minute turn passes its half once, just below thirty seconds, and a turn this short never
    // calls its last minute.
    engine::Trackable listener;
    std::vector<float> halfWay;
    int lastMinute = 0;
    DerbyGame::Events().DerbyHalfWayPoint.Add(
        &listener, [&halfWay] { halfWay.push_back(DerbyGame::Instance()->DerbyGameTimeRemaining()); });
    DerbyGame::Events().DerbyOneMinuteLeft.Add(&listener, [&lastMinute] { ++lastMinute; });
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return derby && derby->derbyPlayerController().currentVozazezi;
        },
        "the first pitch", 60);
    PlayUntil(&Derby::HasChampion, "a champion", 200);
    ASSERT_EQ(halfWay.size(), 1u);
    EXPECT_LT(halfWay.front(), 30.0f);
    EXPECT_GT(halfWay.front(), 30.0f - 2.0f / kFramesPerSecond);
    EXPECT_EQ(lastMinute, 0);
}

// The picture's size is the derby's too: its camera shrinks about the middle with the interface's, and stays so as
// the turn goes on.
TEST_F(Derby, ThePicturesSizeShrinksTheDerbysCameraWithTheInterfaces) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    const auto* cameras = dynamic_cast<DerbyCameraManager*>(DerbyGame::Instance()->cameraManager());
    ASSERT_TRUE(cameras != nullptr && cameras->DerbyCamera() != nullptr);
    constexpr float kStep = 0.01f;
    OptionsScreenSizeComponent::SetRectSize(4, kStep);
    RunSeconds(1.0f);
    const engine::Rect viewport = cameras->DerbyCamera()->viewport;
    EXPECT_FLOAT_EQ(viewport.x, 0.02f);
    EXPECT_FLOAT_EQ(viewport.y, 0.02f);
    EXPECT_FLOAT_EQ(viewport.width, 0.96f);
    EXPECT_FLOAT_EQ(viewport.height, 0.96f);
    EXPECT_FLOAT_EQ(UIManager::Instance()->UIKitCamera->viewport.width, 0.96f);

    OptionsScreenSizeComponent::SetRectSize(0, kStep);
    EXPECT_FLOAT_EQ(cameras->DerbyCamera()->viewport.width, 1.0f);
    EXPECT_FLOAT_EQ(cameras->DerbyCamera()->viewport.x, 0.0f);
}

/// The bracket that comes up after a person's turn plays the computer's turn that answers it and then marks the match's
/// winner and loser, the person's place among them, though his turn had been batted before the bracket came up.
TEST_F(Derby, TheBracketAfterAPersonsTurnMarksHisPlaceWonOrLostOnceTheComputerHasAnswered) {
    const std::shared_ptr<DerbyData> settings = StartDerby(2, 20.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter().Get() != nullptr; }, "the person's turn", 60);
    PlayUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the bracket after the turn", 60);
    RunSeconds(5.0f);
    const std::optional<bool> personWon = settings->rounds.front().matches.front().turns.front().isWinner;
    ASSERT_TRUE(personWon.has_value());
    auto* bracket = engine::FindNode("HRD_Brackets")->GetComponentInChildren<HRD_BracketsVariables>();
    ASSERT_NE(bracket, nullptr);
    const auto place = std::ranges::find_if(bracket->Cells(), [](const HRD_BracketsVariables::bracketUnit& cell) {
        return cell.roundNum == 1 && cell.matchNum == 1 && cell.turnNum == 1;
    });
    ASSERT_NE(place, bracket->Cells().end());
    ASSERT_NE(place->slot->stateAnimator.Get(), nullptr);
    EXPECT_TRUE(place->slot->stateAnimator->CurrentState(0).IsName(*personWon ? "Winner" : "Loser"));
}

/// The bracket after a person's lost turn plays out the rest of the derby and marks the final's winner and loser as it
/// does every other match's, though nothing follows the final but the champion's place.
TEST_F(Derby, TheBracketThatPlaysOutTheFinalMarksItsWinnerAndLoser) {
    probe::BootToMainMenu(*this);
    // The person never swings; the league's best slugger answers him.
    std::vector<int> ids = Batters(eTeam::KNG, 4);
    ids[1] = Slugger(eHandedness::Right);
    const std::shared_ptr<DerbyData> settings =
        StartDerbyOf(*this, 2, 240.0f, {Control::P1, Control::COM, Control::COM, Control::COM}, ids);
    PlayUntil([] { return Batter().Get() != nullptr; }, "the person's turn", 60);
    PlayUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the bracket after the turn", 600);
    ASSERT_EQ(settings->GetResultsOfTurn(1, 1, 1, true)->turnIsWinner, std::optional<bool>(false));
    // Five turns, each a second apart, and the pauses after each match.
    RunSeconds(12.0f);
    ASSERT_NE(settings->winningDerbyTeam, nullptr);
    auto* bracket = engine::FindNode("HRD_Brackets")->GetComponentInChildren<HRD_BracketsVariables>();
    ASSERT_NE(bracket, nullptr);
    for (int turn = 1; turn <= 2; ++turn) {
        const std::optional<DerbyTurnResult> result = settings->GetResultsOfTurn(2, 1, turn, true);
        ASSERT_TRUE(result.has_value() && result->turnIsWinner.has_value());
        const auto place =
            std::ranges::find_if(bracket->Cells(), [turn](const HRD_BracketsVariables::bracketUnit& cell) {
                return cell.roundNum == 2 && cell.matchNum == 1 && cell.turnNum == turn;
            });
        ASSERT_NE(place, bracket->Cells().end());
        ASSERT_NE(place->slot->stateAnimator.Get(), nullptr);
        EXPECT_TRUE(place->slot->stateAnimator->CurrentState(0).IsName(*result->turnIsWinner ? "Winner" : "Loser"))
            << "turn " << turn;
    }
}

/// The opening bracket of a derby of one, two or three rounds.
class DerbyBracketShape : public Derby, public ::testing::WithParamInterface<int> {
protected:
    HRD_BracketsVariables* OpeningBracket() {
        StartDerby(GetParam(), 60.0f, {Control::P1});
        RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the opening bracket",
                 60 * kFramesPerSecond);
        RunSeconds(1.0f);
        return engine::FindNode("HRD_Brackets")->GetComponentInChildren<HRD_BracketsVariables>();
    }

    static const HRD_BracketsVariables::bracketUnit* CellOf(const HRD_BracketsVariables& bracket, int round, int match,
                                                            int turn) {
        for (const HRD_BracketsVariables::bracketUnit& cell : bracket.Cells()) {
            if (cell.roundNum == round && cell.matchNum == match && cell.turnNum == turn) {
                return &cell;
            }
        }
        return nullptr;
    }

    static bool Shows(const HRD_BracketsVariables::bracketUnit& cell, std::string_view state) {
        return cell.slot != nullptr && cell.slot->stateAnimator != nullptr &&
               cell.slot->stateAnimator->CurrentState(0).IsName(state);
    }
};

/// A shorter derby leaves the earlier columns of the bracket empty and fills the later ones, and its champion's place
/// stands for the round after its last; the title names the first round, or the final when there is only one.
TEST_P(DerbyBracketShape, AShorterDerbyEmptiesTheEarlierColumnsAndTitlesItsRound) {
    const int rounds = GetParam();
    HRD_BracketsVariables* bracket = OpeningBracket();
    ASSERT_NE(bracket, nullptr);
    const std::vector<HRD_BracketsVariables::bracketUnit>& cells = bracket->Cells();
    ASSERT_EQ(cells.size(), 15u);
    // Eight places, four, two, then the champion's; a derby of r rounds takes the last r columns.
    const std::array<int, 3> columnStart = {0, 8, 12};
    for (int column = 0; column < 3; ++column) {
        const int round = column - (3 - rounds) + 1;
        for (int i = 0; i < (8 >> column); ++i) {
            const HRD_BracketsVariables::bracketUnit& cell = cells[static_cast<size_t>(columnStart[column] + i)];
            if (round < 1) {
                EXPECT_EQ(cell.roundNum, 0) << "column " << column << " place " << i;
                EXPECT_TRUE(Shows(cell, "Empty")) << "column " << column << " place " << i;
                continue;
            }
            EXPECT_EQ(cell.roundNum, round) << "column " << column << " place " << i;
            EXPECT_EQ(cell.matchNum, i / 2 + 1) << "column " << column << " place " << i;
            EXPECT_EQ(cell.turnNum, i % 2 + 1) << "column " << column << " place " << i;
            EXPECT_TRUE(Shows(cell, round == 1 ? "Normal" : "Empty")) << "column " << column << " place " << i;
        }
    }
    const HRD_BracketsVariables::bracketUnit& champion = cells.back();
    EXPECT_EQ(champion.roundNum, rounds + 1);
    EXPECT_EQ(champion.matchNum, 1);
    EXPECT_EQ(champion.turnNum, 1);
    EXPECT_EQ(bracket->Winner(), &champion);

    // The title bar writes its heading in capitals.
    std::string title = engine::Localize(rounds == 1 ? "HomeRunDerbyFinalRound" : "HomeRunDerbyRound1");
    std::ranges::transform(title, title.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    const auto labels = bracket->GetComponentsInChildren<engine::Label>(true);
    EXPECT_TRUE(std::ranges::any_of(labels, [&title](const engine::Label* label) {
        return label->GetNode().Name() == "Heading" && label->Text() == title;
    })) << title;
}

INSTANTIATE_TEST_SUITE_P(Rounds, DerbyBracketShape, ::testing::Values(1, 2, 3));

/// A match's winner goes on to the next round's match of his pair, the odd match's into its first place and the even
/// match's into its second; the final's goes to the champion's place.
TEST_F(DerbyBracketShape, EachWinnerGoesOnToThePlaceOfHisPairInTheNextRound) {
    StartDerby(3, 60.0f, {Control::P1});
    RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the opening bracket", 60 * kFramesPerSecond);
    RunSeconds(1.0f);
    auto* bracket = engine::FindNode("HRD_Brackets")->GetComponentInChildren<HRD_BracketsVariables>();
    ASSERT_NE(bracket, nullptr);
    struct Advance {
        std::array<int, 3> from;
        std::array<int, 3> to;
    };
    const std::array<Advance, 6> advances = {{
        {{1, 1, 2}, {2, 1, 1}},
        {{1, 2, 1}, {2, 1, 2}},
        {{1, 3, 1}, {2, 2, 1}},
        {{1, 4, 2}, {2, 2, 2}},
        {{2, 2, 1}, {3, 1, 2}},
        {{3, 1, 2}, {4, 1, 1}},
    }};
    for (const Advance& advance : advances) {
        const auto* from = CellOf(*bracket, advance.from[0], advance.from[1], advance.from[2]);
        ASSERT_NE(from, nullptr);
        const auto* to = bracket->GetFollowingBracket(*from, 2);
        ASSERT_NE(to, nullptr);
        EXPECT_EQ((std::array<int, 3>{to->roundNum, to->matchNum, to->turnNum}), advance.to)
            << "from round " << advance.from[0] << " match " << advance.from[1];
    }
}

/// A place shows its batter's home runs and his longest one rounded to the foot with the feet beside it, and dashes
/// with no feet for a turn that has not been batted.
TEST_F(DerbyBracketShape, APlaceShowsItsLongestHomeRunToTheFootAndDashesBeforeItsTurn) {
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 60.0f, {Control::P1});
    RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the opening bracket", 60 * kFramesPerSecond);
    RunSeconds(1.0f);
    auto* bracket = engine::FindNode("HRD_Brackets")->GetComponentInChildren<HRD_BracketsVariables>();
    ASSERT_NE(bracket, nullptr);
    settings->MatchStarted();
    settings->AddHit(DerbyHitInfoData(HitResult::HomeRun, nullptr, 398.2f));
    settings->AddHit(DerbyHitInfoData(HitResult::HomeRun, nullptr, 412.6f));
    bracket->Init(HRD_BracketsVariables::AnimationPlayType::SnapInto);

    const auto* batted = CellOf(*bracket, 1, 1, 1);
    const auto* waiting = CellOf(*bracket, 1, 1, 2);
    ASSERT_TRUE(batted != nullptr && waiting != nullptr);
    EXPECT_EQ(batted->slot->HR->Text(), "2");
    EXPECT_EQ(batted->slot->distance->Text(), "413");
    EXPECT_EQ(batted->slot->feetLabel->Text(), engine::Localize("FeetAbbreviation"));
    EXPECT_EQ(waiting->slot->HR->Text(), "-");
    EXPECT_EQ(waiting->slot->distance->Text(), "-");
    EXPECT_EQ(waiting->slot->feetLabel->Text(), "");
}

/// The pitcher's protective screen stands up for the first turn of a derby only after the intro has had its time, and
/// at once for every later turn; it is turned for the hand the pitcher throws with.
TEST_F(Derby, TheProtectiveScreenWaitsForTheFirstTurnsIntroAndStandsAtOnceForTheNext) {
    StartDerby(1, 10.0f, {Control::P1, Control::P1});
    DerbyGame& derby = *DerbyGame::Instance();
    // The park of the derby has none of its own: one stands in from the opening bracket on.
    RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the opening bracket", 60 * kFramesPerSecond);
    derby.lScreen = engine::CreateNode("ProtectiveScreen", &derby.GetNode());
    derby.lScreen->SetActive(false);
    std::vector<float> turnStarts;
    engine::Trackable listener;
    DerbyGame::Events().DerbyTurnStart.Add(
        &listener, [&turnStarts](engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>, engine::Ref<DerbyCatcher>) {
            turnStarts.push_back(engine::Time::Now());
        });
    // Frame by frame, with the screens between turns confirmed on the half second, the delay from each turn's figures
    // to its screen standing up.
    std::vector<float> delays;
    for (int frame = 0; frame < 240 * kFramesPerSecond && delays.size() < 2; ++frame) {
        if (frame % (kFramesPerSecond / 2) == 0 && IsShowingAScreen()) {
            Press(engine::Key::Enter);
        }
        RunFrame();
        if (!derby.lScreen || !derby.lScreen->IsActive()) {
            continue;
        }
        ASSERT_EQ(turnStarts.size(), delays.size() + 1);
        delays.push_back(engine::Time::Now() - turnStarts.back());
        const engine::Ref<DerbyPitcher> pitcher = derby.currentTeam[1]->GetComponent<DerbyPitcher>();
        ASSERT_NE(pitcher.Get(), nullptr);
        EXPECT_EQ(derby.lScreen->LocalScale().x, pitcher->RightHanded() ? 1.0f : -1.0f) << "turn " << delays.size();
        derby.lScreen->SetActive(false);
    }
    ASSERT_EQ(delays.size(), 2u) << "the turns of both persons";
    EXPECT_NEAR(delays[0], 3.4f, 1.5f / kFramesPerSecond);
    EXPECT_NEAR(delays[1], 1.0f / kFramesPerSecond, 0.5f / kFramesPerSecond);
}

/// A turn that runs out under a hit's overlay keeps its figures and its result waiting until the overlay has gone, and
/// goes on in the frame in which it goes.
TEST_F(Derby, ATurnOverWaitsForTheHitOverlayToGoAndGoesOnAsItGoes) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, eHandedness::Left);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    DerbyGame& derby = *DerbyGame::Instance();
    auto& screens = dynamic_cast<DerbyUI&>(*derby.derbyUI());
    bool over = false;
    engine::Trackable listener;
    DerbyGame::Events().DerbyTurnOver.Add(
        &listener, [&over](engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>) { over = true; });
    // The clock runs out while the last pitch is hit: the turn is over once the ball is down, and the hit's overlay
    // stays a little longer.
    float lastPitch = -1.0f;
    bool hit = false;
    for (int pitch = 0; !hit && pitch < 40; ++pitch) {
        const DerbyHitInfoData result = SwingAtNextPitch(8 + pitch % 4, lastPitch);
        hit = result.hitResult == HitResult::HomeRun && result.VozazeziTrajectory() != nullptr;
    }
    ASSERT_TRUE(hit) << "a home run";
    derby.SetDerbyGameTimeRemaining(0.1f);
    RunUntil([&over] { return over; }, "the end of the turn", 20 * kFramesPerSecond);
    ASSERT_TRUE(screens.HasHitOverlay()) << "the overlay outlasts the turn";

    bool overlayGone = false;
    for (int frame = 0; frame < 10 * kFramesPerSecond && !overlayGone; ++frame) {
        ASSERT_NE(derby.currentTeam[0].Get(), nullptr) << "the figures wait for the overlay";
        ASSERT_FALSE(IsShowingAScreen()) << "so does the match's result";
        RunFrame();
        overlayGone = !screens.HasHitOverlay();
    }
    ASSERT_TRUE(overlayGone);
    RunFrame();
    EXPECT_EQ(derby.currentTeam[0].Get(), nullptr);
    EXPECT_TRUE(IsShowingAScreen());
}

/// A computer who bats first is played out on the opening bracket as soon as it is confirmed, with no second bracket,
/// and the match-up leads to the person's turn.
TEST_F(Derby, AComputerWhoBatsFirstIsPlayedOutOnTheConfirmedOpeningBracketAndTheMatchUpLeadsToThePerson) {
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 20.0f, {Control::COM, Control::P1});
    std::vector<std::string> screens;
    engine::Ref<engine::Node> shown;
    for (int frame = 0; frame < 120 * kFramesPerSecond && !Batter(); ++frame) {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        auto* ui = derby ? dynamic_cast<DerbyUI*>(derby->derbyUI()) : nullptr;
        engine::Node* screen = ui != nullptr ? ui->CurrentActiveUI() : nullptr;
        if (screen != nullptr && screen != shown.Get()) {
            screens.push_back(screen->Name());
        }
        shown = screen;
        if (screen != nullptr && frame % (kFramesPerSecond / 2) == 0) {
            Press(engine::Key::Enter);
        }
        RunFrame();
    }
    ASSERT_TRUE(Batter());
    EXPECT_EQ(screens, (std::vector<std::string>{"HRD_Brackets", "HRD_RoundStart"}));
    const std::optional<DerbyTurnResult> computer = settings->GetResultsOfTurn(1, 1, 1, true);
    ASSERT_TRUE(computer.has_value());
    EXPECT_TRUE(computer->turnHasStarted);
    EXPECT_TRUE(computer->numberOfHRs.has_value());
    EXPECT_EQ(settings->currentTurnNum(), 1);
}

/// A one-round derby whose person bats first, answered by the computer, or last, after the computer.
class DerbyFinalTurn : public Derby, public ::testing::WithParamInterface<bool> {};

/// After the derby's last turn the final bracket comes up once, and the champion follows it: when the computer bats
/// last the bracket that plays out his turn is the final one, and when the person does, no match result comes between
/// his turn and the bracket.
TEST_P(DerbyFinalTurn, TheFinalBracketComesOnceBetweenTheLastTurnAndTheChampion) {
    const bool personBatsLast = GetParam();
    const std::shared_ptr<DerbyData> settings = StartDerby(
        1, 20.0f, personBatsLast ? std::vector{Control::COM, Control::P1} : std::vector{Control::P1, Control::COM});
    PlayUntil([] { return Batter().Get() != nullptr; }, "the person's turn", 60);
    ASSERT_EQ(settings->currentTurnNum(), personBatsLast ? 1 : 0);

    std::vector<std::string> screens;
    engine::Ref<engine::Node> shown;
    const auto current = [] {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        auto* screens = derby ? dynamic_cast<DerbyUI*>(derby->derbyUI()) : nullptr;
        return screens != nullptr ? screens->CurrentActiveUI() : nullptr;
    };
    for (int frame = 0; frame < 120 * kFramesPerSecond; ++frame) {
        engine::Node* screen = current();
        if (screen != nullptr && screen != shown.Get()) {
            screens.push_back(screen->Name());
            if (screen->Name() == "eDerbyWinner") {
                break;
            }
        }
        shown = screen;
        if (screen != nullptr && frame % (kFramesPerSecond / 2) == 0) {
            Press(engine::Key::Enter);
        }
        RunFrame();
    }
    const std::vector<std::string> expected =
        personBatsLast ? std::vector<std::string>{"HRD_Brackets", "eDerbyWinner"}
                       : std::vector<std::string>{"HRD_RoundEnd", "HRD_Brackets", "eDerbyWinner"};
    EXPECT_EQ(screens, expected);
}

INSTANTIATE_TEST_SUITE_P(PersonBatsLast, DerbyFinalTurn, ::testing::Bool());

/// The swing key is also the confirm of the screens between turns: held as the turn's clock runs out, it does not pass
/// the screen that follows the turn; let go and pressed again, it does.
TEST_F(Derby, ASwingHeldAsTheTurnRunsOutDoesNotPassTheScreenThatFollows) {
    using engine::Key;
    StartDerby(2, 20.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return derby && derby->derbyPlayerController().currentVozazezi;
        },
        "the first pitch", 60);
    ASSERT_FALSE(IsShowingAScreen());
    Hold(Key::Space, true);
    RunUntil(&Derby::IsShowingAScreen, "the screen after the turn", 60 * kFramesPerSecond);
    const auto active = [] {
        const auto* screens = dynamic_cast<const DerbyUI*>(DerbyGame::Instance()->derbyUI());
        return screens != nullptr ? screens->CurrentActiveUI() : nullptr;
    };
    const engine::Ref<engine::Node> screen = active();
    ASSERT_NE(screen.Get(), nullptr);
    RunSeconds(3.0f);
    EXPECT_EQ(active(), screen.Get());
    Hold(Key::Space, false);
    RunFrames(2);
    Press(Key::Space);
    RunSeconds(2.0f);
    // Closed, and maybe already followed by the next one.
    EXPECT_TRUE(screen.Get() == nullptr || active() != screen.Get());
}

/// The confirm that closes the bracket before the first pitch, held for as long as a player holds a key, does not also
/// pass the match-up that comes up behind it: the match-up stands until it is pressed for itself.
TEST_F(Derby, TheConfirmThatClosesTheOpeningBracketLeavesTheMatchUpStanding) {
    using engine::Key;
    StartDerby(1, 20.0f, {Control::P1, Control::COM});
    RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the bracket", 30 * kFramesPerSecond);
    RunSeconds(1.0f);
    Hold(Key::Enter, true);
    RunUntil([] { return engine::FindNode("HRD_RoundStart") != nullptr; }, "the match-up", 5 * kFramesPerSecond);
    RunSeconds(0.2f);
    Hold(Key::Enter, false);
    RunSeconds(2.0f);
    const engine::Node* matchUp = engine::FindNode("HRD_RoundStart");
    ASSERT_NE(matchUp, nullptr);
    EXPECT_EQ(Batter().Get(), nullptr);
    // The person's mark and number stand beside the bat that says he bats first, not under it.
    const auto rectOf = [matchUp](const char* name) {
        return matchUp->FindDescendant(name)->GetComponent<engine::Widget>()->WorldRect();
    };
    EXPECT_GT(rectOf("P1Number").Size().x, 0.0f);
    EXPECT_LE(rectOf("P1Number").max.x, rectOf("P1Bats").min.x);
    Press(Key::Enter);
    RunUntil([] { return Batter().Get() != nullptr; }, "the turn", 10 * kFramesPerSecond);
}

/// A confirm that goes down in the very frame in which the screen after the turn comes up is a press on that screen,
/// and passes it; one that went down a frame earlier was still the turn's swing, and does not. The derby is played
/// again to the same frame for each.
TEST_F(Derby, AConfirmThatGoesDownAsTheScreenAfterTheTurnComesUpPassesIt) {
    using engine::Key;
    const auto toTheFirstPitch = [this] {
        StartDerby(2, 20.0f, {Control::P1, Control::COM});
        PlayUntil(
            [] {
                const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
                return derby && derby->derbyPlayerController().currentVozazezi;
            },
            "the first pitch", 60);
    };
    const auto active = [] {
        const auto* screens = dynamic_cast<const DerbyUI*>(DerbyGame::Instance()->derbyUI());
        return screens != nullptr ? screens->CurrentActiveUI() : nullptr;
    };
    toTheFirstPitch();
    ASSERT_FALSE(IsShowingAScreen());
    const int framesToTheScreen =
        RunUntil(&Derby::IsShowingAScreen, "the screen after the turn", 60 * kFramesPerSecond);

    for (const auto& [framesEarly, passes] : {std::pair{0, true}, std::pair{1, false}}) {
        Restart();
        toTheFirstPitch();
        RunFrames(framesToTheScreen - 1 - framesEarly);
        Hold(Key::Space, true);
        RunFrames(framesEarly);
        ASSERT_FALSE(IsShowingAScreen()) << framesEarly;
        RunFrame();
        ASSERT_TRUE(IsShowingAScreen()) << "the turn ends in the same frame as before";
        const engine::Ref<engine::Node> screen = active();
        RunSeconds(2.0f);
        Hold(Key::Space, false);
        EXPECT_EQ(screen.Get() != nullptr && active() == screen.Get(), !passes) << framesEarly << " frames early";
        RunFrames(2);
    }
}

/// A derby is left mid-turn by the pause menu's quit or by a friend's session that it joins: the end of the derby,
/// flagged early, comes before the way out, the clock runs at its pace again, the mode is none after the quit and stays
/// the friendly one that the session set, and the derby's camera shows the park until the wipe has closed over it.
TEST_F(Derby, ADerbyLeftMidTurnEndsEarlyThenLeavesAndItsCameraGoesDarkAMomentLater) {
    using engine::Key;
    for (const bool byInvite : {false, true}) {
        SCOPED_TRACE(byInvite ? "an accepted invite" : "the pause menu's quit");
        StartDerby(1, 240.0f, {Control::P1, Control::COM}, std::nullopt, /*boot=*/!byInvite);
        PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box",
                  60);
        RunSeconds(1.0f);
        std::vector<std::string> happened;
        engine::Trackable listener;
        DerbyGame::Events().DerbyGameEnd.Add(&listener, [&happened](bool earlyExit, std::shared_ptr<DerbyData>) {
            happened.push_back(earlyExit ? "end early" : "end");
        });
        DerbyGame::Events().DerbyExit.Add(&listener, [&happened] { happened.emplace_back("exit"); });
        const engine::Ref<engine::Camera> camera =
            DerbyGame::Instance()->GetNode().GetComponentInChildren<engine::Camera>();
        ASSERT_TRUE(camera && camera->GetNode().IsActiveInHierarchy());
        if (byInvite) {
            MultiplayerManager::Instance()->PlayerConnected();
        } else {
            Press(Key::P);
            RunSeconds(0.5f);
            ASSERT_TRUE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
            Press(Key::Down);
            Press(Key::Down);
            Press(Key::Enter);
        }
        EXPECT_EQ(happened, (std::vector<std::string>{"end early", "exit"}));
        EXPECT_EQ(engine::Time::Scale(), 1.0f);
        EXPECT_EQ(GameSetup::Current().GameMode(), byInvite ? eGameMode::Friendly : eGameMode::None);
        RunSeconds(0.5f);
        EXPECT_TRUE(camera && camera->GetNode().IsActiveInHierarchy()) << "half a second after the exit";
        RunSeconds(1.0f);
        EXPECT_FALSE(camera && camera->GetNode().IsActiveInHierarchy()) << "a second after the exit";
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
        RunSeconds(2.0f);
        GameSetup::Current().SetGameMode(eGameMode::None);
    }
}

// The viewer's scene takes the park's place, as it takes a match's; the derby's manager outlives a change of scene, and
// played on behind the viewer with its clock, its batters and its screens over the viewer's.
TEST_F(Derby, ADerbyLeftForTheCharacterViewerEndsThereAndNothingOfItPlaysOnBehindTheViewer) {
    OpenRenderer();
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    RunSeconds(1.0f);
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();

    GlobalData::Instance()->OpenCharacterViewer();
    RunUntil([] { return CharacterViewerPlayer::Find() && CharacterViewerPlayer::Find()->CurrentPlayerId() != -1; },
             "the viewer's figure", 60 * kFramesPerSecond);
    RunSeconds(2.0f);
    EXPECT_FALSE(derby) << "the derby's manager, with its clock, screens and camera";
    EXPECT_FALSE(DerbyGame::IsValid());
    EXPECT_TRUE(engine::FindComponents<DerbyBatter>().empty());
    EXPECT_EQ(GameSetup::Current().GameMode(), eGameMode::None);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_TRUE(BaseAutomationScript::IsScreenVisible(UIScreenID::eCharacterViewer));
    EXPECT_FALSE(BaseAutomationScript::IsScreenVisible(UIScreenID::eLoadingMenus));
    EXPECT_NE(engine::FindNode("ViewerGround"), nullptr);
}

// The derby shows the match's debug page too, over a match object with no line score, lineup cards or fielders.
TEST_F(Derby, EveryOneShotOfTheMatchsDebugPageLeavesADerbyPlaying) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    using Cheat = void (BallGameModel::*)();
    for (const Cheat cheat :
         {&BallGameModel::DebugMenuEndPlay, &BallGameModel::EndHalfInningCheat, &BallGameModel::IncNumberOutsCheat,
          &BallGameModel::DecNumberOutsCheat, &BallGameModel::BaseOnBallCheat, &BallGameModel::ReplayIntroSequence,
          &BallGameModel::AddOneRunAwayTeam, &BallGameModel::AddOneRunLocalTeam, &BallGameModel::IncrementInning,
          &BallGameModel::TriggerAiSubstitution, &BallGameModel::Cheat_DepletePitcherStamina,
          &BallGameModel::HomeTeamWins, &BallGameModel::AwayTeamWins, &BallGameModel::ToggleInfoTips,
          &BallGameModel::ToggleInfoTips, &BallGameModel::ToggleFielderAnimationStates,
          &BallGameModel::ToggleFielderAnimationStates, &BallGameModel::ToggleShowDebugMenuPitcherSubInfo,
          &BallGameModel::ToggleShowDebugMenuPitcherSubInfo}) {
        (BallGameModel::Instance()->*cheat)();
        RunFrames(10);
    }
    RunSeconds(2.0f);
    EXPECT_TRUE(DerbyGame::IsRunning());
}

/// A friend's session that turns the derby away says so in a popup; leaving the derby takes the popup on top with it
/// and closes the blades over the picture.
TEST_F(Derby, AFullFriendsSessionPutsUpAPopupThatLeavingTheDerbyClosesWithTheScreenWipe) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return derby && derby->derbyPlayerController().currentVozazezi;
        },
        "the first pitch", 60);
    ASSERT_FALSE(App::M().Popup().open());
    MultiplayerManager::Shared().onFailedToConnect.Raise(ConnectionError::TooManyConnectedPlayers);
    RunUntil([] { return App::M().Popup().open(); }, "the popup", 5 * kFramesPerSecond);
    const engine::Ref<PopupUIView> popup = App::M().Popup().View();
    ASSERT_NE(BladeScreenWipe::Instance(), nullptr);

    DerbyGame::Events().DerbyExit.Raise();
    EXPECT_EQ(BladeScreenWipe::Instance()->CurrentState(), BladeScreenWipe::eWipeState::Closed);
    RunUntil([&popup] { return !popup; }, "the popup gone", 5 * kFramesPerSecond);
    EXPECT_FALSE(App::M().Popup().open());
}

/// A popup put up over a running turn takes the keys for the menus: Escape goes back on it rather than pausing the turn
/// under it, and play has the keys again once it is gone.
TEST_F(Derby, APopupOverATurnTakesEscapeForTheMenus) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return derby && derby->derbyPlayerController().currentVozazezi;
        },
        "the first pitch", 60);
    MultiplayerManager::Shared().onFailedToConnect.Raise(ConnectionError::TooManyConnectedPlayers);
    RunUntil([] { return App::M().Popup().open(); }, "the popup", 5 * kFramesPerSecond);
    RunSeconds(0.5f);
    EXPECT_FALSE(DeviceInputWriter::Instance().MatchHasFocus());
    Press(engine::Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
    EXPECT_FALSE(App::M().Popup().open()) << "Escape goes back on the popup";
    EXPECT_TRUE(DeviceInputWriter::Instance().MatchHasFocus()) << "the turn has the keys again";
}

/// The match-up marks the person by the user marker and his number and the computer by its own mark, and points at the
/// side that bats first, whichever side of the match the person stands on.
class DerbyMatchUp : public Derby, public ::testing::WithParamInterface<bool> {};

TEST_P(DerbyMatchUp, TheMatchUpMarksThePersonAndTheComputerAndTheSideThatBatsFirst) {
    const bool personFirst = GetParam();
    const std::shared_ptr<DerbyData> settings = StartDerby(
        1, 20.0f, personFirst ? std::vector{Control::P1, Control::COM} : std::vector{Control::COM, Control::P1});
    PlayUntil([] { return engine::FindNode("HRD_RoundStart") != nullptr; }, "the match-up", 60);
    RunSeconds(0.2f);
    const engine::Node* screen = engine::FindNode("HRD_RoundStart");
    ASSERT_NE(screen, nullptr);
    const auto shown = [screen](const std::string& name) {
        const engine::Node* node = screen->FindDescendant(name);
        return node != nullptr && node->IsActive();
    };
    const std::vector<std::shared_ptr<DerbyTeamData>> pair = settings->GetCurrentMatchParticipants();
    const std::shared_ptr<DerbyTeamData> batting = settings->GetCurrentTurnParticipant();
    ASSERT_EQ(pair.size(), 2u);
    ASSERT_NE(batting, nullptr);
    EXPECT_NE(batting->playerType, eDerbyPlayerType::AI) << "the match-up comes before the person's turn";
    for (int side = 0; side < 2; ++side) {
        const DerbyTeamData& contestant = *pair[static_cast<size_t>(side)];
        const std::string prefix = side == 0 ? "P1" : "P2";
        const bool person = contestant.playerType != eDerbyPlayerType::AI;
        EXPECT_EQ(person, (side == 0) == personFirst) << prefix;
        EXPECT_EQ(shown(prefix + "Token"), person) << prefix;
        EXPECT_EQ(shown(prefix + "Cpu"), !person) << prefix;
        if (person) {
            EXPECT_EQ(screen->FindDescendant(prefix + "Number")->GetComponent<engine::Label>()->Text(), "[user]1");
        }
        EXPECT_EQ(shown(prefix + "Bats"), contestant.contestantUniqueID == batting->contestantUniqueID) << prefix;
    }
    // The screen's animation points at the side that bats first, by the trigger for that side.
    const engine::Animator* animator = screen->GetComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const int layer = animator->LayerIndex("Batter");
    ASSERT_GE(layer, 0);
    const bool firstBats = pair.front()->contestantUniqueID == batting->contestantUniqueID;
    EXPECT_TRUE(animator->CurrentState(layer).IsName(firstBats ? "FirstBatter" : "SecondBatter"));
    EXPECT_FALSE(animator->GetBool(firstBats ? "SecondBatter" : "FirstBatter")) << "the other side's trigger";
}

INSTANTIATE_TEST_SUITE_P(PersonsSide, DerbyMatchUp, ::testing::Bool());

// The pitcher and the catcher of a club's batter wear their own club's home uniform; those of a batter of no club, or
// of the game's own team, wear the game's own team's, though they come from another team's roster.
class DerbyBatteryUniforms : public Derby, public ::testing::WithParamInterface<eTeam> {};

TEST_P(DerbyBatteryUniforms, ThePitcherAndCatcherWearTheirClubsHomeUniformOrTheGamesOwnForABatterWithoutAClub) {
    const eTeam batterTeam = GetParam();
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 20.0f, {Control::P1, Control::COM});
    const std::shared_ptr<DerbyTeamData> person = settings->derbyTeamDatas.front();
    person->batterData->SetTeam(batterTeam);
    PlayUntil([] { return Batter().Get() != nullptr; }, "the person's turn", 60);
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    for (const std::size_t figure : {std::size_t{1}, std::size_t{2}}) {
        const char* role = figure == 1 ? "pitcher" : "catcher";
        const Player* player = derby->currentTeam[figure]->GetComponent<Player>();
        ASSERT_NE(player, nullptr) << role;
        ASSERT_TRUE(player->UniformInfo()) << role;
        const std::shared_ptr<PlayerData>& data = figure == 1 ? person->PitcherData() : person->CatcherData();
        const eTeam dressedAs = batterTeam == eTeam::None || batterTeam == eTeam::Zarvo ? eTeam::Zarvo : data->Team();
        EXPECT_EQ(player->UniformInfo()->Id, eUniformExtension::GetUniform(dressedAs, eUniformType::Home))
            << role << " of " << engine::EnumName(data->Team());
    }
}

INSTANTIATE_TEST_SUITE_P(BattersTeam, DerbyBatteryUniforms, ::testing::Values(eTeam::KNG, eTeam::Zarvo, eTeam::None));

/// The batter of a turn stands in the box of his side with the bat in the hand of that side and the mirrored clips for
/// a left-hander; the stick moves him at one speed however far it is pushed, not at all for a touch, and only as far as
/// the edge of his box.
class DerbyBatterSides : public Derby, public ::testing::WithParamInterface<eHandedness> {};

TEST_P(DerbyBatterSides, TheBatterStandsHoldsAndMovesInTheBoxOfHisSide) {
    const bool right = GetParam() == eHandedness::Right;
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, GetParam());
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    const engine::Ref<DerbyBatter> batter = Batter();
    ASSERT_EQ(batter->PlayerData()->BatSide(), GetParam());
    const engine::Vec3 start = batter->GetNode().Position();
    const engine::Vec3 expected = right ? DerbyConstants::BatterPositionRighty : DerbyConstants::BatterPositionLefty;
    EXPECT_NEAR(engine::Distance(start, expected), 0.0f, 1e-3f);
    ASSERT_TRUE(batter->bat && batter->bat->Parent() != nullptr);
    EXPECT_EQ(batter->bat->Parent()->Name(), right ? "joint_WeaponLT" : "joint_WeaponRT");
    const engine::Animator* animator = batter->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->GetBool("Mirror"), !right);
    EXPECT_EQ(animator->GetBool("bRightHanded"), right);

    batter->InterpretMove(engine::Vec2(0.009f, 0.0f));
    EXPECT_FALSE(batter->UpdateToPosition().has_value()) << "a touch of the stick moves nobody";
    const auto stepOf = [this, &batter](engine::Vec2 stick) {
        const engine::Vec3 from = batter->GetNode().Position();
        batter->InterpretMove(stick);
        const engine::Vec3 to = batter->UpdateToPosition().value_or(from);
        RunFrame();
        return engine::Distance(from, to);
    };
    // The first move also brings him inside the lines of his box.
    stepOf(engine::Vec2(0.0f, -1.0f));
    const float half = stepOf(engine::Vec2(0.0f, 0.5f));
    const float full = stepOf(engine::Vec2(0.0f, 1.0f));
    EXPECT_GT(half, 0.0f);
    EXPECT_NEAR(half, full, 1e-5f);

    // Held to one side, he stops at the edge of his box and stays there.
    std::optional<engine::Vec3> edge;
    for (int second = 0; second < 6; ++second) {
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            batter->InterpretMove(engine::Vec2(1.0f, 0.0f));
            RunFrame();
        }
        if (second == 4) {
            edge = batter->GetNode().Position();
        }
    }
    ASSERT_TRUE(edge.has_value());
    EXPECT_NEAR(engine::Distance(*edge, batter->GetNode().Position()), 0.0f, 1e-4f);
    EXPECT_LT(engine::Distance(*edge, start), 2.0f) << "inside the box";
}

INSTANTIATE_TEST_SUITE_P(Sides, DerbyBatterSides, ::testing::Values(eHandedness::Right, eHandedness::Left));

/// The batter's stance reaches his animator, the signature stance as its own number, and he wears the helmet of the
/// side he bats from, with a face guard when his record asks for one.
struct DerbyBatterLook {
    const char* name;
    std::function<bool(const PlayerData&)> fits;
};

class DerbyBatterGear : public Derby, public ::testing::WithParamInterface<DerbyBatterLook> {};

TEST_P(DerbyBatterGear, TheBatterTakesHisStanceAndTheHelmetOfHisSideAndFaceGuard) {
    probe::BootToMainMenu(*this);
    const std::vector<int> league = PlayerDataManager::Instance()->GetAllPlayerIds();
    const auto found = std::ranges::find_if(league, [](int id) {
        const auto player = PlayerDataManager::Instance()->GetPlayerData(id);
        return player && GetParam().fits(*player);
    });
    ASSERT_NE(found, league.end()) << "the league has no batter who fits";
    std::vector<int> ids = Batters(eTeam::KNG, 3);
    std::erase(ids, *found);
    ids.resize(2);
    ids.front() = *found;
    StartDerbyOf(*this, 1, 240.0f, {Control::P1, Control::COM}, ids);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    const engine::Ref<DerbyBatter> batter = Batter();
    const PlayerData& player = *batter->PlayerData();
    ASSERT_EQ(player.Id(), *found);

    const engine::Animator* animator = batter->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    constexpr int kSignatureStance = 99;
    EXPECT_EQ(animator->GetInt("battingStance"), player.BattingStance() == eBattingStance::Signature
                                                     ? kSignatureStance
                                                     : engine::ToInt(player.BattingStance()));
    EXPECT_EQ(animator->GetInt("battingHeight"), engine::ToInt(player.BattingHeight()));

    using enum ePlayerMeshType;
    const bool right = player.BatSide() == eHandedness::Right;
    const bool faceGuard = player.FaceGuard() >= 1;
    const ePlayerMeshType helmet = right ? (faceGuard ? Headgear_Right_Helmet_FaceGuard : Headgear_Right_Helmet)
                                         : (faceGuard ? Headgear_Left_Helmet_FaceGuard : Headgear_Left_Helmet);
    PlayerReferences* references = batter->PlayerReferences();
    ASSERT_NE(references, nullptr);
    ASSERT_TRUE(references->HasPlayerRendererGroup(ePlayerRendererGroupType::Headgear));
    EXPECT_EQ(references->GetPlayerRendererGroup(ePlayerRendererGroupType::Headgear)->GetPlayerMeshType(), helmet);
}

INSTANTIATE_TEST_SUITE_P(
    Batters, DerbyBatterGear,
    ::testing::Values(
        DerbyBatterLook{"SignatureStance",
                        [](const PlayerData& p) { return p.BattingStance() == eBattingStance::Signature; }},
        DerbyBatterLook{"BareHelmet", [](const PlayerData& p) { return p.FaceGuard() == 0; }},
        DerbyBatterLook{"FaceGuardLeft",
                        [](const PlayerData& p) { return p.FaceGuard() >= 1 && p.BatSide() != eHandedness::Right; }},
        DerbyBatterLook{"FaceGuardRight",
                        [](const PlayerData& p) { return p.FaceGuard() >= 1 && p.BatSide() == eHandedness::Right; }}),
    [](const ::testing::TestParamInfo<DerbyBatterLook>& info) { return std::string(info.param.name); });

/// A pitch that the bat does not meet is a strike a second after its release. A batter who swung at it hears one word
/// on his swing, the first of early, late, inside and outside that fits; one who let it go hears none.
TEST_F(Derby, AnUnhitPitchIsAStrikeASecondAfterItsReleaseWithOneWordOnTheSwingOfABatterWhoSwung) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    std::vector<std::string> words;
    std::optional<float> struckAfter;
    engine::Trackable listener;
    DerbyGame::Events().DerbyHitResult.Add(&listener, [&struckAfter](const DerbyHitInfoData& hit) {
        if (hit.hitResult == HitResult::Strike) {
            struckAfter = engine::Time::Now() - Batter()->timeOfPitch;
        }
    });
    const engine::Ref<DerbyBatter> batter = Batter();
    batter->SetCallbacks(
        batter->onPause, [&words] { words.emplace_back("early"); }, [&words] { words.emplace_back("late"); },
        [&words] { words.emplace_back("inside"); }, [&words] { words.emplace_back("outside"); });
    const auto nextPitch = [this, &batter](float lastPitch) {
        RunUntil([&batter, lastPitch] { return batter->onHitAttempt && batter->timeOfPitch != lastPitch; }, "a pitch",
                 30 * kFramesPerSecond);
        return batter->timeOfPitch;
    };

    const float firstPitch = nextPitch(-1.0f);
    RunUntil([&struckAfter] { return struckAfter.has_value(); }, "the strike", 3 * kFramesPerSecond);
    EXPECT_GT(*struckAfter, 1.0f);
    EXPECT_LE(*struckAfter, 1.0f + 1.5f / kFramesPerSecond);
    EXPECT_TRUE(words.empty()) << "no swing, no word";

    // A swing the moment the ball leaves the hand is far too early to meet it.
    struckAfter.reset();
    nextPitch(firstPitch);
    batter->InterpretButton1();
    RunUntil([&struckAfter] { return struckAfter.has_value(); }, "the strike", 3 * kFramesPerSecond);
    RunFrames(2);
    ASSERT_EQ(words.size(), 1u);
    const SwingErrorMarginInfo& error = batter->swingError;
    const std::string expected = error.swingWasEarly    ? (*error.swingWasEarly ? "early" : "late")
                                 : error.swingWasInside ? (*error.swingWasInside ? "inside" : "outside")
                                                        : "none";
    EXPECT_EQ(words.front(), expected);
    // The swing's lists hold only the slices that the contact search tried, and it tried none of a bat that the ball
    // never came near.
    EXPECT_TRUE(batter->startPoints.empty());
    EXPECT_TRUE(batter->endPoints.empty());
    EXPECT_TRUE(batter->ballPoints.empty());
}

/// Each side of the match-up carries the emblem of its batter's league behind it; a club of no league takes the
/// National one.
TEST_F(Derby, TheMatchUpShowsEachBattersLeagueBehindHisSide) {
    EXPECT_EQ(HRD_MatchSlot::WatermarkName(eLeague::American), "AL");
    EXPECT_EQ(HRD_MatchSlot::WatermarkName(eLeague::National), "NL");
    EXPECT_EQ(HRD_MatchSlot::WatermarkName(eLeague::None), "NL");
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 60.0f, {Control::P1, Control::COM});
    PlayUntil([] { return engine::FindNode("HRD_RoundStart") != nullptr; }, "the match-up", 60);
    RunSeconds(0.2f);
    const std::vector<std::shared_ptr<DerbyTeamData>> pair = settings->GetCurrentMatchParticipants();
    ASSERT_EQ(pair.size(), 2u);
    for (int side = 0; side < 2; ++side) {
        const eTeam team = pair[static_cast<size_t>(side)]->batterData->Team();
        const std::string expected = eTeamExtension::GetLeague(team) == eLeague::American ? "AL" : "NL";
        const engine::Node* node = engine::FindNode(side == 0 ? "P1Watermark" : "P2Watermark");
        ASSERT_NE(node, nullptr);
        const auto shown = node->GetComponent<engine::Picture>()->GetTexture();
        ASSERT_NE(shown, nullptr) << "the emblem of side " << side + 1;
        EXPECT_EQ(shown, engine::FindResource<engine::Texture>("TeamSpecific/HighResTeamIcons/" + expected));
    }
}

/// The champion's card on the winner's popup takes his club's main colour, where his side of the match-up took the
/// club's light colour from the team select; the other finalist's card keeps the derby's own colour whatever his club.
TEST_F(Derby, TheWinnersCardTakesHisClubsColourAndTheOtherFinalistsTheDerbys) {
    probe::BootToMainMenu(*this);
    const std::vector<int> ids = {Batters(eTeam::FRP, 1).front(), Batters(eTeam::KNG, 1).front()};
    const std::shared_ptr<DerbyData> settings = StartDerbyOf(*this, 1, 60.0f, {Control::P1, Control::COM}, ids);
    const auto colorOf = [](eTeam team) {
        return SimulationDataManager::Instance()->TeamColors()->Of(team).UIPrimaryColor().WithAlpha(1.0f);
    };
    const auto lightColorOf = [](eTeam team) {
        return SimulationDataManager::Instance()->TeamColors()->Of(team).UITeamselectLight().WithAlpha(1.0f);
    };
    std::vector<engine::Color> matchUp;
    PlayUntil([] { return engine::FindNode("HRD_RoundStart") != nullptr; }, "the match-up", 60);
    RunSeconds(0.2f);
    for (const char* side : {"P1Panel", "P2Panel"}) {
        const engine::Node* card = engine::FindNode(side);
        ASSERT_NE(card, nullptr) << side;
        matchUp.push_back(card->GetComponent<engine::Sprite>()->GetColor().WithAlpha(1.0f));
    }

    PlayUntil([] { return App::M().Popup().open(); }, "the winner", 180);
    RunSeconds(0.5f);
    const std::vector<std::shared_ptr<DerbyTeamData>> finalists = settings->GetCurrentMatchParticipants();
    ASSERT_EQ(finalists.size(), 2u);
    ASSERT_TRUE(HasChampion());
    for (int slot = 0; slot < 2; ++slot) {
        const DerbyTeamData& finalist = *finalists[static_cast<size_t>(slot)];
        const bool champion = finalist.contestantUniqueID == settings->winningDerbyTeam->contestantUniqueID;
        const std::string name = fmt::format("Player{}{}", slot + 1, champion ? "Win" : "Lose");
        const engine::Node* card = engine::FindNode(name);
        ASSERT_TRUE(card != nullptr && card->IsActiveInHierarchy()) << name;
        const engine::Color shown = card->GetComponent<engine::Sprite>()->GetColor().WithAlpha(1.0f);
        const eTeam club = finalist.batterData->Team();
        EXPECT_EQ(matchUp[static_cast<size_t>(slot)], lightColorOf(club)) << "the match-up, slot " << slot + 1;
        EXPECT_EQ(shown, champion ? colorOf(club) : colorOf(eTeam::Derby)) << name;
    }
}

/// The winner's popup puts each finalist on the panel of his place with his home runs of the final, the longest home
/// run of his whole derby and his league behind him; each winner's panel takes its finalist's colours, shown or not,
/// and a loser's keeps its own. BACK leaves it up, and a second confirm while it closes changes nothing.
TEST_F(Derby, TheWinnersPopupShowsTheFinalsHomeRunsTheDerbysLongestAndTheWinnersColours) {
    probe::BootToMainMenu(*this);
    std::vector<int> ids = Batters(eTeam::FRP, 2);
    for (const int id : Batters(eTeam::KNG, 2)) {
        ids.push_back(id);
    }
    ASSERT_NE(eTeamExtension::GetLeague(eTeam::FRP), eTeamExtension::GetLeague(eTeam::KNG)) << "one of each league";
    const std::shared_ptr<DerbyData> settings = StartDerbyOf(*this, 2, 240.0f, {}, ids);
    PlayUntil([] { return App::M().Popup().open(); }, "the winner", 180);
    RunSeconds(0.5f);
    auto* view = dynamic_cast<HRD_WinnerPopupUIView*>(App::M().Popup().View());
    ASSERT_NE(view, nullptr);
    DerbyData::DerbyMatchData* final = settings->GetCurrentMatch();
    ASSERT_TRUE(final != nullptr && final->turns.size() == 2u);
    const std::array<DerbyData::Contestant, 2> finalists = {final->turns[0].participant, final->turns[1].participant};
    // Each finalist hit five in the first round, farther than anything in the final.
    constexpr std::array<float, 2> kLongestOfFirstRound = {431.3f, 455.5f};
    for (DerbyData::DerbyMatchData& match : settings->rounds.front().matches) {
        for (DerbyData::DerbyTurnData& turn : match.turns) {
            for (std::size_t slot = 0; slot < 2; ++slot) {
                if (turn.participant == finalists[slot]) {
                    turn.numberOfHRs = 5;
                    turn.longestHRDistance = kLongestOfFirstRound[slot];
                }
            }
        }
    }
    // A second finalist who is the second person, to show the person's mark.
    finalists[1]->playerType = eDerbyPlayerType::Player2;
    finalists[1]->humanID = 1;

    const auto pieces = [](DerbyPlayerResults& panel) {
        std::array<engine::Ref<engine::Sprite>*, 4> fields = {&panel.colorTeamDefault, &panel.colorTeamHighlight,
                                                              &panel.colorTeamselectDark, &panel.colorTeamselectLight};
        for (engine::Ref<engine::Sprite>* field : fields) {
            *field = engine::CreateNode("Piece")->AddComponent<engine::Sprite>();
            (*field)->SetRgb(engine::kBlack);
        }
        return fields;
    };
    const auto colorsOf = [](const DerbyData::Contestant& finalist) {
        const UITeamColor& colors = SimulationDataManager::Instance()->TeamColors()->Of(finalist->batterData->Team());
        return std::array<engine::Color, 4>{colors.UIPrimaryColor(), colors.UIHighlightColor(),
                                            colors.UITeamselectDark(), colors.UITeamselectLight()};
    };
    const auto shown = [](const std::string& name) {
        const engine::Node* node = engine::FindNode(name);
        return node != nullptr && node->IsActiveInHierarchy();
    };
    const auto text = [](const std::string& name) {
        const engine::Node* node = engine::FindNode(name);
        return node != nullptr ? node->GetComponent<engine::Label>()->Text() : std::string("missing");
    };

    struct Final {
        std::array<int, 2> homeRuns;
        int winner;
    };
    for (const Final& game : {Final{{9, 12}, 1}, Final{{12, 9}, 0}, Final{{0, 3}, 1}}) {
        const std::string label = fmt::format("{} to {}", game.homeRuns[0], game.homeRuns[1]);
        for (std::size_t slot = 0; slot < 2; ++slot) {
            DerbyData::DerbyTurnData& turn = final->turns[slot];
            turn.numberOfHRs = game.homeRuns[slot];
            turn.longestHRDistance = game.homeRuns[slot] > 0
                                         ? std::optional(400.0f + static_cast<float>(game.homeRuns[slot]))
                                         : std::nullopt;
            turn.isWinner = static_cast<int>(slot) == game.winner;
        }
        settings->winningDerbyTeam = finalists[static_cast<std::size_t>(game.winner)];
        const auto winnerOne = pieces(view->player1Win);
        const auto winnerTwo = pieces(view->player2Win);
        const auto loserOne = pieces(view->player1Lose);
        ASSERT_TRUE(view->Fill()) << label;

        for (std::size_t slot = 0; slot < 2; ++slot) {
            const bool won = static_cast<int>(slot) == game.winner;
            const std::string panel = fmt::format("Player{}{}", slot + 1, won ? "Win" : "Lose");
            const std::string other = fmt::format("Player{}{}", slot + 1, won ? "Lose" : "Win");
            const PlayerData& batter = *finalists[slot]->batterData;
            EXPECT_TRUE(shown(panel)) << label << ", " << panel;
            EXPECT_FALSE(shown(other)) << label << ", " << other;
            EXPECT_EQ(text(panel + "HR"), std::to_string(game.homeRuns[slot])) << label << ", " << panel;
            EXPECT_EQ(text(panel + "Long"), fmt::format("{:.1f}", kLongestOfFirstRound[slot]))
                << label << ", " << panel;
            EXPECT_EQ(text(panel + "Name"), batter.FirstName() + " " + batter.LastName()) << label;
            const std::string league = eTeamExtension::GetLeague(batter.Team()) == eLeague::American ? "AL" : "NL";
            EXPECT_EQ(engine::FindNode(panel + "Watermark")->GetComponent<engine::Picture>()->GetTexture(),
                      engine::FindResource<engine::Texture>("TeamSpecific/HighResTeamIcons/" + league))
                << label << ", " << panel;
        }
        const std::string second = game.winner == 1 ? "Player2Win" : "Player2Lose";
        EXPECT_EQ(text(second + "Number"), "[user]2") << label;
        EXPECT_TRUE(shown(second + "Token")) << label;
        EXPECT_FALSE(shown(second + "Cpu")) << label;
        for (std::size_t piece = 0; piece < 4; ++piece) {
            EXPECT_EQ((*winnerOne[piece])->GetColor().WithAlpha(1.0f), colorsOf(finalists[0])[piece].WithAlpha(1.0f))
                << label << ", piece " << piece;
            EXPECT_EQ((*winnerTwo[piece])->GetColor().WithAlpha(1.0f), colorsOf(finalists[1])[piece].WithAlpha(1.0f))
                << label << ", piece " << piece;
            EXPECT_EQ((*loserOne[piece])->GetColor().WithAlpha(1.0f), engine::kBlack) << label << ", piece " << piece;
        }
    }

    auto* popup = dynamic_cast<HRD_WinnerPopupUIController*>(view->PopupController());
    ASSERT_NE(popup, nullptr);
    const Device device = App::M().Device().Primary();
    EXPECT_TRUE(popup->HandleBackInput(popup->Element(), device, UIInputType::BACK, UIInputState::DOWN));
    Press(engine::Key::Escape);
    RunSeconds(0.5f);
    ASSERT_EQ(App::M().Popup().View(), view) << "BACK closed the winner";
    EXPECT_FALSE(popup->IsClosing());
    EXPECT_TRUE(popup->HandleSelectInput(popup->Element(), device, UIInputType::SELECT, UIInputState::DOWN));
    EXPECT_TRUE(popup->IsClosing());
    RunFrame();
    ASSERT_EQ(App::M().Popup().View(), view) << "the winner closes by its animation";
    EXPECT_TRUE(popup->HandleSelectInput(popup->Element(), device, UIInputType::SELECT, UIInputState::DOWN));
    RunUntil([] { return engine::FindNode("HRD_Leaderboard") != nullptr; }, "the standings", 10 * kFramesPerSecond);
    EXPECT_FALSE(App::M().Popup().open());
}

// A winner's popup that comes up once its derby has gone closes by itself, unfilled, and leaves the menu free.
TEST_F(Derby, AWinnersPopupWithNoDerbyBehindItClosesItselfUnfilled) {
    probe::BootToMainMenu(*this);
    ASSERT_FALSE(DerbyGame::IsValid() && DerbyGame::Instance()->settings() != nullptr);
    PopupUIView* shown = App::V().Popup().Instantiate(UIElementID::Popup::eID::HRDWinnerPopup);
    ASSERT_NE(shown, nullptr);
    shown->GetNode().SetActive(true);
    shown->Init();
    RunSeconds(1.0f);
    EXPECT_FALSE(App::M().Popup().open());
    EXPECT_TRUE(engine::FindComponents<HRD_WinnerPopupUIView>().empty());
}

/// The cards of the match-up and of the match result take the light colour of each batter's club from the team
/// select, whatever the club's main colour, and keep their own translucency.
TEST_F(Derby, TheCardsBetweenTurnsTakeEachBattersLightTeamSelectColour) {
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 20.0f, {Control::P1, Control::COM});
    const auto expectCards = [&settings](const char* screenName) {
        const engine::Node* screen = engine::FindNode(screenName);
        ASSERT_NE(screen, nullptr) << screenName;
        const std::vector<std::shared_ptr<DerbyTeamData>> pair = settings->GetCurrentMatchParticipants();
        ASSERT_EQ(pair.size(), 2u);
        for (int side = 0; side < 2; ++side) {
            const eTeam team = pair[static_cast<size_t>(side)]->batterData->Team();
            const UITeamColor& colors = SimulationDataManager::Instance()->TeamColors()->Of(team);
            ASSERT_NE(colors.UITeamselectLight().WithAlpha(1.0f), colors.UIPrimaryColor().WithAlpha(1.0f))
                << "a club whose light colour is its main one shows nothing";
            const engine::Node* card = screen->FindDescendant(side == 0 ? "P1Panel" : "P2Panel");
            ASSERT_NE(card, nullptr);
            const engine::Color shown = card->GetComponent<engine::Sprite>()->GetColor();
            EXPECT_EQ(shown.WithAlpha(1.0f), colors.UITeamselectLight().WithAlpha(1.0f))
                << screenName << ", side " << side + 1;
            EXPECT_FLOAT_EQ(shown.a, 0.95f) << screenName << ", side " << side + 1;
        }
    };
    PlayUntil([] { return engine::FindNode("HRD_RoundStart") != nullptr; }, "the match-up", 60);
    RunSeconds(0.2f);
    expectCards("HRD_RoundStart");
    PlayUntil([] { return engine::FindNode("HRD_RoundEnd") != nullptr; }, "the match result", 120);
    RunSeconds(0.2f);
    expectCards("HRD_RoundEnd");
}

/// After the first turn of a match its result screen shows the turn's home runs and longest one to a tenth, a dash for
/// the contestant still to bat, the round counted from 1, and no winner while the match is open.
TEST_F(Derby, TheResultAfterTheFirstTurnShowsItsFiguresDashesForTheOtherAndNoWinner) {
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 20.0f, {Control::P1, Control::COM});
    PlayUntil([] { return engine::FindNode("HRD_RoundEnd") != nullptr; }, "the match result", 120);
    RunSeconds(0.2f);
    const engine::Node* screen = engine::FindNode("HRD_RoundEnd");
    ASSERT_NE(screen, nullptr);
    const auto text = [screen](const std::string& name) {
        const engine::Node* node = screen->FindDescendant(name);
        return node != nullptr ? node->GetComponent<engine::Label>()->Text() : std::string("(missing)");
    };
    const auto shown = [screen](const std::string& name) {
        const engine::Node* node = screen->FindDescendant(name);
        return node != nullptr && node->IsActive();
    };
    EXPECT_EQ(text("RoundCounter"), fmt::format("{} 1", UILocalization::kHRDRoundText()));

    const std::vector<DerbyTurnResult> results = settings->GetCurrentMatchResults();
    ASSERT_EQ(results.size(), 2u);
    ASSERT_NE(results[0].numberOfHRs.has_value(), results[1].numberOfHRs.has_value()) << "one of the two has batted";
    for (int slot = 0; slot < 2; ++slot) {
        const DerbyTurnResult& result = results[static_cast<size_t>(slot)];
        const std::string prefix = slot == 0 ? "P1" : "P2";
        if (!result.numberOfHRs) {
            EXPECT_EQ(text(prefix + "HR"), "-") << prefix;
            EXPECT_EQ(text(prefix + "Long"), "-") << prefix;
            continue;
        }
        EXPECT_EQ(text(prefix + "HR"), std::to_string(*result.numberOfHRs)) << prefix;
        if (result.longestHR) {
            const std::string longest = text(prefix + "Long");
            ASSERT_GE(longest.size(), 3u) << longest;
            EXPECT_EQ(longest[longest.size() - 2], '.') << longest << ": one decimal";
            EXPECT_NEAR(std::stof(longest), *result.longestHR, 0.05f) << longest;
        } else {
            EXPECT_EQ(text(prefix + "Long"), "-") << prefix << " hit no home run";
        }
    }
    EXPECT_FALSE(shown("P1Winner"));
    EXPECT_FALSE(shown("P2Winner"));
}

/// The derby cannot be paused while the match-up or the match result stands; once the match-up has been confirmed
/// away, the turn that follows it can be paused.
TEST_F(Derby, NoPauseWhileAScreenBetweenTurnsStandsAndTheTurnAfterTheMatchUpCanBePaused) {
    StartDerby(1, 20.0f, {Control::P1, Control::COM});
    DerbyPauseMenuManager* pause = DerbyGame::Instance()->pauseMenuManager();
    ASSERT_NE(pause, nullptr);
    for (const char* screenName : {"HRD_RoundStart", "HRD_RoundEnd"}) {
        PlayUntil([screenName] { return engine::FindNode(screenName) != nullptr; }, screenName, 120);
        RunSeconds(0.2f);
        EXPECT_FALSE(DerbyPauseMenuManager::canPause) << screenName;
        Press(engine::Key::Escape);
        RunSeconds(0.5f);
        EXPECT_FALSE(pause->IsPauseMenuShown()) << screenName;
        EXPECT_NE(engine::FindNode(screenName), nullptr) << screenName << " stands";
        if (std::string_view(screenName) == "HRD_RoundStart") {
            Press(engine::Key::Enter);
            RunUntil([] { return Batter().Get() != nullptr; }, "the turn", 10 * kFramesPerSecond);
            RunSeconds(0.5f);
            EXPECT_TRUE(DerbyPauseMenuManager::canPause) << "the turn after the match-up";
        }
    }
}

TEST_F(Derby, TheSecondHomeRunBeyondTheBonusDistanceAddsTheTimeOnceAndBothShowTheirMarks) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, eHandedness::Left);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    int bonuses = 0;
    engine::Trackable listener;
    float clockBeforeBonus = 0.0f;
    float clockAfterBonus = 0.0f;
    DerbyGame::Events().DerbyTimeBonus.Add(&listener, [&] {
        ++bonuses;
        clockBeforeBonus = DerbyGame::Instance()->DerbyGameTimeRemaining();
    });
    std::vector<float> longOnes;
    float lastPitch = -1.0f;
    for (int pitch = 0; longOnes.size() < 2 && pitch < 60 && DerbyGame::Instance()->DerbyGameTimeRemaining() > 5.0f;
         ++pitch) {
        const DerbyHitInfoData hit = SwingAtNextPitch(8 + pitch % 4, lastPitch);
        if (hit.hitResult == HitResult::HomeRun && hit.distance > 440.0f) {
            longOnes.push_back(hit.distance);
            if (longOnes.size() == 2) {
                // It counts once the ball has reached the fence.
                RunUntil([&bonuses] { return bonuses > 0; }, "the time bonus", 10 * kFramesPerSecond);
                clockAfterBonus = DerbyGame::Instance()->DerbyGameTimeRemaining();
            }
        }
    }
    ASSERT_GE(longOnes.size(), 2u) << "two home runs beyond 440 ft in one turn";
    EXPECT_EQ(bonuses, 1);
    EXPECT_NEAR(clockAfterBonus - clockBeforeBonus, 30.0f, 0.5f);
    const std::array<int, 2> marks = DerbyGame::Instance()->settings()->GetNumBonusCurrentMatch();
    EXPECT_EQ(marks[0], 2);
    RunFrames(2);
    engine::Node* hud = dynamic_cast<DerbyUI*>(DerbyGame::Instance()->derbyUI())->InGameHUDInstance();
    ASSERT_NE(hud, nullptr);
    for (const char* mark : {"P1Earned1", "P1Earned2"}) {
        const engine::Node* node = Player::FindChildRecursive(*hud, mark);
        ASSERT_NE(node, nullptr) << mark;
        EXPECT_TRUE(node->IsActiveInHierarchy()) << mark;
    }
    for (const char* mark : {"P1Open1", "P1Open2"}) {
        EXPECT_FALSE(Player::FindChildRecursive(*hud, mark)->IsActiveInHierarchy()) << mark;
    }
    // The banner that announces the time stands beside the clock that it adds to, not over it.
    const engine::Node* banner = Player::FindChildRecursive(*hud, "BonusBanner");
    const engine::Node* clock = Player::FindChildRecursive(*hud, "Timer");
    ASSERT_NE(banner, nullptr);
    ASSERT_NE(clock, nullptr);
    EXPECT_TRUE(banner->IsActiveInHierarchy());
    const auto rectOf = [](const engine::Node* node) { return node->GetComponent<engine::Widget>()->WorldRect(); };
    EXPECT_GT(rectOf(clock).Size().x, 0.0f);
    EXPECT_LE(rectOf(clock).max.x, rectOf(banner).min.x);
}

/// A turn whose clock runs out while a home run beyond the bonus distance is in the air.
class DerbyBuzzer : public Derby {
protected:
    /// What follows the landing: the clock then, the game time until the turn is over, the pitches in between.
    struct Seen {
        float clockAtLanding = -1.0f;
        float secondsToTurnOver = -1.0f;
        int pitchesAfter = 0;
    };

    /// The turn's `nth` home run beyond the bonus distance is in the air as the clock runs out.
    Seen LongHomeRunAtTheBuzzer(int nth);
};

DerbyBuzzer::Seen DerbyBuzzer::LongHomeRunAtTheBuzzer(int nth) {
    Seen seen;
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, eHandedness::Left);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    const float bonusDistance = DerbyGame::Instance()->derbyConstants().BonusTimeHRDistance;
    int longOnes = 0;
    float lastPitch = -1.0f;
    std::optional<DerbyHitInfoData> buzzerBeater;
    for (int pitch = 0; !buzzerBeater && pitch < 80; ++pitch) {
        // Time enough for every pitch up to that one.
        DerbyGame::Instance()->SetDerbyGameTimeRemaining(
            std::max(DerbyGame::Instance()->DerbyGameTimeRemaining(), 60.0f));
        const DerbyHitInfoData hit = SwingAtNextPitch(8 + pitch % 4, lastPitch);
        if (hit.hitResult == HitResult::HomeRun && hit.distance > bonusDistance && ++longOnes == nth) {
            buzzerBeater = hit;
        }
    }
    EXPECT_TRUE(buzzerBeater) << "home run " << nth << " beyond the bonus distance in one turn";
    if (!buzzerBeater || !buzzerBeater->VozazeziTrajectory()) {
        return seen;
    }
    // The ball has just left the bat; the clock runs out long before it reaches the fence.
    DerbyGame::Instance()->SetDerbyGameTimeRemaining(0.2f);
    bool over = false;
    engine::Trackable listener;
    DerbyGame::Events().DerbyTurnOver.Add(
        &listener, [&over](engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>) { over = true; });
    DerbyGame::Events().DerbyHitResult.Add(&listener, [&seen](const DerbyHitInfoData&) { ++seen.pitchesAfter; });
    const float landing = buzzerBeater->VozazeziTrajectory()->FirstBounceTime();
    RunUntil([landing] { return engine::Time::Now() > landing; }, "the landing", 10 * kFramesPerSecond);
    RunFrames(2);
    seen.clockAtLanding = DerbyGame::Instance()->DerbyGameTimeRemaining();
    RunUntil([&over] { return over; }, "the end of the turn", 60 * kFramesPerSecond);
    seen.secondsToTurnOver = engine::Time::Now() - landing;
    return seen;
}

/// The home run that earns the turn's time bonus as the clock runs out bats on for the 30 s it adds, and they are
/// on the clock.
TEST_F(DerbyBuzzer, TheSecondLongHomeRunAtTheBuzzerBatsOnForTheTimeItPutsOnTheClock) {
    const Seen seen = LongHomeRunAtTheBuzzer(2);
    EXPECT_GT(seen.clockAtLanding, 25.0f);
    EXPECT_GT(seen.secondsToTurnOver, 25.0f);
    EXPECT_LT(seen.secondsToTurnOver, 40.0f);
    EXPECT_GE(seen.pitchesAfter, 3);
}

/// A turn earns its time bonus once: a later long home run as the clock runs out ends the turn when it lands, rather
/// than batting on with the clock standing at 00:00.
TEST_F(DerbyBuzzer, ALaterLongHomeRunAtTheBuzzerEndsTheTurnWhenItLands) {
    const Seen seen = LongHomeRunAtTheBuzzer(3);
    EXPECT_EQ(seen.clockAtLanding, 0.0f);
    EXPECT_GE(seen.secondsToTurnOver, 0.0f);
    EXPECT_LT(seen.secondsToTurnOver, 1.0f);
    EXPECT_EQ(seen.pitchesAfter, 0);
}

/// Home runs handed to the turn without a flight count at once: only one longer than the bonus distance counts towards
/// the bonus, the second such adds the time, and only the first two sound the achievement.
TEST_F(Derby, OnlyTheFirstTwoHomeRunsBeyondTheBonusDistanceSoundAndTheSecondAddsTheTime) {
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    DerbyGame& derby = *DerbyGame::Instance();
    DerbyTurnHandler& turns = derby.derbyTurnHandler();
    ASSERT_EQ(turns.timeBonusReceived, 0) << "a turn begins without long home runs";
    const float bonusDistance = derby.derbyConstants().BonusTimeHRDistance;
    const float timeAdded = derby.derbyConstants().BonusTimeHRTimeAdded;
    int bonuses = 0;
    engine::Trackable listener;
    DerbyGame::Events().DerbyTimeBonus.Add(&listener, [&bonuses] { ++bonuses; });

    struct Step {
        float feet;
        int longOnes;
        bool sounds;
        int bonuses;
    };
    const std::array<Step, 4> steps = {{
        {bonusDistance, 0, false, 0},
        {bonusDistance + 10.0f, 1, true, 0},
        {bonusDistance + 20.0f, 2, true, 1},
        {bonusDistance + 30.0f, 3, false, 1},
    }};
    int homeRuns = 0;
    for (const Step& step : steps) {
        auto& audio = engine::Global<engine::Audio>();
        audio.Stop("sfx_ui_achievement", 0.0f);
        derby.SetDerbyGameTimeRemaining(100.0f);
        turns.ReactToHitResult(DerbyHitInfoData(HitResult::HomeRun, nullptr, step.feet));
        RunFrame();
        ++homeRuns;
        EXPECT_EQ(turns.timeBonusReceived, step.longOnes) << step.feet << " ft";
        EXPECT_EQ(audio.IsPlaying("sfx_ui_achievement"), step.sounds) << step.feet << " ft";
        EXPECT_EQ(bonuses, step.bonuses) << step.feet << " ft";
        const float added = step.bonuses > 0 && step.longOnes == 2 ? timeAdded : 0.0f;
        EXPECT_NEAR(derby.DerbyGameTimeRemaining(), 100.0f + added, 0.1f) << step.feet << " ft";
    }
    const std::optional<DerbyTurnResult> turn = settings->GetResultsOfTurn(1, 1, 1, true);
    const std::optional<DerbyTurnResult> other = settings->GetResultsOfTurn(1, 1, 2, true);
    ASSERT_TRUE(turn && other);
    const DerbyTurnResult& batted = turn->turnHasStarted ? *turn : *other;
    EXPECT_EQ(batted.numberOfHRs, std::optional<int>(homeRuns));
    ASSERT_TRUE(batted.longestHR.has_value());
    EXPECT_FLOAT_EQ(*batted.longestHR, bonusDistance + 30.0f);
}

/// What the derby's commentator says of pitch results handed to him as the turn flow hands them: the kinds of call
/// heard, in order, without the number of each take.
class DerbyCommentary : public Derby {
protected:
    void SetUp() override {
        StartDerby(1, 240.0f, {Control::P1, Control::COM});
        PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box",
                  60);
        RunSeconds(1.0f);
    }

    /// A ball to straightaway centre, or as many degrees off it towards third; by default neither fly ball nor line
    /// drive, so that it is no no-doubter.
    static DerbyHitInfoData Ball(HitResult result, float feet, float degreesOffCentre = 0.0f,
                                 eHitType type = eHitType::FastGroundBall) {
        DerbyHitInfoData hit;
        hit.hitResult = result;
        hit.hitType = type;
        hit.contactPoint = 0.5f;
        TrajectoryLaunch launch;
        launch.position = {0.0f, 1.0f, 0.0f};
        const float bearing = (45.0f + degreesOffCentre) * std::numbers::pi_v<float> / 180.0f;
        const float ground = std::hypot(22.0f, 22.0f);
        launch.velocity = {ground * std::cos(bearing), 18.0f, ground * std::sin(bearing)};
        launch.startTime = engine::Time::Now();
        launch.wasHit = true;
        hit.SetVozazeziTrajectory(
            std::make_shared<VozazeziTrajectory>(launch, DerbyGame::Instance()->Constants(), nullptr));
        // The path gives the distance of its first bounce; the call is made on the distance that the hit reports.
        hit.distance = feet;
        return hit;
    }

    /// The lead-up is said as the ball flies and the call when it comes down, some 4 s later; the next pitch waits for
    /// both.
    void Pitch(const DerbyHitInfoData& hit, int seconds = 10) {
        DerbyGame::Events().DerbyHitResult.Raise(hit);
        for (int frame = 0; frame < seconds * kFramesPerSecond; ++frame) {
            RunFrame();
            Listen();
        }
    }

    void Listen() {
        for (const engine::Ref<engine::Voice>& voice : engine::Global<engine::Audio>().VoicesInCategory("VO")) {
            if (voice->Serial() > _lastSerial && voice->Id().starts_with(kPrefix)) {
                _lastSerial = voice->Serial();
                const std::string id = voice->Id().substr(kPrefix.size());
                heard.push_back(id.substr(0, id.rfind('_')));
            } else if (voice->Serial() > _lastSerial && voice->Id().starts_with(kOneMinuteLeft)) {
                _lastSerial = voice->Serial();
                heard.emplace_back("OneMinuteLeft");
            }
        }
    }

    std::vector<std::string> heard;

private:
    static constexpr std::string_view kPrefix = "vo_derby_hit_";
    static constexpr std::string_view kOneMinuteLeft = "vo_derby_call_OneMinuteLeft_";
    std::uint64_t _lastSerial = 0;
};

/// A run of home runs is called by its length, after the lead-up to each: a home run, then two and three in a row; a
/// pitch taken keeps the run, a ball in play that is no home run ends it.
TEST_F(DerbyCommentary, ARunOfHomeRunsIsCalledByItsLengthAndABallInPlayEndsIt) {
    DerbyHitInfoData taken;
    taken.hitResult = HitResult::Strike;
    ASSERT_FALSE(Batter()->didSwing);
    Pitch(Ball(HitResult::HomeRun, 400.0f));
    Pitch(Ball(HitResult::HomeRun, 400.0f));
    DerbyGame::Events().DerbyHitResult.Raise(taken);
    Pitch(Ball(HitResult::HomeRun, 400.0f));
    Pitch(Ball(HitResult::Hit, 400.0f));
    Pitch(Ball(HitResult::HomeRun, 400.0f));
    EXPECT_EQ(heard, (std::vector<std::string>{"HomeRunLeadUp", "HomeRun", "HomeRunLeadUp", "Streak2", "HomeRunLeadUp",
                                               "Streak3", "HomeRunLeadUp", "HomeRun"}));
}

/// The turn's second home run beyond the bonus distance is called for the time it earns, once: the third is called by
/// the run again. One of exactly the bonus distance is not long.
TEST_F(DerbyCommentary, TheSecondLongHomeRunOfATurnIsCalledForItsBonusOnce) {
    const float bonus = DerbyGame::Instance()->derbyConstants().BonusTimeHRDistance;
    Pitch(Ball(HitResult::HomeRun, bonus + 5.0f));
    Pitch(Ball(HitResult::HomeRun, bonus));
    Pitch(Ball(HitResult::HomeRun, bonus + 5.0f));
    Pitch(Ball(HitResult::HomeRun, bonus + 5.0f));
    EXPECT_EQ(heard, (std::vector<std::string>{"HomeRunLeadUp", "HomeRun", "HomeRunLeadUp", "Streak2", "HomeRunLeadUp",
                                               "BonusTime", "HomeRunLeadUp", "Streak4"}));
}

/// The warning that a minute is left, come while the first line of a reaction is said, is said after its second line;
/// one that comes once the second line has begun is dropped as that line ends.
TEST_F(DerbyCommentary, AOneMinuteWarningDuringAReactionFollowsItsSecondLineAndOneDuringTheSecondLineIsDropped) {
    const auto listenUntilHeard = [this](std::size_t lines) {
        for (int frame = 0; frame < 10 * kFramesPerSecond && heard.size() < lines; ++frame) {
            RunFrame();
            Listen();
        }
    };
    const auto listenOut = [this] {
        for (int frame = 0; frame < 10 * kFramesPerSecond; ++frame) {
            RunFrame();
            Listen();
        }
    };
    DerbyGame::Events().DerbyHitResult.Raise(Ball(HitResult::HomeRun, 400.0f));
    listenUntilHeard(1);
    ASSERT_EQ(heard, std::vector<std::string>{"HomeRunLeadUp"});
    DerbyGame::Events().DerbyOneMinuteLeft.Raise();
    listenOut();
    EXPECT_EQ(heard, (std::vector<std::string>{"HomeRunLeadUp", "HomeRun", "OneMinuteLeft"}));

    heard.clear();
    DerbyGame::Events().DerbyHitResult.Raise(Ball(HitResult::HomeRun, 400.0f));
    listenUntilHeard(2);
    ASSERT_EQ(heard, (std::vector<std::string>{"HomeRunLeadUp", "Streak2"}));
    DerbyGame::Events().DerbyOneMinuteLeft.Raise();
    listenOut();
    EXPECT_EQ(heard, (std::vector<std::string>{"HomeRunLeadUp", "Streak2"}));
}

/// A fly ball is called as beyond doubt only past its distance, a line drive only past a longer one; such a call
/// leaves the run of home runs as it was, and a swing and a miss ends the run.
TEST_F(DerbyCommentary, AHomeRunIsANoDoubterOnlyPastTheDistanceOfItsKindAndLeavesTheRunAsItWas) {
    Pitch(Ball(HitResult::HomeRun, 410.0f, 20.0f, eHitType::FlyBall));
    Pitch(Ball(HitResult::HomeRun, 425.0f, 20.0f, eHitType::FlyBall));
    Pitch(Ball(HitResult::HomeRun, 425.0f, 20.0f, eHitType::LineDrive));
    Batter()->didSwing = true;
    DerbyHitInfoData missed;
    missed.hitResult = HitResult::Strike;
    DerbyGame::Events().DerbyHitResult.Raise(missed);
    Pitch(Ball(HitResult::HomeRun, 410.0f, 20.0f, eHitType::FlyBall));
    // The call after the one beyond doubt is a toss-up between the home run and nothing.
    const auto doubtless = std::ranges::find(heard, "HomeRunNoDoubter");
    ASSERT_NE(doubtless, heard.end());
    if (std::next(doubtless) != heard.end() && *std::next(doubtless) == "HomeRun") {
        heard.erase(std::next(doubtless));
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"HomeRunLeadUp", "HomeRun", "HomeRunNoDoubter", "HomeRunLeadUp",
                                               "Streak2", "HomeRunLeadUp", "HomeRun"}));
}

/// A drive that comes down near a foul line just short of the wall is called as the foul or the fair ball that it was.
TEST_F(DerbyCommentary, ANearMissDownTheLineIsCalledFoulOrFairByWhatTheBallDid) {
    for (const eFoulTrigger trigger : {eFoulTrigger::CrossThirdBaseLine, eFoulTrigger::None}) {
        DerbyHitInfoData nearMiss = Ball(HitResult::Hit, 380.0f, 44.0f);
        nearMiss.FoulTrigger = trigger;
        engine::Node* ball = engine::CreateNode("Near miss");
        ball->AddComponent<DerbyVozazezi>()->distanceFromWall = 50.0f;
        nearMiss.vozazeziObject = ball;
        Pitch(nearMiss);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"HomeRunLeadUpLine", "HomeRunFailLineFoul", "HomeRunLeadUpLine",
                                               "HomeRunFailLineFair"}));
}

/// A weak hit off the end of the bat is remarked on now and then, and one off its middle never.
TEST_F(DerbyCommentary, AHitOffTheTipIsRemarkedOnSometimesAndOneOffTheMiddleNever) {
    // Few and quick enough that the turn's one-minute warning does not come in between.
    constexpr int kPitches = 20;
    for (const float contact : {0.5f, 0.95f}) {
        for (int pitch = 0; pitch < kPitches; ++pitch) {
            DerbyHitInfoData weak = Ball(HitResult::Hit, 150.0f);
            weak.contactPoint = contact;
            Pitch(weak, 4);
        }
        if (contact == 0.5f) {
            EXPECT_TRUE(heard.empty()) << ::testing::PrintToString(heard);
        }
    }
    EXPECT_TRUE(std::ranges::all_of(heard, [](const std::string& line) { return line == "OffTheTip"; }));
    EXPECT_GT(heard.size(), 0u);
    EXPECT_LT(heard.size(), static_cast<std::size_t>(kPitches));
}

/// Each later round's match-up is introduced by the round that it is: the semi-finals of three rounds and the final of
/// two or three; the first round and a lone round are introduced at the derby's start instead.
TEST_F(DerbyCommentary, ALaterRoundsMatchUpIsIntroducedByTheRoundThatItIs) {
    struct Case {
        int round;
        int rounds;
        std::string_view intro;
    };
    const Case cases[] = {
        {1, 3, "SemiFinalsIntro"}, {1, 2, "FinalsIntro"}, {2, 3, "FinalsIntro"}, {0, 3, ""}, {0, 1, ""}, {0, 2, ""},
    };
    DerbyData& settings = *DerbyGame::Instance()->settings();
    const int round = settings.currentRoundNum;
    const int rounds = settings.numRoundsTotal;
    constexpr std::string_view kCall = "vo_derby_call_";
    std::uint64_t lastSerial = 0;
    for (const engine::Ref<engine::Voice>& voice : engine::Global<engine::Audio>().VoicesInCategory("VO")) {
        lastSerial = std::max(lastSerial, voice->Serial());
    }
    for (const Case& c : cases) {
        settings.currentRoundNum = c.round;
        settings.numRoundsTotal = c.rounds;
        DerbyGame::Events().DerbyPreStartMatchupScreen.Raise();
        std::string intro;
        for (int frame = 0; frame < 3 * kFramesPerSecond; ++frame) {
            RunFrame();
            for (const engine::Ref<engine::Voice>& voice : engine::Global<engine::Audio>().VoicesInCategory("VO")) {
                if (voice->Serial() > lastSerial && voice->Id().starts_with(kCall)) {
                    lastSerial = voice->Serial();
                    const std::string id = voice->Id().substr(kCall.size());
                    intro = id.substr(0, id.rfind('_'));
                }
            }
        }
        EXPECT_EQ(intro, c.intro) << "round " << c.round << " of " << c.rounds;
    }
    settings.currentRoundNum = round;
    settings.numRoundsTotal = rounds;
}

/// The person bats second, against the league's best slugger.
class DerbyCommentaryOnTheAnswer : public DerbyCommentary {
protected:
    void SetUp() override {
        probe::BootToMainMenu(*this);
        std::vector<int> ids = Batters(eTeam::KNG, 2);
        ids[0] = Slugger(eHandedness::Right);
        StartDerbyOf(*this, 1, 240.0f, {Control::COM, Control::P1}, ids);
        PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box",
                  60);
        RunSeconds(1.0f);
    }
};

/// With the counts level, a home run is called as the lead taken; a drive that comes down short of the wall is called
/// as the home run that failed, for it puts nobody in front.
TEST_F(DerbyCommentaryOnTheAnswer, OnlyAHomeRunTakesTheLeadFromLevelCounts) {
    const std::shared_ptr<DerbyData> settings = DerbyGame::Instance()->settings();
    ASSERT_EQ(settings->GetCurrentTurnParticipant()->playerType, eDerbyPlayerType::Player1);
    const std::optional<int> answered = settings->GetCurrentMatchResults().at(0).numberOfHRs;
    ASSERT_GT(answered.value_or(0), 0);
    for (int homeRun = 0; homeRun < *answered; ++homeRun) {
        settings->AddHit(DerbyHitInfoData(HitResult::HomeRun, nullptr, 400.0f));
    }
    ASSERT_EQ(settings->GetCurrentMatchResults().at(1).numberOfHRs, answered);

    DerbyHitInfoData nearMiss = Ball(HitResult::Hit, 400.0f);
    engine::Node* ball = engine::CreateNode("Near miss");
    ball->AddComponent<DerbyVozazezi>()->distanceFromWall = 50.0f;
    nearMiss.vozazeziObject = ball;
    Pitch(nearMiss);
    Pitch(Ball(HitResult::HomeRun, 400.0f));
    EXPECT_EQ(heard, (std::vector<std::string>{"HomeRunLeadUp", "HomeRunFail", "HomeRunLeadUp", "TakesTheLead"}));
}

/// A chest plate made for another skeleton is bound to the derby catcher's own joints and moved beside his body; a
/// joint that he lacks is left out and named.
TEST_F(Derby, AChestPlateIsWornOnTheDerbyCatchersOwnSkeleton) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && DerbyGame::Instance()->currentTeam[2]; }, "the figures of the turn", 60);
    auto* catcher = DerbyGame::Instance()->currentTeam[2]->GetComponent<DerbyCatcher>();
    ASSERT_NE(catcher, nullptr);
    ASSERT_NE(catcher->PlayerReferences(), nullptr);
    engine::Node* plate = engine::CreateNode("Chest plate");
    plate->SetActive(false);
    engine::Node* pelvis = engine::CreateNode("joint_Pelvis", plate);
    engine::Node* tail = engine::CreateNode("joint_NoSuchBone", plate);
    auto* skin = engine::CreateNode("Plate mesh", plate)->AddComponent<engine::SkinnedMeshRenderer>();
    skin->SetBones({pelvis, tail});
    ExpectError("Unable to find bone joint_NoSuchBone");
    catcher->GraftChestPlate(*plate);

    EXPECT_TRUE(plate->IsActive());
    const engine::Node& skeleton = catcher->PlayerReferences()->GetNode();
    ASSERT_EQ(skin->Bones().size(), 1U);
    EXPECT_EQ(skin->Bones().front()->Name(), "joint_Pelvis");
    EXPECT_TRUE(skin->Bones().front()->IsInside(skeleton));
    EXPECT_TRUE(skin->GetNode().IsInside(catcher->GetNode())) << "the plate's mesh goes beside the catcher's body";
    EXPECT_NE(skin->RootBone(), nullptr);
}

// The catcher is hidden in the batting view and gets up when the camera cuts to the field; the intro leaves him as he
// is. Only his meshes come and go: a line that he carries keeps its own switch.
TEST_F(Derby, TheCatcherGetsUpAtACutToTheFieldAndCrouchesHiddenWhenTheBattingViewComesBack) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    auto* catcher = DerbyGame::Instance()->currentTeam[2]->GetComponent<DerbyCatcher>();
    ASSERT_NE(catcher, nullptr);
    engine::Animator* animator = catcher->GetComponentInChildren<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    auto* line = engine::CreateNode("Chalk line", &catcher->GetNode())->AddComponent<engine::LineRenderer>();
    line->SetEnabled(false);
    const std::vector<engine::MeshRenderer*> meshes =
        catcher->GetNode().GetComponentsInChildren<engine::MeshRenderer>(true);
    ASSERT_FALSE(meshes.empty());
    // All of his meshes on, all off, or a mix (none).
    const auto shown = [&meshes]() -> std::optional<bool> {
        const auto on =
            std::ranges::count_if(meshes, [](const engine::MeshRenderer* mesh) { return mesh->IsEnabled(); });
        if (on == 0) {
            return false;
        }
        if (on == static_cast<std::ptrdiff_t>(meshes.size())) {
            return true;
        }
        return std::nullopt;
    };
    EXPECT_EQ(shown(), false) << "in the batting view";

    using enum DerbyCameraState;
    const auto cut = [](DerbyCameraState from, DerbyCameraState to) {
        DerbyGame::Events().OnCameraChange.Raise(from, to);
    };
    cut(Batting, HRDIntro);
    EXPECT_EQ(shown(), false) << "the intro leaves him as he is";
    cut(HRDIntro, Batting);
    EXPECT_EQ(shown(), false);

    animator->SetBool("bHasBall", true);
    cut(Batting, PositionThree);
    EXPECT_EQ(shown(), true) << "at the cut to the field";
    EXPECT_TRUE(animator->GetBool("isCatcherGetUp"));
    EXPECT_FALSE(animator->GetBool("bHasBall"));
    EXPECT_FALSE(line->IsEnabled());

    cut(PositionThree, Batting);
    EXPECT_EQ(shown(), false) << "back in the batting view";
    EXPECT_FALSE(line->IsEnabled());
    ASSERT_TRUE(animator->HasState(0, "Base Layer.Catcher.CatcherIdle"));
    RunFrames(1);
    EXPECT_TRUE(animator->CurrentState().IsName("Base Layer.Catcher.CatcherIdle")) << "crouched again";
}

TEST_F(Derby, AHomeRunsFlightIsWatchedFromTheFieldWithItsFiguresOverlaidThenTheCameraComesBack) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, eHandedness::Left);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    float lastPitch = -1.0f;
    std::optional<DerbyHitInfoData> homeRun;
    for (int pitch = 0; !homeRun && pitch < 40; ++pitch) {
        const DerbyHitInfoData hit = SwingAtNextPitch(8 + pitch % 4, lastPitch);
        if (hit.hitResult == HitResult::HomeRun) {
            homeRun = hit;
        }
    }
    ASSERT_TRUE(homeRun.has_value()) << "a home run in forty swings";
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    auto& screens = dynamic_cast<DerbyUI&>(*derby->derbyUI());
    RunFrames(2);
    EXPECT_NE(derby->cameraManager()->CurrentState(), DerbyCameraState::Batting);
    EXPECT_TRUE(screens.HasHitOverlay());
    // Its captions read against their chips as every text must: the foul's as well as the home run's.
    {
        HRD_Overlay_HitVariables* overlay = engine::FindComponent<HRD_Overlay_HitVariables>();
        ASSERT_NE(overlay, nullptr);
        for (const auto& [chip, caption] :
             {std::pair{"HomeRunCaption", "HomeRunText"}, std::pair{"FoulCaption", "FoulText"}}) {
            const engine::Node* back = Player::FindChildRecursive(overlay->GetNode(), chip);
            const engine::Node* text = Player::FindChildRecursive(overlay->GetNode(), caption);
            ASSERT_TRUE(back != nullptr && text != nullptr) << chip;
            EXPECT_GE(ScreenParts::ContrastRatio(text->GetComponent<engine::Label>()->GetColor(),
                                                 back->GetComponent<engine::Sprite>()->GetColor()),
                      4.5f)
                << caption;
        }
    }
    RunFrames(kFramesPerSecond);
    EXPECT_NE(derby->cameraManager()->CurrentState(), DerbyCameraState::Batting) << "while the ball flies";
    EXPECT_TRUE(screens.HasHitOverlay()) << "while the ball flies";
    // The chips of earlier misses have gone by now and do not crowd the view of the flight.
    for (const char* chip : {"Early", "Late", "Inside", "Outside"}) {
        const engine::Node* node = Player::FindChildRecursive(*screens.InGameHUDInstance(), chip);
        ASSERT_NE(node, nullptr) << chip;
        EXPECT_FALSE(node->IsActiveInHierarchy()) << chip;
    }
    RunUntil([&] { return derby->cameraManager()->CurrentState() == DerbyCameraState::Batting; },
             "the batting view again", 15 * kFramesPerSecond);
    RunUntil([&] { return !screens.HasHitOverlay(); }, "the overlay gone", 10 * kFramesPerSecond);
}

/// The view from the field turns after a home run's ball, takes the home run's look, and lets the ball go: half a
/// second after it has cleared the fence the camera holds still though the ball flies on.
TEST_F(Derby, TheViewOfAHomeRunTurnsAfterTheBallUntilHalfASecondAfterItClearsTheFence) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, eHandedness::Left);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    float lastPitch = -1.0f;
    std::optional<DerbyHitInfoData> homeRun;
    // A home run over the fence, which it reaches some frames after it left the bat.
    const auto clearsTheFenceLater = [](const DerbyHitInfoData& hit) {
        const auto& path = hit.VozazeziTrajectory();
        return hit.hitResult == HitResult::HomeRun && path && path->LastFenceEvent() != nullptr &&
               path->LastFenceEvent()->Time > engine::Time::Now() + 0.5f;
    };
    for (int pitch = 0; !homeRun && pitch < 60; ++pitch) {
        const DerbyHitInfoData hit = SwingAtNextPitch(8 + pitch % 4, lastPitch);
        if (clearsTheFenceLater(hit)) {
            homeRun = hit;
        }
    }
    ASSERT_TRUE(homeRun.has_value()) << "a home run over the fence in sixty swings";
    const float fence = homeRun->VozazeziTrajectory()->LastFenceEvent()->Time;
    const engine::Node& camera = dynamic_cast<DerbyCameraManager&>(*derby->cameraManager()).DerbyCamera()->GetNode();
    const engine::Ref<engine::Node> ball = homeRun->vozazeziObject;
    ASSERT_TRUE(ball);
    RunFrame();
    const engine::PostVolume* volume = engine::FindComponent<engine::PostVolume>();
    ASSERT_TRUE(volume != nullptr && volume->sharedProfile);
    EXPECT_EQ(volume->sharedProfile->Name(), "HomeRun");

    int turnsBeforeTheFence = 0;
    int framesAfterTheFade = 0;
    int turnsAfterTheFade = 0;
    while (ball && derby->cameraManager()->CurrentState() != DerbyCameraState::Batting &&
           engine::Time::Now() < fence + 1.5f) {
        const engine::Vec3 looked = camera.Forward();
        const engine::Vec3 was = ball->Position();
        RunFrame();
        if (!ball || derby->cameraManager()->CurrentState() == DerbyCameraState::Batting) {
            break;
        }
        const bool turned = engine::Distance(camera.Forward(), looked) > 1e-6f;
        if (engine::Time::Now() < fence) {
            turnsBeforeTheFence += turned ? 1 : 0;
        } else if (engine::Time::Now() > fence + 0.5f && engine::Distance(ball->Position(), was) > 0.0f) {
            ++framesAfterTheFade;
            turnsAfterTheFade += turned ? 1 : 0;
        }
    }
    EXPECT_GT(turnsBeforeTheFence, 10);
    EXPECT_GT(framesAfterTheFade, 0) << "the ball still flying half a second after the fence";
    EXPECT_EQ(turnsAfterTheFade, 0);
}

TEST_F(Derby, AHomeRunBouncesOffTheStandsThatStandBehindSomethingElseOnItsWay) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, eHandedness::Left);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    float lastPitch = -1.0f;
    std::optional<DerbyHitInfoData> homeRun;
    for (int pitch = 0; !homeRun && pitch < 40; ++pitch) {
        const DerbyHitInfoData hit = SwingAtNextPitch(8 + pitch % 4, lastPitch);
        // Off a foul pole its path changes of itself.
        if (hit.hitResult == HitResult::HomeRun && hit.vozazeziObject &&
            !hit.VozazeziTrajectory()->FoulPoleCollisionEvent()) {
            homeRun = hit;
        }
    }
    ASSERT_TRUE(homeRun.has_value()) << "a home run in forty swings";
    const engine::Ref<DerbyVozazezi> ball = homeRun->vozazeziObject->GetComponent<DerbyVozazezi>();
    ASSERT_TRUE(ball);
    RunUntil([&] { return !ball || !ball->Trajectory() || ball->Trajectory()->OutsideTime() < engine::Time::Now(); },
             "the ball over the fence", 10 * kFramesPerSecond);
    ASSERT_TRUE(ball && ball->Trajectory());

    // Where the ball will be after the next frame, and a screen then stands in its way with a piece of the stands
    // just behind it, both within its look ahead.
    const auto path = ball->Trajectory();
    const engine::Vec3 from = ball->GetNode().Position();
    const engine::Vec3 to = path->GetPosition(engine::Time::Now() + 1.0f / kFramesPerSecond);
    const float step = engine::Distance(from, to);
    ASSERT_GT(step, 0.0f);
    const engine::Vec3 way = engine::Normalized(to - from);
    const auto place = [&](const char* name, float along, const char* tag) {
        engine::Node* node = engine::CreateNode(name);
        node->SetPosition(to + way * (step * along));
        node->SetLocalScale(engine::Vec3(step * 0.4f));
        node->SetTag(tag);
        node->AddComponent<engine::BoxCollider>();
        return node;
    };
    engine::Node* screen = place("Screen", 0.5f, "");
    engine::Node* stand = place("Stand", 1.5f, std::string(DerbyVozazezi::kDerbyColliderTag).c_str());
    RunFrame();
    EXPECT_NE(ball->Trajectory(), path) << "it bounced off the stand behind the screen";
    engine::Destroy(screen);
    engine::Destroy(stand);
}

/// What a ball makes of the batter's verdict: a slow ball up the middle is pulled aside, its length is cut to a tenth
/// of a foot, and the turn hears at once of a ball far foul or short, of a long fair one only when it comes down, and
/// of a miss on the next frame.
TEST_F(Derby, ABallReportsTheGroundAtOnceOnlyForAShortOrFarFoulHitAndPullsASlowOneAsideFromTheMiddle) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);

    // Seventy degrees round from centre field towards third, well beyond the foul line.
    const float farFoul = (45.0f + 70.0f) * engine::kPi / 180.0f;
    struct Case {
        const char* what;
        engine::Vec3 velocity;
        float launchDegrees;
        bool wasHit;
        engine::Vec3 solvedVelocity;
        bool reportedAtOnce;
    };
    const Case cases[] = {
        {"slow up the middle", {20.0f, 4.0f, 18.0f}, 10.0f, true, {13.0f, 4.0f, 18.0f}, true},
        {"slow up the middle, lofted", {20.0f, 4.0f, 18.0f}, 19.0f, true, {20.0f, 4.0f, 18.0f}, true},
        {"long to centre", {25.0f, 20.0f, 25.0f}, 29.0f, true, {25.0f, 20.0f, 25.0f}, false},
        {"long and far foul",
         {35.0f * std::cos(farFoul), 20.0f, 35.0f * std::sin(farFoul)},
         30.0f,
         true,
         {35.0f * std::cos(farFoul), 20.0f, 35.0f * std::sin(farFoul)},
         true},
        {"missed", {0.0f, 0.0f, 0.0f}, 0.0f, false, {0.0f, 0.0f, 0.0f}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::Node* node = engine::CreateNode("TestBall");
        node->SetPosition({0.0f, 1.0f, 0.0f});
        node->AddComponent<engine::RigidBody>()->SetUseGravity(false);
        auto* ball = node->AddComponent<DerbyVozazezi>();
        // Lit, as the camera lights it for a no-doubter: it goes out only when the ball is down.
        engine::Node* effect = engine::CreateNode("Effect", node);
        engine::Reflected::Of(*ball).FindField("particles").Set(engine::Ref<engine::Node>(effect));
        std::optional<DerbyHitInfoData> reported;
        ball->OnBallHitGround = [&reported](const DerbyHitInfoData& hit) { reported = hit; };

        // A hit comes from the swing without a verdict; the ball gives it one.
        DerbyHitInfoData hit;
        hit.hitResult = c.wasHit ? HitResult::None : HitResult::Strike;
        hit.hitVelocity = c.velocity;
        hit.verticalLaunchAngle = c.launchDegrees;
        ball->InterpretHitResult(hit, c.wasHit, true, true);
        EXPECT_EQ(reported.has_value(), c.reportedAtOnce) << "reported within the verdict";
        EXPECT_EQ(hit.hitVelocity, c.solvedVelocity);
        EXPECT_FALSE(ball->touchedGround) << "the ball itself is still in the air";
        EXPECT_TRUE(effect->IsActive());

        if (!c.wasHit) {
            EXPECT_EQ(hit.hitResult, HitResult::Strike);
            EXPECT_EQ(hit.VozazeziTrajectory(), nullptr);
            RunFrame();
            EXPECT_TRUE(reported.has_value()) << "a miss is told on the next frame";
        } else {
            ASSERT_NE(hit.VozazeziTrajectory(), nullptr);
            const auto& path = *hit.VozazeziTrajectory();
            const float feet =
                engine::Distance(path.GetPosition(path.FirstBounceTime()), path.GetStartPosition()) * 3.28084f;
            EXPECT_LE(hit.distance, feet);
            EXPECT_GT(hit.distance, feet - 0.1f) << "cut, not rounded, to a tenth";
            EXPECT_NEAR(hit.distance * 10.0f, std::round(hit.distance * 10.0f), 1e-2f);
            if (!c.reportedAtOnce) {
                RunFrame();
                EXPECT_FALSE(reported.has_value()) << "not while the ball is in the air";
                RunUntil([&reported] { return reported.has_value(); }, "the ball down", 10 * kFramesPerSecond);
                EXPECT_GE(engine::Time::Now(), ball->TimeOfFirstBounce());
            }
            ASSERT_TRUE(reported.has_value());
            EXPECT_EQ(reported->distance, hit.distance);
            EXPECT_EQ(reported->hitResult, hit.hitResult) << "told with the ball's verdict";
            EXPECT_NE(hit.hitResult, HitResult::None);
            // A ball told early goes on to land, once, and only then puts its effect out.
            int reports = 0;
            ball->OnBallHitGround = [&reports](const DerbyHitInfoData&) { ++reports; };
            if (c.reportedAtOnce) {
                RunFrame();
                EXPECT_TRUE(effect->IsActive()) << "still in the air a frame later";
                RunUntil([ball] { return ball->touchedGround; }, "the ball down", 10 * kFramesPerSecond);
                EXPECT_GE(engine::Time::Now(), ball->TimeOfFirstBounce());
                EXPECT_EQ(reports, 1) << "the landing itself";
            } else {
                EXPECT_EQ(reports, 0);
            }
        }
        EXPECT_TRUE(ball->touchedGround);
        EXPECT_FALSE(effect->IsActive());
        engine::Destroy(node);
        RunFrame();
    }
}

/// A drive that strikes a foul pole is a home run wherever it rebounds to: the pole sends it back along a path of
/// its own, once, and the verdict with its recorded path stays as it was.
TEST_F(Derby, ADriveOffTheFoulPoleIsAHomeRunAndReboundsOnce) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    const engine::Vec3 start{0.0f, 1.0f, 0.0f};
    // The first drive down the right-field line that strikes the pole.
    const auto drive = [](float bearingDegrees) {
        const float bearing = bearingDegrees * engine::kPi / 180.0f;
        const float up = 28.0f * engine::kPi / 180.0f;
        return engine::Vec3(std::cos(bearing) * std::cos(up), std::sin(up), std::sin(bearing) * std::cos(up)) * 45.0f;
    };
    std::optional<engine::Vec3> velocity;
    for (float bearing = -3.0f; !velocity && bearing < 3.0f; bearing += 0.02f) {
        TrajectoryLaunch launch{
            .position = start, .velocity = drive(bearing), .useSlowdownFactor = true, .wasHit = true};
        const VozazeziTrajectory path(launch, derby->Constants(), derby->fenceCollisionSystem());
        if (path.FoulPoleCollisionEvent()) {
            velocity = launch.velocity;
        }
    }
    ASSERT_TRUE(velocity.has_value()) << "a drive that strikes the pole";

    engine::Node* node = engine::CreateNode("TestBall");
    node->SetPosition(start);
    node->AddComponent<engine::RigidBody>()->SetUseGravity(false);
    auto* ball = node->AddComponent<DerbyVozazezi>();
    DerbyHitInfoData hit;
    hit.hitResult = HitResult::Hit;
    hit.hitVelocity = *velocity;
    hit.verticalLaunchAngle = 28.0f;
    ball->InterpretHitResult(hit, true, true, true);
    EXPECT_EQ(hit.hitResult, HitResult::HomeRun);
    const auto solved = hit.VozazeziTrajectory();
    ASSERT_NE(solved, nullptr);
    const float poleTime = solved->FoulPoleCollisionEvent()->Time;

    RunUntil([&] { return engine::Time::Now() > poleTime; }, "the ball at the pole", 10 * kFramesPerSecond);
    RunFrame();
    const auto rebound = ball->Trajectory();
    ASSERT_NE(rebound, nullptr);
    EXPECT_NE(rebound, solved) << "it rebounds along a path of its own";
    EXPECT_FLOAT_EQ(rebound->StartTime(), poleTime);
    const engine::Vec3 before = solved->SubTrajectory().front().GetVelocityAtTime(poleTime);
    EXPECT_LT(engine::Length(rebound->HitVelocity()), engine::Length(before)) << "the pole takes speed off it";
    for (int frame = 0; frame < kFramesPerSecond; ++frame) {
        RunFrame();
        if (ball->Trajectory() != rebound) {
            break;
        }
    }
    EXPECT_EQ(ball->Trajectory(), rebound) << "it rebounds once";
    EXPECT_EQ(ball->hitResult().hitResult, HitResult::HomeRun);
    EXPECT_EQ(ball->hitResult().VozazeziTrajectory(), solved);
    engine::Destroy(node);
    RunFrame();
}

/// A bracket asked for while it still stands is the same screen again: it takes the new callbacks in place of the old
/// ones, and the controller of the menu that asked for it.
TEST_F(Derby, TheBracketAskedForWhileItStandsIsReusedWithTheNewCallbacksAndController) {
    StartDerby(1, 60.0f, {Control::P1});
    RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the opening bracket", 60 * kFramesPerSecond);
    RunSeconds(1.0f);
    auto* screens = dynamic_cast<DerbyUI*>(DerbyGame::Instance()->derbyUI());
    ASSERT_NE(screens, nullptr);
    engine::Node* bracket = screens->CurrentActiveUI();
    ASSERT_NE(bracket, nullptr);
    ASSERT_NE(bracket->GetComponentInChildren<HRD_BracketsVariables>(), nullptr);

    std::vector<std::string> calls;
    EXPECT_TRUE(screens->ShowDerbyBracketUI([&calls] { calls.emplace_back("first"); }, nullptr, -1));
    EXPECT_TRUE(screens->ShowDerbyBracketUI([&calls] { calls.emplace_back("second"); }, nullptr, 1));
    EXPECT_EQ(screens->CurrentActiveUI(), bracket) << "no second bracket";
    const auto navigations = bracket->GetComponentsInChildren<engine::KeyNavigation>(true);
    ASSERT_FALSE(navigations.empty());
    for (const engine::KeyNavigation* navigation : navigations) {
        EXPECT_EQ(navigation->Controller(), 1);
    }
    bracket->GetComponentInChildren<HRD_UIFinishedCallback>()->CallAndClearFinishCallback();
    EXPECT_EQ(calls, std::vector<std::string>{"second"});
}

/// When the computers' last turns have already played out on the bracket, closing it goes straight to the winner,
/// without the final bracket a second time, and the note of it is used up.
TEST_F(Derby, AFinalAlreadyPlayedOutOnTheBracketLeadsStraightToTheWinner) {
    StartDerby(1, 20.0f, {Control::P1, Control::COM});
    auto* screens = dynamic_cast<DerbyUI*>(DerbyGame::Instance()->derbyUI());
    ASSERT_NE(screens, nullptr);
    PlayUntil([screens] { return screens->SkipFinalBracketScreen(); }, "the final played out on the bracket", 300);
    for (int frame = 0; frame < 60 * kFramesPerSecond && screens->SkipFinalBracketScreen(); ++frame) {
        if (frame % (kFramesPerSecond / 2) == 0 && IsShowingAScreen()) {
            Press(engine::Key::Enter);
        } else {
            RunFrame();
        }
    }
    ASSERT_FALSE(screens->SkipFinalBracketScreen()) << "the note is used up";
    ASSERT_NE(screens->CurrentActiveUI(), nullptr);
    EXPECT_NE(screens->CurrentActiveUI()->GetComponent<PopupUIView>(), nullptr) << "the winner comes next";
}

/// A screen between turns tells the derby that it is done once when it finishes in place, and every time it is switched
/// off while the derby runs.
TEST_F(Derby, AScreenTellsItsEndOnceWhenItFinishesInPlaceAndWheneverItIsSwitchedOff) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    std::vector<bool> reports;
    const auto screen = [&reports] {
        auto* finished = engine::CreateNode("TestScreen")->AddComponent<HRD_UIFinishedCallback>();
        finished->SetFinishCallback([&reports](bool disabledOrDestroyed) { reports.push_back(disabledOrDestroyed); });
        return finished;
    };

    HRD_UIFinishedCallback* inPlace = screen();
    inPlace->CallAndClearFinishCallback();
    inPlace->CallAndClearFinishCallback();
    inPlace->GetNode().SetActive(false);
    EXPECT_EQ(reports, std::vector<bool>{false});

    reports.clear();
    HRD_UIFinishedCallback* switchedOff = screen();
    switchedOff->GetNode().SetActive(false);
    switchedOff->GetNode().SetActive(true);
    switchedOff->GetNode().SetActive(false);
    EXPECT_EQ(reports, (std::vector<bool>{true, true}));

    engine::Destroy(&inPlace->GetNode());
    engine::Destroy(&switchedOff->GetNode());
    RunFrame();
}

/// A screen confirmed by its press-to-continue input lets go of the derby's input and goes: destroyed outright when its
/// template asks for that, else shut by its close (a screen without one shuts at once). Either way it tells its end as
/// switched off, once.
TEST_F(Derby, AScreenConfirmedToContinueGoesDestroyedOrShutAndTellsItsEndOnce) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    DerbyInputManager* input = DerbyGame::Instance()->derbyInputManager();
    ASSERT_NE(input, nullptr);
    for (const bool destroy : {true, false}) {
        SCOPED_TRACE(destroy ? "destroyed" : "shut");
        engine::Node* node = engine::CreateNode("TestScreen");
        std::vector<bool> reports;
        node->AddComponent<HRD_UIFinishedCallback>()->SetFinishCallback(
            [&reports](bool disabledOrDestroyed) { reports.push_back(disabledOrDestroyed); });
        auto* handler = node->AddComponent<HRD_AToContinueInputHandler>();
        engine::Reflected::Of(*handler).FindField("forceDestroyInsteadOfClose").Set(destroy);
        handler->SetInputManager(input);
        const engine::Ref<engine::Node> screen(node);

        handler->UiConfirm(0.0f);
        RunFrame();
        EXPECT_EQ(screen.Get() == nullptr, destroy);
        if (screen) {
            EXPECT_FALSE(screen->IsActive());
            engine::Destroy(screen.Get());
            RunFrame();
        }
        EXPECT_EQ(reports, std::vector<bool>{true});
    }
}

/// The HUD of the first turn: its clock waits for the intro flight, then reads minutes and seconds; the person is
/// marked with his number as the one who bats, the computer with its mark, and what has not been batted yet reads "-".
TEST_F(Derby, TheHudsClockWaitsForTheIntroFlightAndItsSlotsMarkThePersonAtBatAndTheComputer) {
    StartDerby(1, 125.9f, {Control::P1, Control::COM});
    const auto hud = [] {
        const auto* screens = dynamic_cast<const DerbyUI*>(DerbyGame::Instance()->derbyUI());
        return screens != nullptr ? screens->InGameHUDInstance() : nullptr;
    };
    const auto text = [&hud](const char* name) {
        const engine::Node* node = Player::FindChildRecursive(*hud(), name);
        return node != nullptr ? node->GetComponent<engine::Label>()->Text() : std::string("(missing)");
    };
    const auto shown = [&hud](const char* name) {
        const engine::Node* node = Player::FindChildRecursive(*hud(), name);
        return node != nullptr && node->IsActiveInHierarchy();
    };
    PlayUntil([&hud] { return hud() != nullptr && hud()->IsActiveInHierarchy(); }, "the HUD of the first turn", 60);
    ASSERT_TRUE(DerbyGame::Instance()->cameraSplineInProgress) << "the intro flight";
    RunFrame();
    EXPECT_EQ(text("Timer"), "--:--") << DerbyGame::Instance()->DerbyGameTimeRemaining() << " s left";

    // The turn's clock starts once the flight is over.
    RunUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return !derby->cameraSplineInProgress && derby->DerbyGameTimeRemaining() > 0.0f &&
                   derby->DerbyGameTimeRemaining() < 125.9f;
        },
        "the turn's clock", 60 * kFramesPerSecond);
    RunFrame();
    EXPECT_EQ(text("Timer"), "02:05");
    EXPECT_EQ(text("P1Number"), "[user]1");
    EXPECT_TRUE(shown("P1Token"));
    EXPECT_FALSE(shown("P1Cpu"));
    EXPECT_TRUE(shown("P1Batting"));
    EXPECT_FALSE(shown("P2Token"));
    EXPECT_TRUE(shown("P2Cpu"));
    EXPECT_FALSE(shown("P2Batting"));
    EXPECT_EQ(text("P2HR"), "-");
    EXPECT_EQ(text("P2Longest"), "-");
}

/// The second person of the derby is marked by his own number on either side of the HUD, whichever player he plays as,
/// and the batter's bonus marks follow his count up to two and stay there for a third.
TEST_F(Derby, TheHudNumbersTheSecondPersonOnEitherSideAndKeepsTwoBonusMarksForAThird) {
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 240.0f, {Control::P1, Control::COM});
    const auto hud = [] { return dynamic_cast<DerbyUI*>(DerbyGame::Instance()->derbyUI())->InGameHUDInstance(); };
    const auto node = [&hud](const std::string& name) { return Player::FindChildRecursive(*hud(), name); };
    const auto shown = [&node](const std::string& name) {
        const engine::Node* found = node(name);
        return found != nullptr && found->IsActiveInHierarchy();
    };
    PlayUntil([&hud] { return hud() != nullptr && hud()->IsActiveInHierarchy(); }, "the HUD of the first turn", 60);
    const std::vector<std::shared_ptr<DerbyTeamData>> pair = settings->GetCurrentMatchParticipants();
    ASSERT_EQ(pair.size(), 2u);
    const auto reshow = [this, &hud] {
        hud()->SetActive(false);
        hud()->SetActive(true);
        RunFrame();
    };
    for (const eDerbyPlayerType second : {eDerbyPlayerType::Player1, eDerbyPlayerType::Player2}) {
        pair[0]->humanID = 0;
        pair[1]->playerType = second;
        pair[1]->humanID = 1;
        reshow();
        EXPECT_EQ(node("P1Number")->GetComponent<engine::Label>()->Text(), "[user]1");
        EXPECT_EQ(node("P2Number")->GetComponent<engine::Label>()->Text(), "[user]2") << engine::EnumName(second);
        EXPECT_TRUE(shown("P2Token"));
        EXPECT_FALSE(shown("P2Cpu"));
    }
    pair[0]->humanID = 1;
    reshow();
    EXPECT_EQ(node("P1Number")->GetComponent<engine::Label>()->Text(), "[user]2");

    // The person on the first side bats; his turn is the match's first.
    struct Case {
        int count;
        bool earned1, earned2, open1, open2;
    };
    for (const Case& step :
         {Case{1, true, false, false, true}, Case{2, true, true, false, false}, Case{3, true, true, false, false}}) {
        settings->rounds[0].matches[0].turns[0].numBonus = step.count;
        RunFrame();
        EXPECT_EQ(shown("P1Earned1"), step.earned1) << step.count;
        EXPECT_EQ(shown("P1Earned2"), step.earned2) << step.count;
        EXPECT_EQ(shown("P1Open1"), step.open1) << step.count;
        EXPECT_EQ(shown("P1Open2"), step.open2) << step.count;
        EXPECT_TRUE(shown("P2Open1") && shown("P2Open2") && !shown("P2Earned1"))
            << "the side not at bat keeps its marks";
    }
}

/// The intro flight opens a derby game: the second turn of the game begins behind the batter at once.
TEST_F(Derby, OnlyTheFirstTurnOfADerbyGameOpensWithTheIntroFlight) {
    StartDerby(1, 20.0f, {Control::P1, Control::P1});
    engine::Trackable listener;
    int turns = 0;
    std::vector<int> introsAtTurn;
    DerbyGame::Events().DerbyTurnStart.Add(&listener, [&turns](engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>,
                                                               engine::Ref<DerbyCatcher>) { ++turns; });
    DerbyGame::Events().OnCameraChange.Add(&listener,
                                           [&turns, &introsAtTurn](DerbyCameraState, DerbyCameraState current) {
                                               if (current == DerbyCameraState::HRDIntro) {
                                                   introsAtTurn.push_back(turns);
                                               }
                                           });
    PlayUntil([&turns] { return turns == 2; }, "the second turn", 120);
    RunSeconds(3.0f);
    EXPECT_FALSE(DerbyGame::Instance()->cameraSplineInProgress);
    EXPECT_EQ(DerbyGame::Instance()->cameraManager()->CurrentState(), DerbyCameraState::Batting);
    EXPECT_EQ(introsAtTurn, std::vector<int>{1});
}

/// While the intro flight plays the batter stands in his box deaf to the keys: no swing, no step and no pause; once it
/// is over the same keys swing and pause.
TEST_F(Derby, TheIntroFlightTakesNoSwingNoStepAndNoPause) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] { return Batter() && DerbyGame::Instance()->cameraManager()->CurrentState() == DerbyCameraState::HRDIntro; },
        "the intro flight", 60);
    const engine::Ref<DerbyBatter> batter = Batter();
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    RunSeconds(0.5f);
    ASSERT_TRUE(derby->cameraSplineInProgress);
    const engine::Vec3 standing = batter->GetNode().Position();
    Hold(engine::Key::Left, true);
    RunSeconds(0.5f);
    Hold(engine::Key::Left, false);
    Press(engine::Key::Space);
    Press(engine::Key::Escape);
    RunFrames(2);
    ASSERT_TRUE(derby->cameraSplineInProgress) << "still in the flight";
    EXPECT_FALSE(batter->swinging);
    EXPECT_EQ(batter->GetNode().Position(), standing);
    EXPECT_FALSE(derby->pauseMenuManager()->IsPauseMenuShown());

    RunUntil([&derby] { return !derby->cameraSplineInProgress; }, "the end of the flight", 60 * kFramesPerSecond);
    RunSeconds(0.5f);
    Press(engine::Key::Space);
    EXPECT_TRUE(batter->swinging);
    Press(engine::Key::Escape);
    RunSeconds(0.5f);
    EXPECT_TRUE(derby->pauseMenuManager()->IsPauseMenuShown());
}

TEST_F(Derby, TheMouseSwingsAtThePitchesAndPausesWithTheButtonsOfItsTurn) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    // The buttons show once the mouse is in use.
    MoveMouse({0.5f, 0.5f});
    RunFrames(2);
    ASSERT_NE(engine::FindNode("Touch/Layout/Swing"), nullptr);
    float lastPitch = -1.0f;
    int swings = 0;
    engine::Trackable listener;
    DerbyGame::Events().DerbyHitResult.Add(&listener, [&swings](const DerbyHitInfoData& hit) {
        const DerbyBatter* batter = Batter().Get();
        const bool missed = batter != nullptr && (batter->swingError.swingWasEarly.has_value() ||
                                                  batter->swingError.swingWasInside.has_value());
        swings += hit.hitResult != HitResult::Strike || missed ? 1 : 0;
    });
    for (int pitch = 0; pitch < 6; ++pitch) {
        RunUntil([&lastPitch] { return Batter() && Batter()->onHitAttempt && Batter()->timeOfPitch != lastPitch; },
                 "a pitch", 30 * kFramesPerSecond);
        lastPitch = Batter()->timeOfPitch;
        RunFrames(4);
        probe::ClickNode(*this, "Touch/Layout/Swing");
        RunUntil([] { return !Batter()->onHitAttempt; }, "the pitch's result", 3 * kFramesPerSecond);
    }
    EXPECT_EQ(swings, 6) << "every click of the swing button swings";
    RunFrames(3 * kFramesPerSecond);
    probe::ClickNode(*this, "Touch/Layout/ButtonPause");
    RunFrames(kFramesPerSecond / 2);
    EXPECT_TRUE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
}

TEST_F(Derby, PauseStopsTheClockAndResumeStartsItAgain) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return Batter() && derby->DerbyGameTimeRemaining() > 0.0f && derby->DerbyGameTimeRemaining() < 235.0f;
        },
        "the clock running", 60);
    Press(engine::Key::P);
    const float paused = DerbyGame::Instance()->DerbyGameTimeRemaining();
    RunFrames(3 * kFramesPerSecond);
    EXPECT_FLOAT_EQ(DerbyGame::Instance()->DerbyGameTimeRemaining(), paused);
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    EXPECT_TRUE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
    Press(engine::Key::Enter);
    RunFrames(kFramesPerSecond);
    EXPECT_FALSE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
    EXPECT_LT(DerbyGame::Instance()->DerbyGameTimeRemaining(), paused - 0.5f);
}

/// What stops a turn from outside: the game sent to the background pauses it with the menu and its return resumes it,
/// but not once the derby has its champion; a lost controller stops the clock without the menu, and its return goes on
/// unless the menu is up; two presses of pause in quick succession count once.
TEST_F(Derby, SuspensionAndALostControllerPauseATurnAndAQuickSecondPressCountsOnce) {
    const auto pause = [] { return DerbyGame::Instance()->pauseMenuManager(); };
    const auto lostDialog = [](bool shown) {
        Session::Current().ProfileCollection()->OnControllerLostDialogDisplayed.Raise(
            framework::Device::LocalPadDevice1, shown);
    };
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> game = DerbyGame::Instance();
            return Batter() && game->DerbyGameTimeRemaining() > 0.0f && game->DerbyGameTimeRemaining() < 55.0f;
        },
        "the clock running", 60);

    engine::NotifyApplicationPause(true);
    EXPECT_TRUE(pause()->IsPauseMenuShown());
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    engine::NotifyApplicationPause(false);
    EXPECT_FALSE(pause()->IsPauseMenuShown());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    RunSeconds(0.5f);

    lostDialog(true);
    EXPECT_FALSE(pause()->IsPauseMenuShown());
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    lostDialog(false);
    RunFrames(3);
    EXPECT_EQ(engine::Time::Scale(), 0.0f) << "the resume waits a tenth of a second";
    RunSeconds(0.2f);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);

    RunSeconds(0.5f);
    // Each press holds the key for three frames and lets go for three: the second goes down a tenth of a second after
    // the first.
    Press(engine::Key::P);
    Press(engine::Key::P);
    EXPECT_TRUE(pause()->IsPauseMenuShown()) << "the second press came too soon to close the menu";
    lostDialog(true);
    lostDialog(false);
    RunSeconds(0.5f);
    EXPECT_TRUE(pause()->IsPauseMenuShown()) << "a controller found again leaves the pause menu open";
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    Press(engine::Key::Escape);
    RunSeconds(0.5f);
    ASSERT_FALSE(pause()->IsPauseMenuShown());

    PlayUntil(&Derby::HasChampion, "a champion", 200);
    engine::NotifyApplicationPause(true);
    EXPECT_FALSE(pause()->IsPauseMenuShown()) << "a derby that has its champion is not paused";
    engine::NotifyApplicationPause(false);
}

/// A controller lost while the pause menu is up puts an alert over it: the menu takes no key until the controller is
/// back, and then goes on from the button that was chosen.
TEST_F(Derby, APauseMenuUnderALostControllersAlertTakesNoKeyUntilTheControllerIsBack) {
    const auto paused = [] { return DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown(); };
    const auto lostDialog = [](bool shown) {
        Session::Current().ProfileCollection()->OnControllerLostDialogDisplayed.Raise(
            framework::Device::LocalPadDevice1, shown);
    };
    const auto selected = [] {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        return node != nullptr ? UIElementID::Of(node) : eElementID::Unknown;
    };
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return Batter() && derby->DerbyGameTimeRemaining() > 0.0f && derby->DerbyGameTimeRemaining() < 235.0f;
        },
        "the clock running", 60);
    Press(engine::Key::P);
    RunSeconds(0.5f);
    ASSERT_TRUE(paused());
    Press(engine::Key::Down);
    ASSERT_EQ(selected(), eElementID::HRD_PauseMenu_ViewBrackets);

    lostDialog(true);
    for (const engine::Key key : {engine::Key::Up, engine::Key::Enter, engine::Key::Escape}) {
        Press(key);
        RunSeconds(0.3f);
        EXPECT_TRUE(paused()) << "the alert is answered first";
        EXPECT_EQ(engine::FindNode("HRD_Brackets"), nullptr);
    }
    lostDialog(false);
    RunSeconds(0.5f);
    ASSERT_TRUE(paused());
    EXPECT_EQ(selected(), eElementID::HRD_PauseMenu_ViewBrackets);
    Press(engine::Key::Enter);
    RunSeconds(0.5f);
    EXPECT_NE(engine::FindNode("HRD_Brackets"), nullptr) << "the menu takes its keys again";
}

/// The pause menu's choice is final: the arrows pressed while it closes no longer move its selection or sound.
TEST_F(Derby, ThePauseMenuTakesNoArrowOnceResumeIsChosen) {
    const auto selected = [] {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        return node != nullptr ? UIElementID::Of(node) : eElementID::Unknown;
    };
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return Batter() && derby->DerbyGameTimeRemaining() > 0.0f && derby->DerbyGameTimeRemaining() < 235.0f;
        },
        "the clock running", 60);
    Press(engine::Key::P);
    RunSeconds(0.5f);
    ASSERT_TRUE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
    ASSERT_EQ(selected(), eElementID::HRD_PauseMenu_Resume);

    Hold(engine::Key::Enter);
    RunFrame();
    Hold(engine::Key::Enter, false);
    Hold(engine::Key::Down);
    RunFrame();
    Hold(engine::Key::Down, false);
    RunFrame();
    EXPECT_TRUE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown()) << "the menu closes a moment later";
    EXPECT_EQ(selected(), eElementID::HRD_PauseMenu_Resume);
    RunSeconds(0.5f);
    EXPECT_FALSE(DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown());
}

/// The pause menu belongs to the controller of the person who paused: another controller neither moves its selection,
/// nor chooses, nor resumes by its back button.
TEST_F(Derby, ThePauseMenuTakesNoKeyFromAnotherController) {
    const auto selected = [] {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        return node != nullptr ? UIElementID::Of(node) : eElementID::Unknown;
    };
    const auto paused = [] { return DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown(); };
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return Batter() && derby->DerbyGameTimeRemaining() > 0.0f && derby->DerbyGameTimeRemaining() < 235.0f;
        },
        "the clock running", 60);
    Press(engine::Key::P);
    RunSeconds(0.5f);
    ASSERT_TRUE(paused());
    ASSERT_EQ(selected(), eElementID::HRD_PauseMenu_Resume);

    // A second person's controller drives the menus, but not this one.
    App::M().Device().SetSecondary(framework::Device::LocalPadDevice2);
    for (const engine::PadButton button :
         {engine::PadButton::Down, engine::PadButton::Down, engine::PadButton::South, engine::PadButton::East}) {
        Press(button, 1);
        RunSeconds(0.3f);
    }
    EXPECT_TRUE(paused());
    EXPECT_EQ(selected(), eElementID::HRD_PauseMenu_Resume);
    EXPECT_EQ(engine::Time::Scale(), 0.0f);

    // Its own controller's back button resumes as Resume does.
    Press(engine::PadButton::East, 0);
    RunSeconds(1.0f);
    EXPECT_FALSE(paused());
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    App::M().Device().SetSecondary(framework::Device::Invalid);
}

/// The screen at the end of the derby gives the champion's row his home runs, their total length and its average.
TEST_F(Derby, TheEndOfTheDerbyGivesTheChampionsHomeRunsTheirTotalAndTheirAverage) {
    const std::shared_ptr<DerbyData> settings = StartDerby(1, 20.0f, {Control::P1, Control::COM});
    PlayUntil([] { return engine::FindNode("ChampionRow") != nullptr; }, "the end of the derby", 300);
    RunSeconds(0.2f);
    const engine::Node* row = engine::FindNode("ChampionRow");
    ASSERT_NE(row, nullptr);
    const auto text = [row](const std::string& name) {
        const engine::Node* node = row->FindDescendant(name);
        return node != nullptr ? node->GetComponent<engine::Label>()->Text() : std::string("(missing)");
    };
    const std::optional<DerbyTurnResult> champion = settings->GetWinningTeamResult();
    ASSERT_TRUE(champion.has_value());
    const int homeRuns = champion->numberOfHRs.value_or(0);
    const float total = champion->totalDistance.value_or(0.0f);
    EXPECT_EQ(text("ChampionHR"), std::to_string(homeRuns));
    EXPECT_EQ(text("ChampionTotal"), fmt::format("{:.7g}", total));
    EXPECT_EQ(text("ChampionAverage"),
              homeRuns == 0 ? std::string("0") : fmt::format("{:.7g}", total / static_cast<float>(homeRuns)));
}

/// A derby of so many rounds and turns of so many seconds, played to its end, and whether it counted for the
/// leaderboards.
struct DerbyLength {
    int rounds;
    float turnSeconds;
    bool saved;
};

class DerbyRegulation : public Derby, public ::testing::WithParamInterface<DerbyLength> {};

/// Only a derby of the regulation length, three rounds of four-minute turns, goes to the leaderboards; every derby
/// ends with its leaderboard screen all the same.
TEST_P(DerbyRegulation, OnlyARegulationDerbyGoesToTheLeaderboardsAndEveryOneEndsOnItsScreen) {
    std::vector<std::string> records;
    const engine::LogSink sink([&records](const engine::LogEntry& entry) {
        if (entry.text.starts_with("A derby of device")) {
            records.emplace_back(entry.text);
        }
    });
    StartDerby(GetParam().rounds, GetParam().turnSeconds, {Control::P1});
    PlayUntil([] { return engine::FindNode("ChampionRow") != nullptr; }, "the end of the derby", 1200);
    EXPECT_EQ(records.size(), GetParam().saved ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Lengths, DerbyRegulation,
                         ::testing::Values(DerbyLength{3, 240.0f, true}, DerbyLength{1, 240.0f, false},
                                           DerbyLength{3, 20.0f, false}));

/// The menu at the end of the derby holds its keys back under a lost controller's alert as well.
TEST_F(Derby, TheLastMenuUnderALostControllersAlertTakesNoKeyUntilTheControllerIsBack) {
    const auto lostDialog = [](bool shown) {
        Session::Current().ProfileCollection()->OnControllerLostDialogDisplayed.Raise(
            framework::Device::LocalPadDevice1, shown);
    };
    const auto selected = [] {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        return node != nullptr ? UIElementID::Of(node) : eElementID::Unknown;
    };
    StartDerby(1, 20.0f, {Control::P1, Control::COM});
    PlayUntil([] { return engine::FindNode("HRD_ReplayMenu") != nullptr; }, "the last menu", 300);
    RunSeconds(1.0f);
    ASSERT_EQ(selected(), eElementID::HRD_ReplayMenu_Replay);

    lostDialog(true);
    Press(engine::Key::Down);
    Press(engine::Key::Enter);
    RunSeconds(1.0f);
    EXPECT_NE(engine::FindNode("HRD_ReplayMenu"), nullptr) << "the alert is answered first";
    EXPECT_TRUE(HasChampion()) << "the derby was neither left nor played again";
    lostDialog(false);
    RunSeconds(0.5f);
    EXPECT_EQ(selected(), eElementID::HRD_ReplayMenu_Replay);
}

/// The last menu takes one choice: a second press as it closes, or a click on either button, neither ends the derby
/// game again nor plays anything more.
TEST_F(Derby, TheLastMenuPlaysTheDerbyAgainOnceForAQuickSecondChoice) {
    StartDerby(1, 20.0f, {Control::P1, Control::COM});
    PlayUntil([] { return engine::FindNode("HRD_ReplayMenu") != nullptr; }, "the last menu", 300);
    RunSeconds(1.0f);
    int ends = 0;
    int replays = 0;
    int starts = 0;
    int exits = 0;
    engine::Trackable listener;
    DerbyGame::Events().DerbyGameEnd.Add(&listener, [&ends](bool, const std::shared_ptr<DerbyData>&) { ++ends; });
    DerbyGame::Events().DerbyGameReplay.Add(&listener, [&replays] { ++replays; });
    DerbyGame::Events().DerbyGameStart.Add(&listener, [&starts] { ++starts; });
    DerbyGame::Events().DerbyExit.Add(&listener, [&exits] { ++exits; });
    const engine::Ref<HRD_ReplayMenuUIView> menu(engine::FindComponent<HRD_ReplayMenuUIView>());
    ASSERT_TRUE(menu);

    Press(engine::Key::Enter);
    Press(engine::Key::Enter);
    if (menu) {
        menu->MainMenu();
        menu->Replay();
    }
    RunSeconds(2.0f);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(replays, 1);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(exits, 0) << "the derby is played again, not left";
    EXPECT_TRUE(DerbyGame::IsValid());
}

/// Escape pauses a turn as it pauses a match, and goes back from the pause menu, which resumes; between the turns it is
/// the menus' back key again.
TEST_F(Derby, EscapePausesATurnAndResumesItFromThePauseMenu) {
    const auto paused = [] { return DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown(); };
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return Batter() && derby->DerbyGameTimeRemaining() > 0.0f && derby->DerbyGameTimeRemaining() < 235.0f;
        },
        "the clock running", 60);
    Press(engine::Key::Escape);
    RunSeconds(0.5f);
    ASSERT_TRUE(paused());
    const float stopped = DerbyGame::Instance()->DerbyGameTimeRemaining();
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    Press(engine::Key::Escape);
    RunSeconds(1.0f);
    EXPECT_FALSE(paused());
    EXPECT_LT(DerbyGame::Instance()->DerbyGameTimeRemaining(), stopped - 0.5f);
    // Pausing again by Escape works as often as the player likes.
    Press(engine::Key::Escape);
    RunSeconds(0.5f);
    EXPECT_TRUE(paused());
    Press(engine::Key::Escape);
    RunSeconds(0.5f);
    EXPECT_FALSE(paused());
    PlayUntil(&Derby::IsShowingAScreen, "the screen after the turn", 300);
    EXPECT_FALSE(DeviceInputWriter::Instance().MatchHasFocus()) << "a screen between turns takes Escape for the menus";
}

// The pause menu's bar says which keys choose and resume, and the bracket opened from it goes back to it by the back
// key as well as by its confirm, with the clock still stopped. The bracket that opens the derby, which play waits on,
// is not left that way.
TEST_F(Derby, ThePauseMenuShowsItsKeysAndItsBracketGoesBackToItByTheBackKey) {
    const auto bracket = [] { return engine::FindNode("HRD_Brackets"); };
    const auto backHintShown = [&bracket] {
        const engine::Node* shown = bracket();
        const auto hints =
            shown != nullptr ? shown->GetComponentsInChildren<PromptSegmentView>() : std::vector<PromptSegmentView*>{};
        return std::ranges::any_of(hints, [](const PromptSegmentView* hint) {
            return hint->buttonHint == PromptManager::ButtonHint::button_2 && hint->isVisible;
        });
    };
    const auto paused = [] { return DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown(); };
    StartDerby(1, 240.0f, {Control::P1, Control::COM});
    RunUntil([&bracket] { return bracket() != nullptr; }, "the opening bracket");
    RunSeconds(0.5f);
    EXPECT_FALSE(backHintShown());
    Press(engine::Key::Escape);
    RunSeconds(0.5f);
    ASSERT_NE(bracket(), nullptr) << "the derby waits on its opening bracket's confirm";

    PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return Batter() && derby->DerbyGameTimeRemaining() > 0.0f && derby->DerbyGameTimeRemaining() < 235.0f;
        },
        "the clock running", 60);
    Press(engine::Key::P);
    RunSeconds(0.5f);
    ASSERT_TRUE(paused());
    const engine::Node* menu = engine::FindNode("HRD_PauseMenu");
    ASSERT_NE(menu, nullptr);
    for (const std::string_view hint : {"Navbar_PromptSelect", "Navbar_PauseMenuResumeLabel"}) {
        const engine::Node* shown = menu->FindDescendant(hint);
        EXPECT_TRUE(shown != nullptr && shown->IsActiveInHierarchy()) << hint;
    }

    Press(engine::Key::Down);
    Press(engine::Key::Enter);
    RunSeconds(0.5f);
    ASSERT_NE(bracket(), nullptr);
    EXPECT_FALSE(paused());
    EXPECT_TRUE(backHintShown());
    const float stopped = DerbyGame::Instance()->DerbyGameTimeRemaining();
    Press(engine::Key::Escape);
    RunSeconds(1.0f);
    EXPECT_EQ(bracket(), nullptr);
    ASSERT_TRUE(paused()) << "the menu comes back";
    EXPECT_FLOAT_EQ(DerbyGame::Instance()->DerbyGameTimeRemaining(), stopped);
    // The controller's B goes back the same way.
    Press(engine::PadButton::Down);
    Press(engine::PadButton::South);
    RunSeconds(0.5f);
    ASSERT_NE(bracket(), nullptr);
    Press(engine::PadButton::East);
    RunSeconds(1.0f);
    EXPECT_EQ(bracket(), nullptr);
    ASSERT_TRUE(paused());
    // And so does a click on its Back.
    Press(engine::Key::Down);
    Press(engine::Key::Enter);
    RunSeconds(0.5f);
    ASSERT_NE(bracket(), nullptr);
    const auto hints = bracket()->GetComponentsInChildren<PromptSegmentView>();
    const auto back = std::ranges::find_if(
        hints, [](const PromptSegmentView* hint) { return hint->buttonHint == PromptManager::ButtonHint::button_2; });
    ASSERT_NE(back, hints.end());
    probe::ClickOn(*this, (*back)->GetNode());
    RunSeconds(1.0f);
    EXPECT_EQ(bracket(), nullptr);
    ASSERT_TRUE(paused());
    EXPECT_FLOAT_EQ(DerbyGame::Instance()->DerbyGameTimeRemaining(), stopped);

    // The bar's hints are buttons for the mouse.
    probe::ClickNode(*this, "Navbar_PauseMenuResumeLabel");
    RunSeconds(1.0f);
    EXPECT_FALSE(paused());
    EXPECT_LT(DerbyGame::Instance()->DerbyGameTimeRemaining(), stopped - 0.5f);
}

/// Each turn of a derby plays the derby's own tracks, freshly shuffled, until the turn ends; leaving the derby puts the
/// music away.
TEST_F(Derby, EachTurnPlaysTheDerbysOwnMusicUntilItEndsAndLeavingPutsTheMusicAway) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    const PlaylistMusic* music = DerbyGame::Instance()->GetNode().GetComponentInChildren<PlaylistMusic>(true);
    ASSERT_NE(music, nullptr);
    const engine::Ref<const PlaylistMusic> kept(music);
    std::vector<std::string> tracks = music->audioIDs;
    std::ranges::sort(tracks);
    const engine::Audio& mixer = engine::Global<engine::Audio>();
    const auto isPlayingTheDerbysTracks = [&mixer, &tracks] {
        std::vector<std::string> playlist = mixer.Playlist();
        std::ranges::sort(playlist);
        return mixer.IsPlaylistPlaying() && playlist == tracks;
    };
    engine::Trackable listener;
    int pitches = 0;
    int pitchesToMusic = 0;
    int turnsOver = 0;
    int turnsOverInSilence = 0;
    DerbyGame::Events().DerbyHitResult.Add(&listener, [&](const DerbyHitInfoData&) {
        ++pitches;
        pitchesToMusic += isPlayingTheDerbysTracks() ? 1 : 0;
    });
    DerbyGame::Events().DerbyTurnOver.Add(&listener, [&](engine::Ref<DerbyBatter>, engine::Ref<DerbyPitcher>) {
        ++turnsOver;
        turnsOverInSilence += mixer.IsPlaylistPlaying() ? 0 : 1;
    });
    PlayUntil(&Derby::HasChampion, "a champion", 200);
    EXPECT_GT(pitches, 0);
    EXPECT_EQ(pitchesToMusic, pitches);
    EXPECT_GT(turnsOver, 0);
    EXPECT_EQ(turnsOverInSilence, turnsOver);

    ASSERT_TRUE(kept);
    EXPECT_TRUE(kept->GetNode().IsActive());
    DerbyGame::Events().DerbyExit.Raise();
    EXPECT_FALSE(mixer.IsPlaylistPlaying());
    ASSERT_TRUE(kept);
    EXPECT_FALSE(kept->GetNode().IsActive());
}

bool IsWithinRig(const engine::Node& node, const engine::Node* rig) {
    for (const engine::Node* at = &node; at != nullptr; at = at->Parent()) {
        if (at == rig) {
            return true;
        }
    }
    return false;
}

/// The derby's camera casts its contact shadows from the sun of the park's rig that the player's option names: the
/// night's, in the park lit for the night that the derby plays in.
TEST_F(Derby, TheDerbyCamerasShadowsFallFromTheSunOfThePlayersTimeOfDay) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    // The derby's game starts after its bracket.
    Session::Current().MainUser()->Options()->IsDay = false;
    PlayUntil([] { return Batter() != nullptr; }, "the first batter", 60);
    ASSERT_TRUE(BallGameModel::IsValid());
    const ChangeTimeOfDay* lighting = BallGameModel::Instance()->ChangeTimeOfDay().Get();
    ASSERT_NE(lighting, nullptr);
    const auto* shadows = DerbyGame::Instance()->GetNode().GetComponentInChildren<engine::ContactShadowsEffect>(true);
    ASSERT_NE(shadows, nullptr);
    ASSERT_TRUE(shadows->mainDirectionalLight);
    EXPECT_FALSE(lighting->IsLitForDay());
    EXPECT_TRUE(IsWithinRig(shadows->mainDirectionalLight->GetNode(), lighting->nightLightingObject.Get()));
}

/// The first turn of a derby game opens with the sounds of its derby once the intro flight has begun: a derby of three
/// rounds is announced a second into the flight, by the words for its own park or for any other; a derby of two rounds
/// is introduced as the semi-finals and one of a single round as the final, each after its commentator's delay.
TEST_F(Derby, TheIntroFlightAnnouncesADerbyOfThreeRoundsByItsParkAndIntroducesAShorterOneByItsRound) {
    const auto commentator =
        engine::LoadAsset<DerbyCommentatorConstants>("HomeRunDerby/DerbyCommentatorConstants.json");
    struct Case {
        int rounds;
        eTeam park;
        std::string heard;
        float afterSeconds;
    };
    const Case cases[] = {
        {3, eTeam::None, "vo_derby_start_home_", 1.0f},
        {3, DerbyConstants::regulationModeStadium, "vo_derby_start_home_", 1.0f},
        {3, eTeam::KNG, "vo_derby_call_Intro_", 1.0f},
        {2, eTeam::None, "vo_derby_call_SemiFinalsIntro_", commentator->semiFinalsIntroDelay},
        {1, eTeam::None, "vo_derby_call_FinalsIntro_", commentator->finalsIntroDelay},
    };
    const std::string openings[] = {"vo_derby_start_home_", "vo_derby_call_Intro_", "vo_derby_call_SemiFinalsIntro_",
                                    "vo_derby_call_FinalsIntro_"};
    probe::BootToMainMenu(*this);
    const engine::Audio& audio = engine::Global<engine::Audio>();
    for (const Case& c : cases) {
        const std::string derby = fmt::format("a derby of {} rounds in the park of {}", c.rounds, c.park);
        GameSetup::Current().SetStadiumOverrideTeam(c.park);
        int frame = 0;
        std::optional<int> introAt;
        std::set<std::uint64_t> seen;
        // The openings first heard once the flight was under way, with the frames since it began.
        std::vector<std::pair<std::string, int>> heard;
        engine::Trackable listener;
        DerbyGame::Events().OnCameraChange.Add(&listener, [&](DerbyCameraState, DerbyCameraState current) {
            if (!introAt && current == DerbyCameraState::HRDIntro) {
                introAt = frame;
            }
        });
        OnFrameRun.Add(&listener, [&](double) {
            ++frame;
            for (const engine::Ref<engine::Voice>& voice : audio.VoicesInCategory("VO")) {
                const bool opening = std::ranges::any_of(
                    openings, [&voice](const std::string& prefix) { return voice->Id().starts_with(prefix); });
                if (seen.insert(voice->Serial()).second && introAt && opening) {
                    heard.emplace_back(voice->Id(), frame - *introAt);
                }
            }
        });
        const auto settings = StartDerbyOf(*this, c.rounds, 60.0f, {Control::P1}, Batters(eTeam::KNG, 1 << c.rounds));
        PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box",
                  60);
        ASSERT_EQ(heard.size(), 1u) << derby;
        EXPECT_TRUE(heard.front().first.starts_with(c.heard)) << derby << ": " << heard.front().first;
        EXPECT_NEAR(heard.front().second, c.afterSeconds * kFramesPerSecond, 2) << derby;

        DerbyGame::Events().DerbyGameEnd.Raise(true, settings);
        DerbyGame::Events().DerbyExit.Raise();
        probe::WaitForScreen(*this, eGameFlowContext::eTileMainMenuContext);
        RunSeconds(1.0f);
    }
}

/// A derby game opens with one of its cheers over the crowd's murmur, which plays on until the derby is left and then
/// fades out.
TEST_F(Derby, ADerbyGameOpensWithACheerOverTheCrowdsMurmurThatFadesWhenTheDerbyIsLeft) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    const DerbyConstants& constants = DerbyGame::Instance()->derbyConstants();
    const engine::Audio& audio = engine::Global<engine::Audio>();
    const auto cheering = [&audio, &constants] {
        return std::ranges::any_of(constants.preRoundStartCrowdSounds,
                                   [&audio](const std::string& id) { return audio.IsPlaying(id); });
    };
    RunUntil([] { return DerbyAudioManager::crowdLoop() != nullptr; }, "the crowd's murmur", 30 * kFramesPerSecond);
    const engine::Ref<engine::Voice> murmur = DerbyAudioManager::crowdLoop();
    EXPECT_EQ(murmur->Id(), constants.crowdAudioLoop);
    EXPECT_TRUE(cheering());

    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    ASSERT_TRUE(murmur);
    EXPECT_TRUE(murmur->IsPlaying());
    EXPECT_FALSE(murmur->IsFadingOut());
    DerbyGame::Events().DerbyGameEnd.Raise(true, DerbyGame::Instance()->settings());
    DerbyGame::Events().DerbyExit.Raise();
    EXPECT_TRUE(!murmur || murmur->IsFadingOut());
    RunSeconds(0.5f);
    EXPECT_TRUE(!murmur || murmur->HasEnded());
}

/// A pitch that goes by the bat is heard in the catcher's glove when it comes down; a ball that is hit is not.
TEST_F(Derby, AnUnhitPitchIsHeardInTheCatchersGloveAndAHitBallIsNot) {
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, eHandedness::Left);
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    const engine::Audio& audio = engine::Global<engine::Audio>();
    const engine::Ref<DerbyBatter> batter = Batter();
    struct Pitch {
        HitResult result = HitResult::None;
        int catches = 0;
    };
    // Each pitch from its release to the next one's.
    std::vector<Pitch> pitches;
    float releasedAt = -1.0f;
    std::set<std::uint64_t> seen;
    engine::Trackable listener;
    OnFrameRun.Add(&listener, [&](double) {
        if (batter && batter->onHitAttempt && batter->timeOfPitch != releasedAt) {
            releasedAt = batter->timeOfPitch;
            pitches.emplace_back();
        }
        for (const engine::Ref<engine::Voice>& voice : audio.VoicesOf("sfx_gameplay_catcher_catch")) {
            if (seen.insert(voice->Serial()).second && !pitches.empty()) {
                ++pitches.back().catches;
            }
        }
    });
    DerbyGame::Events().DerbyHitResult.Add(&listener, [&pitches](const DerbyHitInfoData& hit) {
        if (!pitches.empty()) {
            pitches.back().result = hit.hitResult;
        }
    });

    RunUntil([&pitches] { return pitches.size() == 3; }, "two pitches let by", 30 * kFramesPerSecond);
    float lastPitch = releasedAt;
    bool hit = false;
    for (int swing = 0; !hit && swing < 40; ++swing) {
        const HitResult result = SwingAtNextPitch(8 + swing % 4, lastPitch).hitResult;
        hit = result == HitResult::Hit || result == HitResult::HomeRun;
    }
    ASSERT_TRUE(hit) << "a hit in forty swings";
    const std::size_t released = pitches.size();
    RunUntil([&pitches, released] { return pitches.size() > released; }, "the pitch after the hit",
             30 * kFramesPerSecond);

    int strikes = 0;
    for (std::size_t pitch = 0; pitch + 1 < pitches.size(); ++pitch) {
        const bool struck = pitches[pitch].result == HitResult::Strike;
        strikes += struck ? 1 : 0;
        EXPECT_EQ(pitches[pitch].catches, struck ? 1 : 0)
            << "pitch " << pitch << ", " << engine::ToInt(pitches[pitch].result);
    }
    EXPECT_GE(strikes, 2);
}

/// The derby scene's look follows its phases: waiting for the first turn, the flight over the park, the flight down to
/// the batter, then behind the batter; the look goes with the derby.
TEST_F(Derby, TheLookOfTheDerbyFollowsTheIntroFlightIntoTheBattingViewAndGoesWithTheDerby) {
    StartDerby(1, 60.0f, {Control::P1, Control::COM});
    const auto profileName = [] {
        const engine::PostVolume* volume = engine::FindComponent<engine::PostVolume>();
        if (volume == nullptr || !volume->IsActiveAndEnabled()) {
            return std::string("none");
        }
        return volume->sharedProfile ? volume->sharedProfile->Name() : std::string("empty");
    };
    std::vector<std::string> looks;
    PlayUntil(
        [&] {
            const std::string look = profileName();
            if (looks.empty() || looks.back() != look) {
                looks.push_back(look);
            }
            return Batter() && !DerbyGame::Instance()->cameraSplineInProgress;
        },
        "the batter in the box", 60);
    EXPECT_EQ(looks, (std::vector<std::string>{"none", "Intro1", "Intro2", "Intro3", "Batting"}));

    DerbyGame::Events().DerbyExit.Raise();
    RunFrame();
    EXPECT_EQ(profileName(), "none");
}

/// Pictures of a derby swing and the ball's flight, into the folder of ZARVO_SHOTS: the match-up, the batter in the
/// box, a film strip of the swing a frame apart, and the flight every few frames.
TEST_F(Derby, DISABLED_PicturesOfASwingAndItsFlight) {
    const char* folder = std::getenv("ZARVO_SHOTS");
    ASSERT_NE(folder, nullptr);
    OpenRenderer();
    StartDerby(1, 240.0f, {Control::P1, Control::COM}, eHandedness::Left);
    RunUntil([] { return DerbyGame::Instance()->derbyUI()->IsShowingResultScreen(); }, "the match-up",
             60 * kFramesPerSecond);
    RunFrames(20);
    SaveScreenshot(engine::Path(folder) / "derby_matchup.png");
    PlayUntil([] { return Batter() && !DerbyGame::Instance()->cameraSplineInProgress; }, "the batter in the box", 60);
    RunFrames(10);
    SaveScreenshot(engine::Path(folder) / "derby_batting_view.png");
    float lastPitch = -1.0f;
    for (int attempt = 0; attempt < 12; ++attempt) {
        std::optional<DerbyHitInfoData> result;
        engine::Trackable listener;
        DerbyGame::Events().DerbyHitResult.Add(&listener, [&result](const DerbyHitInfoData& hit) { result = hit; });
        RunUntil([lastPitch] { return Batter() && Batter()->onHitAttempt && Batter()->timeOfPitch != lastPitch; },
                 "a pitch", 30 * kFramesPerSecond);
        lastPitch = Batter()->timeOfPitch;
        RunFrames(8);
        Hold(engine::Key::Space, true);
        for (int frame = 0; frame < 16 && !result; ++frame) {
            RunFrame();
            if (frame == 1) {
                Hold(engine::Key::Space, false);
            }
            SaveScreenshot(engine::Path(folder) / fmt::format("derby_swing_{}_{:02}.png", attempt, frame));
        }
        Hold(engine::Key::Space, false);
        for (int frame = 0; result && result->hitResult == HitResult::HomeRun && frame < 5 * kFramesPerSecond;
             frame += 15) {
            RunFrames(15);
            SaveScreenshot(engine::Path(folder) / fmt::format("derby_flight_{}_{:03}.png", attempt, frame));
        }
        if (result && result->hitResult == HitResult::HomeRun) {
            break;
        }
    }
}

/// The champion and every turn's home runs of an all-computer derby of three rounds.
std::string PlayComputerDerby(bool drawn) {
    probe::Harness harness({.seed = 11});
    if (drawn) {
        harness.OpenRenderer();
    }
    const std::shared_ptr<DerbyData> settings = Derby::StartDerbyIn(harness, 3, 240.0f, {});
    for (int frame = 0; !Derby::HasChampion() && frame < 120 * kFramesPerSecond; ++frame) {
        // The bracket waits for its confirm, as a player gives it.
        if (frame % (kFramesPerSecond / 2) == 0 && Derby::IsShowingAScreen()) {
            harness.Press(engine::Key::Enter);
        }
        harness.RunFrame();
        if (drawn && frame % 30 == 0) {
            harness.Screenshot();
        }
    }
    std::ostringstream record;
    record << "champion " << (settings->winningDerbyTeam ? settings->winningDerbyTeam->contestantUniqueID : "none");
    for (const DerbyData::DerbyRoundData& round : settings->rounds) {
        for (const DerbyData::DerbyMatchData& match : round.matches) {
            for (const DerbyData::DerbyTurnData& turn : match.turns) {
                record << " " << (turn.participant ? turn.participant->contestantUniqueID : "-") << ":"
                       << turn.numberOfHRs.value_or(-1) << "/" << turn.longestHRDistance.value_or(-1.0f);
            }
        }
    }
    harness.Finish();
    return record.str();
}

TEST(DerbyComputer, TheSameSeedCrownsTheSameChampionWithTheSameHomeRunsDrawnOrNot) {
    const std::string undrawn = PlayComputerDerby(false);
    EXPECT_NE(undrawn.find("champion"), std::string::npos);
    EXPECT_EQ(undrawn.find("champion none"), std::string::npos);
    EXPECT_EQ(PlayComputerDerby(true), undrawn);
}

/// Random presses leave every screen of a derby and move every turn on well within this time.
constexpr int kDerbyDeadEndFrames = 10 * 60 * kFramesPerSecond;
constexpr int kMostFramesForOneDerby = 90 * 60 * kFramesPerSecond;

/// From the main menu to the derby's hub, as a player goes there: a click on its tile.
void GoToTheDerbyHub(probe::Harness& harness) {
    if (engine::FindNode("Derby") != nullptr) {
        probe::ClickNode(harness, "Derby");
    }
}

bool IsADerbyScreen(const std::string& context) {
    using enum eGameFlowContext;
    for (const eGameFlowContext derby :
         {eDerbyLeaderboardContext, eDerbySettingsMenuContext, eDerbySelectBatterContext, eHomeRunDerbyModeContext}) {
        if (context == std::to_string(engine::ToInt(derby))) {
            return true;
        }
    }
    return false;
}

/// Presses at random from the derby's hub until a derby has begun and ended, by its winner or by leaving it. Whenever
/// the presses find the way out of the derby's screens, the player walks back to the hub from the main menu. A derby
/// whose screen and progress stand still for ten minutes of game time is a dead end.
bool PlayOneDerbyAtRandom(std::uint64_t seed) {
    probe::Harness harness({.seed = seed});
    probe::BootToMainMenu(harness);
    GoToTheDerbyHub(harness);
    probe::WaitForScreen(harness, eGameFlowContext::eDerbyLeaderboardContext);
    int derbyEnds = 0;
    bool left = false;
    engine::Trackable listener;
    DerbyGame::Events().DerbyGameEnd.Add(&listener, [&derbyEnds, &left](bool earlyExit, std::shared_ptr<DerbyData>) {
        ++derbyEnds;
        left = earlyExit;
    });
    probe::Monkey monkey(harness, seed);
    std::string lastMove;
    int lastMoveFrame = 0;
    bool began = false;
    for (int frame = 0; frame < kMostFramesForOneDerby && !(began && derbyEnds > 0); ++frame) {
        monkey.RunFrame();
        const std::string context = harness.Observe("context");
        began |= context == std::to_string(engine::ToInt(eGameFlowContext::eHomeRunDerbyModeContext));
        if (engine::IsQuitRequested()) {
            harness.Restart();
            probe::BootToMainMenu(harness);
        }
        if (context == std::to_string(engine::ToInt(eGameFlowContext::eTileMainMenuContext)) &&
            harness.Observe("popup").empty() && frame % kFramesPerSecond == 0) {
            GoToTheDerbyHub(harness);
        }
        if (std::string move = context + " " + harness.Observe("popup") + " " + harness.Observe("derby");
            move != lastMove) {
            lastMove = std::move(move);
            lastMoveFrame = frame;
        } else if (frame - lastMoveFrame > kDerbyDeadEndFrames && IsADerbyScreen(context)) {
            ADD_FAILURE() << "seed " << seed << ": the game has stood still since frame " << lastMoveFrame << " in "
                          << lastMove;
            break;
        }
    }
    std::cerr << "seed " << seed << ": "
              << (began && derbyEnds > 0 ? (left ? "left" : "played to its winner") : "not done") << " after "
              << lastMoveFrame << " frames, last seen " << lastMove << "\n";
    harness.Finish();
    return began && derbyEnds > 0;
}

TEST(DerbyMonkeyLongTest, TenDerbiesOfRandomPressesFromTheHubEndWithoutACrashAStallOrAnError) {
    int derbies = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        derbies += PlayOneDerbyAtRandom(seed) ? 1 : 0;
    }
    EXPECT_EQ(derbies, 10);
}

/// The outcome of one pitch for a swing pressed so many frames after the release.
struct SweptPitch {
    int frames = 0;
    std::string outcome;
    float distance = 0.0f;
};

constexpr int kFirstSwingFrame = 3;
constexpr int kLastSwingFrame = 19;

/// Swings at one pitch after another, each a little later after the release than the last, while the picture is
/// drawn every `framesPerPicture` frames.
std::vector<SweptPitch> SweepSwingTimes(Derby& test, eHandedness side, int framesPerPicture) {
    test.StartDerby(1, 240.0f, {Control::P1, Control::COM}, side);
    std::vector<SweptPitch> sweep;
    std::optional<DerbyHitInfoData> result;
    engine::Trackable listener;
    DerbyGame::Events().DerbyHitResult.Add(&listener, [&result](const DerbyHitInfoData& hit) { result = hit; });
    test.OpenRenderer();
    const auto frame = [&test, framesPerPicture](int index) {
        test.RunFrame();
        if (index % framesPerPicture == 0) {
            engine::Global<engine::Graphics>().DrawFrame();
        }
    };
    test.PlayUntil(
        [] {
            const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
            return derby && derby->currentTeam[0] && !derby->cameraSplineInProgress;
        },
        "the batter in the box", 60);
    float lastPitch = -1.0f;
    // The whole range once, then the middle of it again: each pitch comes a little differently.
    std::vector<int> offsets;
    for (int frames = kFirstSwingFrame; frames <= kLastSwingFrame; ++frames) {
        offsets.push_back(frames);
    }
    for (int frames = kFirstSwingFrame + 4; frames <= kLastSwingFrame - 5; ++frames) {
        offsets.push_back(frames);
    }
    for (const int frames : offsets) {
        engine::Ref<DerbyBatter> batter;
        test.RunUntil(
            [&batter, lastPitch] {
                const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
                batter = derby && derby->currentTeam[0] ? derby->currentTeam[0]->GetComponent<DerbyBatter>() : nullptr;
                return batter && batter->onHitAttempt && batter->timeOfPitch != lastPitch;
            },
            "a pitch", 30 * probe::kFramesPerSecond);
        lastPitch = batter->timeOfPitch;
        result.reset();
        for (int index = 0; index < frames; ++index) {
            frame(index);
        }
        test.Hold(engine::Key::Space, true);
        frame(0);
        test.Hold(engine::Key::Space, false);
        for (int index = 1; !result && index < 3 * probe::kFramesPerSecond; ++index) {
            frame(index);
        }
        EXPECT_TRUE(result.has_value()) << "no result for a swing " << frames << " frames after the release";
        if (!result) {
            break;
        }
        SweptPitch pitch{frames, "", result->distance};
        switch (result->hitResult) {
            case HitResult::Strike:
                pitch.outcome = batter && batter->swingError.swingWasEarly == false ? "late miss" : "early miss";
                break;
            case HitResult::HomeRun:
                pitch.outcome = "home run";
                break;
            default:
                pitch.outcome = result->FoulTrigger != eFoulTrigger::None ? "foul" : "hit";
                break;
        }
        sweep.push_back(pitch);
    }
    return sweep;
}

std::string Table(const std::vector<SweptPitch>& sweep) {
    std::ostringstream table;
    for (const SweptPitch& pitch : sweep) {
        table << pitch.frames << " frames: " << pitch.outcome;
        if (pitch.outcome != "early miss" && pitch.outcome != "late miss") {
            table << " " << pitch.distance << " ft";
        }
        table << "\n";
    }
    return table.str();
}

/// Early swings miss, then come fouls and hits with a home run among them, and late swings miss again.
void ExpectTheTimingWindow(const std::vector<SweptPitch>& sweep) {
    ASSERT_GE(sweep.size(), static_cast<std::size_t>(kLastSwingFrame - kFirstSwingFrame + 1));
    const std::vector<SweptPitch> firstPass(sweep.begin(), sweep.begin() + (kLastSwingFrame - kFirstSwingFrame + 1));
    EXPECT_EQ(firstPass.front().outcome, "early miss") << Table(sweep);
    EXPECT_EQ(firstPass.back().outcome, "late miss") << Table(sweep);
    const auto count = [&sweep](std::string_view outcome) {
        return std::ranges::count(sweep, outcome, &SweptPitch::outcome);
    };
    EXPECT_GE(count("home run"), 1) << Table(sweep);
    EXPECT_GE(count("foul") + count("hit") + count("home run"), 3) << Table(sweep);
    const auto isContact = [](const SweptPitch& pitch) { return pitch.outcome.find("miss") == std::string::npos; };
    const auto firstContact = std::ranges::find_if(firstPass, isContact);
    const auto lastContact = std::ranges::find_if(firstPass.rbegin(), firstPass.rend(), isContact);
    for (auto pitch = firstPass.begin(); pitch != firstContact; ++pitch) {
        EXPECT_EQ(pitch->outcome, "early miss") << Table(sweep);
    }
    for (auto pitch = firstPass.rbegin(); pitch != lastContact; ++pitch) {
        EXPECT_EQ(pitch->outcome, "late miss") << Table(sweep);
    }
}

using DerbySwingLongTest = Derby;

/// The same pitches, the same swings: the table of outcomes does not depend on how often the picture is drawn.
void SweepAtThirtyAndSixty(Derby& test, eHandedness side) {
    const std::vector<SweptPitch> atSixty = SweepSwingTimes(test, side, 1);
    std::cerr << engine::EnumName(side) << "-handed, 60 pictures a second:\n" << Table(atSixty);
    ExpectTheTimingWindow(atSixty);
    test.Restart();
    const std::vector<SweptPitch> atThirty = SweepSwingTimes(test, side, 2);
    EXPECT_EQ(Table(atThirty), Table(atSixty));
}

TEST_F(DerbySwingLongTest, ARightHandedBatterMissesEarlyDrivesTheBallThenMissesLateAtThirtyAndSixtyPictures) {
    SweepAtThirtyAndSixty(*this, eHandedness::Right);
}

TEST_F(DerbySwingLongTest, ALeftHandedBatterMissesEarlyDrivesTheBallThenMissesLateAtThirtyAndSixtyPictures) {
    SweepAtThirtyAndSixty(*this, eHandedness::Left);
}

}  // namespace
}  // namespace game
