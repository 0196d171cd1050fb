/*
 * Gets a derby running in two stages. The static entry point makes a node that survives scene
 * loads and runs the load-in on it over several frames: it prepares the match setup, makes sure a
 * DerbyGame exists, gives it screens, resets it, hands it the settings and asks the main flow for
 * the derby context. Later OnGameStart readies that same DerbyGame for play, renews its camera
 * paths and shows the bracket, whose callback passes control to the turn handler. The load-in
 * looks the DerbyGame up or tests its Ref again after every wait, because it may have gone in
 * between.
 */
#include "game/derby/derby_game_starter.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/main_flow.h"

#include "engine/assets/assets.h"
#include "engine/assets/template.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "game/characters/records/uniform_info.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_exit_handler.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_lifecycle.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/derby/derby_turn_handler.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/platform/leaderboards/leaderboard_unit_test.h"

namespace game {

namespace {

/// The club on both sides of the match setup while a derby runs: the figures come from the contestants.
constexpr eTeam kSetupClub = eTeam::HRB;

}  // namespace

void DerbyGameStarter::OnDerbyContextTriggered(std::shared_ptr<DerbyData> settings) {
    // The load-in outlives any one derby manager: it may have to make one.
    engine::Node* host = engine::CreateNode("DerbyLoadIn");
    engine::KeepAcrossLoads(*host);
    engine::StartRoutine(*host, DerbyLoadIn(std::move(settings), host));
}

// Both parameters are taken by value: the routine goes on after its caller has returned, and its
// frame keeps them across the waits.
engine::Routine DerbyGameStarter::DerbyLoadIn(std::shared_ptr<DerbyData> settings, engine::Ref<engine::Node> host) {
    GameSetup& setup = GameSetup::Current();
    const eUniform home = eUniformExtension::GetUniform(kSetupClub, eUniformType::Home);
    setup.SetUniform(TeamSide::Home, home);
    setup.SetUniform(TeamSide::Away, home);
    setup.SetTeam(TeamSide::Home, kSetupClub, eRosterType::Current, true, true);
    setup.SetTeam(TeamSide::Away, kSetupClub, eRosterType::Current, true, true);
    // A pause may still be in force here. The time scale and the simulation's pause are separate
    // switches, so both are released.
    engine::Time::SetScale(1.0f);
    if (SimulationManager* simulation = SimulationManager::Instance()) {
        simulation->SetPause(false);
    }
    co_await engine::NextFrame();

    // A valid manager is reused. One made here also has to survive scene loads, and a missing
    // template simply leaves no instance for the check after the next wait.
    if (!DerbyGame::IsValid()) {
        if (const auto manager = engine::FindResource<engine::Template>(DerbyGame::kResourcePath)) {
            engine::KeepAcrossLoads(*manager->Instantiate());
        }
    }
    co_await engine::NextFrame();

    engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (!derby) {
        co_return;
    }
    derby->derbyMultiplayerManager().Init();
    if (DerbyBattersBoxBounds* box = derby->battingBox()) {
        box->GetNode().SetActive(true);
    }
    setup.SetGameMode(eGameMode::Derby);
    co_await engine::NextFrame();

    // Screens are made once and hang below the derby's node. Their component is found by a cast to
    // IDerbyScreens, so the template may carry other components beside it.
    if (derby && derby->derbyUI() == nullptr) {
        if (const auto screens = engine::FindResource<engine::Template>("DerbyUI")) {
            engine::Node* node = screens->Instantiate(&derby->GetNode());
            for (engine::Component* component : node->GetComponents<engine::Component>()) {
                if (dynamic_cast<IDerbyScreens*>(component) != nullptr) {
                    derby->SetDerbyUI(component);
                }
            }
        }
    }
    co_await engine::NextFrame();

    if (!derby) {
        co_return;
    }
    DerbyExitHandler::Reset(*derby);
    co_await engine::NextFrame();

    if (!derby) {
        co_return;
    }
    derby->cameraSplineInProgress = true;
    // The manager may have been made only now, after the option was read: it comes with the derby's settings.
    derby->musicOn = settings->musicOn;
    // This empties the local pointer, so musicOn has to be copied before it.
    derby->SetSettings(std::move(settings));
    // The context is requested last, when the derby already holds its screens and settings.
    if (framework::GFContextMgr* flow = MainFlow::Get()) {
        flow->RequestContextTransition(eGameFlowContext::eHomeRunDerbyModeContext, 0, {}, true);
    }
    engine::Destroy(host.Get());
}

void DerbyGameStarter::OnGameStart() {
    if (engine::Node* scoreboard = engine::FindNode("StadiumScoreboard")) {
        scoreboard->SetActive(false);
    }
    // The pause is stamped in real time, the clock that OnPause measures its interval against.
    if (DerbyPauseMenuManager* pause = _derbyGame.pauseMenuManager()) {
        pause->SetPlayerInControl(eDerbyPlayerType::Player1);
        pause->SetTimeOfLastPause(engine::Time::Real());
    }
    _derbyGame.firstTime = true;
    engine::ReleaseUnusedAssets();
    // The paths of a replay replace those of the game before at once: the first manager made is the one that is
    // found, so the old one must be gone before the new one comes.
    if (_derbyGame.cameraSplineManager) {
        engine::DestroyNow(_derbyGame.cameraSplineManager.Get());
    }
    if (_derbyGame.cameraSplineTemplate) {
        _derbyGame.cameraSplineManager = _derbyGame.cameraSplineTemplate->Instantiate(&_derbyGame.GetNode());
    }
    DerbyExitHandler::Reset(_derbyGame);
    if (_derbyGame.derbyConstants().UnitTestLeaderboards) {
        _derbyGame.StartRoutine(LeaderboardUnitTest::TestLeaderboards());
    }
    IDerbyScreens* screens = _derbyGame.derbyUI();
    // Without screens there is no bracket to wait for, so the turn handler is asked at once.
    if (screens == nullptr) {
        _derbyGame.derbyTurnHandler().CheckIfShouldPlay();
        return;
    }
    screens->SetSkipFinalBracketScreen(false);
    // The callback can run after the derby is gone, so it holds a Ref that it tests and not a
    // plain reference to this starter.
    const engine::Ref<DerbyGame> derby(&_derbyGame);
    screens->ShowDerbyBracketUI(
        [derby] {
            if (derby) {
                derby->derbyTurnHandler().CheckIfShouldPlay();
            }
        },
        nullptr, -1);
}

}  // namespace game
