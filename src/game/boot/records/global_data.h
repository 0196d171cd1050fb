#pragma once

#include <memory>
#include <optional>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/boot/records/build_platform.h"
#include "game/boot/records/configuration_file.h"
#include "game/data/mode_settings.h"
#include "game/data/roster_type.h"
#include "game/data/teams/team.h"

namespace game::debug {
class Page;
}  // namespace game::debug

namespace game {

class AttributesPanelConstants;
class BootVideos;
class GameSetup;
class GameStatistic;
class ISeason;
class Session;
class SimDataContext;
class UIConstants;

ENGINE_ENUM(eGamePhase, BOOT_FLOW, IN_MENUS, LOADING_SCREEN, IN_GAME);

/// Holds what outlives every scene: the session of local users, the match configuration, the switches of the
/// configuration file, and what one screen notes for another. What it asks of a higher floor goes through what that
/// floor installs as the program starts (`GlobalDataMatch`, `GlobalDataPeer`, the `DebugPages` below) or raises events
/// that the higher floors hear (boot/records/global_data_events.h). The steps of its life that make and drive the
/// session are defined with the session (save/global_data_session.cpp), its description with the start-up
/// (boot/global_data_start.cpp), and the settings that follow the mode on the records floor
/// (season/records/global_data_mode_settings.cpp).
class GlobalData : public framework::ManagerSingleton<GlobalData> {
    ENGINE_DESCRIBED(GlobalData);

public:
    ENGINE_NESTED_ENUM(eDisconnectionStatus, None, RequestedByHost, RequestedByGuest, CancelConnection,
                       RequestedByUserInRanked, RequestedByUserInFriendly, BetweenGameOverAndNewsPaper, NormalGameOver,
                       DisconnectedByQoS, DisconnectionBlockedByQoS, InviteAccepted);

    struct SkyboxList {
        const std::vector<std::string>& List() const { return _list; }

        std::vector<std::string> _list;
    };

    static constexpr int kClassicRosterSize = game::kClassicRosterSize;
    static constexpr int kFullRosterSize = game::kFullRosterSize;
    static constexpr int kReserveRosterSize = 40;
    static constexpr int kDefaultMaxPlayersPerTeam = 55;

    static BuildPlatform& Platform();
    static engine::Event<bool>& OnConstrainedModeChanged();
    static void DispatchConstrainedModeChanged(bool constrained) { OnConstrainedModeChanged().Raise(constrained); }

    game::Session& Session() const { return *_session; }
    game::GameSetup& GameSetup();
    const std::shared_ptr<GameStatistic>& LastGameStatistics() const { return _lastGameStatistics; }
    void SetLastGameStatistics(std::shared_ptr<GameStatistic> value) { _lastGameStatistics = std::move(value); }

    const std::shared_ptr<GameRevision>& GameRevisionInfo() const { return _gameRevision; }
    int SaveVersion() const { return _saveVersion; }
    int GameVersion() const { return _gameVersion; }
    const std::shared_ptr<game::BootVideos>& BootVideos() const { return _bootVideos; }
    const std::shared_ptr<UIConstants>& UiConstantsAsset() const { return _uiConstants; }
    const std::shared_ptr<game::SimDataContext>& SimDataContext() const { return _simDataContext; }
    const std::shared_ptr<game::AttributesPanelConstants>& AttributesPanelConstants() const {
        return _attributesPanelConstants;
    }

    // These follow the game mode.
    int RosterSize() const;
    void SetRosterSize(int size);
    eInjurySetting InjurySetting() const;
    void SetInjurySetting(eInjurySetting setting);
    eTradesSetting TradesSetting() const;
    void SetTradesSetting(eTradesSetting setting);
    bool ShouldHandleResourceAvailabilityChanged() const;

    // What the screens note for each other.
    eGamePhase GamePhase = eGamePhase::BOOT_FLOW;
    eDisconnectionStatus DisconnectionStatus = eDisconnectionStatus::None;
    bool IsVideoPlaying = false;
    bool ModifiedRoster = false;
    /// Player 1's club, from the moment he has chosen it before a match.
    eTeam userTeam = eTeam::None;
    std::string ChangeList = "111";
    bool Suspended() const { return _suspended; }
    void SetSuspended(bool value) { _suspended = value; }
    bool ShouldCreateSeasonData() const { return _shouldCreateSeasonData; }
    void SetShouldCreateSeasonData(bool value) { _shouldCreateSeasonData = value; }
    bool ShouldCreatePostSeasonData() const { return _shouldCreatePostSeasonData; }
    void SetShouldCreatePostSeasonData(bool value) { _shouldCreatePostSeasonData = value; }
    bool EndOfSeasonPopupShown() const { return _endOfSeasonPopupShown; }
    void SetEndOfSeasonPopupShown(bool value) { _endOfSeasonPopupShown = value; }
    bool QuickSubsToPause() const { return _quickSubsToPause; }
    void SetQuickSubsToPause(bool value) { _quickSubsToPause = value; }
    bool SignedOutMainProfile() const { return _signedOutMainProfile; }
    void SetSignedOutMainProfile(bool value) { _signedOutMainProfile = value; }

    // The configuration file.
    const ConfigurationFile& RosterUpdateSettings() const;
    /// Where the notice that the file is in use stands on the screen, in pixels from the top-left corner.
    std::optional<engine::Rect> ConfigurationNoticeArea() const;
    bool CheckConfigDebugFlag() const { return _useDebug; }
    /// The command-line switch that sets the debug flag whatever the configuration file says.
    static constexpr const char* kDebugArgument = "--debug";
    bool CheckConfigOverrideLanguage() const { return RosterUpdateSettings().overrideLanguage; }
    SystemLanguage CheckConfigLanguageOverride() const { return RosterUpdateSettings().languageOverride; }
    bool CheckConfigDisableStackTrace() const { return RosterUpdateSettings().disableStackTrace; }
    bool CheckConfigConsoleOverlay() const { return RosterUpdateSettings().consoleOverlay; }
    bool CheckDiskLog() const { return RosterUpdateSettings().diskLog; }
    bool CheckConfigConsoleOverlayAutoActivateOnError() const {
        return RosterUpdateSettings().consoleOverlayAutoActiveOnError;
    }
    bool CheckConfigStopLoggingOnException() const { return RosterUpdateSettings().stopLoggingOnException; }
    bool CheckConfigDisableCrowd() const { return RosterUpdateSettings().disableCrowd; }
    bool CheckConfigDisableScannedHeads() const { return RosterUpdateSettings().disableScannedHeads; }
    bool CheckConfigShowFPS() const { return RosterUpdateSettings().showFPS; }
    bool CheckConfigAutoPlay() const { return RosterUpdateSettings().autoPlay; }
    bool CheckInfiniteGame() const { return RosterUpdateSettings().infiniteGame; }
    bool CheckMinimalGame() const { return RosterUpdateSettings().minimalGame; }
    bool CheckConfigSkipToTeamSelect() const { return RosterUpdateSettings().skipToTeamSelect; }
    bool CheckConfigSkipToHomeRunDerby() const { return RosterUpdateSettings().skipToHomeRunDerby; }
    bool CheckConfigPostToSmokeTestServer() const { return RosterUpdateSettings().postToSmokeTestServer; }
    bool CheckConfigSkipIntroVideo() const { return RosterUpdateSettings().skipIntroVideo; }
    bool CheckConfigSkipRosterAndCmsUpdate() const { return RosterUpdateSettings().skipRosterAndCmsUpdate; }
    bool CheckConfigDisableOnboarding() const { return RosterUpdateSettings().disableOnboarding; }
    bool CheckConfigDisableManageRosterTutorial() const { return RosterUpdateSettings().disableManageRosterTutorial; }
    bool CheckConfigShowTrajectories() const { return RosterUpdateSettings().showTrajectories; }
    bool CheckConfigShowHUDDebugHitInfo() const { return RosterUpdateSettings().showHUDHitInfo; }
    bool CheckConfigDisablePostProcessing() const { return RosterUpdateSettings().disablePostProcessing; }
    bool CheckConfigDisableAnalytics() const { return RosterUpdateSettings().disableAnalytics; }
    eHandedness FielderForcedHandedness() const { return RosterUpdateSettings().ForceFielderHandedness; }
    eHandedness BatterForcedHandedness() const { return RosterUpdateSettings().ForceBatterHandedness; }
    bool DrawBestCatchersCatches() const { return RosterUpdateSettings().drawBestCatchersCatches; }
    bool CheckConfigAutoPlayTimeScaleEnabled() const;
    float GetConfigAutoPlayTimeScaleValue() const;
    float AdjustTimeScaleForAutoPlay(float baseTimeScale) const;
    /// With `timer`, only once two seconds have passed since the timer was cleared.
    bool CheckConfigAutoFranchise(bool timer = false) const;
    void ClearAutoFranchiseTimer();
    bool CheckConfigShouldSkipIntro() const;
    bool CheckConfigSkipToMainMenu() const { return false; }
    /// Also passes the switch on to the match.
    bool CheckConfigDebugFielderAnimation() const;

    // What happens on the network while no menu listens.
    /// From the first call on, invitations no longer set the flag.
    bool HasReceivedOutgameInvite();
    void ResetOutgameInviteFlag() { _hasOutgameInvite = false; }
    void OnInviteAcceptedOnBoot() { _hasOutgameInvite = true; }
    void StartIngameMultiplayerListening();
    void StopIngameMultiplayerListening();
    /// What the peer tells while a match runs, heard from StartIngameMultiplayerListening on.
    void OnInGameInviteAccepted() { _inGameNews.inviteAccepted = true; }
    void OnInGameConnectedToServer();
    void OnInGamePlayerConnected() { _inGameNews.playerConnected = true; }
    void OnInGameConnectionFailed() { _inGameNews.connectionFailed = true; }
    bool InviteWasAcceptedWhileInGame() const { return _inGameNews.inviteAccepted; }
    bool ConnectedToServerWhileInGame() const { return _inGameNews.connectedToServer; }
    bool PlayerConnectedWhileInGame() const { return _inGameNews.playerConnected; }
    bool ConnectionFailedWhileInGame() const { return _inGameNews.connectionFailed; }
    void ResetIngameMultiplayerFlags() { _inGameNews = {}; }
    void ResetDisconnectionType() { DisconnectionStatus = eDisconnectionStatus::None; }
    void OnSuspended();
    void OnNativeBootInvite(unsigned /*userIndex*/) {}
    void ResetConsoleBBootInviteInformation() {}

    // For the debug pages.
    /// What the debug tools do for the global data: the console and the frame-rate display that it starts, the pages
    /// that it puts up over itself and that the peer and the tutorials ask for as they start, and the actions of its
    /// pages. The tools install their `DebugPages` at start (debug/pages/global_data_pages.cpp); without them the
    /// global data starts no tool and puts up no page.
    class DebugPages {
    public:
        virtual ~DebugPages() = default;
        /// The page "Network" over the multiplayer manager, if there is one; null, and nothing added, otherwise.
        virtual std::shared_ptr<debug::Page> Network() const = 0;
        /// The page "Gameplay Onboarding" over the tutorials' manager, if there is one.
        virtual void Onboarding() const = 0;
        /// The page "UI Onboarding" over the menus' tutorials, if there are any.
        virtual void UIOnboarding() const = 0;

        /// The console, kept across loads, unless there is one; with `withScreenLog` its screen log too.
        virtual void StartConsole(bool withScreenLog) const = 0;
        /// A frame-rate display, kept across loads.
        virtual void ShowFrameRate() const = 0;
        /// Whether the debug menu exists.
        virtual bool HasMenu() const = 0;
        /// The pages "Network Disconnection", "Log Manager" (with the log manager, made unless there is one) and
        /// "Character Viewer", in that order, the first and the last over `data`.
        virtual void OverGlobalData(GlobalData& data) const = 0;
        /// The page "Console Overlay" over the console, if both the menu and the console exist.
        virtual void ConsoleOverlay() const = 0;
        /// The page of the content's accessibility.
        virtual void ContentAccessibility() const = 0;
        /// Ends the connection to the peer, if there is one.
        virtual void DisconnectFriendly() const = 0;
        /// Stops the ranked match, if there is a connection.
        virtual void StopRanked() const = 0;
        /// Asks the game's flow for the character viewer.
        virtual void OpenCharacterViewer() const = 0;
    };

    static void InstallDebugPages(const DebugPages* pages);

    void CreateOnboardingDebugMenu();
    /// With the debug flag, the debug menu's pages over the global data object and the console.
    void CreateConsoleToGUIDebugMenu();
    void CreateUIOnboardingDebugMenu();
    void DebugMenuFriendly();
    void DebugMenuRanked();
    void OpenCharacterViewer();
    /// With the debug flag, once the debug menu exists: the pages "Network Disconnection", "Log Manager", "Character
    /// Viewer" and "Console Overlay", once per run.
    void AddDebugPages();
    /// With the debug flag, once both exist: the page "Network" over the multiplayer manager.
    void CreateNetworkDebugMenu();

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

protected:
    void Init() override;
    void DoDestroy() override;

private:
    struct InGameNews {
        bool inviteAccepted = false;
        bool connectedToServer = false;
        bool playerConnected = false;
        bool connectionFailed = false;
    };

    /// Null outside the modes that have one.
    std::shared_ptr<ISeason> ActiveSeason() const;
    std::shared_ptr<ISeason> FranchiseSeason() const;
    /// The console, with the debug flag its screen log, the debug pages and, with the flag or `showFPS`, the frame
    /// rate display.
    void StartDebugTools(bool showFPS);

    engine::Ref<ConfigurationFileContainer> _configuration;
    std::shared_ptr<GameRevision> _gameRevision = std::make_shared<GameRevision>();
    /// The version written into every save container and autosave slot.
    int _saveVersion = 0;
    /// The version that the multiplayer manager hands to the matching and to the host.
    int _gameVersion = 0;
    std::shared_ptr<game::BootVideos> _bootVideos;
    std::shared_ptr<UIConstants> _uiConstants;
    std::shared_ptr<game::SimDataContext> _simDataContext;
    std::shared_ptr<game::AttributesPanelConstants> _attributesPanelConstants;

    std::shared_ptr<game::Session> _session;
    std::shared_ptr<game::GameSetup> _gameSetup;
    std::shared_ptr<GameStatistic> _lastGameStatistics;
    int _exhibitionRosterSize = kFullRosterSize;
    int _friendlyRosterSize = kFullRosterSize;
    float _autoFranchiseTimer = 0.0f;
    bool _useDebug = false;
    bool _debugPagesAdded = false;
    std::shared_ptr<debug::Page> _networkPage;
    bool _suspended = false;
    bool _shouldCreateSeasonData = false;
    bool _shouldCreatePostSeasonData = false;
    bool _endOfSeasonPopupShown = false;
    bool _quickSubsToPause = false;
    bool _signedOutMainProfile = false;
    bool _hasOutgameInvite = false;
    bool _isListening = false;
    InGameNews _inGameNews;
    /// The handlers of a match's invitations, which StopIngameMultiplayerListening ends.
    engine::Subscriptions _inGameInviteEvents;
};

}  // namespace game
