/*
 * Lets one user browse the season's clubs, lock one in and hand it to the flow that creates the
 * season. The script takes the input and drives the reel; the view keeps the player's state and
 * raises the events that the flow listens to. Show leaves the panel transparent until Setup fills
 * the reel and opens navigation. A choice then passes from HandleSelect to Confirm, with the
 * settings popup in between for a new franchise, and leaves through SetPlayersReady.
 */
#include "game/ui/screens/preparation/single_team/single_team_selection_view.h"

#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/season_type_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/options/trades_model.h"
#include "game/ui/screens/season_transition/season_settings_popups.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/random.h"
#include "engine/ui/widgets/panel.h"
#include "game/match/setup/game_setup.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_controller.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/preparation/screen_parts.h"
#include "game/ui/screens/preparation/standee_manager.h"
#include "game/ui/screens/preparation/teams/team_select_component.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"

namespace game {

namespace {

// The reel's selection is an index into this list, so the logos, the stepping and the final lookup
// must all use the same list in the same order.
const std::vector<eTeam>& SeasonClubs() {
    return eTeamExtension::GetAllNormalTeamsOrdered();
}

}  // namespace

ENGINE_TYPE(SingleTeamSelectionPrefabVariables, TeamSelectBaseVariables) {
    using Script = SingleTeamSelectionPrefabVariables;
    ENGINE_FIELD(player1);
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(_standeeAnchor);
    ENGINE_FIELD(promptBar);
    type.Method("GoUpP1Team", &Script::GoUpP1Team);
    type.Method("GoDownP1Team", &Script::GoDownP1Team);
}

ENGINE_TYPE(SingleTeamSelectionView, UIScreenView) {}

SingleTeamSelectionView& SingleTeamSelectionPrefabVariables::Screen() {
    return *engine::Ref<SingleTeamSelectionView>(
        UIScreenFactory::Get<SingleTeamSelectionView>(UIScreenID::eSingleTeamSelection));
}

void SingleTeamSelectionPrefabVariables::OnStart() {
    using enum UIInputType;
    MenuUIView::OnStart();
    Controller()->Init(this, nullptr, &Screen());
    ScreenParts::AddTitleBar(_titleBarAnchor, "SelectTeamLabel", true);
    ScreenParts::AddSongBar(_songBarAnchor);
    // The standee shows the favourite club here, not the club of the running mode. Setting this
    // after Instantiate is still in time, because StandeeManager picks its team only after the end
    // of the frame.
    if (_standeeAnchor) {
        SegmentUIViewManager::Instance()
            .Instantiate<StandeeManager>(eElementID::SegmentStandee, _standeeAnchor)
            ->OverrideGameMode(true);
    }
    // The four buttons share one handler, which tells them apart by type; a button added here
    // would fall into its last branch, the random pick.
    for (const UIInputType input : {SELECT, BACK, ACTION_ONE, BUMPER_RIGHT}) {
        Input().AddEventReceiver(input, this, &SingleTeamSelectionPrefabVariables::HandlePress);
    }
    AddRepeatingDirectionalInputEventReceiver(ANALOG_VERTICAL, this,
                                              &SingleTeamSelectionPrefabVariables::HandleDirectionalInput);
    OnboardingManager::Instance()->ProcessPopupTutorial(GameSetup::Current().GameMode() == eGameMode::Franchise
                                                            ? ePopupTutorialCondition::FranchiseChooseTeamMenu
                                                            : ePopupTutorialCondition::PostseasonChooseTeamMenu);
}

void SingleTeamSelectionPrefabVariables::InitializeData() {
    PopulateLogos(player1, SeasonClubs());
    // A negative index, for a remembered club that is not in the list, becomes 0, so the reel
    // starts at the first club.
    SetToTeam(player1, std::max(IndexOf(SeasonClubs(), GameSetup::Current().TeamSelectLeftTeam), 0), SeasonClubs());
    SetStatsPanelPage(0, player1, nullptr, true);
    // Undoes the zero alpha from the view's Show, now that the logos and the starting club are in
    // place.
    GetComponent<engine::Panel>()->SetAlpha(1.0f);
}

void SingleTeamSelectionPrefabVariables::OnUpdate() {
    if (player1.stepDirty) {
        UpdateSelectionInfo(player1, SeasonClubs(), false);
    }
    UpdateLogoPositions(player1);
}

eTeam SingleTeamSelectionPrefabVariables::GetSelectedTeam() const {
    return SeasonClubs().at(player1.selection);
}

// Locks the club: while the flag is set, Step and the random pick change nothing and a further
// SELECT is ignored. The view's state has to follow the flag, here and in Player1Unselection.
void SingleTeamSelectionPrefabVariables::Player1MakeSelection() {
    player1MadeSelection = true;
    Screen().SetPlayerState(SingleTeamSelectionView::PlayerState::eReady);
}

// Touches neither the prompt bar nor the input, so a caller that put those away has to bring them
// back itself, as the popup's back handler does.
void SingleTeamSelectionPrefabVariables::Player1Unselection() {
    player1MadeSelection = false;
    Screen().SetPlayerUnready(PlayingUser::Player1);
    Screen().SetPlayerState(SingleTeamSelectionView::PlayerState::eTeamNav);
}

void SingleTeamSelectionPrefabVariables::Step(UIInputState direction) {
    if (!player1MadeSelection) {
        UpdateTeamSelection(player1, direction);
    }
}

bool SingleTeamSelectionPrefabVariables::HandleDirectionalInput(UIElement* element, Device device, UIInputType type,
                                                                UIInputState state) {
    Step(state);
    return false;
}

bool SingleTeamSelectionPrefabVariables::HandlePress(UIElement* element, Device device, UIInputType type,
                                                     UIInputState state) {
    // Only the press itself counts, and only from the primary device. The random pick is refused
    // once a club is locked, while BACK must still pass to unlock it.
    if (state != UIInputState::DOWN || !framework::DeviceExt::IsPrimary(device) ||
        (type == UIInputType::BUMPER_RIGHT && player1MadeSelection)) {
        return false;
    }
    EndRepeat(device);
    if (type == UIInputType::SELECT) {
        HandleSelect();
    } else if (type == UIInputType::BACK) {
        HandleBack();
    } else if (type == UIInputType::ACTION_ONE) {
        ToggleStatsPanelPage(player1, nullptr);
    } else {
        UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eRandom, true);
        SetToTeam(player1, engine::NamedRandom("team selection").Range(0, player1.Count()), SeasonClubs());
    }
    return true;
}

void SingleTeamSelectionPrefabVariables::HandleSelect() {
    if (player1MadeSelection) {
        return;
    }
    // The lock comes before the mode is looked at, so the club cannot change while the settings
    // popup is open. A postseason skips the popup and goes straight to Confirm.
    Player1MakeSelection();
    MenuUtils::SetActive(promptBar, false);
    UISound::Play(UISound::SoundType::eSelect, UISound::SoundEvent::eGeneric, true);
    if (GameSetup::Current().GameMode() == eGameMode::Franchise) {
        ShowNewSeasonSettings();
        return;
    }
    Confirm();
}

void SingleTeamSelectionPrefabVariables::ShowNewSeasonSettings() {
    // A new franchise starts without injuries, with trades unrestricted and a full season, until the player says else.
    SettingsModels& settings = App::M().Settings();
    // These go into the shared settings models before the popup exists, so Confirm finds a full
    // season there even if the popup cannot be created.
    settings.Injuries().SetValue(eInjurySetting::Off);
    settings.Trades().SetValue(eTradesSetting::Unrestricted);
    settings.SeasonType().SetValue(eSeasonType::Full);
    auto* popup = dynamic_cast<NewSeasonSettingsVariables*>(
        App::V().Popup().Instantiate(UIElementID::Popup::eID::NewSeasonSettings));
    if (popup == nullptr) {
        Confirm();
        return;
    }
    popup->UpdateTeamColor(GetSelectedTeam());
    Input().Suspend();
    if (auto* controller = dynamic_cast<NewSeasonSettingsPopupUIController*>(popup->PopupController())) {
        controller->OnSelectCB.Add(this, &SingleTeamSelectionPrefabVariables::Confirm);
        // Backing out reverses what led here: the prompt bar returns, the input resumes and the
        // club is unlocked, so the user browses on from the same club.
        controller->OnBackCB.Add(this, [this] {
            MenuUtils::SetActive(promptBar, true);
            Input().Resume();
            Player1Unselection();
        });
    }
    popup->GetNode().SetActive(true);
}

// Back works in two stages: it first releases a locked club, and only with none locked does it
// leave the screen.
void SingleTeamSelectionPrefabVariables::HandleBack() {
    if (player1MadeSelection) {
        Player1Unselection();
    } else {
        Input().Suspend();
        Screen().NavigateBackToMainMenu();
    }
}

void SingleTeamSelectionPrefabVariables::Confirm() {
    Input().Suspend();
    TeamSelectionData choice(PlayingUser::Player1);
    choice.TeamData = TeamSelectComponent::CreateTeamDataEntry(-1, GetSelectedTeam());
    choice.UniformSelectedIndex = eUniformType::None;
    choice.Device = App::M().Device().Primary();
    // The season type is read in every mode, but only the franchise path has just set it; for a
    // postseason it is whatever the settings model still holds.
    Screen().SetPlayersReady(choice, App::M().Settings().SeasonType().GetValue());
}

void SingleTeamSelectionView::ResolveAssets() {
    Variables = uiObject->GetComponent<SingleTeamSelectionPrefabVariables>();
}

void SingleTeamSelectionView::Init() {
    UIScreenView::Init();
    Reset();
}

void SingleTeamSelectionView::Reset() {
    _team = TeamSelectionData(PlayingUser::Player1);
    _playerState = PlayerState::eInactive;
    UIScreenView::Reset();
    _setupFinished = false;
}

void SingleTeamSelectionView::Show() {
    UIScreenView::Show();
    SetCommonBackgroundVisibility(true);
    OnEntered();
    uiObject->GetComponent<engine::Panel>()->SetAlpha(0.0f);
    EnableAnimator(false);
}

void SingleTeamSelectionView::Hide() {
    UIScreenView::Hide();
    OnLeft();
}

void SingleTeamSelectionView::EnableAnimator(bool enabled) const {
    if (auto* animator = uiObject->GetComponent<engine::Animator>()) {
        animator->SetEnabled(enabled);
    }
}

// The order matters. The device must be stored before the intro is reported, since that report
// tests it for a local user. The selection data is reset before InitializeData reads the left team
// from the same setup. The intro flag is cleared before the report sets it, so it is already true
// when Setup returns.
void SingleTeamSelectionView::Setup(Device device) {
    NeedToQuit = false;
    _team.Device = device;
    GameSetup::Current().ResetTeamSelectionData();
    Variables->InitializeData();
    IsInitialized = true;
    _introAnimFinished = false;
    _isOutroAnimPlaying = false;
    OnAnimationFinished(MenuUIView::eMenuAnimationList::Intro);
    EnableAnimator(true);
}

void SingleTeamSelectionView::OnAnimationFinished(MenuUIView::eMenuAnimationList clip) {
    using enum MenuUIView::eMenuAnimationList;
    if (clip == Intro) {
        // Only a local user's device opens navigation; for any other device the setup still counts
        // as finished, but the state stays as it was.
        if (framework::DeviceExt::IsLocalUser(_team.Device)) {
            _playerState = PlayerState::eTeamNav;
        }
        _setupFinished = true;
        OnEntered();
        _introAnimFinished = true;
    } else if (clip == Outro) {
        _outroAnimFinished = true;
        _isOutroAnimPlaying = false;
    } else if (clip == Unfocus && _playerState == PlayerState::eReady && !_isOutroAnimPlaying) {
        _outroAnimFinished = false;
    }
}

void SingleTeamSelectionView::PlayAnim(engine::Animator* /*controller*/, MenuUIView::eMenuAnimationList clip) {
    OnAnimationFinished(clip);
}

PlayingUser SingleTeamSelectionView::GetPlayingUserFromDevice(Device device) const {
    if (device != _team.Device) {
        return PlayingUser::Invalid;
    }
    return _playerState == PlayerState::eReady ? PlayingUser::Player2 : PlayingUser::Player1;
}

void SingleTeamSelectionView::NavigateBackToMainMenu() const {
    OnBackToMainMenu.Raise();
    PlaySoundEvent(UISound::SoundType::eBack);
}

}  // namespace game
