/*
 * Shows the pause menu and turns presses into calls on PauseMenuComponent. PauseMenuView steps
 * through the opening and closing states and announces them; the controller listens and keeps the
 * buttons' navigation off until the menu is open. PauseMenuUIView fills the panel with the clubs,
 * the score and the inning. A shared flag tells who paused: the pauser has the buttons, while the
 * waiting peer sees a notice and may quit or, once allowed, claim a forfeit. A choice that is
 * carried out disables the menu first, so that a second press cannot start another.
 */
#include "game/ui/screens/pause/pause_menu_view.h"

#include <fmt/core.h>
#include <algorithm>
#include <iterator>
#include <string>
#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/text/text_format.h"
#include "engine/core/text/unicode.h"
#include "engine/scene/node.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widget.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/context/gf_context_component.h"
#include "framework/core/device.h"
#include "game/audio/ui_sound.h"
#include "game/data/teams/team.h"
#include "game/input/input_utils.h"
#include "game/input/zones/touch_outputs.h"
#include "game/localization/ui_localization.h"
#include "game/match/ball_game_model.h"
#include "game/match/lineup/lineup_card.h"
#include "game/match/scoring/records/team_side.h"
#include "game/match/setup/game_setup.h"
#include "game/online/barrier_id.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/menu_context.h"
#include "game/ui/framework/controllers/menu_ui_controller.h"
#include "game/ui/framework/elements/ui_element.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/views/menu_ui_view.h"
#include "game/ui/framework/views/ui_screen_view.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/records/element_id.h"
#include "game/ui/records/popup_transition.h"
#include "game/ui/screens/hud/hud_models.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/pause/pause_flow.h"
#include "game/ui/screens/pause/pause_menu_context.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/theming/match_team_color.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {

namespace {

// One global instance, so the static accessors work without a view, and the listeners do not
// depend on which view is alive. With isPauser true from the start, a match without a peer gives
// its user the buttons.
struct SharedPauseMenuState {
    bool isPauser = true;
    PauseMenuView::PauseMenuState state = PauseMenuView::PauseMenuState::UKNOWN;
    engine::Event<PauseMenuView::PauseMenuState> onStateChange;
};

// The dimming is only a sign: OnPressedButton is what refuses the press.
constexpr float kLockedButtonAlpha = 0.45f;

}  // namespace

ENGINE_TYPE(PauseMenuView, UIScreenView) {}

ENGINE_TYPE(PauseMenuUIView, MenuUIView) {
    ENGINE_FIELD(ButtonSubstitutions);
    ENGINE_FIELD(otherPlayerPaused);
    ENGINE_FIELD(gamerTag);
    ENGINE_FIELD(normalInningNum);
    ENGINE_FIELD(normalInningSup);
    ENGINE_FIELD(score);
    ENGINE_FIELD(otherPlayerPausedLabel);
    ENGINE_FIELD(homeTeamLogo);
    ENGINE_FIELD(awayTeamLogo);
    ENGINE_FIELD(normalInningDir);
    ENGINE_FIELD(promptBar);
    ENGINE_FIELD(RefColor);
    type.Method("OnPressedButton", &PauseMenuUIView::OnPressedButton);
}

ENGINE_TYPE(PauseMenuUIController, MenuUIController) {}

// Handed out by reference, so this is also how the flag is set.
bool& PauseMenuView::IsPauser() {
    return engine::Global<SharedPauseMenuState>().isPauser;
}

PauseMenuView::PauseMenuState PauseMenuView::State() {
    return engine::Global<SharedPauseMenuState>().state;
}

engine::Event<PauseMenuView::PauseMenuState>& PauseMenuView::OnPauseMenuStateChange() {
    return engine::Global<SharedPauseMenuState>().onStateChange;
}

void PauseMenuView::SetState(PauseMenuState state) {
    // Stored before the event is raised, so that a handler that asks State() sees the new value.
    engine::Global<SharedPauseMenuState>().state = state;
    OnPauseMenuStateChange().Raise(state);
}

void PauseMenuView::Init() {
    UIScreenView::Init();
    // Going back from this menu resumes the match, so the back sound is replaced by that of
    // unpausing.
    _soundMap[UISound::SoundType::eBack] = UISound::SoundEvent::eUnpause;
}

void PauseMenuView::Show() {
    UIScreenView::Show();
    // The settings and the controls take the dimming away when they close.
    SetCommonBackgroundVisibility(true);
    SetState(PauseMenuState::OPENING);
    // The flag counts for a single opening: the exchange reads and clears it in one step. When it
    // is set, the menu opens without waiting at the barrier.
    if (std::exchange(PauseComponent::SkipPauseEntryBarrier(), false)) {
        SetState(PauseMenuState::OPEN);
    } else {
        MultiplayerManager::NewBarrier(BarrierId::InitializeMenuInput, engine::Bind(this, [] {
                                           // The barrier may let go after the menu has begun to
                                           // close. Without this test, a late answer would turn a
                                           // closing or closed menu back to OPEN and release its
                                           // navigation.
                                           if (State() == PauseMenuState::OPENING) {
                                               SetState(PauseMenuState::OPEN);
                                           }
                                       }));
    }
    OnEntered();
}

void PauseMenuView::Hide() {
    LetGoOfPrompts(*this);
    // CLOSING goes out before the base class hides the screen and CLOSED after it. Both hold the
    // navigation, so no direction gets through in between.
    SetState(PauseMenuState::CLOSING);
    UIScreenView::Hide();
    SetState(PauseMenuState::CLOSED);
    OnLeft();
}

void PauseMenuView::SetForfeitPromptEnable(bool enabled) {
    _isForfeitAllowed = enabled;
    if (IsAbleToForfeit()) {
        // ShowMatch removed the select prompt for the waiting peer; it now returns with the
        // forfeit text. The back prompt goes, because HandleBackInput no longer lets him quit once
        // a forfeit is allowed.
        const NavbarManager& prompts = *uiObject->GetComponent<PauseMenuUIView>()->promptBar;
        prompts.RevealNavbar(InputUtils::eInput::UI_Select);
        prompts.SetNavbarTitle(InputUtils::eInput::UI_Select, UILocalization::kPromptForfeitOpponent.key);
        prompts.RemoveNavbar(InputUtils::eInput::UI_Back);
    }
}

void PauseMenuUIView::ShowMatch(Device user) const {
    const BallGameModel& match = Match();
    // The panel takes the colour of the user's own club; a device that does not hold the home side
    // gets that of the away club.
    UpdateTeamColor(Setup().GetTeam(user == DeviceOfSide(TeamSide::Home) ? TeamSide::Home : TeamSide::Away));
    SetPicture(homeTeamLogo, ClubLogo(Setup().GetTeam(TeamSide::Home)));
    SetPicture(awayTeamLogo, ClubLogo(Setup().GetTeam(TeamSide::Away)));
    SetLabel(gamerTag, engine::ToUpper(MenuComponent::GetDeviceName(user)));
    // Innings are counted from 0 in the match and from 1 on screen: an index of 2 is shown as 3,
    // and the ordinal is asked for 3 as well.
    SetLabel(normalInningNum, match.Inning() + 1);
    SetLabel(normalInningSup, HUDScoreBoardModel::GetOrdinalText(match.Inning() + 1));
    // One image serves both halves of the inning and is turned over for the top.
    normalInningDir->SetFlip(match.InningSide() == eInningSide::Top ? engine::SpriteFlip::Vertical
                                                                    : engine::SpriteFlip::None);
    // The away side comes first: 3 runs for the visitors and 5 for the home club read "3 - 5".
    SetLabel(score, fmt::format("{} - {}", match.AwayLineupCard()->GetTotalBattingResults().Runs(),
                                match.HomeLineupCard()->GetTotalBattingResults().Runs()));
    if (!match.IsValidSubstitutionTiming() && !match.IsCreating()) {
        ButtonSubstitutions->GetComponent<engine::Widget>()->SetAlpha(kLockedButtonAlpha);
    }
    // An online match is not kept for later: its way out only quits, and says so in its text and its icon.
    if (engine::Node* quit = GetButton(eElementID::PauseMenuButtonSaveAndQuit)) {
        const bool online = Setup().IsMultiplayer();
        if (engine::Node* label = quit->FindDescendant("Label")) {
            label->GetComponent<engine::Label>()->SetKey(std::string(
                online ? UILocalization::kPauseMenuQuitGameLabel.key : UILocalization::kPauseMenuSaveAndQuit.key));
        }
        if (engine::Node* icon = quit->FindDescendant("Icon")) {
            icon->GetComponent<engine::Sprite>()->SetSpriteName(online ? "exit" : "save");
        }
    }
    SetShown(otherPlayerPaused, !PauseMenuView::IsPauser());
    if (!PauseMenuView::IsPauser()) {
        SetLabel(otherPlayerPausedLabel,
                 engine::FormatText(engine::Localize(PauseMenuUIController::kOtherPlayerPauseMenuText),
                                    Setup().OpponentGamerTag));
        // Select has nothing to act on until a forfeit is allowed, and back asks to quit instead
        // of resuming, so the prompts change along with the hidden buttons.
        promptBar->RemoveNavbar(InputUtils::eInput::UI_Select);
        promptBar->SetNavbarTitle(InputUtils::eInput::UI_Back, UILocalization::kPromptQuit.key);
        for (engine::Node* button : Buttons()) {
            SetShown(button, false);
        }
    }
}

void PauseMenuUIView::UpdateTeamColor(eTeam team) const {
    RefColor->SetToTeam(team);
}

void PauseMenuUIView::HoldNavigation(bool isHeld) const {
    for (engine::KeyNavigation* navigation : ButtonNavigations()) {
        navigation->SetEnabled(!isHeld);
    }
}

void PauseMenuUIView::OnPressedButton(eElementID button) {
    // A press that reaches the panel while something else has the focus is dropped.
    if (focused()) {
        GetComponent<PauseMenuUIController>()->OnPressedButton(button);
    }
}

void PauseMenuUIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) {
    // The context carries the device that opened the menu. Without one, the main user's device
    // takes over. It is set ahead of the calls below, which fill the panel and hold the prompts
    // for that device.
    const Device* device = component->Context().UserDataAs<Device>();
    SetUserDevice(device != nullptr ? *device : MainUserDevice());
    MenuUIController::Init(element, component, view);
    _pauseMenuComponent = dynamic_cast<PauseMenuComponent*>(component);
    // The cast gives null for any other element, and the next line uses the result unchecked, so
    // Init must be given a PauseMenuUIView.
    _pauseMenuView = dynamic_cast<PauseMenuUIView*>(element);
    _pauseMenuView->ShowMatch(UserDevice());
    if (view != nullptr) {
        HoldPromptsOf(*view, UserDevice());
    }
    element->Input().AddEventReceiver(UIInputType::BACK, this, &PauseMenuUIController::HandleBackInput);
    // Until the menu is open on both sides, a direction would move a selection that the peer cannot follow yet.
    PauseMenuView::OnPauseMenuStateChange().Remove(this, &PauseMenuUIController::OnMenuStateChange);
    PauseMenuView::OnPauseMenuStateChange().Add(this, &PauseMenuUIController::OnMenuStateChange);
    // The event reports changes only. This call applies the present state, which may have been
    // reached before the controller was listening.
    OnMenuStateChange(PauseMenuView::State());
}

void PauseMenuUIController::OnMenuStateChange(PauseMenuView::PauseMenuState state) {
    if (_pauseMenuView) {
        _pauseMenuView->HoldNavigation(state != PauseMenuView::PauseMenuState::OPEN);
    }
}

void PauseMenuUIController::DisableMenu() {
    _isDisabled = true;
    _pauseMenuView->EnableButtons(false);
}

bool PauseMenuUIController::HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (_isDisabled || state != UIInputState::DOWN) {
        return false;
    }
    // While no forfeit can be claimed, select is an ordinary press on a button, and only the
    // pauser has buttons to press. Afterwards it means the claim and nothing else.
    if (!_screenView.As<PauseMenuView>()->IsAbleToForfeit()) {
        return PauseMenuView::IsPauser() && MenuUIController::HandleSelectInput(element, device, type, state);
    }
    // Only a person at this machine claims the win; nothing that comes from elsewhere does it for him.
    if (!framework::DeviceExt::IsLocalUser(device)) {
        return false;
    }
    // Disabled before the claim, so that a second press cannot end the match by forfeit twice.
    DisableMenu();
    _pauseMenuComponent->ClaimForfeit();
    return true;
}

void PauseMenuUIController::OnPressedButton(eElementID button) {
    using enum eElementID;
    constexpr eElementID kButtons[] = {PauseMenuButtonResume, PauseMenuButtonSubstitution, PauseMenuButtonSaveAndQuit,
                                       PauseMenuButtonSettings, PauseMenuButtonControls};
    // Anything else pressed on the panel is no choice: it must neither resume the match nor lock the menu.
    if (_isDisabled || !PauseMenuView::IsPauser() || std::ranges::find(kButtons, button) == std::end(kButtons)) {
        return;
    }
    // Refused before DisableMenu, so that the user hears the error and can still choose something
    // else.
    if (button == eElementID::PauseMenuButtonSubstitution && !Match().IsValidSubstitutionTiming()) {
        UISound::Play(UISound::SoundType::eError);
        return;
    }
    UISound::Play(UISound::SoundType::eSelect);
    App::M().Menu().SetButtonHit(eElementID::PauseMenu, button);
    // Quitting first asks a question that may be declined, and the menu must still work then.
    // Confirm disables it once the answer is yes.
    if (button != eElementID::PauseMenuButtonSaveAndQuit) {
        DisableMenu();
    }
    switch (button) {
        case eElementID::PauseMenuButtonSubstitution:
            _pauseMenuComponent->HandleSubstitutionClick(UserDevice());
            break;
        case eElementID::PauseMenuButtonSettings:
            _pauseMenuComponent->HandleSettingsClick(UserDevice());
            break;
        case eElementID::PauseMenuButtonControls:
            _pauseMenuComponent->HandleControlsClick(UserDevice());
            break;
        case eElementID::PauseMenuButtonSaveAndQuit:
            // An online match cannot be continued, and whoever leaves it forfeits.
            if (Setup().IsMultiplayer()) {
                HandleQuit(UserDevice());
            } else {
                Confirm(ePopupTransition::SaveAndQuitGame, &PauseMenuComponent::SaveAndQuitGame, UserDevice());
            }
            break;
        default:  // The resume button.
            _pauseMenuComponent->Resume();
            break;
    }
}

bool PauseMenuUIController::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    if (_isDisabled || state != UIInputState::DOWN) {
        return false;
    }
    // For the pauser, back is the same as the resume button, but only from the device that holds
    // the menu.
    if (PauseMenuView::IsPauser() && device == UserDevice()) {
        App::M().Menu().SetButtonHit(eElementID::PauseMenu, eElementID::Unknown);
        _screenView->PlaySoundEvent(UISound::SoundType::eBack);
        DisableMenu();
        _pauseMenuComponent->Resume();
        return true;
    }
    // Otherwise back offers to quit an online match, from this machine's own device and only until
    // a forfeit is allowed; from then on the waiting user has the select button to claim the
    // match.
    const bool mayQuit = Setup().IsMultiplayer() && !_screenView.As<PauseMenuView>()->IsForfeitAllowed() &&
                         device == App::M().Device().Local();
    if (mayQuit) {
        HandleQuit(device);
    }
    // The press counts as handled even when the match is already over and HandleQuit asks nothing.
    return mayQuit;
}

void PauseMenuUIController::HandleQuit(Device device) {
    if (!Match().IsGameOver()) {
        Confirm(PauseFlow::QuitPopup(), &PauseMenuComponent::QuitGame, device);
    }
}

// Both ways of quitting share this, with the component's method passed as a pointer. The device is
// captured by value because the answer comes later, and the menu's user device may have changed
// while the popup was open.
void PauseMenuUIController::Confirm(ePopupTransition question, void (PauseMenuComponent::*action)(Device),
                                    Device device) {
    ShowQuestion(question, device, engine::Bind(this, [this, action, device] {
                     App::M().Menu().SetButtonHit(eElementID::PauseMenu, eElementID::Unknown);
                     DisableMenu();
                     (_pauseMenuComponent.Get()->*action)(device);
                 }));
}

void PauseMenuUIController::HandlePopupViewControllingDeviceChanged(PopupUIView* popup, Device device) {
    if (!App::M().Popup().IsTrc() || !framework::DeviceExt::IsLocalUser(device)) {
        return;
    }
    // The device that back is compared with, the prompts, the buttons and the name on the panel
    // change together. If one were left out, the menu would obey one controller while showing
    // another.
    SetUserDevice(device);
    if (ScreenView() != nullptr) {
        HoldPromptsOf(*ScreenView(), device);
    }
    _pauseMenuView->SetControllerIndexForButtons(device);
    SetLabel(_pauseMenuView->gamerTag, engine::ToUpper(MenuComponent::GetDeviceName(device)));
}

}  // namespace game
