/*
 * Shows the settings screen, keeps its up and down navigation in step with the rows that can be
 * used, and carries out back and the action rows. SettingsVariables builds the bars and
 * initialises the menu controller, which then says which action rows to show; SettingsView chains
 * what is left. The chain is a snapshot, so a change to a row's state has to be followed by
 * SetScreenState. Back and the action rows go through SettingsComponent when the screen is to be
 * left, and the suspended input of the menu view marks a departure already begun.
 */
#include "game/ui/screens/settings/settings_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "engine/ui/widgets/button.h"
#include "game/match/ball_game_model.h"
#include "game/save/game_progress.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/overlay/independant_menu_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/settings/settings_context.h"
#include "game/ui/screens/start/start_menu_view.h"
#include "game/ui/screens/tutorials/onboarding_model.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

namespace {

constexpr float kSettingsCloseSeconds = 0.2f;

}  // namespace

ENGINE_TYPE(SettingsVariables, MenuUIView) {
    ENGINE_FIELD(_titleBarAnchor);
    ENGINE_FIELD(_songBarAnchor);
    ENGINE_FIELD(SettingsUIElements);
    ENGINE_FIELD(GameVersionLabel);
}

ENGINE_TYPE(SettingsView, MenuBaseView) {}

ENGINE_TYPE(SettingsMenuUIController, MenuUIController) {
    // Registered by name, so that the action rows can be bound to it from data.
    type.Method("OnActionChosen", &SettingsMenuUIController::OnActionChosen);
}

void SettingsVariables::OnCreate() {
    // Opened from a match's pause menu, the path names the mode being played, as the pause menu's own does.
    App::V()
        .Segment()
        .Instantiate<TitleBarView>(eElementID::SegmentTitleBar, _titleBarAnchor)
        ->Init("SettingsLabel", UISession::GameMode() != eGameMode::None);
    if (_songBarAnchor && UISession::GameMode() == eGameMode::None) {
        App::V().Segment().Instantiate(eElementID::SegmentSongBar, _songBarAnchor, true);
    }
    const std::string version = ChangeListFileReader::GetCLFromFile();
    // Only this exact text is replaced; another version string is shown as it was read.
    GameVersionLabel->SetText(version == "unknown_0" ? "Local Build" : version);
}

void SettingsVariables::OnStart() {
    MenuUIView::OnStart();
    SettingsView* view = UIScreenFactory::SettingsViewInstance();
    auto* controller = GetComponent<SettingsMenuUIController>();
    // Has to come before the loop: Init gives the controller its user device, on which
    // CanEnableElement depends.
    controller->Init(this, view->Component(), view);
    for (const UIElement* row : SettingsUIElements) {
        if (!controller->CanEnableElement(row->id())) {
            row->GetNode().SetActive(false);
        }
    }
    Input().AddEventReceiver(UIInputType::BACK, controller, &SettingsMenuUIController::HandleBackInput);
    // The loop above may have hidden rows, so the chain is built again without them.
    view->SetScreenState();
}

void SettingsVariables::OnDestroy() {
    // The overlay may already be gone when this view is destroyed.
    if (IndependantMenuView* overlay = App::V().IndependentMV()) {
        overlay->ForceHideLoadingIcon();
    }
    MenuUIView::OnDestroy();
}

void SettingsView::Init() {
    MenuBaseView::Init();
    _soundMap[UISound::SoundType::eBack] = UISound::SoundEvent::eUnpause;
}

void SettingsView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<SettingsVariables>();
}

void SettingsView::Show() {
    MenuBaseView::Show();
    // IsValid comes first, because the state is read through the instance. A model that is not yet
    // initialised or is being destroyed does not count as a match.
    const bool isInMatch = BallGameModel::IsValid() &&
                           BallGameModel::Instance()->State() != eBallGameState::Uninitialized &&
                           BallGameModel::Instance()->State() != eBallGameState::Destruction;
    SetCommonBackgroundVisibility(isInMatch);
    for (const UIElement* row : _menuVariables->SettingsUIElements) {
        // Action rows are hidden over a match whatever CanEnableElement says of them, while the
        // option rows stay.
        if (isInMatch && SettingsMenuUIController::IsActionEntry(row->id())) {
            row->GetNode().SetActive(false);
        }
    }
    OnEntered();
}

// Only starts the closing: the screen stays up until HideAfterClosing has waited 0.2 seconds for
// the animation.
void SettingsView::Hide() {
    MenuUtils::PlayUnlessCurrent(uiObject, "close");
    engine::StartRoutine(*this, HideAfterClosing());
}

engine::Routine SettingsView::HideAfterClosing() {
    co_await engine::RealSeconds(kSettingsCloseSeconds);
    SetCommonBackgroundVisibility(false);
    // Names the base class, since a plain Hide() would come back to this class's override and
    // start the closing again.
    UIScreenView::Hide();
    OnLeft();
}

// Links the usable rows in list order into a ring. With three rows, index 2 gives (2 + 1) % 3 = 0,
// so down from the last reaches the first and up from the first reaches the last. A single row
// points to itself, and with none the loop does not run, so there is no division by zero.
void SettingsView::SetScreenState() {
    _settingNav.clear();
    for (const UIElement* row : _menuVariables->SettingsUIElements) {
        if (row->IsActiveAndEnabled()) {
            _settingNav.emplace_back(&row->GetNode());
        }
    }
    for (std::size_t index = 0; index < _settingNav.size(); ++index) {
        engine::Node* above = _settingNav[index];
        engine::Node* below = _settingNav[(index + 1) % _settingNav.size()];
        above->GetComponent<engine::KeyNavigation>()->SetTarget(engine::UiDirection::Down, below);
        below->GetComponent<engine::KeyNavigation>()->SetTarget(engine::UiDirection::Up, above);
    }
}

void SettingsView::ResetNavFocus() {
    // With no usable row the focus stays where it is; front() must not be called on an empty
    // vector.
    if (!_settingNav.empty()) {
        _menuVariables->SelectObject(_settingNav.front(), NavigationDevice(_settingNav.front()));
    }
}

// Switches everything through which a row takes input: button, key navigation, element and the hit
// areas below it. The row must carry the first three, which are used without a null check.
void SettingsView::SetOptionActive(engine::Node* row, bool isEnabled) {
    row->GetComponent<engine::Button>()->SetInteractable(isEnabled);
    row->GetComponent<engine::KeyNavigation>()->SetEnabled(isEnabled);
    row->GetComponent<UIElement>()->SetEnabled(isEnabled);
    for (engine::HitArea* area : row->GetComponentsInChildren<engine::HitArea>()) {
        area->SetEnabled(isEnabled);
    }
    // Last, because the chain reads the element state set above. With rows A, B and C, disabling B
    // makes down from A reach C.
    SetScreenState();
}

// A range test on the enum's order: an id placed between these two counts as an action, and one
// placed outside them as an option.
bool SettingsMenuUIController::IsActionEntry(eElementID id) {
    return id >= eElementID::SettingsPopup_Onboarding && id <= eElementID::SettingsPopup_SwitchProfile;
}

void SettingsMenuUIController::Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) {
    // With no component the device keeps its earlier value.
    if (component != nullptr) {
        SetUserDevice(std::any_cast<Device>(component->Context().UserData()));
    }
    MenuUIController::Init(element, component, view);
}

// Option rows pass here; their own rules are in SettingsComponent::CanEnableElement. Action rows
// are for the primary device only.
bool SettingsMenuUIController::CanEnableElement(eElementID id) const {
    if (!IsActionEntry(id)) {
        return true;
    }
    if (!framework::DeviceExt::IsPrimary(UserDevice())) {
        return false;
    }
    if (id == eElementID::SettingsPopup_Onboarding) {
        const GameProgress& progress = *User()->GameProgress();
        return progress.OnboardingCompletion == 0 && progress.OnboardingModernCompletion == 0;
    }
    // Outside any game mode the credits show on every platform and the remaining actions only on
    // ConsoleB.
    return UISession::GameMode() == eGameMode::None &&
           (id == eElementID::SettingsPopup_Credits || platform() == Platform::ConsoleB);
}

// Takes only the press, not the hold or release, and only from the device that the screen was
// opened for. Nothing is taken while the popup about a disconnected controller is open.
bool SettingsMenuUIController::Accepts(Device device, UIInputState state) const {
    return ReadyForInput() && !App::M().Popup().IsControllerDisconnectPopupOpen() && device == UserDevice() &&
           state == UIInputState::DOWN;
}

bool SettingsMenuUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (Accepts(device, state)) {
        MenuUtils::ClickSelection(device);
    }
    // Returned even after a click, whereas HandleBackInput returns true once it has acted.
    return false;
}

bool SettingsMenuUIController::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!Accepts(device, state)) {
        return false;
    }
    // From here on OnActionChosen returns early, so no action can start while the screen is
    // leaving.
    _menuView->Input().Suspend();
    auto& settings = dynamic_cast<SettingsComponent&>(*_component);
    // Saved while the component still has its device, which Leave sets to Invalid.
    settings.SaveSettings();
    settings.Exit();
    // True only when the pause menu exists, as it does not for settings opened from the main menu.
    PauseComponent::SkipPauseEntryBarrier() = PauseComponent::Instance() != nullptr;
    _screenView->OnBackSelected();
    return true;
}

void SettingsMenuUIController::HandlePopupViewChanged(PopupUIView* popup) {
    // HandleCredits deactivates this node, and popup changes are then not passed on to the base
    // class.
    if (GetNode().IsActiveInHierarchy()) {
        MenuUIController::HandlePopupViewChanged(popup);
    }
}

void SettingsMenuUIController::OnActionChosen(eElementID id) {
    if (_menuView->Input().Suspended()) {
        return;
    }
    auto& settings = dynamic_cast<SettingsComponent&>(*_component);
    switch (id) {
        case eElementID::SettingsPopup_Onboarding:
            return HandleResetOnboarding();
        case eElementID::SettingsPopup_Credits:
            return HandleCredits();
        // LeaveFor suspends the input itself, so a second press ends at the check above.
        case eElementID::SettingsPopup_ResizeScreen:
            return settings.LeaveFor(SettingsComponent::NextScreen::ScreenSize);
        default:
            return settings.ExecuteSwitchProfile();
    }
}

// Only asks: the reset runs from the callback of the positive answer, and the other answer carries
// an empty one.
void SettingsMenuUIController::HandleResetOnboarding() {
    using enum PopupButtonData::eButtonType;
    const auto reset = [](Device) { App::M().Onboarding().Reset(); };
    App::V().Popup().Ask(
        engine::Localize("TutorialsReset"), engine::Localize("TutorialsResetDescription"),
        {{PositiveAnswer, engine::Localize("PopupAnswerYes"), reset}, {Cancel, engine::Localize("PopupAnswerNo"), {}}});
}

void SettingsMenuUIController::HandleCredits() {
    // The selection is remembered before this screen gives up focus and is deactivated.
    _menuView->RememberSelection(UserDevice());
    _menuView->SetFocused(false);
    GetNode().SetActive(false);
    App::M().Menu().Data().View.SetValue(nullptr);

    MenuUIView* credits = App::V().MenuView().Instantiate(eElementID::Credits, true);
    // The credits' controller gets the device before Open, so that it opens for the same player.
    credits->MenuController()->SetUserDevice(UserDevice());
    credits->MenuController()->Open(credits, false);
}

}  // namespace game
