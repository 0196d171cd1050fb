/*
 * Answers what the configuration and the current mode demand of the game, and passes start, pause
 * and network news on to others. The match, the peer and the debug pages are reached through
 * installed pointers: asking for a missing match or peer throws, while without debug pages the
 * debug methods do nothing. OnStart fixes the order of the start, from choosing the configuration
 * to raising the started event. Other code can listen through the event functions.
 */
#include "game/boot/records/global_data.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/environment.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "game/boot/records/global_data_events.h"
#include "game/boot/records/global_data_match.h"
#include "game/boot/records/global_data_peer.h"
#include "game/data/global_settings.h"
#include "game/localization/localization_manager.h"
#include "game/match/records/mode_being_played.h"

namespace game {

namespace {

constexpr float kAutoFranchisePause = 2.0f;

struct GlobalDataStatics {
    BuildPlatform platform = BuildPlatform::Linux;
    engine::Event<bool> onConstrainedModeChanged;
};

constinit const GlobalData::DebugPages* g_debugPages = nullptr;
// Installed from a static initialiser in another file, so it must be set before any of them runs.
constinit const GlobalDataMatch* g_globalDataMatch = nullptr;
constinit const GlobalDataPeer* g_globalDataPeer = nullptr;

/// The league's records read the configuration's forced sides and the mode's roster size through this.
class SettingsOfTheGlobalData final : public GlobalSettings {
public:
    eHandedness ForcedBatterSide() const override {
        // The sides can be asked for while no global data exists, and then nothing is forced.
        const auto globalData = GlobalData::Instance();
        return globalData ? globalData->BatterForcedHandedness() : eHandedness::None;
    }

    eHandedness ForcedThrowerSide() const override {
        const auto globalData = GlobalData::Instance();
        return globalData ? globalData->FielderForcedHandedness() : eHandedness::None;
    }

    int RosterSize() const override { return GlobalData::Instance()->RosterSize(); }
};

constinit const SettingsOfTheGlobalData g_settingsOfTheGlobalData;
// The comma expression runs Install for its effect and yields true; the variable exists only to
// have an initializer.
[[maybe_unused]] const bool kSettingsOfTheGlobalDataInstalled =
    (GlobalSettings::Install(&g_settingsOfTheGlobalData), true);

}  // namespace

void GlobalDataMatch::Install(const GlobalDataMatch* match) {
    g_globalDataMatch = match;
}

const GlobalDataMatch& GlobalDataMatch::Installed() {
    if (g_globalDataMatch == nullptr) [[unlikely]] {
        throw std::logic_error("The match has not installed itself for the global data.");
    }
    return *g_globalDataMatch;
}

void GlobalDataPeer::Install(const GlobalDataPeer* peer) {
    g_globalDataPeer = peer;
}

const GlobalDataPeer& GlobalDataPeer::Installed() {
    if (g_globalDataPeer == nullptr) [[unlikely]] {
        throw std::logic_error("The peer has not installed itself for the global data.");
    }
    return *g_globalDataPeer;
}

engine::Event<bool>& OnGlobalDataActive() {
    // Made at the first call, so a subscriber in another file's static initializer finds it ready.
    static engine::Event<bool> active;
    return active;
}

engine::Event<GlobalData&, Session&>& OnGlobalDataSessionMade() {
    static engine::Event<GlobalData&, Session&> made;
    return made;
}

engine::Event<const ConfigurationFile&>& OnGlobalDataStarted() {
    static engine::Event<const ConfigurationFile&> started;
    return started;
}

BuildPlatform& GlobalData::Platform() {
    return engine::Global<GlobalDataStatics>().platform;
}

engine::Event<bool>& GlobalData::OnConstrainedModeChanged() {
    return engine::Global<GlobalDataStatics>().onConstrainedModeChanged;
}

GameSetup& GlobalData::GameSetup() {
    // Made on first use. Code that only wants to know whether a setup exists must test _gameSetup,
    // as ShouldHandleResourceAvailabilityChanged does, since calling this creates one.
    if (!_gameSetup) {
        _gameSetup = GlobalDataMatch::Installed().MakeGameSetup();
    }
    return *_gameSetup;
}

// The order matters: Initialize settles the record before it is read, _useDebug must be known
// before StartDebugTools, and the event comes last so that listeners find language, sound and
// debug tools in place.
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
    StartDebugTools(config.showFPS);
    OnGlobalDataStarted().Raise(config);
}

void GlobalData::OnEnable() {
    OnGlobalDataActive().Raise(true);
}

void GlobalData::OnDisable() {
    OnGlobalDataActive().Raise(false);
}

// Pausing raises the same event as disabling. The earlier state is not checked, so a listener can
// hear the same value twice in a row.
void GlobalData::OnApplicationPause(bool paused) {
    if (paused) {
        OnDisable();
    } else {
        OnEnable();
    }
}

const ConfigurationFile& GlobalData::RosterUpdateSettings() const {
    static const ConfigurationFile kDefaults;
    return _configuration ? _configuration->Config() : kDefaults;
}

std::optional<engine::Rect> GlobalData::ConfigurationNoticeArea() const {
    return _configuration ? _configuration->NoticeArea() : std::nullopt;
}

bool GlobalData::CheckConfigAutoPlayTimeScaleEnabled() const {
    return CheckConfigAutoPlay() && RosterUpdateSettings().autoPlayTimeScaleEnabled;
}

float GlobalData::GetConfigAutoPlayTimeScaleValue() const {
    return CheckConfigAutoPlayTimeScaleEnabled() ? RosterUpdateSettings().autoPlayTimeScaleValue : 1.0f;
}

float GlobalData::AdjustTimeScaleForAutoPlay(float baseTimeScale) const {
    // At the default factor 2.0, a base of 1.5 becomes 3.0; with automatic play or its time scale
    // off, the factor is 1.0 and 1.5 stays.
    return baseTimeScale * GetConfigAutoPlayTimeScaleValue();
}

bool GlobalData::ShouldHandleResourceAvailabilityChanged() const {
    return _gameSetup && ModeBeingPlayed::Current() != eGameMode::Derby;
}

bool GlobalData::CheckConfigAutoFranchise(bool timer) const {
    // With timer set, 2.0 on the clock of Time::Now must have passed since
    // ClearAutoFranchiseTimer: cleared at 8.5, the answer is no at 10.0 and yes from 10.5 on.
    return RosterUpdateSettings().autoFranchise && ModeBeingPlayed::Current() == eGameMode::Franchise &&
           (!timer || engine::Time::Now() - _autoFranchiseTimer >= kAutoFranchisePause);
}

void GlobalData::OnSuspended() {
    // Sticks once set: a later suspension outside a ranked match does not clear it.
    _suspended = _suspended || ModeBeingPlayed::Current() == eGameMode::Ranked;
}

void GlobalData::ClearAutoFranchiseTimer() {
    _autoFranchiseTimer = engine::Time::Now();
}

bool GlobalData::CheckConfigDebugFielderAnimation() const {
    const bool isOn = RosterUpdateSettings().DebugFielderAnimation;
    // Asking also tells the match, so this has an effect beyond its answer and throws when no
    // match is installed.
    GlobalDataMatch::Installed().ShowFielderAnimationStates(isOn);
    return isOn;
}

bool GlobalData::HasReceivedOutgameInvite() {
    GlobalDataPeer::Installed().HearBootInvite(*this, false);
    return _hasOutgameInvite;
}

void GlobalData::StartIngameMultiplayerListening() {
    // A second start returns at once, which avoids subscribing twice and resetting the flags in
    // mid-session.
    if (std::exchange(_isListening, true)) {
        return;
    }
    ResetIngameMultiplayerFlags();
    const GlobalDataPeer& peer = GlobalDataPeer::Installed();
    peer.HearMatchNews(*this, _inGameInviteEvents);
    peer.SetAutoJoin(false);
    ResetDisconnectionType();
}

void GlobalData::StopIngameMultiplayerListening() {
    // Cleared before the peer is called, so a connection reported meanwhile cannot set the skip
    // barrier again.
    _isListening = false;
    const GlobalDataPeer& peer = GlobalDataPeer::Installed();
    peer.SetSkipBarrier(false);
    _inGameInviteEvents.Clear();
    peer.SetAutoJoin(true);
    ResetDisconnectionType();
}

void GlobalData::OnInGameConnectedToServer() {
    _inGameNews.connectedToServer = true;
    if (_isListening) {
        GlobalDataPeer::Installed().SetSkipBarrier(true);
    }
}

bool GlobalData::CheckConfigShouldSkipIntro() const {
    // Any one of the three is enough; the record's skipIntroVideo plays no part.
    return CheckConfigSkipToTeamSelect() || CheckConfigSkipToHomeRunDerby() || CheckConfigPostToSmokeTestServer();
}

void GlobalData::InstallDebugPages(const DebugPages* pages) {
    g_debugPages = pages;
}

void GlobalData::CreateNetworkDebugMenu() {
    // Once a page is held, further calls do nothing.
    if (!_networkPage && g_debugPages != nullptr) {
        _networkPage = g_debugPages->Network();
    }
}

void GlobalData::CreateOnboardingDebugMenu() {
    if (g_debugPages != nullptr) {
        g_debugPages->Onboarding();
    }
}

void GlobalData::CreateUIOnboardingDebugMenu() {
    if (g_debugPages != nullptr) {
        g_debugPages->UIOnboarding();
    }
}

void GlobalData::StartDebugTools(bool showFPS) {
    if (g_debugPages == nullptr) {
        return;
    }
    g_debugPages->StartConsole(_useDebug);
    AddDebugPages();
    if (showFPS || _useDebug) {
        g_debugPages->ShowFrameRate();
    }
}

void GlobalData::AddDebugPages() {
    // With no menu yet, _debugPagesAdded stays false, so a later call can still add the pages.
    if (!_useDebug || g_debugPages == nullptr || !g_debugPages->HasMenu() || _debugPagesAdded) {
        return;
    }
    // Set before the pages are made, so a call that comes back here meanwhile adds nothing twice.
    _debugPagesAdded = true;
    g_debugPages->OverGlobalData(*this);
    CreateConsoleToGUIDebugMenu();
    g_debugPages->ContentAccessibility();
    CreateNetworkDebugMenu();
}

void GlobalData::CreateConsoleToGUIDebugMenu() {
    // Checks for itself, without relying on AddDebugPages having done so.
    if (_useDebug && g_debugPages != nullptr) {
        g_debugPages->ConsoleOverlay();
    }
}

void GlobalData::DebugMenuFriendly() {
    if (g_debugPages != nullptr) {
        g_debugPages->DisconnectFriendly();
    }
}

void GlobalData::DebugMenuRanked() {
    if (g_debugPages != nullptr) {
        g_debugPages->StopRanked();
    }
}

void GlobalData::OpenCharacterViewer() {
    if (g_debugPages != nullptr) {
        g_debugPages->OpenCharacterViewer();
    }
}

}  // namespace game
