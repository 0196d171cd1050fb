#include <fcntl.h>
#include <fmt/format.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <thread>
#include <utility>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/file.h"
#include "engine/core/lifetime/trackable.h"
#include "engine/input/key.h"
#include "engine/net/network.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "game/boot/boot_manager.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/derby/derby_views.h"
#include "game/localization/localization_manager.h"
#include "game/match/ball_game_model.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/derby/derby_select_batter_screen.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "probe/gallery.h"
#include "probe/harness/harness.h"
#include "probe/harness/menu_walk.h"
#include "probe/harness/text_fit.h"

namespace probe {
namespace {

using namespace game;
using engine::Key;
using enum eGameFlowContext;

/// Walks by keys through the screens of the derby, the roster editors and online play in each language and takes
/// each screen's picture. Every text that does not fit is named at the end, and fails the run.
class ModeScreenTour {
public:
    ModeScreenTour(Harness& harness, engine::Path folder) : _harness(harness), _folder(std::move(folder)) {}

    void Run() {
        BootToMainMenu(_harness);
        for (const SystemLanguage language : {SystemLanguage::French, SystemLanguage::Spanish, SystemLanguage::German,
                                              SystemLanguage::Japanese, SystemLanguage::English}) {
            LocalizationManager::Instance()->SetOverrideLanguage(language);
            _language = engine::EnumName(language);
            VisitDerby();
            VisitRosterEditors();
            VisitOnlinePlay();
        }
        _squeezed.Write(_folder / "squeezed_modes.txt");
        if (!_misfits.empty()) {
            std::string all;
            for (const std::string& misfit : _misfits) {
                all += misfit + "\n";
            }
            throw std::runtime_error(fmt::format("{} texts do not fit:\n{}", _misfits.size(), all));
        }
    }

private:
    // The derby: its hub, set-up, bracket, the person's turn and its pause, the screens between turns, the winner
    // and the end.
    void VisitDerby() {
        ClickNode(_harness, "Derby");
        WaitForScreen(_harness, eDerbyLeaderboardContext);
        CloseAnyPopup("derby_tutorial");
        Shoot("derby_hub");

        // Two rounds of the shortest turns, which warns that the derby is not the regulation one.
        Follow(Key::Enter, eDerbySettingsMenuContext);
        Shoot("derby_settings");
        _harness.Press(Key::Left);
        _harness.Press(Key::Down);
        for (int step = 0; step < 3; ++step) {
            _harness.Press(Key::Left);
        }
        Shoot("derby_settings_changed");

        Follow(Key::Enter, eDerbySelectBatterContext);
        Shoot("derby_setup");
        const auto& setup = *engine::FindNode("DerbySelectBatter")->GetComponent<HRDBracketSetupMenuUIController>();
        // The first slot is left of the start button, and Right goes back to it.
        _harness.Press(Key::Left);
        Shoot("derby_setup_slot");
        _harness.Press(Key::Enter);
        _harness.RunSeconds(1.0f);
        _harness.Press(Key::Down);
        _harness.Press(Key::Down);
        Shoot("derby_choose_batter");
        _harness.Press(Key::Enter);
        _harness.RunSeconds(1.0f);
        Shoot("derby_setup_chosen");
        _harness.Press(Key::Right);
        if (setup.CursorIndex() != -1) {
            throw std::runtime_error("The cursor of the derby's set-up did not go back to its start button");
        }
        _harness.Press(Key::Enter);
        _harness.RunUntil([] { return DerbyGame::IsValid() && DerbyGame::Instance()->settings() != nullptr; },
                          "the derby", 60 * kFramesPerSecond);
        _harness.RunUntil([] { return engine::FindNode("HRD_Brackets") != nullptr; }, "the bracket",
                          30 * kFramesPerSecond);
        Shoot("derby_bracket");

        PlayTheDerby();
    }

    static bool IsShowingAScreen() {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        return derby && derby->derbyUI() != nullptr && derby->derbyUI()->IsShowingResultScreen();
    }

    static engine::Ref<DerbyBatter> Batter() {
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        return derby && derby->currentTeam[0] ? derby->currentTeam[0]->GetComponent<DerbyBatter>() : nullptr;
    }

    /// Goes on from each screen between the turns, as a person does, shooting each the first time it shows; the
    /// person's turn is shot at the plate, after a swing and paused. Ends on the menu of the derby's end.
    void PlayTheDerby() {
        constexpr int kMostSeconds = 600;
        bool hasBatted = false;
        int screens = 0;
        for (int half = 0; half < 2 * kMostSeconds && engine::FindNode("HRD_ReplayMenu") == nullptr; ++half) {
            if (App::M().Popup().open()) {
                Shoot("derby_winner");
                _harness.Press(Key::Enter);
            } else if (engine::FindNode("HRD_Leaderboard") != nullptr) {
                Shoot("derby_standings");
                _harness.Press(Key::Enter);
            } else if (IsShowingAScreen()) {
                ShootTheScreenBetweenTurns(screens++);
                _harness.Press(Key::Enter);
            } else if (!hasBatted && Batter() && !DerbyGame::Instance()->cameraSplineInProgress &&
                       Batter()->derbyTeamData && Batter()->onHitAttempt) {
                hasBatted = true;
                BatOnce();
            }
            _harness.RunFrames(kFramesPerSecond / 2);
        }
        _harness.RunUntil([] { return engine::FindNode("HRD_ReplayMenu") != nullptr; }, "the end of the derby",
                          10 * kFramesPerSecond);
        Shoot("derby_over");
        // The menu's second entry leaves for the main menu.
        _harness.Press(Key::Down);
        Follow(Key::Enter, eTileMainMenuContext);
    }

    void ShootTheScreenBetweenTurns(int index) {
        const char* kind = engine::FindNode("HRD_RoundStart") != nullptr ? "matchup"
                           : engine::FindNode("HRD_RoundEnd") != nullptr ? "match_result"
                           : engine::FindNode("HRD_Brackets") != nullptr ? "bracket"
                                                                         : "screen";
        Shoot(fmt::format("derby_{}_{}", index, kind));
    }

    void BatOnce() {
        _harness.RunSeconds(1.0f);
        Shoot("derby_hud");
        const float lastPitch = Batter()->timeOfPitch;
        _harness.RunUntil([lastPitch] { return Batter() && Batter()->timeOfPitch != lastPitch; }, "a pitch",
                          30 * kFramesPerSecond);
        _harness.RunFrames(9);
        _harness.Press(Key::Space);
        for (int frame = 0; frame < 5 * kFramesPerSecond && engine::FindNode("HRD_HitOverlay") == nullptr; ++frame) {
            _harness.RunFrame();
        }
        if (engine::FindNode("HRD_HitOverlay") != nullptr) {
            _harness.RunFrames(kFramesPerSecond / 2);
            Shoot("derby_hit");
        }
        _harness.RunSeconds(3.0f);
        _harness.Press(Key::P);
        _harness.RunSeconds(kSettleSeconds);
        if (DerbyGame::Instance()->pauseMenuManager()->IsPauseMenuShown()) {
            Shoot("derby_pause");
            _harness.Press(Key::P);
            _harness.RunSeconds(kSettleSeconds);
        }
    }

    // The roster editors: the hub, each editor, the question to save, the roster files and their questions.
    void VisitRosterEditors() {
        ClickNode(_harness, "Rosters");
        WaitForScreen(_harness, eManageGlobalRostersHubContext);
        CloseAnyPopup("rosters_tutorial");
        Shoot("rosters_hub");

        // The lineups, with a swap of the first two men, which the editor offers to save on the way out. The hub keeps
        // its cursor on the tile last opened, and the lineups are the first.
        Follow(eManageGlobalRostersHubLineupsContext, {Key::Up, Key::Left, Key::Left});
        _harness.RunSeconds(1.5f);
        FollowTheLineupsTutorial();
        Shoot("rosters_lineups");
        _harness.Press(Key::Enter);
        _harness.Press(Key::Down);
        Shoot("rosters_lineups_swap");
        _harness.Press(Key::Enter);
        _harness.Press(Key::L);
        Shoot("rosters_lineups_other_page");
        // The cursor shows on the rows of the page reached.
        _harness.Press(Key::Down);
        Shoot("rosters_lineups_other_page_down");
        _harness.Press(Key::Escape);
        _harness.RunSeconds(1.0f);
        if (App::M().Popup().open()) {
            Shoot("rosters_save_question");
            _harness.Press(Key::Enter);
            WaitForScreen(_harness, eManageRosterListSaveContext);
            _harness.RunSeconds(1.0f);
            Shoot("roster_files_save");
            _harness.Press(Key::Enter);
            _harness.RunSeconds(1.0f);
            Shoot("roster_files_save_question");
            _harness.Press(Key::Enter);
            _harness.RunSeconds(2.0f);
            CloseAnyPopup("roster_files_saved");
        }
        WaitForScreen(_harness, eManageGlobalRostersHubContext);

        OpenTile({Key::Right}, eManageGlobalRostersHubReservesContext, "rosters_reserves");
        OpenTile({Key::Right}, eManageGlobalRostersHubSwapPlayersContext, "rosters_swap_players");
        OpenTile({Key::Down, Key::Left, Key::Left}, eManageGlobalRostersHubFreeAgentsContext, "rosters_free_agents");

        // The roster files: the list, and the question before a file saved above is deleted.
        Follow(eManageRosterListLoadDeleteContext, {Key::Right});
        Shoot("roster_files");
        _harness.Press(Key::Down);
        _harness.Press(Key::Z);
        _harness.RunSeconds(1.0f);
        Shoot("roster_files_delete_question");
        _harness.Press(Key::Escape);
        _harness.RunSeconds(1.0f);
        _harness.Press(Key::Escape);
        WaitForScreen(_harness, eManageGlobalRostersHubContext);
        GoBackToMainMenu();
    }

    /// The first visit of the lineups walks through its tutorial; each of its steps is taken as it asks.
    void FollowTheLineupsTutorial() {
        const auto tutorial = UIOnboardingManager::Instance();
        for (int step = 0; step < 20 && tutorial && tutorial->CurrentInstruction() != nullptr; ++step) {
            Shoot(fmt::format("rosters_lineups_tutorial_{}", step));
            switch (tutorial->CurrentInstruction()->instructionType) {
                case eManageRostersInstruction::FinishSwapPlayer:
                    _harness.Press(Key::Right);
                    _harness.Press(Key::Enter);
                    break;
                case eManageRostersInstruction::LineupTypeRotation:
                    _harness.Press(Key::L);
                    break;
                default:
                    _harness.Press(Key::Enter);
                    break;
            }
            _harness.RunSeconds(0.7f);
        }
    }

    void OpenTile(std::initializer_list<Key> steps, eGameFlowContext context, std::string_view name) {
        Follow(context, steps);
        _harness.RunSeconds(1.5f);
        Shoot(name);
        _harness.Press(Key::Escape);
        _harness.RunSeconds(1.0f);
        CloseAnyPopup(std::string(name) + "_leave");
        WaitForScreen(_harness, eManageGlobalRostersHubContext);
    }

    // Online play on this machine alone: the friendly that waits for its guest, the join that finds nobody, the ranked
    // standings, club select and search.
    void VisitOnlinePlay() {
        // The link lives on the wall clock: each frame leaves it a moment, as the game's own loop does.
        const engine::Trackable pacing;
        _harness.OnFrameRun.Add(&pacing, [](double) { std::this_thread::sleep_for(std::chrono::milliseconds(1)); });
        // On a port that the system picks, beside any other game on this machine.
        engine::Reflected::Of(MultiplayerManager::Get()).FindField("_enginePort").Set(0);

        OpenOnlineEntry("Friendly");
        WaitForScreen(_harness, eFriendlyModeContext);
        _harness.RunSeconds(2.0f);
        Shoot("online_host_waiting");
        _harness.Press(Key::Enter);
        _harness.RunSeconds(1.0f);
        Shoot("online_host_ready");
        // Back takes the readiness back first, then asks whether to leave.
        _harness.Press(Key::Escape);
        _harness.RunSeconds(1.0f);
        if (!IsAPopupUp()) {
            _harness.Press(Key::Escape);
        }
        _harness.RunUntil([this] { return IsAPopupUp(); }, "the question whether to leave", kNetworkFrames);
        _harness.RunSeconds(1.0f);
        Shoot("online_host_leave_question");
        _harness.Press(Key::Left);
        _harness.Press(Key::Enter);
        WaitForScreen(_harness, eTileMainMenuContext);
        _harness.RunSeconds(1.0f);

        VisitTheFriendlyWithAGuest();

        OpenOnlineEntry("Join");
        _harness.RunSeconds(1.0f);
        Shoot("online_join");
        for (int letter = 0; letter < 30; ++letter) {
            _harness.Press(Key::Backspace);
        }
        // A port of this machine that no game listens on.
        _harness.Type("127.0.0.1:1");
        _harness.Press(Key::Enter);
        _harness.WaitFor("popup", "FriendlyJoinFailed", kNetworkFrames);
        _harness.RunSeconds(1.0f);
        Shoot("online_join_failed");
        _harness.Press(Key::Enter);
        _harness.RunUntil([this] { return _harness.Observe("popup").empty(); }, "the popup to close");
        WaitForScreen(_harness, eTileMainMenuContext);
        _harness.RunSeconds(1.0f);

        OpenOnlineEntry("Ranked");
        WaitForScreen(_harness, eLeaderboardContext);
        _harness.RunSeconds(1.0f);
        Shoot("online_ranked_standings");
        ClickNode(_harness, "PlayRanked");
        WaitForScreen(_harness, eRankedModeContext);
        _harness.RunSeconds(2.0f);
        Shoot("online_ranked_select");
        _harness.Press(Key::Enter);
        _harness.RunUntil([] { return MultiplayerManager::HasConnection(); }, "the search for a ranked opponent",
                          kNetworkFrames);
        _harness.RunSeconds(1.0f);
        Shoot("online_ranked_search");
        _harness.Press(Key::Escape);
        _harness.RunUntil([] { return !MultiplayerManager::HasConnection(); }, "the search to end", kNetworkFrames);
        _harness.RunSeconds(1.0f);
        _harness.Press(Key::Escape);
        WaitForScreen(_harness, eLeaderboardContext);
        GoBackToMainMenu();
    }

    /// A second copy of this program joins the friendly hosted here and goes with it into the match, where it is
    /// stopped: the club select with both sides, the match, and what this side is told when the guest's link falls
    /// silent.
    void VisitTheFriendlyWithAGuest() {
        OpenOnlineEntry("Friendly");
        WaitForScreen(_harness, eFriendlyModeContext);
        const engine::TemporaryFolder folder;
        engine::WriteTextFile(folder / "guest.script",
                              fmt::format(R"(
            keep key Enter every 2 until context {} within 7200
            wait context {} within 72000
            keep key Enter every 1 until context {} within 72000
            keep key P every 1 until context {} within 72000
            seconds 900)",
                                          engine::ToInt(eTileMainMenuContext), engine::ToInt(eFriendlyModeContext),
                                          engine::ToInt(eFriendlyModifyLineupContext), engine::ToInt(eInGameContext)));
        Guest guest(folder, engine::Network::Get().Port());
        _harness.RunUntil([] { return MultiplayerManager::IsConnected(); }, "the guest", 20 * kNetworkFrames);
        _harness.RunUntil([] { return engine::FindNode("EmptySeat") == nullptr; }, "the guest on the club select",
                          20 * kNetworkFrames);
        _harness.RunSeconds(3.0f);
        WaitForScreen(_harness, eFriendlyModeContext);
        Shoot("online_lobby");

        // Enter goes through the club select and the pitchers; the lineup is left for the match with its own key.
        for (int press = 0; press < 400 && !IsIn(eInGameContext); ++press) {
            _harness.Press(IsIn(eFriendlyModifyLineupContext) ? Key::P : Key::Enter);
            _harness.RunSeconds(0.5f);
        }
        _harness.RunUntil([] { return IsIn(eInGameContext) && BallGameModel::IsValid(); }, "the online match",
                          kNetworkFrames);
        _harness.RunSeconds(20.0f);
        Shoot("online_match");
        guest.Stop();
        // The link gives up on a silent peer after a while of the wall clock.
        _harness.RunUntil([this] { return !_harness.Observe("popup").empty(); }, "the popup about the guest",
                          kSilenceFrames);
        _harness.RunSeconds(1.0f);
        Shoot("online_guest_lost");
        for (int press = 0; press < 60 && !IsIn(eTileMainMenuContext); ++press) {
            _harness.Press(Key::Enter);
            _harness.RunSeconds(1.0f);
        }
        WaitForScreen(_harness, eTileMainMenuContext);
        _harness.RunSeconds(1.0f);
    }

    static bool IsIn(eGameFlowContext context) {
        const GameFlowContextMgr* flow = BootManager::GameFlow();
        return flow != nullptr && flow->Current() == context;
    }

    /// `zarvo-probe play` of a script that joins the game on this port.
    class Guest {
    public:
        Guest(const engine::TemporaryFolder& folder, int port) {
            const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
            const std::string script = (folder / "guest.script").string();
            const std::string address = fmt::format("127.0.0.1:{}", port);
            std::vector<std::string> words{self, "play", script, "--join", address, "--paced"};
            std::vector<char*> argv;
            for (std::string& word : words) {
                argv.push_back(word.data());
            }
            argv.push_back(nullptr);
            posix_spawn_file_actions_t actions;
            posix_spawn_file_actions_init(&actions);
            const std::string log = (folder / "guest.log").string();
            posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
            const int failure = posix_spawn(&_process, self.c_str(), &actions, nullptr, argv.data(), environ);
            posix_spawn_file_actions_destroy(&actions);
            if (failure != 0) {
                throw std::runtime_error(fmt::format("The guest could not be started: {}", std::strerror(failure)));
            }
        }
        Guest(const Guest&) = delete;
        Guest& operator=(const Guest&) = delete;
        ~Guest() { Stop(); }

        /// Stops it at once, as a machine that dies would.
        void Stop() {
            if (_process > 0) {
                ::kill(_process, SIGKILL);
                ::waitpid(_process, nullptr, 0);
                _process = 0;
            }
        }

    private:
        pid_t _process = 0;
    };

    /// An entry of the Online tile's popup: "Friendly", "Join" or "Ranked". The click that opened it may have left
    /// the pointer over another entry.
    void OpenOnlineEntry(std::string_view entry) {
        ClickNode(_harness, "Online");
        _harness.RunSeconds(1.0f);
        for (int step = 0; step < 6 && SelectionName() != entry; ++step) {
            _harness.Press(step < 3 ? Key::Up : Key::Down);
        }
        if (SelectionName() != entry) {
            throw std::runtime_error(
                fmt::format("The keys did not reach {} in the Online popup: {}", entry, SelectionName()));
        }
        _harness.Press(Key::Enter);
    }

    static std::string SelectionName() {
        const engine::Node* node = UIKitExtensions::GetSelectedObject(App::M().Device().Primary());
        return node != nullptr ? node->Name() : "nothing";
    }

    bool IsAPopupUp() { return !_harness.Observe("popup").empty() || App::M().Popup().open(); }

    /// From a screen of tiles whose cursor starts on the first.
    void Follow(eGameFlowContext context, std::initializer_list<Key> steps) {
        _harness.RunSeconds(1.0f);
        for (const Key step : steps) {
            _harness.Press(step);
        }
        Follow(Key::Enter, context);
    }

    void Follow(Key key, eGameFlowContext context) {
        _harness.Press(key);
        WaitForScreen(_harness, context);
    }

    void CloseAnyPopup(std::string_view name) {
        _harness.RunSeconds(1.0f);
        for (int tries = 0; tries < 3 && App::M().Popup().open(); ++tries) {
            Shoot(name);
            _harness.Press(Key::Enter);
            _harness.RunSeconds(0.6f);
        }
    }

    void GoBackToMainMenu() {
        _harness.Press(Key::Escape);
        WaitForScreen(_harness, eTileMainMenuContext);
    }

    void Shoot(std::string_view name) {
        _harness.RunSeconds(kSettleSeconds);
        _harness.SaveScreenshot(_folder / fmt::format("mode_{}_{}.png", name, _language));
        _squeezed.Note(_language, name);
        for (const engine::Label* label : engine::FindComponents<engine::Label>()) {
            if (label->Overflows()) {
                _misfits.push_back(fmt::format("{} {}: \"{}\" does not fit {}", name, _language, label->Text(),
                                               label->GetNode().Path()));
            }
        }
    }

    static constexpr float kSettleSeconds = 0.5f;
    /// The other process may be booting, and the link waits on the wall clock.
    static constexpr int kNetworkFrames = 120 * kFramesPerSecond;
    static constexpr int kSilenceFrames = 60 * 60 * kFramesPerSecond;

    Harness& _harness;
    engine::Path _folder;
    std::string _language = "English";
    SqueezedTextList _squeezed;
    std::vector<std::string> _misfits;
};

const Gallery kModeScreensGallery("modes", [](Harness& harness, const engine::Path& folder) {
    ModeScreenTour(harness, folder).Run();
});

}  // namespace
}  // namespace probe
