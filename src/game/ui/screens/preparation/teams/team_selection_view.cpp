/*
 * Keeps the state of the club selection screen: the device and uniform of both users, who is at
 * home, how far each side has come and what the mode allows. Setup stores the devices, applies the
 * mode and then reports the intro as finished itself, which leads through FinishIntro to
 * InitializePlayers, where local sides may begin to choose. From then on the template reports
 * choices here and they leave as events. ResolveAssets has to have found the template before the
 * search, animation and input methods are used, since they reach through _prefabVariables.
 */
#include "game/ui/screens/preparation/teams/team_selection_view.h"

#include "engine/core/data/registry.h"
#include "framework/core/log.h"
#include "game/data/i_season.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/prompts/prompt_manager.h"
#include "game/ui/screens/main_menu/gamer_info_panel.h"
#include "game/ui/screens/preparation/pitcher/choose_pitcher_view.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/preparation/teams/team_selection_player2_prompt.h"
#include "game/ui/screens/preparation/teams/team_selection_prefab_variables.h"
#include "game/ui/selection/selection_mirror.h"

namespace game {

namespace {

constexpr float kLogoLightSeconds = 2.0f;

}  // namespace

ENGINE_TYPE(TeamSelectionView, UIScreenView) {}

void TeamSelectionView::ResolveAssets() {
    _prefabVariables = uiObject->GetComponent<TeamSelectionPrefabVariables>();
}

void TeamSelectionView::Init() {
    UIScreenView::Init();
    Reset();
}

// Fresh choices replace the old ones together with the devices that Setup stored, so Setup has to
// come after this.
void TeamSelectionView::Reset() {
    _teams = {TeamSelectionData(PlayingUser::Player1), TeamSelectionData(PlayingUser::Player2)};
    _leftState = PlayerState::eInactive;
    _rightState = PlayerState::eInactive;
    _setupFinished = false;
}

void TeamSelectionView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    OnEntered();
}

void TeamSelectionView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void TeamSelectionView::Destroy() {
    // The event carries the clips of other menus too, so the handler has to come off before this
    // screen goes.
    MenuUIView::OnAnimationFinished().RemoveAll(this);
    UIScreenView::Destroy();
}

void TeamSelectionView::Setup(eGameFlowContext screenState, Device player1Device, Device player2Device) {
    // The devices go in first because the last call of this method already reads them in
    // FinishIntro.
    SetPlayingUserDevice(PlayingUser::Player1, player1Device);
    SetPlayingUserDevice(PlayingUser::Player2, player2Device);
    SetScreenState(screenState);
    // Until the two players of a friendly are in step, neither sees where the other's selection is.
    HoldSelectionMirror(screenState == eGameFlowContext::eFriendlyModeContext);
    // Must be false before the intro is reported below, or OnAnimationFinished would skip
    // FinishIntro.
    _introAnimFinished = false;
    // Removing before adding leaves one handler however often Setup runs.
    MenuUIView::OnAnimationFinished().RemoveAll(this);
    MenuUIView::OnAnimationFinished().Add(this, &TeamSelectionView::OnAnimationFinished);
    OnAnimationFinished(MenuUIView::eMenuAnimationList::Intro);
}

void TeamSelectionView::SetUniformTypes(eUniformType left, eUniformType right) {
    Choice(PlayingUser::Player1).UniformSelectedIndex = left;
    Choice(PlayingUser::Player2).UniformSelectedIndex = right;
}

// Applies what the mode decides: clubs, uniforms, whether the sides may be swapped and whether the
// game options are offered. The first matching branch wins, so a remembered exhibition takes
// precedence over the plain one.
void TeamSelectionView::SetScreenState(eGameFlowContext state) {
    using enum eGameFlowContext;
    framework::Log::Info("View.SetScreenState: {0} -> {1}", _screenState, state);
    _screenState = state;
    GameSetup& setup = GameSetup::Current();
    // Has to precede the branches, since some of them write the clubs into the same setup.
    setup.ResetTeamSelectionData();

    const TeamSelectBlackboardData& remembered = BlackboardData();
    if (state == eExhibitionModeContext && remembered.ShouldUse) {
        setup.TeamSelectLeftTeam = remembered.Teams[0];
        setup.TeamSelectRightTeam = remembered.Teams[1];
        SetUniformTypes(remembered.UniformIndices[0], remembered.UniformIndices[1]);
        if (remembered.IsLeftSideHome) {
            ToggleTeamSides();
        }
    } else if (state == eExhibitionModeContext || (state == eFriendlyModeContext && setup.IsFriendlyLobbyCreator())) {
        SetUniformTypes(eUniformType::Away, eUniformType::Home);
    } else if (state == eFriendlyModeContext) {
        // The mirror image of the lobby creator's screen. Each user sees himself on the left: the
        // creator has Away left and Home right, so his guest has Home left and Away right. The
        // options stay with the creator.
        SetUniformTypes(eUniformType::Home, eUniformType::Away);
        _isGameOptionsEnabled = false;
    } else if (state == eRankedModeContext || state == eNewFranchiseContext ||
               state == eStandAlonePostSeasonModeContext) {
        _sideSelectionIsLockedIn = true;
        _isGameOptionsEnabled = false;
    } else if (state == eFranchiseTeamSelectDisplayContext || state == eStandAlonePostSeasonSelectDisplayContext) {
        // These modes show clubs that the season has already fixed, so a main user with an active
        // season is required. The user's club goes left, and his uniform follows from whether it
        // is the season's home club.
        const std::shared_ptr<ISeason> season = Session::Current().MainUser()->GameProgress()->ActiveSeason();
        setup.TeamSelectLeftTeam = season->CurrentUserTeam();
        setup.TeamSelectRightTeam = season->CompTeam();
        Choice(PlayingUser::Player1).UniformSelectedIndex =
            season->CurrentUserTeam() == season->HomeTeam() ? eUniformType::Home : eUniformType::Away;
        _sideSelectionIsLockedIn = true;
    }
}

void TeamSelectionView::OnAnimationFinished(MenuUIView::eMenuAnimationList clip) {
    using enum MenuUIView::eMenuAnimationList;
    if (clip == Intro) {
        // Every menu template reports its clips here, so a popup's intro over the screen must not start the sides
        // afresh: a ready side would be choosing again, and an online peer would be told so.
        if (!_introAnimFinished) {
            FinishIntro();
        }
    } else if (clip == Outro) {
        _outroAnimFinished = true;
    } else if (clip == MenuUIView::eMenuAnimationList::Unfocus && _leftState == PlayerState::eReady &&
               _rightState == PlayerState::eReady) {
        // With both sides ready the screen is about to leave, so an outro noted earlier must not
        // count; the next Outro clip sets the mark again.
        _outroAnimFinished = false;
    }
}

void TeamSelectionView::FinishIntro() {
    // Whatever an opponent of an earlier match chose is no choice of this one.
    ChoosePitcherView::ForgetOpponentChoice();
    // Both devices are read before the second is replaced by NetworkDevice below, so
    // InitializePlayers still judges the ones that Setup was given.
    const Device first = GetPlayingUserDevice(PlayingUser::Player1);
    const Device second = GetPlayingUserDevice(PlayingUser::Player2);
    if (_screenState == eGameFlowContext::eRankedModeContext) {
        SetPlayingUserDevice(PlayingUser::Player2, Device::NetworkDevice);
        // In ranked play the sides open when the barrier calls back, which may be after this
        // method has returned; the devices are therefore captured by value.
        MultiplayerManager::NewBarrier(BarrierId::InitializeMenuInput,
                                       engine::Bind(this, [=, this] { InitializePlayers(first, second); }));
    } else if (_screenState == eGameFlowContext::eFriendlyModeContext) {
        SetPlayingUserDevice(PlayingUser::Player2, Device::NetworkDevice);
        InitializePlayers(first, second);
    } else {
        // Outside online play the second side is treated as Ai, whatever device is stored for it.
        // A person who joins is handled by the template.
        InitializePlayers(first, Device::Ai);
    }
    OnEntered();
    _introAnimFinished = true;
}

void TeamSelectionView::InitializePlayers(Device first, Device second) {
    framework::Log::Info("TeamSelectView InitializePlayers _screenState: {0} IsFriendlyLobbyCreator: {1}", _screenState,
                         GameSetup::Current().IsFriendlyLobbyCreator());
    // A side without a local user keeps its state here.
    if (framework::DeviceExt::IsLocalUser(first)) {
        _leftState = PlayerState::eTeamNav;
    }
    if (framework::DeviceExt::IsLocalUser(second)) {
        _rightState = PlayerState::eTeamNav;
    }
    if (_screenState == eGameFlowContext::eFriendlyModeContext) {
        // The result is kept in SentRPCFailed, since nothing here tries the call again.
        SentRPCFailed = !MultiplayerManager::SendRPC("RPC_TeamSelection_ReadyToSync_Remote");
    } else {
        framework::Log::Warning("View.InitializePlayers skipping RPC screenstate: {0}", _screenState);
    }
    _setupFinished = true;
}

PlayingUser TeamSelectionView::GetPlayingUserForTeamSide(TeamSide side) const {
    if (!TeamSideExt::IsValid(side)) {
        return PlayingUser::Invalid;
    }
    return side == TeamSide::Home ? _homeTeam : _awayTeam;
}

void TeamSelectionView::SetTeamSidePlayingUser(TeamSide side, PlayingUser user) {
    if (TeamSideExt::IsValid(side)) {
        (side == TeamSide::Home ? _homeTeam : _awayTeam) = user;
    }
}

// Sets both sides together, so the two can't end up with the same user: Player2 at home puts
// Player1 away. SetTeamSidePlayingUser writes one side and leaves the other as it is.
void TeamSelectionView::SetHomeUser(PlayingUser user) {
    _homeTeam = user;
    _awayTeam = user == PlayingUser::Player1 ? PlayingUser::Player2 : PlayingUser::Player1;
}

PlayingUser TeamSelectionView::GetPlayingUserFromSide(eTeamSelectSide side) {
    return side == eTeamSelectSide::Left ? PlayingUser::Player1 : PlayingUser::Player2;
}

PlayingUser TeamSelectionView::GetPlayingUserFromDevice(Device device) const {
    const bool isFirst = GetPlayingUserDevice(PlayingUser::Player1) == device;
    const bool isSecond = GetPlayingUserDevice(PlayingUser::Player2) == device;
    // If one device is stored for both users, it stands for Player1 until the left side is ready
    // and for Player2 after that. Ai in both places stays Player1, ready or not, and a device that
    // matches neither gives Invalid.
    if (isFirst && (device == Device::Ai || _leftState != PlayerState::eReady || !isSecond)) {
        return PlayingUser::Player1;
    }
    return isSecond ? PlayingUser::Player2 : PlayingUser::Invalid;
}

void TeamSelectionView::SetPlayerState(PlayerState state, eTeamSelectSide side) {
    (side == eTeamSelectSide::Left ? _leftState : _rightState) = state;
}

void TeamSelectionView::ToggleTeamSides() {
    // Locked sides return before the sound and the message, so neither the user nor the peer
    // notices the press.
    if (_sideSelectionIsLockedIn) {
        return;
    }
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eSwapHome, true);
    std::swap(_homeTeam, _awayTeam);
    // Sent after the swap, so the first value says whether this device's user is now at home,
    // which the peer reads as his friend being at home. The false marks it as a later change, not
    // the initial call.
    MultiplayerManager::SendRPC("RPC_TeamSelection_SetFriendOpponentTeamSideChange", _homeTeam == PlayingUser::Player1,
                                false);
}

void TeamSelectionView::SetBothPlayersReady(const TeamSelectionData& p1Data, const TeamSelectionData& p2Data) const {
    OnBothPlayersReady.Raise(p1Data, p2Data);
}

void TeamSelectionView::SetPlayerReadyRanked(const TeamSelectionData& p1Data) {
    // Stored before the event is raised, so a listener that asks this view for the uniform or the
    // device gets the new choice.
    Choice(PlayingUser::Player1) = p1Data;
    OnPlayerReadyForRankedSearch.Raise(p1Data);
}

void TeamSelectionView::NavigateBackToMainMenu() const {
    OnBackToMainMenu.Raise();
    PlaySoundEvent(UISound::SoundType::eBack);
}

void TeamSelectionView::ToggleSearch_RankedOpponent() const {
    ShowSearch(true);
}

void TeamSelectionView::EndSearch_RankedOpponent() const {
    ShowSearch(false);
}

// While a search runs, the prompt for b_R1 is locked and the indicator and the second player's
// prompt show the search; passing false reverses all three. The prompt manager can be absent, and
// then just the lock is left out.
void TeamSelectionView::ShowSearch(bool isSearching) const {
    if (PromptManager* prompts = _prefabVariables->promptManager()) {
        prompts->LockPrompt(PromptManager::ButtonHint::b_R1, isSearching);
    }
    ScreenParts::Play(_prefabVariables->SearchingIndicator, isSearching ? "show" : "hide");
    _prefabVariables->player2Prompt->SetRankedSearchState(isSearching);
}

void TeamSelectionView::PlayPrefabAnim(eTeamSelectSide side, bool isHovered) const {
    ScreenParts::Play(_prefabVariables->SelectorAnimator(side), isHovered ? "Hover" : "Normal");
}

// Suspends the template's input and locks every prompt it lists. Nothing in this method ends
// either state, so a caller that wants the screen back has to resume the input and unlock the
// prompts.
void TeamSelectionView::BlockAllInput() const {
    _prefabVariables->Input().Suspend();
    if (PromptManager* prompts = _prefabVariables->promptManager()) {
        for (const PromptManager::Prompt& prompt : prompts->prompts) {
            prompts->LockPrompt(prompt.buttonHint, true);
        }
    }
}

// Plays nothing itself: it holds the awaiting flow for two seconds.
engine::Routine TeamSelectionView::PlayLogoLightAnimations() {
    co_await engine::Seconds(kLogoLightSeconds);
}

void TeamSelectionView::SetOpponentGamerTag(const std::string& name) {
    // The header's method takes no name, so the name is put into the setup before the header is
    // called. Without an overlay or a header it simply stays there.
    GameSetup::Current().OpponentGamerTag = name;
    const IndependantMenuView* overlay = App::V().IndependentMV();
    if (overlay != nullptr && overlay->GamerTagHeader) {
        overlay->GamerTagHeader->SetOpponentGamerTag();
    }
}

}  // namespace game
