/*
 * Runs the derby's settings screen, where steppers edit the rounds, turn time, music and park held
 * in the shared SettingsModels. OnStart finds the view, lets Init connect each stepper to its
 * model, then either loads the defaults or checks the values already there. From then on a changed
 * stepper writes its model, and a change of rounds or time also updates the warning box. Select
 * and back ask the context manager for a transition and suspend the input, while the second action
 * restores the regulation rounds and time.
 */
#include "game/ui/screens/derby/derby_settings_screen.h"

#include <algorithm>
#include "framework/context/gf_context_mgr.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/core/device.h"
#include "game/audio/ui_sound.h"
#include "game/derby/derby_constants.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/models/device_model.h"
#include "game/ui/screens/derby/derby_settings_models.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {

namespace {

// Made during static initialisation; it ties the flow's context id to DerbySettingsMenuContext and
// to the id of its screen.
const auto kDerbySettingsEntry = GameFlowContextEntry::Of<DerbySettingsMenuContext>(
    eGameFlowContext::eDerbySettingsMenuContext, UIScreenID::eDerbySettings);

constexpr int kRegulationRounds = DerbyConstants::regulationModeNumRounds;
// Cast to int because RoundTimeModel keeps whole seconds, and because IndexOf needs the list and
// the wanted value to have the same type T.
constexpr int kRegulationSeconds = static_cast<int>(DerbyConstants::regulationModeTimeLimit);

// Gives the position of a value in a stepper's list. A value that is not in the list gives 0, the
// same as the first entry: in {60, 120, 180, 240, 300}, 180 gives 2 and 90 gives 0. A caller that
// must tell the two apart has to check for itself.
template <class T>
int IndexOf(const std::vector<T>& values, const T& value) {
    const auto found = std::ranges::find(values, value);
    return found == values.end() ? 0 : static_cast<int>(found - values.begin());
}

}  // namespace

ENGINE_TYPE(HRD_SettingsMenuUIView, MenuUIView) {
    ENGINE_FIELD(stadiumSetting);
    ENGINE_FIELD(numberOfRoundsSetting);
    ENGINE_FIELD(timePerRoundSetting);
    ENGINE_FIELD(_musicSetting);
    ENGINE_FIELD(messagebox);
}

ENGINE_TYPE(DerbySettingsMenuUIController, MenuUIController) {}

ENGINE_TYPE(DerbySettingsMenuView, MenuBaseView) {}

// ---- the template's script ------------------------------------------------------------------------------------------

void HRD_SettingsMenuUIView::OnStart() {
    MenuUIView::OnStart();
}

// The animator's bool is the only record of whether the box is up, and IsWarningBoxShowing reads
// the same bool back. A template without a message box is allowed and shows no warning.
void HRD_SettingsMenuUIView::SetRegulationWarningVisible(bool visible) {
    if (messagebox != nullptr) {
        messagebox->SetBool(MSG_BOX_ANIM_SHOW, visible);
    }
}

bool HRD_SettingsMenuUIView::IsWarningBoxShowing() const {
    return messagebox != nullptr && messagebox->GetBool(MSG_BOX_ANIM_SHOW);
}

// ---- the controller -------------------------------------------------------------------------------------------------

void DerbySettingsMenuUIController::OnStart() {
    MenuUIController::OnStart();
    // Has to be set before Init, which uses View without checking it.
    View = GetComponent<HRD_SettingsMenuUIView>();
    DerbySettingsMenuView* screen = UIScreenFactory::DerbySettingsMenuView();
    if (screen != nullptr && View != nullptr) {
        Init(View, screen->Component(), screen);
    }
    // Both branches come after Init, when the steppers have their choices and can be set to an
    // index or read back.
    if (App::M().Settings().launchSettingsWithDefault) {
        LoadDefaultValues();
    } else {
        // Coming back from the bracket keeps the player's rounds and time, and the box warns if they are not the
        // regulation derby's.
        ProcessIsRegulationCheck();
    }
}

// Prepares the view for the primary device, connects its steppers and registers the handlers. The
// caller must have set View already.
void DerbySettingsMenuUIController::Init(UIElement* element, framework::GFContextComponent* component,
                                         UIScreenView* view) {
    MenuUIController::Init(element, component, view);
    const Device primary = App::M().Device().Primary();
    View->SetControllerIndexForButtons(primary);
    SettingsModels& settings = App::M().Settings();
    settings.Stadium().GetCommonDataArray();
    for (engine::Node* button : View->Buttons()) {
        // Not each button has to be a stepper; the others are passed over and keep the behaviour
        // they have.
        auto* stepper = button != nullptr ? button->GetComponent<UIButtonStepper>() : nullptr;
        if (stepper == nullptr) {
            continue;
        }
        View->SelectObject(button, primary);
        ConnectStepper(*stepper);
    }
    using enum UIInputType;
    View->Input().AddEventReceiver(SELECT, this, &DerbySettingsMenuUIController::HandleSelectInput);
    View->Input().AddEventReceiver(BACK, this, &DerbySettingsMenuUIController::HandleBackInput);
    View->Input().AddEventReceiver(ACTION_TWO, this, &DerbySettingsMenuUIController::HandleActionTwoReceived);
}

// Fills one stepper from the model that shares its element id, then links the two. A stepper whose
// id has no model is left as it is.
void DerbySettingsMenuUIController::ConnectStepper(UIButtonStepper& stepper) {
    SettingsModels& settings = App::M().Settings();
    const eElementID id = stepper.id();
    Model* model = settings.GetModel(id);
    if (model == nullptr) {
        return;
    }
    stepper.SetDevice(App::M().Device().Primary());
    // The choices go in before the value, because the value set below is an index into them.
    stepper.SetData(model->GetCommonDataArray());
    stepper.Init();
    // A generic lambda, since the models hold different value types (int, bool, eTeam) and Model,
    // their common type here, is only used for the list of choices.
    const auto connect = [&](auto& stepperModel) {
        // The starting index is set before the listener is added, so filling the stepper does not
        // write back to the model. A negative index, for a value that is not found, becomes 0.
        stepper.SetValue(std::max(stepperModel.GetValueIndex(), 0), true);
        // The listener outlives this call. It refers to the model and the stepper themselves,
        // which must still exist when it fires, and copies id, which is a local. Registering with
        // this as the owner ties the listener to the controller.
        stepper.OnValueChanged.Add(this, [this, &stepperModel, &stepper, id](const UIElementValue*) {
            const auto& values = stepperModel.Data().Values;
            // The stepper reports a position, which is looked up in the model's values: index 2 of
            // the rounds {1, 2, 3} stores 3. A position outside the list leaves the model
            // unchanged.
            const int index = stepper.GetValue(true);
            if (index >= 0 && index < static_cast<int>(values.size())) {
                stepperModel.SetValue(values[static_cast<size_t>(index)]);
            }
            // Music and park play no part in what counts as a regulation derby, so changing them
            // skips the check.
            if (id == eElementID::DerbySettingsPopup_NumberRounds || id == eElementID::DerbySettingsPopup_RoundTime) {
                ProcessIsRegulationCheck();
            }
        });
    };
    switch (id) {
        case eElementID::DerbySettingsPopup_NumberRounds:
            return connect(settings.NumberOfRounds());
        case eElementID::DerbySettingsPopup_RoundTime:
            return connect(settings.RoundTime());
        case eElementID::DerbySettingsPopup_MusicToggle:
            return connect(settings.Music());
        case eElementID::DerbySettingsPopup_Stadium:
            return connect(settings.Stadium());
        default:
            return;
    }
}

// Sets a setting from code: the model first, then the stepper that shows it. For three rounds the
// model gets 3 and the stepper gets 2, the index of 3 in {1, 2, 3}.
void DerbySettingsMenuUIController::ShowValue(eElementID id, int value) {
    SettingsModels& settings = App::M().Settings();
    const auto set = [&](auto& model, auto wanted) {
        // The model gets the value even if the view has no button for this id.
        model.SetValue(wanted);
        if (engine::Node* button = View->GetButton(id)) {
            if (auto* stepper = button->GetComponent<UIButtonStepper>()) {
                stepper->SetValue(IndexOf(model.Data().Values, wanted), true);
            }
        }
    };
    switch (id) {
        case eElementID::DerbySettingsPopup_NumberRounds:
            return set(settings.NumberOfRounds(), value);
        case eElementID::DerbySettingsPopup_RoundTime:
            return set(settings.RoundTime(), value);
        // The value travels as an int for all four settings; here any number but 0 means on, and
        // the park below is cast back to eTeam.
        case eElementID::DerbySettingsPopup_MusicToggle:
            return set(settings.Music(), value != 0);
        case eElementID::DerbySettingsPopup_Stadium:
            return set(settings.Stadium(), static_cast<eTeam>(value));
        default:
            return;
    }
}

// Resets all four settings, unlike LoadOfficialValues, which leaves the player's music and park
// alone. The check comes last, when both rounds and time have their new values.
void DerbySettingsMenuUIController::LoadDefaultValues() {
    ShowValue(eElementID::DerbySettingsPopup_NumberRounds, kRegulationRounds);
    ShowValue(eElementID::DerbySettingsPopup_RoundTime, kRegulationSeconds);
    ShowValue(eElementID::DerbySettingsPopup_MusicToggle, 1);
    ShowValue(eElementID::DerbySettingsPopup_Stadium, engine::ToInt(DerbyConstants::regulationModeStadium));
    ProcessIsRegulationCheck();
}

// Answers the second action. It touches only the two values that ProcessIsRegulationCheck
// compares, so the warning can go away without losing the other choices.
void DerbySettingsMenuUIController::LoadOfficialValues() {
    ShowValue(eElementID::DerbySettingsPopup_RoundTime, kRegulationSeconds);
    ShowValue(eElementID::DerbySettingsPopup_NumberRounds, kRegulationRounds);
    ProcessIsRegulationCheck();
}

// Shows the warning box when rounds or time differ from the regulation derby. It compares the
// indices the steppers show, not the values in the models, so the steppers have to be filled
// first.
void DerbySettingsMenuUIController::ProcessIsRegulationCheck() {
    if (View == nullptr) {
        return;
    }
    SettingsModels& settings = App::M().Settings();
    const auto index = [&](eElementID id) {
        engine::Node* button = View->GetButton(id);
        const auto* stepper = button != nullptr ? button->GetComponent<UIButtonStepper>() : nullptr;
        // A missing stepper gives -1, which no result of IndexOf can equal, so the derby then
        // counts as not being regulation.
        return stepper != nullptr ? stepper->GetValue(true) : -1;
    };
    const bool regulation = index(eElementID::DerbySettingsPopup_NumberRounds) ==
                                IndexOf(settings.NumberOfRounds().Data().Values, kRegulationRounds) &&
                            index(eElementID::DerbySettingsPopup_RoundTime) ==
                                IndexOf(settings.RoundTime().Data().Values, kRegulationSeconds);
    // Touches the animator only when the box has to change: hidden with a non-regulation derby is
    // false != true, so it is shown; hidden with a regulation derby is false != false, so nothing
    // is done.
    if (View->IsWarningBoxShowing() != !regulation) {
        View->SetRegulationWarningVisible(!regulation);
    }
}

// The common gate of the three handlers: only the press itself, not the hold or release, only
// while the controller is ready, and only from the primary device.
bool DerbySettingsMenuUIController::Accepts(Device device, UIInputState state) const {
    return state == UIInputState::DOWN && ReadyForInput() && framework::DeviceExt::IsPrimary(device);
}

bool DerbySettingsMenuUIController::HandleSelectInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!Accepts(device, state) || OwningComponent() == nullptr) {
        return false;
    }
    OwningComponent()->ContextMgr().RequestContextTransition(eGameFlowContext::eDerbySelectBatterContext, {}, device,
                                                             true);
    UISound::Play(UISound::SoundType::eSelect);
    // Suspended once the transition has been requested, so that another press cannot request it
    // again while this screen is still up.
    View->Input().Suspend();
    return true;
}

bool DerbySettingsMenuUIController::HandleBackInput(UIElement*, Device device, UIInputType, UIInputState state) {
    if (!Accepts(device, state) || OwningComponent() == nullptr) {
        return false;
    }
    // Back leaves the models as they are: each change was already written to them as its stepper
    // moved, so there is nothing to save or undo here.
    OwningComponent()->ContextMgr().RequestContextBackTransition({}, {}, device);
    View->Input().Suspend();
    return true;
}

bool DerbySettingsMenuUIController::HandleActionTwoReceived(UIElement* element, Device device, UIInputType,
                                                            UIInputState state) {
    // Only input addressed to the view itself counts; the same action arriving for another element
    // is refused. The screen stays open, so the input is not suspended as it is for select and
    // back.
    if (!Accepts(device, state) || element == nullptr || element->id() != View->id()) {
        return false;
    }
    LoadOfficialValues();
    return true;
}

bool DerbySettingsMenuUIController::HandleDirectionalInput(UIElement*, Device device, UIInputType, UIInputState state) {
    // The template's key navigation moves the selection up and down; the steppers take left and right.
    return false;
}

// ---- context --------------------------------------------------------------------------------------------------------

DerbySettingsMenuContext::DerbySettingsMenuContext(framework::GFAsyncTaskMgr& asyncTaskMgr,
                                                   std::string_view uiLayerName, UIScreenID uiScreenId)
    : MainMenuScreenContext(asyncTaskMgr, uiLayerName, uiScreenId) {
    // The component is added while the context is built, so it is in place before the context can
    // be entered.
    AddScreenComponent<DerbySettingsMenuComponent>();
}

DerbySettingsMenuComponent::DerbySettingsMenuComponent()
    : MultiplayerManagerCallbackListenerComponent({0, 0, 1, 1, 1, 1}, framework::GFContextRunScope::eRunWhenEntered) {}

// Asks the screen's view first and falls back on the device model's primary device when there is
// no view.
Device DerbySettingsMenuComponent::GetDevice() {
    DerbySettingsMenuView* view = UIScreenFactory::DerbySettingsMenuView();
    return view != nullptr ? view->PrimaryDevice() : App::M().Device().Primary();
}

framework::GFAsyncTaskPtr DerbySettingsMenuComponent::Enter(std::uint32_t actionTaskUid) {
    if (DerbySettingsMenuView* view = UIScreenFactory::DerbySettingsMenuView()) {
        // Gives the view the component that OnStart reads back through screen->Component() and
        // passes to Init. Select and back do nothing while the controller has no owning component.
        view->SetComponent(this);
    }
    MultiplayerManagerCallbackListenerComponent::Enter(actionTaskUid);
    return DoneTask();
}

framework::GFAsyncTaskPtr DerbySettingsMenuComponent::Leave(std::uint32_t actionTaskUid) {
    MultiplayerManagerCallbackListenerComponent::Leave(actionTaskUid);
    return DoneTask();
}

}  // namespace game
