#include "game/boot/records/global_data.h"

#include <algorithm>

#include "engine/audio/audio.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/environment.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/audio/video/kelm_movie_player.h"
#include "game/boot/boot_manager.h"
#include "game/debug/console/console_to_gui.h"
#include "game/debug/console/diagnostics.h"
#include "game/debug/menu/debug_menu.h"
#include "game/debug/menu/object_page.h"
#include "game/debug/pages/debug_pages.h"
#include "game/debug/pages/log_manager.h"
#include "game/localization/localization_manager.h"
#include "game/match/ball_game_model.h"
#include "game/match/scoring/game_statistic.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/analytics/analytics.h"
#include "game/platform/downloads/roster_info.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/season/i_season.h"
#include "game/season/simulation/sim_data_context.h"
#include "game/stadium/quality_manager.h"
#include "game/ui/framework/assets/ui_constants.h"
#include "game/ui/screens/rosters/attributes_and_stats_panel.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/ui_onboarding_manager.h"

namespace game {

namespace {

constexpr float kAutoFranchisePause = 2.0f;

struct GlobalDataStatics {
    BuildPlatform platform = BuildPlatform::Linux;
    engine::Event<bool> onConstrainedModeChanged;
};

eGameMode CurrentGameMode() {
    return GameSetup::Current().GameMode();
}

}  // namespace

ENGINE_TYPE(GlobalData, engine::Component) {
    ENGINE_FIELD(_configuration);
    type.Field("GameRevisionInfo", &GlobalData::_gameRevision);
    type.Field("SaveVersion", &GlobalData::_saveVersion);
    type.Field("GameVersion", &GlobalData::_gameVersion);
    type.Field("BootVideos", &GlobalData::_bootVideos);
    type.Field("UiConstantsAsset", &GlobalData::_uiConstants);
    type.Field("SimDataContext", &GlobalData::_simDataContext);
    type.Field("AttributesPanelConstants", &GlobalData::_attributesPanelConstants);
    type.Method("DebugMenuFriendly", &GlobalData::DebugMenuFriendly).Invoke("Disconnect Friendly Match");
    type.Method("DebugMenuRanked", &GlobalData::DebugMenuRanked).Invoke("Stop Ranked Match");
    type.Method("OpenCharacterViewer", &GlobalData::OpenCharacterViewer).Invoke("Character Viewer");
}

BuildPlatform& GlobalData::Platform() {
    return engine::Global<GlobalDataStatics>().platform;
}

engine::Event<bool>& GlobalData::OnConstrainedModeChanged() {
    return engine::Global<GlobalDataStatics>().onConstrainedModeChanged;
}

void GlobalData::Init() {
    _lastGameStatistics = std::make_shared<GameStatistic>();
    MultiplayerManager::Shared().onInviteAccepted.Add(this, &GlobalData::OnInviteAcceptedOnBoot);
    _session = std::make_shared<game::Session>(_saveVersion);
    engine::KeepAcrossLoads(GetNode());
}

void GlobalData::OnStart() {
    if (_configuration) {
        _configuration->Initialize();
    }
    const ConfigurationFile& config = RosterUpdateSettings();
    if (config.overrideLanguage) {
        LocalizationManager::Instance()->SetOverrideLanguage(config.languageOverride);
    }
    engine::Global<engine::Audio>().SetMuted(config.disableAudio);
    _useDebug = config.useDebug || std::ranges::count(engine::GetEnvironment().arguments, kDebugArgument) > 0;
    if (!debug::ConsoleToGUI::IsValid()) {
        engine::Node* console = engine::CreateNode("ConsoleToGUI");
        console->AddComponent<debug::ConsoleToGUI>();
        if (_useDebug) {
            console->AddComponent<debug::ScreenLog>();
        }
        engine::KeepAcrossLoads(*console);
    }
    AddDebugPages();
    if (config.showFPS || _useDebug) {
        engine::Node* display = engine::CreateNode("HUDFPS");
        display->AddComponent<debug::HUDFPS>();
        engine::KeepAcrossLoads(*display);
    }
    if (QualityManager::IsValid()) {
        QualityManager::Setup(config.showFPS);
    }
}

void GlobalData::AddDebugPages() {
    if (!_useDebug || !debug::DebugMenu::IsValid() || _debugPagesAdded) {
        return;
    }
    _debugPagesAdded = true;
    debug::DebugMenu& menu = *debug::DebugMenu::Instance();
    menu.Add(std::make_shared<debug::ObjectPage>("Network Disconnection", *this));
    if (!debug::LogManager::IsValid()) {
        engine::Node* logs = engine::CreateNode("LogManager");
        logs->AddComponent<debug::LogManager>();
        engine::KeepAcrossLoads(*logs);
    }
    menu.Add(std::make_shared<debug::ObjectPage>("Log Manager", *debug::LogManager::Instance()));
    menu.Add(std::make_shared<debug::ObjectPage>("Character Viewer", *this));
    CreateConsoleToGUIDebugMenu();
    GameContentAcessibilityManager::Instance().AddDebugPage();
    CreateNetworkDebugMenu();
}

void GlobalData::CreateNetworkDebugMenu() {
    if (!_networkPage && MultiplayerManager::IsValid()) {
        _networkPage = debug::AddPageWhileAlive("Network", *MultiplayerManager::Instance());
    }
}

void GlobalData::CreateConsoleToGUIDebugMenu() {
    if (_useDebug && debug::DebugMenu::IsValid() && debug::ConsoleToGUI::IsValid()) {
        debug::DebugMenu::Instance()->Add(
            std::make_shared<debug::ObjectPage>("Console Overlay", *debug::ConsoleToGUI::Instance()));
    }
}

void GlobalData::OnUpdate() {
    if (_session) {
        _session->Execute();
    }
}

void GlobalData::OnEnable() {
    Analytics::IsCollectingLifecycleData() = true;
}

void GlobalData::OnDisable() {
    Analytics::IsCollectingLifecycleData() = false;
}

void GlobalData::OnApplicationPause(bool paused) {
    if (paused) {
        OnDisable();
    } else {
        OnEnable();
    }
}

void GlobalData::DoDestroy() {
    _session->Dispose();
}

GameSetup& GlobalData::GameSetup() {
    if (!_gameSetup) {
        _gameSetup = std::make_shared<game::GameSetup>();
    }
    return *_gameSetup;
}

std::shared_ptr<ISeason> GlobalData::ActiveSeason() const {
    const User* user = _session->MainUser();
    return user != nullptr && game::GameSetup::Current().IsSeasonMode() ? user->GameProgress()->ActiveSeason()
                                                                        : nullptr;
}

std::shared_ptr<ISeason> GlobalData::FranchiseSeason() const {
    return CurrentGameMode() == eGameMode::Franchise ? ActiveSeason() : nullptr;
}

int GlobalData::RosterSize() const {
    switch (CurrentGameMode()) {
        case eGameMode::Franchise:
        case eGameMode::Postseason:
        case eGameMode::Ranked:
            return kFullRosterSize;
        case eGameMode::Friendly:
            return _friendlyRosterSize;
        default:
            return _exhibitionRosterSize;
    }
}

void GlobalData::SetRosterSize(int size) {
    switch (CurrentGameMode()) {
        case eGameMode::Franchise:
        case eGameMode::Postseason:
            if (const auto season = ActiveSeason()) {
                season->SetRosterSize(size);
            }
            break;
        case eGameMode::Ranked:
            break;
        case eGameMode::Friendly:
            _friendlyRosterSize = size;
            break;
        default:
            _exhibitionRosterSize = size;
    }
}

eInjurySetting GlobalData::InjurySetting() const {
    const auto season = FranchiseSeason();
    return season ? season->InjurySetting() : eInjurySetting::Off;
}

void GlobalData::SetInjurySetting(eInjurySetting setting) {
    if (const auto season = FranchiseSeason()) {
        season->SetInjurySetting(setting);
    }
}

eTradesSetting GlobalData::TradesSetting() const {
    const auto season = FranchiseSeason();
    return season ? season->TradesSetting() : eTradesSetting::Unrestricted;
}

void GlobalData::SetTradesSetting(eTradesSetting setting) {
    if (const auto season = FranchiseSeason()) {
        season->SetTradesSetting(setting);
    }
}

bool GlobalData::ShouldHandleResourceAvailabilityChanged() const {
    return _gameSetup && _gameSetup->GameMode() != eGameMode::Derby;
}

const ConfigurationFile& GlobalData::RosterUpdateSettings() const {
    static const ConfigurationFile kDefaults;
    return _configuration ? _configuration->Config() : kDefaults;
}

bool GlobalData::CheckConfigAutoPlayTimeScaleEnabled() const {
    return CheckConfigAutoPlay() && RosterUpdateSettings().autoPlayTimeScaleEnabled;
}

float GlobalData::GetConfigAutoPlayTimeScaleValue() const {
    return CheckConfigAutoPlayTimeScaleEnabled() ? RosterUpdateSettings().autoPlayTimeScaleValue : 1.0f;
}

float GlobalData::AdjustTimeScaleForAutoPlay(float baseTimeScale) const {
    return baseTimeScale * GetConfigAutoPlayTimeScaleValue();
}

bool GlobalData::CheckConfigAutoFranchise(bool timer) const {
    return RosterUpdateSettings().autoFranchise && CurrentGameMode() == eGameMode::Franchise &&
           (!timer || engine::Time::Now() - _autoFranchiseTimer >= kAutoFranchisePause);
}

void GlobalData::ClearAutoFranchiseTimer() {
    _autoFranchiseTimer = engine::Time::Now();
}

bool GlobalData::CheckConfigShouldSkipIntro() const {
    return CheckConfigSkipToTeamSelect() || CheckConfigSkipToHomeRunDerby() || CheckConfigPostToSmokeTestServer();
}

bool GlobalData::CheckConfigDebugFielderAnimation() const {
    const bool isOn = RosterUpdateSettings().DebugFielderAnimation;
    if (BallGameModel::IsValid()) {
        BallGameModel::Instance()->SetShowFielderAnimationStates(isOn);
    }
    return isOn;
}

bool GlobalData::HasReceivedOutgameInvite() {
    MultiplayerManager::Shared().onInviteAccepted.Remove(this, &GlobalData::OnInviteAcceptedOnBoot);
    return _hasOutgameInvite;
}

void GlobalData::StartIngameMultiplayerListening() {
    if (std::exchange(_isListening, true)) {
        return;
    }
    ResetIngameMultiplayerFlags();
    MultiplayerManager& manager = MultiplayerManager::Get();
    MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
    _inGameInviteEvents.Add(shared.onInviteAccepted, this, &GlobalData::OnInGameInviteAccepted);
    _inGameInviteEvents.Add(manager.onConnectedToServer, this, &GlobalData::OnInGameConnectedToServer);
    _inGameInviteEvents.Add(manager.onPlayerConnected, this, &GlobalData::OnInGamePlayerConnected);
    _inGameInviteEvents.Add(manager.onFailedToJoin, this, &GlobalData::OnInGameConnectionFailed);
    _inGameInviteEvents.Add(shared.onFailedToConnect, this, &GlobalData::OnInGameConnectionFailed);
    shared.AutoJoin = false;
    ResetDisconnectionType();
}

void GlobalData::StopIngameMultiplayerListening() {
    _isListening = false;
    MultiplayerManager& manager = MultiplayerManager::Get();
    MultiplayerManager::SharedState& shared = MultiplayerManager::Shared();
    manager.SetSkipBarrier(false);
    _inGameInviteEvents.Clear();
    shared.AutoJoin = true;
    ResetDisconnectionType();
}

void GlobalData::OnInGameConnectedToServer() {
    _inGameNews.connectedToServer = true;
    if (_isListening) {
        MultiplayerManager::Get().SetSkipBarrier(true);
    }
}

void GlobalData::OnSuspended() {
    _suspended = _suspended || CurrentGameMode() == eGameMode::Ranked;
}

void GlobalData::CreateOnboardingDebugMenu() {
    if (OnboardingManager::IsValid()) {
        debug::AddPageWhileAlive("Gameplay Onboarding", *OnboardingManager::Instance());
    }
}

void GlobalData::CreateUIOnboardingDebugMenu() {
    if (UIOnboardingManager::IsValid()) {
        debug::AddPageWhileAlive("UI Onboarding", *UIOnboardingManager::Instance());
    }
}

void GlobalData::DebugMenuFriendly() {
    if (MultiplayerManager::IsConnected()) {
        MultiplayerManager::Get().StartDestroyConnection();
    }
}

void GlobalData::DebugMenuRanked() {
    if (MultiplayerManager::IsConnected()) {
        MultiplayerManager::Get().StopRankedMatch();
    }
}

void GlobalData::OpenCharacterViewer() {
    BootManager::GameFlow()->RequestContextTransition(eGameFlowContext::eCharacterViewerContext);
}

}  // namespace game
