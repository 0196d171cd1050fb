#pragma once

#include <array>
#include <deque>
#include <optional>
#include <string>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "game/data/teams/team.h"
#include "game/localization/ui_localization.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/types/match_enums.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/hud/hud_variables.h"

namespace game {

class HUDCalloutsView;
class HUDCurrentBatterView;
class HUDCurrentPitcherView;
class HUDEventsView;
class HUDMinimapView;
class HUDScorePanelView;
class HUDScoreboardView;
class M_HUDControlsView;
class Player;
class Runner;
class UIElement;
class UIObjectTracker;

/// The display of a match: one operation for each thing that the match shows. Online, the simulating device repeats
/// most of them on its peer.
class HUDView : public UIScreenView {
public:
    using eAnimationControllerType = HUDVariables::eAnimationControllerType;
    using eAnimationList = HUDVariables::eAnimationList;

    static constexpr float kStrikeOutDelay = 2.0f;

    void ResolveAssets() override;
    void Init() override;
    void Show() override;
    void Hide() override;
    void Focus() override;
    void Unfocus() override;
    void Destroy() override;

    bool IsScoreboardVisible() const;
    bool IsMultiplayer() const;

    bool HasPaused() const { return _menuVariables && _menuVariables->HasPaused(); }

    const HUDScorePanelDataInformation& ScorePanelData() const { return *_scorePanelModel->Record(); }

    // The score panel.
    void SetBatterBallScore(int ballScore);
    void SetBatterStrikeScore(int strikeScore);
    void SetOutCount(int count);
    /// The flag points the arrow up.
    void SetInningCount(int num, bool isHomeTeam);
    void SetTeamRunScore(int teamScore, bool isHomeTeam);
    void SetScorePanelTeams(eTeam team, bool isHomeTeam);
    /// A negative speed is not shown.
    void SetPitchSpeed(float speed, UILocalization::LocalizedMessage speedMessage);
    /// Waits its turn while the box is changing; nothing interrupts a strike-out.
    void SetScorePanelState(eScorePanelState state);
    void ResetScorePanelState();
    void UpdateScorePanelBox();
    void PumpAnimationQueue();
    void SetScorePanelVisibility(bool isVisible);

    eOutType RecentOutType() const { return _recentOutType; }

    void SetRecentOutType(eOutType type) { _recentOutType = type; }

    // The scoreboard and the banners.
    void SetScoreBoardVisibility(bool isVisible);
    /// False when the slot has no running animator, so that no end will be reported.
    bool PlayScreenAnimation(eAnimationControllerType type, eAnimationList anim);
    bool HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state);
    void SetGameEventMessage(const EventPanelContent& content, float delayBeforeHiding, int swingTimingCode);
    void SetOnlineGameEventVisibility(bool isVisible);
    /// The message names the user of the side, unless that is `None`.
    void SetOnlineGameEventMessage(UILocalization::LocalizedMessage msgToLocalUser,
                                   UILocalization::LocalizedMessage msgToNetworkDevice, TeamSide sideGamerTag);

    void SetOnlineGameEventMessage(UILocalization::LocalizedMessage msgToBoth, TeamSide sideGamerTag) {
        SetOnlineGameEventMessage(msgToBoth, msgToBoth, sideGamerTag);
    }

    // The batter's and the pitcher's cards.
    void SetCurrentBatterInformation(const HUDCurrentBatterInformation& batter);
    void SetCurrentBatterInformationsVisibility(bool show);
    void SetCurrentPitcherInformations(HUDCurrentPitcherInformation pitcher);
    void SetPitcherStaminaBar(float maxStamina, float currentStamina);
    void SetCurrentPitcherInformationsVisibility(bool show, bool hideImmediately = false);
    /// Warns once of each tiring pitcher.
    void CheckPitcherStamina();
    void ResetPitcherStaminaWarningIcon();
    bool HandleBumperRightInput(UIElement* element, Device device, UIInputType type, UIInputState state);

    // Name plates.
    void UpdatePitcherCalloutInformation() { _HUDCalloutsModel->UpdatePitcherCallout(false); }

    void UpdateRunnersCalloutInformation() { _HUDCalloutsModel->UpdateBaseRunnersCallouts(); }

    void HideAllCallouts();
    void HideAllPlayerAttributeCallouts();
    void SetCurrentPitcherCalloutVisibility(bool isVisible);
    void SetPitcherCalloutPosition();

    // The pictures of first base (right) and third base (left), and the trackers.
    void SetRightSideCameraVisibility(bool isVisible);
    void SetLeftSideCameraVisibility(bool isVisible);
    bool GetRightSideCameraVisibility() const;
    bool GetLeftSideCameraVisibility() const;
    void ToggleFocusedHudElements(bool leftVisible, bool rightVisible);
    void SetHUDCameraVisibility(bool show);
    void SetFocusedFielder(Player* fielder);
    void ToggleOffScreenCameraTracker(bool isVisible);
    void UpdateRunnerTrackers(Runner& runner);
    /// Only ever hides it; the touch controls show it.
    void SetMiniMapVisibility(bool isVisible, bool withAnimation = false);

    // Touch controls.
    void SetBattingOrPitchingMobileInputVisibility(bool isVisible);
    void SetMinimapMobileInputVisibility(bool isVisible, bool ballIsCatched, bool cutoffAvailable, bool overthrown);
    void HideAllControls();
    void SetPauseButtonVisibility(bool isPauseAllowed);

    // Layouts.
    void SetHudVisibility(bool show);
    void EnableHudCutscene(bool aEnable);
    void SetDebugSubPitcherText(const std::string& subInfo);

    // The HUD has nothing to show for these.
    void SetUpdaterTeamRunScore(int teamScore, bool isHomeTeam, bool justHitHomeRun);

    void SetScoreUpdaterVisibility(bool isVisible, bool justHitHomeRun) {}

    void SetUpdaterAllTeamRunScore() {}

    void SetScoreUpdaterTeams(engine::Color color, const std::string& name, const std::string& score, bool isHomeTeam,
                              bool justHitHomeRun) {}

    void SetAchievementVisibility(bool isVisible, eTeam team) {}

    void HideDebugSubPitcherText();

    void SetFirstBaseRunnerCalloutPosition() {}

    void SetSecondBaseRunnerCalloutPosition() {}

    void SetThirdBaseRunnerCalloutPosition() {}

    bool WasLeftCameraVisible = false;
    bool WasRightCameraVisible = false;
    /// Keeps the standard layout away when the cutscene layout ends.
    bool HomeRunScreenWipe = false;

private:
    ENGINE_DESCRIBED(HUDView);

    void CreatePlayerSegments();
    void CreateScoreSegments();
    void CreatePlaySegments();
    void ShowLetterbox(bool isShown);
    void OnAnimationFinished(eAnimationList anim);
    engine::Routine RevealControlsAfterIntro();
    engine::Routine HoldStrikeOut();
    engine::Routine DismissFinalScoreboard();

    engine::Ref<HUDVariables> _menuVariables;
    engine::Ref<HUDCurrentBatterView> _currentBatterView;
    engine::Ref<HUDCurrentPitcherView> _currentPitcherView;
    engine::Ref<HUDScorePanelView> _scorePanelView;
    engine::Ref<HUDEventsView> _HUDEventsView;
    engine::Ref<HUDScoreboardView> _scoreboardView;
    engine::Ref<HUDCalloutsView> _HUDCalloutsView;
    engine::Ref<M_HUDControlsView> _MHUDControlsView;
    engine::Ref<HUDMinimapView> _HUDMinimapView;
    engine::Ref<UIObjectTracker> _offCameraPlayerTracker;
    std::optional<HUDCurrentBatterModel> _currentBatterModel;
    std::optional<HUDCurrentPitcherModel> _currentPitcherModel;
    std::optional<HUDScorePanelModel> _scorePanelModel;
    std::optional<HUDEventsModel> _HUDEventsModel;
    std::optional<HUDScoreBoardModel> _scoreboardModel;
    std::optional<HUDCalloutsModel> _HUDCalloutsModel;
    std::optional<MHUDControlsModel> _MHUDControlsModel;

    eScorePanelState _currentScorePanelState = eScorePanelState::Unknown;
    std::deque<eScorePanelState> _scorePanelStateQueue;
    bool _strikeOutDelay = false;
    eOutType _recentOutType = eOutType::None;
    /// By side.
    std::array<bool, 2> _playedStaminaWarning{};
    bool _battingOrPitchingInputShowed = false;
    /// The final score's entry has begun; a press before it would be undone by it.
    bool _isFinalScoreboardIntroPlayed = false;
    bool _isFinalScoreboardDismissed = false;
    engine::RoutineHandle bypass;
    /// The handlers that Destroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
