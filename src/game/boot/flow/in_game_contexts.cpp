/*
 * Takes a match from its setup to its teardown through two contexts. The setup context shows the
 * ready screen, runs the initialization task and then switches to the match context, in that
 * order. The match context puts the HUD, the pause component and the teardown inside the
 * transition that its base class owns. Components in both contexts listen to the same forced end
 * from BootManager, but over different spans: Load to Unload during setup, Enter to Leave during
 * the match.
 */
#include "game/boot/flow/in_game_contexts.h"

#include "game/boot/boot_manager.h"
#include "game/boot/flow/transition_components.h"
#include "game/boot/game_utils.h"
#include "game/boot/initialization_task.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/loading_flow_notes.h"
#include "game/match/ball_game_model.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/session.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/hud/game_ready.h"
#include "game/ui/screens/hud/hud_component.h"
#include "game/ui/screens/pause/pause_component.h"

namespace game {

namespace {

// The factory is spelled out here because this screen goes on the pause menu's layer, which the
// shorter form below has no argument for.
const GameFlowContextEntry kInGameSetupEntry(eGameFlowContext::eInGameSetupContext,
                                             [](framework::GFAsyncTaskMgr& tasks) {
                                                 return std::make_unique<InGameSetupContext>(
                                                     tasks, UITags::kPauseMenuLayer, UIScreenID::eGameReady);
                                             });

const auto kInGameEntry = GameFlowContextEntry::Of<InGameContext>(eGameFlowContext::eInGameContext, UIScreenID::eHUD);

}  // namespace

GameInitializationComponent::GameInitializationComponent()
    : GFContextComponent({1, 1, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenActive) {}

framework::GFAsyncTaskPtr GameInitializationComponent::Load(std::uint32_t /*actionTask*/) {
    _initilizationTask = nullptr;
    // Subscribed at Load and not at Enter, so that an end forced between the two is remembered in
    // _sessionEnded.
    _forcedEnd.Add(BootManager::Instance()->OnForceContextEnd, this, &GameInitializationComponent::OnForceContextEnd);
    return DoneTask();
}

framework::GFAsyncTaskPtr GameInitializationComponent::Unload(std::uint32_t /*actionTask*/) {
    _sessionEnded = false;
    _forcedEnd.Clear();
    return DoneTask();
}

framework::GFAsyncTaskPtr GameInitializationComponent::Enter(std::uint32_t /*actionTask*/) {
    BallGameModel::Instance()->SetState(eBallGameState::Uninitialized);
    // Set only by a forced end that came while no task was held. Enter then finishes at once and
    // starts no setup; an end that comes while the task is held leaves the flag alone.
    if (_sessionEnded) {
        return DoneTask();
    }
    // One task, shared: the framework waits on the returned pointer, while Run drives it through
    // the member.
    _initilizationTask = std::make_shared<InitializationTask>(AsyncTaskMgr(), SceneTags::kSceneInitialization);
    return _initilizationTask;
}

framework::GFAsyncTaskPtr GameInitializationComponent::Leave(std::uint32_t /*actionTask*/) {
    _initilizationTask = nullptr;
    _sessionEnded = false;
    return DoneTask();
}

void GameInitializationComponent::Run(float /*deltaTime*/) {
    // Null before Enter, after Leave, and when Enter skipped the setup.
    if (_initilizationTask) {
        _initilizationTask->Run();
    }
}

InGameComponent::InGameComponent()
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

framework::GFAsyncTaskPtr InGameComponent::Enter(std::uint32_t /*actionTask*/) {
    Utils::HasEnteredBackEndLoadingFlow() = false;
    _forceContextEnd = false;
    _subscriptions.Add(BootManager::Instance()->OnForceContextEnd, this, &InGameComponent::OnForceContextEnd);
    // A demo needs no ready session. In any other mode the player is sent back to the start menu,
    // and the flag is set directly, without waiting for BootManager's signal.
    if (GameSetup::Current().GameMode() != eGameMode::Demo && !Session::Current().IsReady()) {
        Utils::GoToStartMenu(ContextSystem());
        _forceContextEnd = true;
    }
    _subscriptions.Add(MultiplayerManager::Get().onDisconnected, this, &InGameComponent::OnDisconnected);
    return DoneTask();
}

framework::GFAsyncTaskPtr InGameComponent::Leave(std::uint32_t /*actionTask*/) {
    // Handlers go before the teardown starts, so a disconnection during it no longer pauses the
    // simulation.
    _subscriptions.Clear();
    _destroyTask = std::make_shared<DestroyTask>(AsyncTaskMgr());
    return _destroyTask;
}

void InGameComponent::OnDisconnected() {
    if (GlobalData::Instance()->DisconnectionStatus != GlobalData::eDisconnectionStatus::CancelConnection) {
        SimulationManager::Instance()->SetPause(true);
    }
}

InGameSetupContext::InGameSetupContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                                       UIScreenID uiScreenId)
    : MatchScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    auto& gameReady = AddScreenComponent<GameReadyComponent>();
    auto& initialization = AddContextComponent<GameInitializationComponent>();
    auto& switchToMatch = AddContextComponent<TransitToComponent>(eGameFlowContext::eInGameContext, false);
    // Chains the entering: ready screen, then initialization, then the switch. Without the second
    // link the match could be entered before it is set up.
    AddContextComponentDependency(framework::GFContextAction::eEnter, gameReady, initialization);
    AddContextComponentDependency(framework::GFContextAction::eEnter, initialization, switchToMatch);
}

InGameContext::InGameContext(framework::GFAsyncTaskMgr& asyncTaskMgr, std::string_view uiLayerName,
                             UIScreenID uiScreenId)
    : MatchScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    _hud = &AddScreenComponent<game::HUDComponent>();
    _pause = &AddContextComponent<game::PauseComponent>();
    // The pause component and InGameComponent both sit directly inside the transition, with no
    // order between them; the HUD sits one level deeper, inside the menu component.
    Nest(Transition(), *_pause);
    Nest(Transition(), AddContextComponent<InGameComponent>());
}

}  // namespace game
