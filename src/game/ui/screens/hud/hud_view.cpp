/*
 * Runs the HUD of a match: builds its segments under the template's anchors, feeds their models
 * and plays their animations. ResolveAssets must come before Init, because Init and nearly
 * everything after it read `_menuVariables`. Many setters first send the same change as a remote
 * call and then update the local model. Score panel states pass through a queue, so that a
 * strike-out stays on show for a while. Finished animations return through OnAnimationFinished,
 * which moves the match on after a scoreboard leaves. Destroy drops `_menuVariables`, and routines
 * that are still waiting check it.
 */
#include "game/ui/screens/hud/hud_view.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/data/enum.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/core/text/text_format.h"
#include "engine/net/network_view.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/core/log.h"
#include "game/ball/pitch/pitch_calculator.h"
#include "game/ball/pitch/pitch_constants.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/graphics_quality.h"
#include "game/camera/camera_manager.h"
#include "game/characters/figures/player.h"
#include "game/data/players/player_data.h"
#include "game/data/teams/team.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/camera_mode.h"
#include "game/match/lineup/lineup_entries.h"
#include "game/match/records/game_mode.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/match/simulation/simulation_manager.h"
#include "game/match/types/match_enums.h"
#include "game/online/multiplayer_manager.h"
#include "game/running/runner.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_event_id.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/records/element_id.h"
#include "game/ui/screens/hud/hud_controls_view.h"
#include "game/ui/screens/hud/hud_events_view.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/screens/hud/hud_player_views.h"
#include "game/ui/screens/hud/hud_records.h"
#include "game/ui/screens/hud/hud_score_views.h"
#include "game/ui/screens/hud/hud_trackers.h"
#include "game/ui/screens/hud/hud_variables.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

// Passed as the duration for a banner that was given no positive delay of its own.
constexpr float kDefaultBannerSeconds = 2.0f;
constexpr float kAutomaticDismissalSeconds = 2.0f;

using ScorePanelAnim = HUDScorePanelView::SCORE_PANEL_ANIM_PARAMS;

// Sends a HUD change as a remote call through the camera manager, and does nothing if there is
// none. The call is found by its string, so name and argument order must match the receiving side.
// Enums are turned into ints by the callers.
template <class... Args>
void MirrorHud(std::string_view call, const Args&... args) {
    if (CameraManager::IsValid()) {
        CameraManager::Instance()->SendServerToClientRPC(call, args...);
    }
}

template <class View>
View* CreateHudSegment(eElementID id, engine::Node* anchor, bool isActive = true) {
    return App::V().Segment().Instantiate<View>(id, anchor, isActive);
}

}  // namespace

ENGINE_TYPE(HUDView, UIScreenView) {}

// Finds the script on the screen's root and subscribes to its animation event; without that
// subscription no scoreboard exit would ever reach the match.
void HUDView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<HUDVariables>();
    SetShown(uiObject->Find("HUD3DPanel"), false);
    SetShown(uiObject->Find("HUDBgPanel"), false);
    _subscriptions.Add(_menuVariables->OnAnimationFinished, this, &HUDView::OnAnimationFinished);
}

// The segments come first, since the calls below them use the callouts view and the score panel
// model.
void HUDView::Init() {
    UIScreenView::Init();
    CreatePlayerSegments();
    CreateScoreSegments();
    CreatePlaySegments();
    // A side picture shows only while its camera is on, or it would stand empty until the first runner reached a
    // base; the camera manager tells of every switch after this.
    const CameraManager* cameras = CameraManager::IsValid() ? CameraManager::Instance() : nullptr;
    // First base is the right picture and third base the left one. Without a camera manager both
    // start hidden.
    SetRightSideCameraVisibility(cameras != nullptr && cameras->IsSideCameraActive(eThrowLocation::ke_FirstBase));
    SetLeftSideCameraVisibility(cameras != nullptr && cameras->IsSideCameraActive(eThrowLocation::ke_ThirdBase));
    ShowLetterbox(false);
    _menuVariables->CutsceneEventText->SetEnabled(false);
    // Goes through the normal setter, so the zero is also sent as a remote call.
    SetOutCount(0);
    // The callouts at the bases and the scoreboard speak to the main user.
    HoldMatchPromptsFor(*this);
}

// Creates the two views without their models; those are made when the first batter or pitcher
// information arrives. Until then, the methods that need a model skip that part.
void HUDView::CreatePlayerSegments() {
    _currentBatterView = CreateHudSegment<HUDCurrentBatterView>(eElementID::HUD_SegmentCurrentBatter,
                                                                _menuVariables->CurrentBatterSegmentParent, false);
    // The segment comes with two animator graphs. The mobile one is put to use and the reference
    // to the console one is released.
    _currentBatterView->animator->SetGraph(_currentBatterView->mobileAnimator);
    _currentBatterView->consoleAnimator.reset();
    _currentPitcherView = CreateHudSegment<HUDCurrentPitcherView>(eElementID::HUD_SegmentCurrentPitcher,
                                                                  _menuVariables->CurrentPitcherSegmentParent);
}

void HUDView::CreateScoreSegments() {
    _scoreboardView = CreateHudSegment<HUDScoreboardView>(eElementID::HUD_SegmentScoreboard,
                                                          _menuVariables->ScoreboardSegmaneParent, false);
    // The animator lives in the segment, so it can be registered in its slot only once the segment
    // exists. PlayScreenAnimation finds it there.
    _menuVariables->SetAnimationController(eAnimationControllerType::MidInningScoreboard,
                                           _scoreboardView->scoreboardAnimator);
    _scoreboardModel.emplace(_scoreboardView.Get(), false);

    _scorePanelView =
        CreateHudSegment<HUDScorePanelView>(eElementID::HUD_SegmentScorePanel, _menuVariables->ScorePanelSegmentParent);
    // A shortcut to the score panel's tracker. Later uses check it, so a panel without one is
    // allowed.
    _offCameraPlayerTracker = _scorePanelView->offScreenUITracker;
    _scorePanelModel.emplace(_scorePanelView.Get(), true);
}

// Order matters here: the callouts view must exist before HideAllCallouts, and the controls view
// before the minimap, which hangs from one of its nodes.
void HUDView::CreatePlaySegments() {
    _HUDEventsView =
        CreateHudSegment<HUDEventsView>(eElementID::HUD_SegmentEvents, _menuVariables->EventsSegmentParent);
    _HUDEventsModel.emplace(_HUDEventsView.Get(), true);

    _HUDCalloutsView =
        CreateHudSegment<HUDCalloutsView>(eElementID::HUD_SegmentCallouts, _menuVariables->CalloutsSegmentParent);
    _HUDCalloutsModel.emplace(_HUDCalloutsView.Get(), true);
    _menuVariables->SetAnimationController(eAnimationControllerType::PitcherStaminaWarning,
                                           _HUDCalloutsView->pitcherStaminaWarningAnimator);
    HideAllCallouts();

    _MHUDControlsView = CreateHudSegment<M_HUDControlsView>(eElementID::HUD_SegmentMHUDControls,
                                                            _menuVariables->MobileControlsSegmentParent, false);
    _MHUDControlsModel.emplace(_MHUDControlsView.Get(), false);
    _HUDMinimapView =
        CreateHudSegment<HUDMinimapView>(eElementID::HUD_SegmentMinimap, _MHUDControlsView->minimapAnchorParent);
    // The controls segment was created inactive, and this routine is what shows it. It runs on the
    // match, so without a match it is not started.
    if (BallGameModel::IsValid()) {
        Match().StartRoutine(RevealControlsAfterIntro());
    }
}

engine::Routine HUDView::RevealControlsAfterIntro() {
    // Play being active counts as well, so the controls also appear when no intro cutscene was
    // played.
    co_await engine::Until([] { return Match().DidIntroCutscenePlay() || Match().PlayActive(); });
    SetShown(_MHUDControlsView, true);
}

void HUDView::Show() {
    UIScreenView::Show();
    // Both sides may be warned about a tired pitcher again each time the screen is shown.
    _playedStaminaWarning = {};
    SetScorePanelState(eScorePanelState::Default);
    OnEntered();
    SetCommonBackgroundVisibility(false);
}

void HUDView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

// Brings the batting or pitching controls back if they were the last ones asked for and the match
// is at a point where a substitution is allowed. The shared background is hidden while the HUD has
// the focus and returns in Unfocus.
void HUDView::Focus() {
    UIScreenView::Focus();
    if (_battingOrPitchingInputShowed && Match().IsValidSubstitutionTiming()) {
        SetBattingOrPitchingMobileInputVisibility(true);
    }
    SetCommonBackgroundVisibility(false);
}

void HUDView::Unfocus() {
    UIScreenView::Unfocus();
    SetCommonBackgroundVisibility(true);
}

void HUDView::Destroy() {
    LetGoOfMatchPrompts(*this);
    // Ends the animation events before `_menuVariables` is dropped, because their handler uses
    // that pointer without a check.
    _subscriptions.Clear();
    _menuVariables = nullptr;
    _scorePanelStateQueue.clear();
    // The models exist only if a batter or pitcher was ever set, hence the checks before their
    // assets are unloaded.
    if (_currentBatterModel) {
        _currentBatterModel->UnloadAsset();
    }
    if (_currentPitcherModel) {
        _currentPitcherModel->UnloadAsset();
    }
    UIScreenView::Destroy();
}

bool HUDView::IsScoreboardVisible() const {
    return _scoreboardView->GetNode().IsActive();
}

bool HUDView::IsMultiplayer() const {
    return Setup().IsMultiplayer();
}

void HUDView::SetBatterBallScore(int ballScore) {
    MirrorHud("RPC_HUDView_SetBatterBallScore", ballScore);
    // The change names one field and leaves the others at their defaults. The count setters below
    // work the same way.
    _scorePanelModel->UpdateModel({.ballCounts = ballScore});
}

void HUDView::SetBatterStrikeScore(int strikeScore) {
    MirrorHud("RPC_HUDView_SetBatterStrikeScore", strikeScore);
    _scorePanelModel->UpdateModel({.strikeCounts = strikeScore});
}

void HUDView::SetOutCount(int count) {
    MirrorHud("RPC_HUDView_SetOutCount", count);
    _scorePanelModel->UpdateModel({.outs = count});
}

void HUDView::SetInningCount(int num, bool isHomeTeam) {
    // `isHomeTeam` tells which team is at bat, so the half of the inning travels with its number.
    MirrorHud("RPC_HUDView_SetInningCount", num, isHomeTeam);
    _scorePanelModel->UpdateModel({.homeTeamAtBat = isHomeTeam, .inning = num});
}

void HUDView::SetTeamRunScore(int teamScore, bool isHomeTeam) {
    MirrorHud("RPC_HUDView_SetTeamRunScore", teamScore, isHomeTeam);
    // The flag picks the field to fill, so one call changes the score of one team and never both.
    HUDScorePanelModel::Change change;
    (isHomeTeam ? change.homeTeamScore : change.awayTeamScore) = teamScore;
    _scorePanelModel->UpdateModel(change);
}

// Changes the local panel only; unlike the score setters around it, it sends no remote call.
void HUDView::SetScorePanelTeams(eTeam team, bool isHomeTeam) {
    HUDScorePanelModel::Change change;
    (isHomeTeam ? change.homeTeam : change.awayTeam) = team;
    _scorePanelModel->UpdateModel(change);
}

void HUDView::SetPitchSpeed(float speed, UILocalization::LocalizedMessage speedMessage) {
    MirrorHud("RPC_HUDView_SetPitchSpeed", speed, engine::ToInt(speedMessage));
    // A negative speed is still sent as a remote call but leaves the local panel untouched; zero
    // counts as a speed and is shown.
    if (speed >= 0.0f) {
        _scorePanelModel->UpdateModel({.pitchSpeed = speed, .pitchSpeedMSG = speedMessage});
        _scorePanelView->TriggerAnim(ScorePanelAnim::PITCH_SPEED_IN);
    }
}

// Requests the picture in the score panel's box. While a strike-out is held or the icons are
// moving, the request is queued, unless it is a strike-out or one is on show already, in which
// case it is dropped. Otherwise the oldest queued state is applied, which need not be the one
// passed in.
void HUDView::SetScorePanelState(eScorePanelState state) {
    if (_strikeOutDelay || _scorePanelView->IsBoxIconsAnimPlaying()) {
        if (state != eScorePanelState::StrikeOut && _currentScorePanelState != eScorePanelState::StrikeOut) {
            _scorePanelStateQueue.push_back(state);
        }
        return;
    }
    // Adding first and then taking the front keeps the order of requests. With an empty queue the
    // new state comes straight back; with Bases waiting and Default passed in, Bases is applied
    // and Default waits for the next call.
    _scorePanelStateQueue.push_back(state);
    state = _scorePanelStateQueue.front();
    _scorePanelStateQueue.pop_front();

    MirrorHud("RPC_HUDView_SetScorePanelState", engine::ToInt(state));
    _scorePanelModel->UpdateModel({.newState = state});
    // The exchange stores the new state and yields the old one. If they are equal the model has
    // been refreshed, but no animation or new hold is started.
    if (std::exchange(_currentScorePanelState, state) == state) {
        return;
    }
    if (state == eScorePanelState::StrikeOut) {
        StartLastingRoutine(HoldStrikeOut());
    }
    _scorePanelView->TriggerAnim(ScorePanelAnim::BOX_ICONS_OUT);
}

// Keeps the strike-out on show for `kStrikeOutDelay`, then lets the box return to the bases or the
// default.
engine::Routine HUDView::HoldStrikeOut() {
    _strikeOutDelay = true;
    co_await engine::RealSeconds(kStrikeOutDelay);
    // Must be cleared before the refresh below, or SetScorePanelState would take the request for
    // one made during the hold.
    _strikeOutDelay = false;
    _recentOutType = eOutType::None;
    // The screen may have been destroyed during the wait; Destroy nulls this pointer, and the
    // refresh is then skipped.
    if (_menuVariables) {
        UpdateScorePanelBox();
    }
}

// Called once per update by HUDVariables. It drops at most one entry per call, so three stale
// states take three updates to go.
void HUDView::PumpAnimationQueue() {
    // What was asked for before a strike-out is stale by its end.
    if (_strikeOutDelay && !_scorePanelStateQueue.empty() && !_scorePanelView->IsBoxIconsAnimPlaying()) {
        _scorePanelStateQueue.pop_front();
    }
}

void HUDView::ResetScorePanelState() {
    // With older requests still queued, the default would have to wait behind them.
    _scorePanelStateQueue.clear();
    SetScorePanelState(eScorePanelState::Default);
}

// Chooses the box from the present situation. One runner on second is enough for Bases, and empty
// bases give Default. During a held strike-out the request ends at the guard in
// SetScorePanelState, so the held picture stays.
void HUDView::UpdateScorePanelBox() {
    if (_recentOutType == eOutType::StrikeOut && _strikeOutDelay) {
        SetScorePanelState(eScorePanelState::StrikeOut);
        return;
    }
    constexpr eBaseType kBases[] = {eBaseType::ke_FirstBase, eBaseType::ke_SecondBase, eBaseType::ke_ThirdBase};
    SetScorePanelState(std::ranges::any_of(kBases, &HUDScorePanelModel::HasRunnerOn) ? eScorePanelState::Bases
                                                                                     : eScorePanelState::Default);
}

void HUDView::SetScorePanelVisibility(bool isVisible) {
    MirrorHud("RPC_HUDView_SetScorePanelVisibility", isVisible);
    _scorePanelView->TriggerAnim(isVisible ? ScorePanelAnim::PANEL_IN : ScorePanelAnim::PANEL_OUT);
}

void HUDView::SetScoreBoardVisibility(bool isVisible) {
    if (isVisible) {
        // Refreshed before it is shown, so that the board does not open on old figures.
        _scoreboardModel->UpdateModel();
    }
    // Cleared when the board is shown and when it is hidden.
    Match().SetIsHomeRunSequencePlaying(false);
    SetShown(_scoreboardView, isVisible);
    if (isVisible) {
        // The call of the play that ended the half has had its moment; it does not hang over the line score.
        _HUDEventsView->HideAllEvents();
    }
}

// Plays the state named like the enumerator on the animator in the given slot. Returns false if
// the slot is empty or the animator is not active, and HandleSelectInput uses that result to
// decide whether the final board counts as dismissed.
bool HUDView::PlayScreenAnimation(eAnimationControllerType type, eAnimationList anim) {
    engine::Animator* animator = _menuVariables->AnimationController(type);
    if (animator == nullptr) {
        return false;
    }
    // Nobody plays a demo match: a press there ends the demo itself, so its final scoreboard leaves on its own.
    const bool leavesAlone =
        (GlobalData::Instance()->CheckConfigAutoFranchise() && Setup().GameMode() == eGameMode::Franchise) ||
        Setup().GameMode() == eGameMode::Demo;
    if (anim == eAnimationList::EndOfGameScoreboardIntro && leavesAlone) {
        bypass = StartLastingRoutine(DismissFinalScoreboard());
    }
    if (!animator->IsActiveAndEnabled()) {
        framework::Log::Warning("The animator of {0} has no controller playing", type);
        return false;
    }
    // The enumerator's name is the state's name, so the two must be renamed together.
    animator->Play(engine::EnumName(anim), 0, 0.0f);
    if (anim == eAnimationList::EndOfGameScoreboardIntro) {
        // HandleSelectInput accepts no exit until this is set, and it is set only once the intro
        // has really been started.
        _isFinalScoreboardIntroPlayed = true;
        // The final score leads to the box score of the main user.
        HoldPromptsOf(*this, MainUserDevice());
    }
    return true;
}

engine::Routine HUDView::DismissFinalScoreboard() {
    co_await engine::Seconds(kAutomaticDismissalSeconds);
    // Acts as a press of select, so the automatic exit passes the same checks as a player's. The
    // element may be null because the handler reads nothing but the state.
    HandleSelectInput(nullptr, Device::LocalPadDevice1, UIInputType::SELECT, UIInputState::DOWN);
}

// Carries out what follows an animation. It is reached through the template's event, and also
// directly from HideAllPlayerAttributeCallouts, which wants the clean-up without waiting for the
// blink to end.
void HUDView::OnAnimationFinished(eAnimationList anim) {
    switch (anim) {
        case eAnimationList::EventLine1Out:
            // Once the line has left, the banners are hidden and the cutscene text is emptied, so
            // that old words cannot show when the label is next enabled.
            _HUDEventsView->HideAllEvents();
            SetShown(_menuVariables->CutsceneEventTextGO, false);
            _menuVariables->CutsceneEventText->SetEnabled(false);
            _menuVariables->CutsceneEventText->SetText({});
            break;
        case eAnimationList::MidInningScoreboardOutro:
            // The match learns here, and not at the press, that the board is gone, so the exit is
            // seen to its end.
            Match().DispatchScoreboardTransitionOutComplete();
            break;
        case eAnimationList::StaminaWarningBlink:
            SetCurrentPitcherCalloutVisibility(false);
            SetCurrentPitcherInformationsVisibility(false);
            // The hiding animation is skipped when the callouts are inactive. Its own end falls to
            // the default case, so this does not loop.
            if (_HUDCalloutsView->IsActiveAndEnabled()) {
                PlayScreenAnimation(eAnimationControllerType::PitcherStaminaWarning,
                                    eAnimationList::StaminaWarningHide);
            }
            break;
        case eAnimationList::EndOfGameScoreboardOutro:
            Match().DispatchGameFinished();
            break;
        default:
            break;
    }
}

// Dismisses the final scoreboard on a press of select. Releases and repeats of other states return
// false, as does a press while the wipe's blades are not open or no match exists. Any other press
// returns true, even if there was nothing to dismiss.
bool HUDView::HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN) {
        return false;
    }
    // A press makes the pending automatic exit needless.
    bypass.Stop();
    if (!BladeScreenWipe::AreBladesOpen() || !BallGameModel::IsValid()) {
        return false;
    }
    // The scoreboard shows as the blades open, a frame before its entry: a press then would start its exit, which the
    // entry would replace, and the game would never be left. That holds for the guest who follows the host's end too.
    const bool isGuestAtEnd =
        IsMultiplayer() && MultiplayerManager::IsGuest() && Match().IsGameOver() && _isFinalScoreboardIntroPlayed;
    const bool showsFinalScore = Match().State() == eBallGameState::Outro &&
                                 _scoreboardView->GetNode().IsActiveInHierarchy() && _isFinalScoreboardIntroPlayed;
    // A second press would start the outro again, and could finish the game twice.
    if ((isGuestAtEnd || showsFinalScore) && !_isFinalScoreboardDismissed) {
        // Set before the exit animation starts.
        MultiplayerManager::Get().SetSkipBarrier(true);
        // Stays false if the animation could not be played, so a later press can try again.
        _isFinalScoreboardDismissed = PlayScreenAnimation(eAnimationControllerType::MidInningScoreboard,
                                                          eAnimationList::EndOfGameScoreboardOutro);
    }
    return true;
}

bool HUDView::HandleBumperRightInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (state != UIInputState::DOWN) {
        return false;
    }
    bypass.Stop();
    // The device goes along with the event, so listeners know who asked for the pitcher panel.
    DispatchEvent(UIEventID::ePitcherPanelDisplay, device);
    return true;
}

// Shows a banner for a play. The remote call goes out before the scoreboard check, so the message
// is sent even when the local board covers it. The swing timing code is used locally and is not
// sent.
void HUDView::SetGameEventMessage(const EventPanelContent& content, float delayBeforeHiding, int swingTimingCode) {
    MirrorHud("RPC_HUDView_SetGameEventMessage", engine::ToInt(content.type), engine::ToInt(content.msg1),
              engine::ToInt(content.msg2), content.value, delayBeforeHiding);
    if (IsScoreboardVisible()) {
        return;
    }
    // A delay of 3.5 hides the banner by itself after 3.5 seconds. Zero or less turns that off and
    // passes the default duration instead.
    const bool autoHide = delayBeforeHiding > 0.0f;
    _HUDEventsModel->UpdateModel(content, true, autoHide, autoHide ? delayBeforeHiding : kDefaultBannerSeconds,
                                 swingTimingCode);
}

void HUDView::SetOnlineGameEventVisibility(bool isVisible) {
    MirrorHud("RPC_HUDView_SetOnlineGameEventVisibility", isVisible);
    SetShown(_menuVariables->OnlineEventPanel(), isVisible);
}

void HUDView::SetOnlineGameEventMessage(UILocalization::LocalizedMessage msgToLocalUser,
                                        UILocalization::LocalizedMessage msgToNetworkDevice, TeamSide sideGamerTag) {
    // Each side reads its own wording: the network text is sent away, while the local text is
    // formatted and shown below.
    MirrorHud("RPC_HUDView_SetOnlineGameEventMessage", engine::ToInt(msgToNetworkDevice), engine::ToInt(sideGamerTag));
    std::string text = UILocalization::GetEventMessage(msgToLocalUser);
    // The message needs a name only if a side is given. If that side belongs to the network device
    // the opponent's tag is filled in, otherwise the main user's name.
    if (TeamSideExt::IsValid(sideGamerTag)) {
        const bool isOpponent = DeviceOfSide(sideGamerTag) == Device::NetworkDevice;
        text = engine::FormatText(text, isOpponent ? Setup().OpponentGamerTag : MenuComponent::GetMainUserName());
    }
    SetLabel(_menuVariables->OnlineEventLabel(), text);
}

// The first batter creates the model; later ones update it. SetCurrentPitcherInformations does the
// same for the pitcher.
void HUDView::SetCurrentBatterInformation(const HUDCurrentBatterInformation& batter) {
    if (_currentBatterModel) {
        _currentBatterModel->UpdateModel(batter);
    } else {
        _currentBatterModel.emplace(_currentBatterView.Get(), true, batter);
    }
}

void HUDView::SetCurrentBatterInformationsVisibility(bool show) {
    using enum HUDCurrentBatterView::HUD_CURRENT_BATTER_PANEL_ANIM_PARAMS;
    SetShown(_currentBatterView, show);
    // The node is already switched at this point. Without a model there are no statistics from
    // which to choose the entry animation.
    if (!_currentBatterModel) {
        return;
    }
    if (show || (CameraManager::IsValid() && CameraManager::Instance()->CurrentMode() == CameraMode::Bat)) {
        _currentBatterView->TriggerAnim(_currentBatterModel->UseTodaysStats() ? PANEL_TODAY_IN : PANEL_IN);
    } else {
        _currentBatterView->TriggerAnim(PANEL_HIDE);
    }
}

// Taken by value, so the localized initial can be filled in before the record is moved into the
// model.
void HUDView::SetCurrentPitcherInformations(HUDCurrentPitcherInformation pitcher) {
    pitcher.initial = UILocalization::kPitcherInitial();
    if (_currentPitcherModel) {
        _currentPitcherModel->UpdateModel(std::move(pitcher));
    } else {
        _currentPitcherModel.emplace(_currentPitcherView.Get(), true, std::move(pitcher));
    }
}

void HUDView::SetPitcherStaminaBar(float maxStamina, float currentStamina) {
    // Stamina reported before the first pitcher information is ignored.
    if (_currentPitcherModel) {
        _currentPitcherModel->UpdateStamina(maxStamina, currentStamina);
    }
}

// Plays animations and does not switch the node itself. `hideImmediately` has no effect when
// `show` is true.
void HUDView::SetCurrentPitcherInformationsVisibility(bool show, bool hideImmediately) {
    using enum HUDCurrentPitcherView::HUD_CURRENT_PITCHER_PANEL_ANIM_PARAMS;
    if (show) {
        _currentPitcherView->TriggerAnim(PANEL_IN);
    } else {
        _currentPitcherView->TriggerAnim(hideImmediately ? PANEL_HIDE : PANEL_OUT);
    }
}

// Warns once per defending side when its pitcher tires, until ResetPitcherStaminaWarningIcon or
// Show clears the mark.
void HUDView::CheckPitcherStamina() {
    // A reference, so that setting it below marks the entry itself. `at` throws if the side has no
    // entry.
    bool& hasWarned = _playedStaminaWarning.at(engine::ToInt(Match().GetDefenseSide()));
    const std::shared_ptr<PitcherEntry> pitcher = Match().GetCurrentPitcherEntry();
    if (hasWarned || !pitcher) {
        return;
    }
    const float threshold = PitchCalculator::Instance()->PitchConstants()->PitcherStaminaWarningThreshold();
    // The threshold is a percentage. With a maximum of 80 and a threshold of 25, the warning comes
    // once stamina times 100 is 2000 or less, that is at 20. Multiplying both sides avoids
    // dividing by a maximum of zero.
    if (pitcher->GameData()->Stamina() * 100.0f > threshold * pitcher->GameData()->MaxStamina()) {
        return;
    }
    hasWarned = true;
    // Everything after this point runs in one go; the end of the blink then hides the callout and
    // the panel again.
    SetPitcherCalloutPosition();
    SetCurrentPitcherInformationsVisibility(true);
    PlayScreenAnimation(eAnimationControllerType::PitcherStaminaWarning, eAnimationList::StaminaWarningBlink);
    DispatchEvent(UIEventID::ePitcherCalloutDisplayNoBaserunners, PrimaryDevice());
}

// Clears the mark of the side now defending and leaves the other side's as it is, so call it while
// the side that changed its pitcher is in the field.
void HUDView::ResetPitcherStaminaWarningIcon() {
    _playedStaminaWarning.at(engine::ToInt(Match().GetDefenseSide())) = false;
}

void HUDView::HideAllCallouts() {
    _HUDCalloutsView->HideAllCallouts();
}

void HUDView::HideAllPlayerAttributeCallouts() {
    HideAllCallouts();
    // Pretends that the blink has ended, which hides the pitcher's callout and panel together.
    OnAnimationFinished(eAnimationList::StaminaWarningBlink);
}

void HUDView::SetCurrentPitcherCalloutVisibility(bool isVisible) {
    _HUDCalloutsView->SetPitcherCalloutVisiblity(isVisible);
}

void HUDView::SetPitcherCalloutPosition() {
    _HUDCalloutsView->SetPitcherCalloutPosition();
}

void HUDView::SetRightSideCameraVisibility(bool isVisible) {
    // Remembers what was asked for, even if the graphics quality keeps the picture hidden. The
    // getter below reports the node itself, so the two can differ.
    WasRightCameraVisible = isVisible;
    SetShown(_HUDCalloutsView->firstBaseCamera, isVisible && GraphicsQuality::ShouldDisplayFirstOrThirdCamera());
}

void HUDView::SetLeftSideCameraVisibility(bool isVisible) {
    WasLeftCameraVisible = isVisible;
    SetShown(_HUDCalloutsView->thirdBaseCamera, isVisible && GraphicsQuality::ShouldDisplayFirstOrThirdCamera());
}

bool HUDView::GetRightSideCameraVisibility() const {
    return _HUDCalloutsView->firstBaseCamera->IsActive();
}

bool HUDView::GetLeftSideCameraVisibility() const {
    return _HUDCalloutsView->thirdBaseCamera->IsActive();
}

void HUDView::ToggleFocusedHudElements(bool leftVisible, bool rightVisible) {
    MirrorHud("RPC_HUDView_ToggleFocusedHudElements", leftVisible, rightVisible);
    SetLeftSideCameraVisibility(leftVisible);
    SetRightSideCameraVisibility(rightVisible);
}

// Hides or restores both side pictures without forgetting which were wanted.
void HUDView::SetHUDCameraVisibility(bool show) {
    const bool left = WasLeftCameraVisible;
    const bool right = WasRightCameraVisible;
    ToggleFocusedHudElements(show && left, show && right);
    // ToggleFocusedHudElements overwrites both marks, so they are put back. With only the left one
    // wanted, hiding passes false and false, and showing later passes true and false; without this
    // nothing would come back.
    WasLeftCameraVisible = left;
    WasRightCameraVisible = right;
}

// Points the off-screen tracker at a fielder, or at nobody when null is passed. The remote call
// for a fielder goes through the player object, which tells the other side whom it concerns; with
// null there is no such object, so a reset goes through the camera manager.
void HUDView::SetFocusedFielder(Player* fielder) {
    if (fielder != nullptr) {
        fielder->SendServerToClientRPC("RPC_HUDView_SetFocusedFielder", engine::RemoteCallMode::Others);
    } else {
        MirrorHud("RPC_HUDView_ResetFocusedFielder");
    }
    if (_offCameraPlayerTracker) {
        SetShown(_offCameraPlayerTracker, true);
        _offCameraPlayerTracker->SetTrackedObject(fielder);
    }
}

void HUDView::ToggleOffScreenCameraTracker(bool isVisible) {
    if (_offCameraPlayerTracker) {
        // Sets a flag on the tracker and leaves its node and tracked player alone.
        _offCameraPlayerTracker->ShouldDisplay = isVisible;
    }
}

void HUDView::UpdateRunnerTrackers(Runner& runner) {
    // The remote call identifies the runner by player id, so it needs player data. The local
    // minimap tracks the runner either way.
    if (runner.PlayerData()) {
        MirrorHud("RPC_HUDView_UpdateRunnerTrackers", runner.PlayerData()->Id());
    }
    _HUDMinimapView->TrackNewRunner(&runner);
}

void HUDView::SetMiniMapVisibility(bool isVisible, bool withAnimation) {
    // A request made while the simulation is paused also hides the minimap. A plain request to
    // hide never asks the simulation manager.
    if (!isVisible || SimulationManager::Instance()->IsPaused()) {
        _HUDMinimapView->SetMinimapVisible(false, false);
    }
}

void HUDView::SetBattingOrPitchingMobileInputVisibility(bool isVisible) {
    // Focus reads this to decide whether to bring these controls back.
    _battingOrPitchingInputShowed = isVisible;
    _MHUDControlsModel->UpdateModel(isVisible, true, false, false, false);
}

void HUDView::SetMinimapMobileInputVisibility(bool isVisible, bool ballIsCatched, bool cutoffAvailable,
                                              bool overthrown) {
    // These controls share one model with the batting and pitching ones and replace them, so Focus
    // must not bring the others back.
    _battingOrPitchingInputShowed = false;
    _MHUDControlsModel->UpdateModel(isVisible, false, ballIsCatched, cutoffAvailable, overthrown);
}

// Leaves `_battingOrPitchingInputShowed` as it is, so Focus can still restore those controls
// afterwards.
void HUDView::HideAllControls() {
    _MHUDControlsModel->UpdateModel(false, false, false, false, false);
    SetPauseButtonVisibility(false);
}

void HUDView::SetPauseButtonVisibility(bool isPauseAllowed) {
    _MHUDControlsView->SetPauseButtonVisibility(isPauseAllowed);
}

// Switches the standard HUD and the side pictures together.
void HUDView::SetHudVisibility(bool show) {
    SetShown(_menuVariables->HudStandardMode, show);
    SetHUDCameraVisibility(show);
    // Showing the HUD does not bring callouts back; each must be asked for again.
    if (!show) {
        HideAllPlayerAttributeCallouts();
    }
}

void HUDView::ShowLetterbox(bool isShown) {
    _menuVariables->CutsceneTopBlackBar->SetEnabled(isShown);
    _menuVariables->CutsceneBottomBlackBar->SetEnabled(isShown);
    SetShown(_menuVariables->HudCutsceneMode, isShown);
}

void HUDView::EnableHudCutscene(bool aEnable) {
    ShowLetterbox(aEnable);
    // Ending a cutscene brings the HUD back only if no home run wipe is under way; during one,
    // both the bars and the HUD stay hidden.
    SetHudVisibility(!aEnable && !HomeRunScreenWipe);
}

void HUDView::SetDebugSubPitcherText(const std::string& subInfo) {
    SetShown(_menuVariables->DebugPitcherSubText, true);
    SetLabel(_menuVariables->DebugPitcherSubText, subInfo);
}

void HUDView::HideDebugSubPitcherText() {
    SetShown(_menuVariables->DebugPitcherSubText, false);
}

// Sends the remote call and changes nothing locally.
void HUDView::SetUpdaterTeamRunScore(int teamScore, bool isHomeTeam, bool justHitHomeRun) {
    MirrorHud("RPC_HUDView_SetUpdaterTeamRunScore", teamScore, isHomeTeam, justHitHomeRun);
}

}  // namespace game
