/*
 * Turns pad, stick, keyboard and mouse input into operations on the rows of two panels, of which
 * one is current. OnCreate binds each row's widget event to a handler found by name, then shows
 * the appearance panel. After that OnLateUpdate drives everything: while currentWidget is empty,
 * input goes to Navigate, which moves the highlight and calls Operate; while it is set, input goes
 * to UpdateOperated until the control is let go. Mouse clicks enter through ClickRow and typed
 * text returns through UpdateUIInput, and both use the same highlight and currentWidget state.
 */
#include "game/debug/viewer/character_viewer_ui_controller.h"

#include <utility>

#include <fmt/format.h>

#include "engine/assets/palette.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/text/strings.h"
#include "engine/core/time/clocks.h"
#include "engine/input/devices.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/ui_input.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "framework/context/gf_context_mgr.h"
#include "game/boot/records/main_flow.h"
#include "game/debug/viewer/character_viewer_player.h"
#include "game/debug/viewer/character_viewer_scene_changer.h"
#include "game/debug/viewer/player_viewer.h"
#include "game/debug/viewer/viewer_navigation.h"
#include "game/debug/viewer/viewer_widgets.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/input/keyboard_manager.h"

namespace game {
namespace {

using NavigationButton = CharacterViewerUIController::NavigationButton;
using eInput = InputUtils::eInput;

constexpr int kPanelsPad = 0;

InputManagerAbstractionLayer& PanelInputs() {
    return *InputManagerAbstractionLayer::Instance();
}

bool WasPanelInputPressed(eInput input) {
    return PanelInputs().GetButtonDown(InputUtils::GetInputName(input, kPanelsPad));
}

/// The direction pad, or where it is still the stick or the arrow keys.
float Direction(eInput dpad, eInput analog) {
    const float pad = PanelInputs().GetAxis(InputUtils::GetInputName(dpad, kPanelsPad));
    // The pad wins whenever it is off zero. With the pad at 0 and the stick at 0.4 the result is
    // 0.4; with the pad at -1 the stick is not read.
    return pad != 0.0f ? pad : PanelInputs().GetAxis(InputUtils::GetInputName(analog, kPanelsPad));
}

// Looks for the first kind of object named by the row's setting; null, for None or for an object
// that is not found, makes Initialize leave the row unbound.
engine::Trackable* FindTarget(NavigationButton::eUIEventTargetType kind) {
    switch (kind) {
        case NavigationButton::eUIEventTargetType::ViewerNavigation:
            return engine::FindComponent<ViewerNavigation>();
        case NavigationButton::eUIEventTargetType::SceneChanger:
            return engine::FindComponent<CharacterViewerSceneChanger>();
        case NavigationButton::eUIEventTargetType::CharacterViewerPlayer:
            return engine::FindComponent<CharacterViewerPlayer>();
        case NavigationButton::eUIEventTargetType::PlayerViewer:
            return engine::FindComponent<PlayerViewer>();
        case NavigationButton::eUIEventTargetType::None:
            break;
    }
    return nullptr;
}

}  // namespace

ENGINE_TYPE(CharacterViewerUIController::NavigationButton) {
    ENGINE_FIELD(m_Button);
    ENGINE_FIELD(m_UIType);
    ENGINE_FIELD(m_UiEventTargetType);
    ENGINE_FIELD(m_MethodName);
    ENGINE_FIELD(m_LeftNavButton);
    ENGINE_FIELD(m_RightNavButton);
}

ENGINE_TYPE(CharacterViewerUIController, engine::Component) {
    ENGINE_FIELD(m_NavigationButtons);
    ENGINE_FIELD(m_PlayerViewerButtons);
    ENGINE_FIELD(m_ModelViewer);
    ENGINE_FIELD(m_PlayerViewer);
    ENGINE_FIELD(inputIncrement);
    ENGINE_FIELD(sliderIncrement);
}

// Looks the widget up on each call, whatever its kind, so it also works for a Button row, for
// which Initialize stores no pointer.
ViewerWidget* NavigationButton::Widget() const {
    if (!m_Button) {
        return nullptr;
    }
    return m_Button->GetComponent<ViewerWidget>();
}

// Stores the pointer for the row's own kind and leaves the others null; Operate and UpdateOperated
// tell the kinds apart by which pointer is set. The pointer is stored before the handler is
// sought, so a row without a handler can still be highlighted and operated. A missing widget or
// target ends the binding silently, while a method name that is not found is logged.
void NavigationButton::Initialize(engine::Trackable& owner) {
    if (!m_Button) {
        return;
    }
    engine::Event<>* event = nullptr;
    switch (m_UIType) {
        case eUIType::Toggle:
            _toggle = m_Button->GetComponent<ViewerToggle>();
            event = _toggle ? &_toggle->OnChange : nullptr;
            break;
        case eUIType::PopupList:
            _popupList = m_Button->GetComponent<ViewerPopupList>();
            event = _popupList ? &_popupList->OnChange : nullptr;
            break;
        case eUIType::Slider:
            _slider = m_Button->GetComponent<ViewerSlider>();
            event = _slider ? &_slider->OnChange : nullptr;
            break;
        case eUIType::Input:
            _input = m_Button->GetComponent<ViewerInput>();
            event = _input ? &_input->OnChange : nullptr;
            break;
        // Shares its pointer with Input, so code that treats the two differently has to check
        // m_UIType as well. It is bound to OnSubmit, so its handler waits for the finished text
        // rather than for each change.
        case eUIType::TypeableInput:
            _input = m_Button->GetComponent<ViewerInput>();
            event = _input ? &_input->OnSubmit : nullptr;
            break;
        // Kept apart from PopupList although the widget class is the same, because UpdateOperated
        // closes and steps the two kinds by different rules.
        case eUIType::ScrollablePopupList:
            _scrollableList = m_Button->GetComponent<ViewerPopupList>();
            event = _scrollableList ? &_scrollableList->OnChange : nullptr;
            break;
        case eUIType::Button:
            if (auto* button = m_Button->GetComponent<ViewerButton>()) {
                event = &button->OnChange;
            }
            break;
    }
    engine::Trackable* target = FindTarget(m_UiEventTargetType);
    if (event == nullptr || target == nullptr) {
        return;
    }
    // The zero asks for a method without arguments, which is how the handler is called below.
    const engine::BoundMethod handler = engine::Reflected::Of(*target).FindMethod(m_MethodName, 0);
    if (!handler) {
        engine::LogError("The character viewer has no handler {} for {}", m_MethodName, m_Button->Name());
        return;
    }
    event->Add(&owner, [handler] { handler.Call(); });
}

void CharacterViewerUIController::OnCreate() {
    for (NavigationButton& control : m_NavigationButtons) {
        control.Initialize(*this);
    }
    for (NavigationButton& control : m_PlayerViewerButtons) {
        control.Initialize(*this);
    }
    // SwitchViewer flips to the other panel, so starting from the player panel makes the
    // appearance panel the first one shown. The same call hides the player panel, sets the index
    // to 0 and raises OnToggleViewer with true.
    currentViewer = m_PlayerViewer;
    SwitchViewer();
    // Current() uses at(), which throws on an empty panel.
    if (!currentNavigationButtons->empty()) {
        SetLook(Current(), Look::Highlighted);
    }
}

engine::Node* CharacterViewerUIController::FindRow(std::string_view name) {
    const auto* controls = engine::FindComponent<CharacterViewerUIController>();
    if (controls == nullptr) {
        return nullptr;
    }
    // The appearance panel is searched first, so its row wins if both panels have one of the same
    // name.
    for (const std::vector<NavigationButton>* panel :
         {&controls->m_NavigationButtons, &controls->m_PlayerViewerButtons}) {
        for (const NavigationButton& control : *panel) {
            if (control.m_Button && control.m_Button->Name() == name) {
                return control.m_Button;
            }
        }
    }
    return nullptr;
}

ViewerSlider* CharacterViewerUIController::FindModelViewerSlider(std::string_view methodName) const {
    for (const NavigationButton& control : m_NavigationButtons) {
        if (control.m_MethodName == methodName) {
            // The search ends at the first row with this handler, even if that row has no slider
            // and the result is null.
            return control.Slider();
        }
    }
    return nullptr;
}

void CharacterViewerUIController::SwitchViewer() {
    if (currentViewer) {
        currentViewer->SetActive(false);
    }
    // Worked out before currentViewer is overwritten, because the panel, the list of rows and the
    // event below all depend on it.
    const bool toPlayerViewer = currentViewer == m_ModelViewer;
    currentViewer = toPlayerViewer ? m_PlayerViewer : m_ModelViewer;
    currentNavigationButtons = toPlayerViewer ? &m_PlayerViewerButtons : &m_NavigationButtons;
    if (currentViewer) {
        currentViewer->SetActive(true);
    }
    for (const NavigationButton& control : *currentNavigationButtons) {
        SetLook(control, Look::Normal);
    }
    // The index belongs to the list just left, and the new panel may have fewer rows.
    currentButton = 0;
    // Raised last, so that listeners find the new panel and its rows already in place. True means
    // the appearance panel.
    OnToggleViewer.Raise(!toPlayerViewer);
}

// Sprite, label and widget are each optional on a row. A pressed row gets its own sprite colour
// but shares the normal label colour, and its widget is not marked as highlighted.
void CharacterViewerUIController::SetLook(const NavigationButton& control, Look look) const {
    if (!control.m_Button) {
        return;
    }
    if (auto* sprite = control.m_Button->GetComponent<engine::Sprite>()) {
        sprite->SetColor(engine::PaletteColor(look == Look::Normal        ? "panel"
                                              : look == Look::Highlighted ? "focus"
                                                                          : "accent"));
    }
    if (auto* label = control.m_Button->GetComponentInChildren<engine::Label>()) {
        label->SetColor(engine::PaletteColor(look == Look::Highlighted ? "ink" : "text"));
    }
    if (ViewerWidget* widget = control.Widget()) {
        widget->SetHighlighted(look == Look::Highlighted);
    }
}

bool CharacterViewerUIController::Repeats(float axis, bool& hasActed) {
    if (axis == 0.0f) {
        // The two directions share the timer: only the one that is let go starts it again, not the one at rest.
        if (std::exchange(hasActed, false)) {
            time = 0.0f;
        }
        return false;
    }
    if (!hasActed) {
        hasActed = true;
        return true;
    }
    time += engine::Time::RealDelta();
    if (time >= DELAY_SCROLL_TIME) {
        time = 0.0f;
        hasActed = false;
    }
    return false;
}

// The old row has to be reset before the index changes, since Current() goes by the index. The
// index must lie within the current panel; the callers check this.
void CharacterViewerUIController::MoveHighlight(int index) {
    SetLook(Current(), Look::Normal);
    currentButton = index;
    SetLook(Current(), Look::Highlighted);
}

void CharacterViewerUIController::Navigate(float vertical, float horizontal) {
    const int count = static_cast<int>(currentNavigationButtons->size());
    if (count == 0) {
        return;
    }
    if (Repeats(vertical, dpadDownVertical)) {
        // Up is positive; the list wraps at both ends.
        MoveHighlight(((currentButton + (vertical > 0.0f ? -1 : 1)) % count + count) % count);
    }
    if (Repeats(horizontal, dpadDownHorizontal)) {
        const NavigationButton& here = Current();
        const int next = horizontal > 0.0f ? here.m_RightNavButton : here.m_LeftNavButton;
        // An index outside the panel, such as the default -1, leaves the highlight where it is.
        if (next >= 0 && next < count) {
            MoveHighlight(next);
        }
    }
    // Read after the moves, so a direction and Select in the same frame operate the row just
    // reached.
    if (WasPanelInputPressed(eInput::UI_Select)) {
        Operate();
    }
}

// Takes the current row in hand. A toggle or a button does its work at once and goes back to
// navigation; lists, sliders and inputs stay in hand, and UpdateOperated takes over from the next
// frame. That delay also keeps the Select that opened a list from closing it in the same frame.
void CharacterViewerUIController::Operate() {
    NavigationButton& control = Current();
    if (!control.m_Button) {
        return;
    }
    SetLook(control, Look::Pressed);
    currentWidget = control.m_Button;
    if (ViewerPopupList* list = control.PopupList()) {
        list->Open();
        return;
    }
    if (ViewerPopupList* list = control.ScrollablePopupList()) {
        list->Open();
        return;
    }
    if (ViewerToggle* toggle = control.Toggle()) {
        toggle->SetValue(!toggle->Value());
        BackToNavigation();
        return;
    }
    if (control.m_UIType == NavigationButton::eUIType::TypeableInput && control.Input() != nullptr) {
        control.Input()->SetSelected(true);
        // The text comes back through UpdateUIInput, which submits it and lets the row go.
        KeyboardManager::Open([this](const std::string& text) { UpdateUIInput(text); });
    }
    if (control.m_UIType == NavigationButton::eUIType::Button) {
        if (auto* button = control.m_Button->GetComponent<ViewerButton>()) {
            button->Click();
        }
        BackToNavigation();
    }
}

// Moves by one entry and wraps at both ends. With 4 entries and no current one, down starts from
// -1 and reaches entry 0, while up starts from 0 and reaches entry 3.
void CharacterViewerUIController::StepList(ViewerPopupList& list, int step) {
    const int count = static_cast<int>(list.Items().size());
    if (count == 0) {
        return;
    }
    // A value that is not among the entries, as after the list was filled anew, stands just before the first one:
    // down reaches the first entry and up the last.
    const int index = list.ValueIndex() >= 0 ? list.ValueIndex() : (step > 0 ? -1 : 0);
    // The step may be negative, so the count is added before the second remainder, as in Navigate.
    list.SetValue(list.Items()[static_cast<std::size_t>(((index + step) % count + count) % count)]);
}

void CharacterViewerUIController::UpdateOperated(float vertical) {
    NavigationButton& control = Current();
    if (ViewerSlider* slider = control.Slider()) {
        // Applied on every frame without the repeat delay and in proportion to the deflection:
        // with the default step, half deflection adds 0.005 a frame.
        slider->SetValue(slider->Value() + sliderIncrement * vertical);
    }
    if (ViewerInput* input = control.Input();
        input != nullptr && control.m_UIType == NavigationButton::eUIType::Input) {
        if (vertical == 0.0f) {
            inputDownVertical = false;
        } else if (!inputDownVertical) {
            inputDownVertical = true;
            // One step for each press: holding does not repeat.
            const float number = engine::ParseFloat(input->Value()).value_or(0.0f);
            const float stepped = vertical > 0.0f ? number - inputIncrement : number + inputIncrement;
            // Seven significant digits hide the rounding noise of a float: 0.2 plus 0.1 is written
            // as 0.3 and not as 0.3000000119.
            input->SetValue(fmt::format("{:.7g}", stepped));
        }
    }
    if (ViewerPopupList* list = control.PopupList()) {
        // Select on the open list is the choice of its entry, which closes it.
        if (WasPanelInputPressed(eInput::UI_Select)) {
            list->Close();
        }
        // Tested apart from Select, so a list that was closed in some other way also returns the
        // player to navigation. The return keeps a closed list from being stepped.
        if (!ViewerPopupList::IsAnyOpen()) {
            BackToNavigation();
            return;
        }
        if (Repeats(vertical, dpadDownVertical)) {
            StepList(*list, vertical > 0.0f ? -1 : 1);
        }
    }
    if (ViewerPopupList* list = control.ScrollablePopupList(); list != nullptr && list->IsOpen()) {
        // Uses the same flag and timer as Navigate, so a direction still held when the list opens
        // waits out the delay before it steps an entry.
        if (Repeats(vertical, dpadDownVertical)) {
            StepList(*list, vertical > 0.0f ? -1 : 1);
        }
        if (WasPanelInputPressed(eInput::UI_Select)) {
            list->Close();
            BackToNavigation();
        }
    }
}

// Ends an operation on the side of the panel: clearing currentWidget is what makes OnLateUpdate
// navigate again. The widget itself is closed by Release, which the callers use where something is
// still open.
void CharacterViewerUIController::BackToNavigation() {
    SetLook(Current(), Look::Highlighted);
    currentWidget = nullptr;
}

void CharacterViewerUIController::LeaveViewer() {
    framework::GFContextMgr* flow = MainFlow::Get();
    // The request is made from the viewer's own context alone, and not again once the main menu is
    // already the next one.
    if (flow == nullptr || MainFlow::Current() != eGameFlowContext::eCharacterViewerContext ||
        flow->NextContextUid() == eGameFlowContext::eTileMainMenuContext) {
        return;
    }
    flow->RequestContextTransition(eGameFlowContext::eTileMainMenuContext);
}

// Closes or deselects the widget of the current row but leaves its look and currentWidget alone,
// so callers also go back to navigation or clear currentWidget. It goes by the current index and
// has to run before that index or the panel changes.
void CharacterViewerUIController::Release() {
    NavigationButton& control = Current();
    if (ViewerPopupList* list = control.PopupList()) {
        list->Close();
    }
    if (ViewerPopupList* list = control.ScrollablePopupList()) {
        list->Close();
    }
    if (ViewerInput* input = control.Input();
        input != nullptr && control.m_UIType == NavigationButton::eUIType::TypeableInput) {
        input->SetSelected(false);
    }
}

void CharacterViewerUIController::UpdateUIInput(const std::string& strText) {
    if (currentNavigationButtons->empty()) {
        return;
    }
    if (ViewerInput* input = Current().Input()) {
        // The text goes in before Submit, so that whatever reacts to the submission reads the new
        // value.
        input->SetValueQuietly(strText);
        input->Submit();
    }
    BackToNavigation();
    Release();
}

// Looks for the row in the shown panel alone; a row of the other panel is not found and the click
// does nothing, as it does while the panels are hidden.
void CharacterViewerUIController::ClickRow(engine::Node* row) {
    if (disabledUI || row == nullptr) {
        return;
    }
    for (int index = 0; index < static_cast<int>(currentNavigationButtons->size()); ++index) {
        if ((*currentNavigationButtons)[static_cast<std::size_t>(index)].m_Button.Get() != row) {
            continue;
        }
        // The control in hand is released while the index still points at it. With row 5 in hand,
        // a click on row 2 closes 5, then highlights and operates 2.
        if (currentWidget) {
            Release();
            BackToNavigation();
            if (index == currentButton) {
                // A second click on the operated row lets it go.
                return;
            }
        }
        MoveHighlight(index);
        Operate();
        return;
    }
}

void CharacterViewerUIController::ReadMouse(float& vertical) {
    // The wheel steps what is being operated: away from the player is up.
    const float wheel = engine::Global<engine::Devices>().WheelDelta().y;
    // With nothing in hand the wheel is ignored, so it does not move the highlight, and a held
    // direction takes precedence over it.
    if (currentWidget && vertical == 0.0f && wheel != 0.0f) {
        // Whatever its size, a wheel movement counts as full deflection: 0.3 becomes 1 and -2
        // becomes -1.
        vertical = wheel > 0.0f ? 1.0f : -1.0f;
        // Clearing both flags makes each frame with wheel movement a new press. Otherwise quick
        // turns would be swallowed by the repeat delay in lists and by the one step for each press
        // in numeric inputs.
        dpadDownVertical = false;
        inputDownVertical = false;
    }
}

void CharacterViewerUIController::OnLateUpdate() {
    // While the panels are hidden, Action 2 is the one input read, and the return keeps that frame
    // from doing anything else.
    if (disabledUI) {
        if (WasPanelInputPressed(eInput::UI_Action2)) {
            if (currentViewer) {
                currentViewer->SetActive(true);
            }
            disabledUI = false;
        }
        return;
    }
    if (currentNavigationButtons->empty()) {
        return;
    }
    float vertical = Direction(eInput::DPad_Vertical, eInput::AnalogVertical);
    const float horizontal = Direction(eInput::DPad_Horizontal, eInput::AnalogHorizontal);
    // Has to come before the branch below, since it may replace the vertical value that
    // UpdateOperated is given.
    ReadMouse(vertical);
    if (!currentWidget) {
        // With no control in hand, Back leaves the viewer, as its bar of prompts says.
        if (WasPanelInputPressed(eInput::UI_Back)) {
            LeaveViewer();
            return;
        }
        Navigate(vertical, horizontal);
    } else {
        UpdateOperated(vertical);
        // Checked again because UpdateOperated may have just let the control go.
        if (currentWidget && WasPanelInputPressed(eInput::UI_Back)) {
            Release();
            BackToNavigation();
        }
    }
    if (WasPanelInputPressed(eInput::UI_Start)) {
        if (currentViewer) {
            currentViewer->SetActive(false);
        }
        // A control in hand stays in hand while the panels are hidden, and is operated further
        // once they are shown again.
        disabledUI = true;
    }
    if (WasPanelInputPressed(eInput::UI_LeftStickClick)) {
        if (currentWidget) {
            // Done before SwitchViewer, because afterwards Current() would be a row of the other
            // panel and the open widget would stay open.
            Release();
            currentWidget = nullptr;
        }
        SwitchViewer();
    }
}

}  // namespace game
