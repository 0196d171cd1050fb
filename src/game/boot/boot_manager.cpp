/*
 * Brings the game up and then advances its context session once a frame. Init prepares the
 * settings, the input and the callbacks through which the framework asks about the game. OnStart
 * then builds the context system from the global session, makes it known to the main flow and
 * starts the session that OnUpdate advances until it is done. Until OnStart has run there is no
 * context system, and the static access to the main flow answers null.
 */
#include "game/boot/boot_manager.h"
#include "game/boot/game_utils.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/runtime.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text_table.h"
#include "framework/core/errors.h"
#include "framework/core/game_hooks.h"
#include "game/boot/loading/game_flow_manager.h"
#include "game/boot/records/global_data.h"
#include "game/input/automation_manager.h"
#include "game/input/input_utils.h"
#include "game/match/setup/game_setup.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/options/boot_settings_manager.h"
#include "game/ui/screens/options/display_option_models.h"
#include "game/ui/screens/settings/options_screen_size_context.h"

namespace game {

namespace {

/// Gives the framework its answers about the game.
void InstallGameHooks() {
    framework::GameHooks& hooks = framework::GameHooks::Get();
    hooks.isGameFlowPaused = GameFlowManager::IsPaused();
    hooks.isSceneLoading = &GameFlowManager::IsLoading;
    hooks.loadScene = [](const std::string& scene, const std::string& loadingScreen) {
        // An empty name means that no loading screen was chosen, so the call without one is used.
        if (loadingScreen.empty()) {
            GameFlowManager::LoadScene(scene);
        } else {
            GameFlowManager::LoadScene(scene, loadingScreen);
        }
    };
    hooks.isHomeRunDerbyContext = [] {
        // Null before the context system is built; the answer is then no, rather than an error.
        const GameFlowContextMgr* flow = BootManager::GameFlow();
        return flow != nullptr && flow->Current() == eGameFlowContext::eHomeRunDerbyModeContext;
    };
    // The validity test comes first, so the game setup is not consulted while the global data is
    // not there.
    hooks.isGameModeActive = [] { return GlobalData::IsValid() && GameSetup::Current().GameMode() != eGameMode::None; };
    hooks.isAlertOpen = [] { return App::M().Popup().IsControllerDisconnectPopupOpen(); };
    hooks.primaryDevice = [] { return App::M().Device().Primary(); };
    hooks.secondaryDevice = [] { return App::M().Device().Secondary(); };
    hooks.localizedText = [](const std::string& key) { return std::string(engine::Localize(key)); };
    // The framework passes the transition as a plain number, which is turned back into the enum
    // here to find its name.
    hooks.popupTransitionName = [](std::uint32_t id) { return engine::EnumName(static_cast<ePopupTransition>(id)); };
    GlobalData::OnConstrainedModeChanged().Add(&framework::GFAsyncTaskExecutor::HandleConstrainedModeChanged);
}

}  // namespace

ENGINE_TYPE(BootManager, engine::Component) {
    ENGINE_FIELD(eventManifest);
}

GameFlowContextMgr* BootManager::GameFlow() {
    // Both tests are needed: the instance may not exist yet, and GameContextSystem throws when the
    // instance exists but has not been started.
    return IsValid() && Instance()->HasContextSystem() ? &Instance()->GameContextSystem().GameFlowContextMgr()
                                                       : nullptr;
}

GameContextSystem& BootManager::GameContextSystem() const {
    if (!_contextSystem) {
        throw framework::InvalidOperationError("The context system has not been built yet.");
    }
    return *_contextSystem;
}

void BootManager::Init() {
    _bootSettings = std::make_shared<BootSettingsManager>();
    BootSettingsManager::LoadAndSetComputerSettings();
    BootSettingsManager::ApplyStoredWindowMode();
    // The options belong to a user, so the chosen screen size and resolution are restored whenever
    // a user's options are loaded.
    User::OnAnyOptionsLoaded().Add(this, &OptionsScreenSizeComponent::RestoreChosenSize);
    User::OnAnyOptionsLoaded().Add(this, &ResolutionSelectionModel::RestoreChosen);
    InputUtils::Initialize();
    AutomationManager::Get();
    InstallGameHooks();
    // The context system lives inside this component, so its node has to outlast the scenes that
    // the game loads.
    engine::KeepAcrossLoads(GetNode());
}

void BootManager::OnStart() {
    _contextSystem = std::make_unique<game::GameContextSystem>(GlobalData::Instance()->Session());
    // Noted before the session starts, so that what runs in the session can already reach the main
    // flow.
    MainFlow::Note(*_contextSystem, _contextSystem->GameFlowContextMgr());
    // The handler uses this object's context system, so the subscription is kept in a member and
    // ends with the object.
    _flowRequests.Add(MainFlow::OnGoToStartMenu(), this, [this] { Utils::GoToStartMenu(*_contextSystem); });
    _contextSession = _contextSystem->StartSession();
}

void BootManager::OnUpdate() {
    // OnStart must have set the session by now. Once it is done, the updates do nothing.
    if (!_contextSession->IsDone()) {
        _contextSystem->UpdateSession(engine::Time::Delta());
    }
}

}  // namespace game
