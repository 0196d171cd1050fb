/*
 * Runs the context popup's screen: a script on the template forwards button presses, select and
 * back input to the view, which reports the chosen answer and then closes. SetPopupWindow fills
 * the view from the popup data, and that stored data decides which indexes count as answers and
 * what backing out does. Closing has two stages: Hide only starts the outro, and
 * OnAnimationFinished does the real hiding once the outro ends. That end may come from the
 * animation event, from the fallback timer or at once when there is no animator.
 */
#include "game/ui/popups/generic_popup_view.h"

#include <algorithm>
#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "framework/core/log.h"
#include "game/platform/trc_component.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/generic_popup_ui_view.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/widgets/navbar_manager.h"

namespace game {
namespace {

/// After this long the popup leaves even if its outro never reports its end.
constexpr float kOutroFallbackSeconds = 0.5f;

}  // namespace

// Lookups by name match these strings, so a C++ method can be renamed freely only while its string
// stays the same.
ENGINE_TYPE(GenericPopupVariables, PopupUIView) {
    ENGINE_FIELD(_popupManager);
    ENGINE_FIELD(_animationController);
    ENGINE_FIELD(_prompts);
    type.Method("OnPressButton1", &GenericPopupVariables::OnPressButton1);
    type.Method("OnPressButton2", &GenericPopupVariables::OnPressButton2);
    type.Method("OnPressButton3", &GenericPopupVariables::OnPressButton3);
    type.Method("OnAnimationCallback", &GenericPopupVariables::OnAnimationCallback);
    type.Method("ButtonTestClick", &GenericPopupVariables::ButtonTestClick);
}

ENGINE_TYPE(GenericPopupView, UIScreenView) {}

// Only the first entry of the list is used. An empty list gives null, which Play treats as a clip
// that has already ended.
engine::Animator* GenericPopupVariables::FrontPanelAnimator() const {
    return _animationController.empty() ? nullptr : _animationController.front().Get();
}

void GenericPopupVariables::OnCreate() {
    App::M().Popup().SetView(this);
}

void GenericPopupVariables::OnStart() {
    Init();
    if (Controller() != nullptr) {
        StartController();
    } else {
        // Select is handled here only when no controller was started.
        Input().AddEventReceiver(UIInputType::SELECT, this, &GenericPopupVariables::HandleSelectInput);
    }
    Input().AddEventReceiver(UIInputType::BACK, this, &GenericPopupVariables::HandleBackInput);
    Input().AddEventReceiver(UIInputType::ANALOG_HORIZONTAL, this, &GenericPopupVariables::HandleDirectionalInput);
    Input().AddEventReceiver(UIInputType::DPAD_HORIZONTAL, this, &GenericPopupVariables::HandleDirectionalInput);
}

// Withdraw names this script rather than clearing whatever view is current, so a newer popup keeps
// its registration.
void GenericPopupVariables::OnDestroy() {
    PopupUIView::OnDestroy();
    // The next popup's screen may have been made already.
    App::M().Popup().Withdraw(this);
}

void GenericPopupVariables::OnButtonPressed(eElementID id) {
    // Button numbers start at 1 and indexes at 0, so number 3 presses index 2; 0 means the id is
    // no popup button and is dropped.
    if (const int number = GenericPopupUIView::ButtonNumber(id); number > 0) {
        PressButton(number - 1);
    }
}

// These presses carry no device of their own, so the primary one is credited with the answer.
// Without a view instance the press is lost.
void GenericPopupVariables::PressButton(int index) {
    if (GenericPopupView* view = UIScreenFactory::GenericPopupViewInstance()) {
        view->OnButtonPressed(index, App::M().Device().Primary());
    }
}

bool GenericPopupVariables::HandleSelectInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    // The selection must lie inside this popup, or a press would click something selected
    // elsewhere on the screen. The checks run left to right, so ClickSelection is reached only on
    // the down state.
    const engine::Node* selection = UIKitExtensions::GetSelectedObject(device);
    return state == UIInputState::DOWN && selection != nullptr && selection->IsInside(GetNode()) &&
           MenuUtils::ClickSelection(device);
}

bool GenericPopupVariables::HandleBackInput(UIElement* element, Device device, UIInputType type, UIInputState state) {
    GenericPopupView* view = UIScreenFactory::GenericPopupViewInstance();
    if (state != UIInputState::DOWN || view == nullptr || App::M().Popup().IsTrc()) {
        return false;
    }
    // Backing out of a question gives its cancelling answer; a question that has none must be answered.
    const int index = view->BackButtonIndex();
    // Returning false leaves the press unhandled, as it does for a popup that IsTrc reports.
    if (index < 0) {
        return false;
    }
    view->OnButtonPressed(index, device);
    return true;
}

bool GenericPopupVariables::HandleDirectionalInput(UIElement* element, Device device, UIInputType type,
                                                   UIInputState state) {
    return MoveSelectionSideways(device, state);
}

// The animation passes the clip as a plain number, which is cast unchecked and must therefore
// match an eAnimationList value. The view acts only on Outro.
void GenericPopupVariables::OnAnimationCallback(int animationId) const {
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void GenericPopupVariables::OnControllerLostDialogDisplayed(Device lostDevice, bool isShown) {
    PopupUIView::OnControllerLostDialogDisplayed(lostDevice, isShown);
    // Controller input is ignored while the dialog is up and accepted again when the same call
    // arrives with false.
    engine::UiInput::Get().SetIgnoresControllerInput(isShown);
}

void GenericPopupVariables::ButtonTestClick() const {
    engine::LogInfo("pressed popup button");
}

// Must run before SetPopupWindow, which uses _menuVariables without a null check.
void GenericPopupView::ResolveAssets() {
    _menuVariables = uiObject->GetComponent<GenericPopupVariables>();
    _subscriptions.Add(_menuVariables->OnAnimationFinished, this, &GenericPopupView::OnAnimationFinished);
}

void GenericPopupView::Play(GenericPopupVariables::eAnimationList clip) {
    if (engine::Animator* animator = _menuVariables ? _menuVariables->FrontPanelAnimator() : nullptr) {
        PlayAnimation(animator, engine::ToInt(clip));
    } else {
        // With nothing to play, the end is reported at once, so Hide still closes the screen,
        // within the same call.
        OnAnimationFinished(clip);
    }
}

// OnEntered does not wait for the intro to end.
void GenericPopupView::Show() {
    UIScreenView::Show();
    Play(GenericPopupVariables::eAnimationList::Intro);
    OnEntered();
}

void GenericPopupView::Hide() {
    Play(GenericPopupVariables::eAnimationList::Outro);
}

// Clearing the data also disarms late presses: with no buttons left, index 0 fails the range check
// in OnButtonPressed.
void GenericPopupView::Reset() {
    if (_menuVariables) {
        _menuVariables->PopupTitle().SetText({});
        _menuVariables->PopupDescription().SetText({});
        if (const engine::Node* prompts = _menuVariables->_prompts) {
            if (const NavbarManager* bar = prompts->GetComponent<NavbarManager>()) {
                bar->RemoveNavbar(InputUtils::eInput::UI_Back);
            }
        }
    }
    _popupData = {};
}

void GenericPopupView::Destroy() {
    framework::Log::Info("GenericPopupView.Destroy ");
    // Handlers go first so that no animation event reaches a half-dismantled view; Reset comes
    // before the null because it clears the labels through _menuVariables.
    _subscriptions.Clear();
    Reset();
    _menuVariables = nullptr;
    UIScreenView::Destroy();
}

void GenericPopupView::SetPopupWindow(const PopupData& data, Device device) {
    // Stored first because BackButtonIndex, called further down, reads it.
    _popupData = data;
    const PopupManager& manager = _menuVariables->PopupManager();
    manager.title->SetText(data.PopupTitle);
    manager.text->SetText(data.PopupDescription);
    // Device::Invalid stands for no particular device, and the default one then controls the
    // popup.
    const Device answering = device == Device::Invalid ? App::M().Device().Default() : device;
    manager.SetControllerIndex(engine::ToInt(answering));
    _menuVariables->ControllingDevice().SetValue(answering);
    _menuVariables->buttons = manager.AllButtons();
    _navGroup = manager.ShowButtons(data.Data);
    if (data.Data.empty()) {
        MenuUtils::SetActive(_menuVariables->_prompts, false);
    } else if (const engine::Node* prompts = _menuVariables->_prompts) {
        // Back is offered only where it has an answer to give.
        if (const NavbarManager* bar = prompts->GetComponent<NavbarManager>()) {
            if (BackButtonIndex() >= 0) {
                bar->RevealNavbar(InputUtils::eInput::UI_Back);
            } else {
                bar->RemoveNavbar(InputUtils::eInput::UI_Back);
            }
        }
    }
}

// The number is only logged. A popup without buttons leaves the control scheme as it was.
void GenericPopupView::SetPopupFocus(int btnId) {
    framework::Log::Info("GenericPopupView.SetPopupFocus btnId: {0} _buttonsCount: {1}", btnId, _popupData.Data.size());
    if (!_popupData.Data.empty()) {
        engine::UiInput::Get().SetScheme(engine::ControlScheme::Controller);
    }
}

void GenericPopupView::OnButtonPressed(int buttonIndex, Device controllerIndex) {
    framework::Log::Info("GenericPopupView.OnButtonPressed buttonIndex: {0} controllerIndex: {1}", buttonIndex,
                         controllerIndex);
    // The press is dropped, not queued, while the disconnect popup is open.
    if (App::M().Popup().IsControllerDisconnectPopupOpen()) {
        framework::Log::Warning("GenericPopupView ignoring OnButtonPressed since IsTrc and we're not the trc");
        return;
    }
    // Indexes must be 0 or more. One past the end does nothing: index 2 on a two-button popup
    // fails 2 < 2.
    if (buttonIndex < std::ssize(_popupData.Data)) {
        OnItemSelected(_popupData.Data[static_cast<std::size_t>(buttonIndex)], controllerIndex, false, false);
        // Starts the fallback timer after the answer is reported, so the popup closes even if no
        // outro event follows.
        engine::StartRoutine(*this, DoOutroFinished());
    }
}

int GenericPopupView::BackButtonIndex() const {
    const auto indexOf = [this](PopupButtonData::eButtonType type) {
        const auto found = std::ranges::find(_popupData.Data, type, &PopupButtonData::Type);
        return found == _popupData.Data.end() ? -1 : static_cast<int>(found - _popupData.Data.begin());
    };
    // Cancel wins wherever it stands: with a negative answer at 1 and a cancel at 2, the result is
    // 2.
    const int cancel = indexOf(PopupButtonData::eButtonType::Cancel);
    return cancel >= 0 ? cancel : indexOf(PopupButtonData::eButtonType::NegativeAnswer);
}

engine::Routine GenericPopupView::DoOutroFinished() {
    co_await engine::Seconds(kOutroFallbackSeconds);
    OnAnimationFinished(GenericPopupVariables::eAnimationList::Outro);
}

// Only stores the request; it does not start the outro. A second request before the outro ends
// replaces the first.
void GenericPopupView::OnTrcCloseRequested(Device device, TrcDone trcDone) {
    framework::Log::Info("GenericPopupView.OnTrcCloseRequested device: {0}", device);
    onTrcDone = std::move(trcDone);
    trcDevice = device;
}

void GenericPopupView::OnAnimationFinished(GenericPopupVariables::eAnimationList clip) {
    framework::Log::Info("GenericPopupView.OnAnimationFinished clip: {0}", clip);
    if (clip != GenericPopupVariables::eAnimationList::Outro) {
        return;
    }
    // Both members are emptied before the callback runs, so it fires once even if the animation
    // event and the timer both arrive, and a request made inside it survives for the next outro.
    // With an invalid device the callback is discarded uncalled.
    const TrcDone done = std::exchange(onTrcDone, nullptr);
    if (const Device device = std::exchange(trcDevice, Device::Invalid); done && device != Device::Invalid) {
        done(device);
    }
    TrcComponent::IsTrcPopupBlocking() = false;
    // The base version is called by name because this class's own Hide would play the outro again.
    UIScreenView::Hide();
    OnLeft();
}

}  // namespace game
