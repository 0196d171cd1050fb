/*
 * Runs two settings windows for a season: a popup for a new one and a panel for one in play. Both
 * bind their steppers to the shared models in the app's settings, so a step changes the model at
 * once, while the game's record changes only when SaveSteppers copies the injury and trade values
 * into it. The popup saves as select or back closes it. The panel saves on back if a player has
 * changed something, then lets its per-frame update carry the writes through in stages before it
 * closes.
 */
#include "game/ui/screens/season_transition/season_settings_popups.h"

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/hit_area.h"
#include "engine/ui/input/key_navigation.h"
#include "engine/ui/text/label.h"
#include "engine/ui/text/text_table.h"
#include "framework/core/device.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"
#include "game/input/input_manager_abstraction_layer.h"
#include "game/input/input_utils.h"
#include "game/match/setup/game_setup.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/season/franchise/franchise.h"
#include "game/season/postseason/postseason.h"
#include "game/season/season.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/controllers/ui_manager.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/helpers/menu_manager.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/screens/options/injuries_model.h"
#include "game/ui/screens/options/season_type_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/screens/options/trades_model.h"
#include "game/ui/screens/season_hub/season_hub_view.h"
#include "game/ui/screens/tutorials/onboarding_model.h"
#include "game/ui/selection/ui_camera_controller.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"
#include "game/ui/steppers/ui_setting_slider.h"
#include "game/ui/steppers/ui_stepper.h"
#include "game/ui/theming/match_team_color.h"

namespace game {

namespace {

// Gates both the building of the panel's rows and its per-frame update, so in any other mode the
// panel binds no steppers, saves nothing by stages and ignores its back key.
bool IsSettingsSeasonMode(eGameMode mode) {
    return mode == eGameMode::Franchise || mode == eGameMode::Postseason;
}

/// The control of a row whose value a player changes, a text or button stepper or a slider; null for any other row.
UIElement* SettingRowOf(engine::Node& row) {
    if (auto* stepper = row.GetComponent<UIButtonStepper>()) {
        return stepper;
    }
    if (auto* stepper = row.GetComponent<UITextStepper>()) {
        return stepper;
    }
    return row.GetComponent<UISettingSlider>();
}

/// The stepper's steps are its model's choices.
void BindSettingToModel(UIButtonStepper& stepper, Model& model, Device device) {
    // Leaves the stepper without a chosen value; callers follow with SetValue where they know the
    // setting's current index.
    stepper.SetData(model.GetCommonDataArray());
    stepper.SetDevice(device);
    stepper.Init(nullptr);
}

/// The settings that the new-season popup writes, or whose value its opener reads.
bool IsNewSeasonSetting(eElementID id) {
    return id == eElementID::NewSeasonSettingPopup_Injuries || id == eElementID::NewSeasonSettingPopup_Trades ||
           id == eElementID::NewSeasonSettingPopup_SeasonType;
}

// Gives the position of the current value among its model's choices. Every id not named here falls
// to injuries, so callers must first check that the id is one of the season settings, as
// IsNewSeasonSetting and BindStepper do.
int SettingValueIndexOf(eElementID id) {
    SettingsModels& settings = App::M().Settings();
    switch (id) {
        case eElementID::NewSeasonSettingPopup_SeasonType:
            return settings.SeasonType().GetValueIndex();
        case eElementID::NewSeasonSettingPopup_Trades:
        case eElementID::FranchiseSettingsPopup_Trades:
            return settings.Trades().GetValueIndex();
        default:
            return settings.Injuries().GetValueIndex();
    }
}

// The cases must stay in step with SettingValueIndexOf: an id that moved one model here and read
// another there would show a value that the player did not choose.
void StepSettingModel(eElementID id, StepperEvent step) {
    SettingsModels& settings = App::M().Settings();
    switch (id) {
        case eElementID::NewSeasonSettingPopup_SeasonType:
            settings.SeasonType().HandleStepperEvent(step);
            break;
        case eElementID::NewSeasonSettingPopup_Trades:
        case eElementID::FranchiseSettingsPopup_Trades:
            settings.Trades().HandleStepperEvent(step);
            break;
        default:
            settings.Injuries().HandleStepperEvent(step);
            break;
    }
}

}  // namespace

ENGINE_TYPE(NewSeasonSettingsVariables, PopupUIView) {
    type.Method("DestroyThisObject", &NewSeasonSettingsVariables::DestroyThisObject);
}

ENGINE_TYPE(NewSeasonSettingsPopupUIController, PopupUIController) {}

ENGINE_TYPE(FranchiseSettingsVariables, MenuUIView) {
    using V = FranchiseSettingsVariables;
    ENGINE_FIELD(SettingsUIElements);
    ENGINE_FIELD(ScreenTitle);
    ENGINE_FIELD(DescriptionLabel);
    ENGINE_FIELD(DescriptionLabel_Mobile);
    type.Method("OnResetPopupsClicked", &V::OnResetPopupsClicked);
    type.Method("OnLocalize", &V::OnLocalize);
}

// The new franchise's settings.

void NewSeasonSettingsVariables::SaveSteppers() {
    // Static, because both windows use it: the popup from its select and back callbacks, the panel
    // from SaveSettings. It reads the models and not the steppers, so it needs no window at all.
    GlobalData* global = GlobalData::Instance();
    if (global == nullptr) {
        return;
    }
    SettingsModels& settings = App::M().Settings();
    global->SetInjurySetting(settings.Injuries().GetValue());
    global->SetTradesSetting(settings.Trades().GetValue());
    User* user = UISession::MainUser();
    // Without a user the global record already holds the new values, but nothing is written to a
    // save.
    if (user == nullptr) {
        return;
    }
    const eGameMode mode = GameSetup::Current().GameMode();
    const auto franchise = user->GameProgress()->Franchise();
    const auto postseason = user->GameProgress()->StandalonePostseason();
    // Only a season that is set up has its saves touched. Before that, the choice stays in the
    // global record alone.
    if (mode == eGameMode::Franchise && franchise && franchise->CurrentSeason() &&
        franchise->CurrentSeason()->Initialized()) {
        // The test is on the value now in force, not on a change of it: with injuries already off,
        // saving a new trades setting clears them again. The clearing comes before the save, so
        // that the save is asked for with the injuries gone.
        if (!InjurySettingExt::Enabled(global->InjurySetting())) {
            franchise->ClearAllInjuries();
            user->SaveFranchiseCoreData();
        }
        user->SaveOptionsData();
    } else if (mode == eGameMode::Postseason && postseason && postseason->Initialized()) {
        if (!InjurySettingExt::Enabled(global->InjurySetting())) {
            postseason->ClearAllInjuries();
            user->SavePostseasonData();
        }
        user->SaveOptionsData();
    }
}

void NewSeasonSettingsVariables::UpdateTeamColor(eTeam team) {
    for (MatchTeamColor* colour : GetNode().GetComponentsInChildren<MatchTeamColor>(true)) {
        colour->SetToTeam(team);
    }
}

void NewSeasonSettingsVariables::DestroyThisObject() {
    engine::Destroy(&GetNode());
}

// Sets up the popup's controller first, then each button, then the controller's callbacks. The
// base class starts last, when the steppers already hold their choices and values.
void NewSeasonSettingsVariables::OnStart() {
    const Device device = App::M().Device().Primary();
    if (PopupController() != nullptr) {
        PopupController()->Init(this, nullptr, nullptr);
    } else {
        Init();
    }
    SetControllerIndex(device);
    UICameraController* selection = UIKitExtensions::GetController(device);
    for (engine::Node* button : Buttons()) {
        UIElement* element = button->GetComponent<UIElement>();
        if (element == nullptr) {
            continue;
        }
        // The selection moves along with the loop, so the last active button is the one left
        // selected: with three active, the third. This stands before the stepper test because
        // plain buttons count too.
        if (selection != nullptr && button->IsActiveInHierarchy()) {
            selection->SetCurrentSelection(button);
        }
        auto* stepper = button->GetComponent<UIButtonStepper>();
        // A plain button is initialised here; a stepper gets its Init from BindSettingToModel,
        // once it has its choices.
        if (stepper == nullptr) {
            element->Init();
            continue;
        }
        const eElementID id = UIElementID::Of(button);
        Model* model = App::M().Settings().GetModel(id);
        if (model == nullptr) {
            continue;
        }
        BindSettingToModel(*stepper, *model, device);
        // A stepper of any other setting gets its model's choices, but neither a starting value
        // nor a step handler here.
        if (IsNewSeasonSetting(id)) {
            // The value goes in before the handler is added, so setting it cannot come back
            // through that handler as a step of the model.
            stepper->SetValue(SettingValueIndexOf(id), true);
            stepper->OnStepperEvent.Add(this, [id](StepperEvent step) { StepSettingModel(id, step); });
        }
    }
    if (auto* controller = dynamic_cast<NewSeasonSettingsPopupUIController*>(PopupController())) {
        // Both ways out save, so back does not undo a choice. The controller raises either event
        // before it closes.
        controller->OnSelectCB.Add(this, [] { SaveSteppers(); });
        controller->OnBackCB.Add(this, [] { SaveSteppers(); });
        Input().AddEventReceiver(UIInputType::ANALOG_VERTICAL, controller,
                                 &NewSeasonSettingsPopupUIController::HandleDirectionalInput);
        Input().AddEventReceiver(UIInputType::DPAD_VERTICAL, controller,
                                 &NewSeasonSettingsPopupUIController::HandleDirectionalInput);
    }
    PopupUIView::OnStart();
}

bool NewSeasonSettingsPopupUIController::HandleSelectInput(UIElement* element, Device, UIInputType,
                                                           UIInputState state) {
    // Select on a stepper steps it; only the popup's own select closes it.
    if (state != UIInputState::DOWN || _closed || (element != nullptr && element->id() != _popupView->id())) {
        return false;
    }
    // Set before the callbacks run and shared with the back handler, so that a second press, or
    // select and back close together, saves and closes only once.
    _closed = true;
    OnSelectCB.Raise();
    Close();
    return true;
}

bool NewSeasonSettingsPopupUIController::HandleBackInput(UIElement*, Device, UIInputType, UIInputState state) {
    // Back is refused while the popup model reports IsTrc; select has no such condition.
    if (state != UIInputState::DOWN || _closed || App::M().Popup().IsTrc()) {
        return false;
    }
    _closed = true;
    OnBackCB.Raise();
    Close();
    return true;
}

bool NewSeasonSettingsPopupUIController::HandleDirectionalInput(UIElement*, Device device, UIInputType,
                                                                UIInputState state) {
    // For a vertical input the state is the direction, not a press or release: it goes on to
    // GetSelection to find the next node up or down. Only the primary device may move the
    // selection.
    if ((state != UIInputState::UP && state != UIInputState::DOWN) || device != App::M().Device().Primary()) {
        return false;
    }
    if (UICameraController* selection = UIKitExtensions::GetController(device)) {
        if (engine::Node* next = selection->GetSelection(state)) {
            selection->SetCurrentSelection(next);
        }
    }
    // Counts as handled even where there is no next node, as at the end of the rows; the selection
    // then stays where it is.
    return true;
}

// The view may be gone before its controller, in which case the controller's own device is used.
void NewSeasonSettingsPopupUIController::OnDestroy() {
    // The selection of the device that held the popup goes back to the screen beneath.
    const Device device = _popupView ? _popupView->ControllingDevice().Value() : UserDevice();
    if (UICameraController* selection = UIKitExtensions::GetController(device)) {
        selection->Reset();
    }
    PopupUIController::OnDestroy();
}

// The hub's settings panel.

void FranchiseSettingsVariables::OnCreate() {
    MenuUIView::OnCreate();
    View = UIScreenFactory::Get<SeasonHubView>(UIScreenID::eSeasonHub);
    // May stay null. UpdateSeason closes the panel through this menu when there is one, and
    // otherwise through the popup that holds the panel.
    MenuMgr = GetNode().GetComponentInChildren<MenuManager>(true);
    // Must be settled before OnStart, which uses it for the rows, their key navigation and the
    // selection; back presses and the user whose saves are awaited are looked up by it too.
    _primaryDevice = View ? View->PrimaryDevice() : App::M().Device().Primary();
    SetScreenTitle();
    // These sources do not belong to the panel and may outlast it, so each handler goes through
    // _subscriptions, which OnDestroy clears.
    _subscriptions.Add(App::M().Popup().Data().View().OnValueChanged, this,
                       &FranchiseSettingsVariables::OnPopupCurrentViewChanged);
    if (UIManager::IsValid()) {
        _subscriptions.Add(UIManager::Instance()->OnQuit, this, &FranchiseSettingsVariables::OnGameClosing);
        _subscriptions.Add(UIManager::Instance()->OnPause, this, &FranchiseSettingsVariables::OnApplicationPaused);
    }
}

void FranchiseSettingsVariables::SetScreenTitle() const {
    if (ScreenTitle) {
        // A window over the hub is named by what it holds; the path to it belongs to the title bar of a screen.
        ScreenTitle->SetText(engine::Localize("NewSeasonSettingsTitle"));
    }
}

void FranchiseSettingsVariables::OnStart() {
    MenuUIView::OnStart();
    if (IsSettingsSeasonMode(GameSetup::Current().GameMode())) {
        InitUIElements();
    }
    // Follows InitUIElements, which hides the rows that the platform lacks: EnableInputs leaves
    // the hit areas of hidden rows alone.
    EnableInputs(true);
    // TradesStepper and InjuriesStepper are set only by BindStepper, so outside the season modes
    // no description is shown.
    if (TradesStepper) {
        ShowTradesDescription(App::M().Settings().Trades().GetValueIndex());
    }
    if (InjuriesStepper) {
        ShowInjuriesDescription(App::M().Settings().Injuries().GetValueIndex());
    }
    if (UICameraController* selection = UIKitExtensions::GetController(_primaryDevice)) {
        // The stepper that the panel opens on shows its description already.
        engine::Node* current = selection->CurrentSelection();
        if (current != nullptr && ((TradesStepper && current == &TradesStepper->GetNode()) ||
                                   (InjuriesStepper && current == &InjuriesStepper->GetNode()))) {
            _selected = current;
        }
        // Added after _selected is filled in, so that a first event naming the same stepper counts
        // as no change.
        _subscriptions.Add(selection->OnCurrentSelectionChanged, this, &FranchiseSettingsVariables::OnStepperSelected);
    }
}

void FranchiseSettingsVariables::InitUIElements() {
    // The models outlive the panel and may still hold what another season's panel left in them: the steppers start
    // from the settings in force, so that saving a change of one does not write the other's old value.
    SettingsModels& settings = App::M().Settings();
    if (const GlobalData* global = GlobalData::Instance()) {
        settings.Injuries().SetValue(global->InjurySetting());
        settings.Trades().SetValue(global->TradesSetting());
    }
    for (const engine::Ref<engine::Node>& element : SettingsUIElements) {
        if (!element) {
            continue;
        }
        UIElement* setting = element->GetComponent<UIElement>();
        if (UIController* controller = setting != nullptr ? setting->Controller() : nullptr) {
            // A setting that this platform does not have is neither shown nor saved.
            if (!controller->IsPlatformCompatible()) {
                element->SetActive(false);
                continue;
            }
            controller->SetUserDevice(_primaryDevice);
            controller->Init(setting, nullptr, nullptr);
        }
        if (auto* navigation = element->GetComponent<engine::KeyNavigation>()) {
            navigation->SetController(engine::ToInt(_primaryDevice));
        }
        // Reached only by rows that were kept, so navigation never holds a setting hidden above.
        SettingNav.push_back({element});
        UIElement* row = SettingRowOf(*element);
        if (row == nullptr) {
            continue;
        }
        if (auto* stepper = dynamic_cast<UIButtonStepper*>(row)) {
            BindStepper(*stepper);
        }
        // Added after BindStepper has put in the starting value, so that opening the panel does
        // not mark it as changed. With _dirty still false, back closes the panel without a write.
        row->OnValueChanged.Add(this, [this](const UIElementValue*) { _dirty = true; });
    }
}

void FranchiseSettingsVariables::BindStepper(UIButtonStepper& stepper) {
    const eElementID id = UIElementID::Of(&stepper.GetNode());
    // Other button steppers keep what their own controller set up; only these two have a model and
    // a description here.
    if (id != eElementID::FranchiseSettingsPopup_Trades && id != eElementID::FranchiseSettingsPopup_Injuries) {
        return;
    }
    const bool trades = id == eElementID::FranchiseSettingsPopup_Trades;
    BindSettingToModel(stepper, *App::M().Settings().GetModel(id), _primaryDevice);
    stepper.SetValue(SettingValueIndexOf(id), true);
    // The model steps first and its index is read back afterwards, so the description follows what
    // the model accepted. If trades comes back as 1, the text is the one for limited trades.
    stepper.OnStepperEvent.Add(this, [this, id, trades](StepperEvent step) {
        StepSettingModel(id, step);
        _dirty = true;
        const int index = SettingValueIndexOf(id);
        if (trades) {
            framework::Log::Info("OnTradesValueChange");
            ShowTradesDescription(index);
        } else {
            framework::Log::Info("OnInjuriesValueChange");
            ShowInjuriesDescription(index);
        }
    });
    (trades ? TradesStepper : InjuriesStepper) = &stepper;
}

void FranchiseSettingsVariables::ShowTradesDescription(int value) {
    // The keys must keep the order of the trades model's choices, since its value index picks the
    // text. Three keys allow 0 to 2; any other index leaves the label's text as it was.
    constexpr std::array kKeys = {"TradesSettingDescriptionUnrestricted", "TradesSettingDescriptionLimited",
                                  "TradesSettingDescriptionStrict"};
    _descriptionState = eDisp::Trades;
    if (value < 0 || value >= std::ssize(kKeys)) {
        return;
    }
    // A template may show one description label only; each description then goes where it can be read.
    engine::Label* label = DescriptionLabel_Mobile ? DescriptionLabel_Mobile.Get() : DescriptionLabel.Get();
    if (label != nullptr) {
        label->SetText(engine::Localize(kKeys[static_cast<std::size_t>(value)]));
    }
}

void FranchiseSettingsVariables::ShowInjuriesDescription(int value) {
    // Four keys in the order of the injuries model's choices, so 0 to 3 are valid and 0 is the
    // text for injuries off.
    constexpr std::array kKeys = {"InjurySettingDescriptionOff", "InjurySettingDescriptionMinor",
                                  "InjurySettingDescriptionMedium", "InjurySettingDescriptionSevere"};
    _descriptionState = eDisp::Injuries;
    if (value < 0 || value >= std::ssize(kKeys)) {
        return;
    }
    // Prefers the opposite label to the trades text. With both labels present the two descriptions
    // stand side by side; with one, they share it and the later text replaces the earlier.
    engine::Label* label = DescriptionLabel ? DescriptionLabel.Get() : DescriptionLabel_Mobile.Get();
    if (label != nullptr) {
        label->SetText(engine::Localize(kKeys[static_cast<std::size_t>(value)]));
    }
}

// Turns selection events into leave and arrive calls for the two steppers. Going from trades to
// injuries calls OnTradesSelect(false), then OnInjuriesSelect(true). _selected is one of the two
// steppers or null.
void FranchiseSettingsVariables::OnStepperSelected(engine::Node* selected) {
    engine::Node* trades = TradesStepper ? &TradesStepper->GetNode() : nullptr;
    engine::Node* injuries = InjuriesStepper ? &InjuriesStepper->GetNode() : nullptr;
    // The stepper left is told first, then the one arrived at.
    if (_selected && _selected.Get() != selected) {
        if (_selected.Get() == trades) {
            OnTradesSelect(false);
        } else if (_selected.Get() == injuries) {
            OnInjuriesSelect(false);
        }
    }
    // Any other node, or none, counts as off the steppers and empties _selected, so coming back to
    // the same stepper is a fresh arrival.
    const bool onStepper = selected != nullptr && (selected == trades || selected == injuries);
    if (onStepper && _selected.Get() == selected) {
        return;
    }
    _selected = onStepper ? selected : nullptr;
    if (onStepper) {
        if (selected == trades) {
            OnTradesSelect(true);
        } else {
            OnInjuriesSelect(true);
        }
    }
}

void FranchiseSettingsVariables::OnTradesSelect(bool selected) {
    framework::Log::Info("OnTradesSelect selected: {0}", selected);
    // _descriptionState tells whose text was put up last. Arriving writes only if that was not
    // trades, and leaving clears only if it was, so a late leave cannot wipe the injuries text.
    if (selected && _descriptionState != eDisp::Trades) {
        ShowTradesDescription(App::M().Settings().Trades().GetValueIndex());
    } else if (!selected && _descriptionState == eDisp::Trades) {
        _descriptionState = eDisp::None;
        if (DescriptionLabel) {
            DescriptionLabel->SetText({});
        }
    }
}

void FranchiseSettingsVariables::OnInjuriesSelect(bool selected) {
    framework::Log::Info("OnInjuriesSelect selected: {0}", selected);
    if (selected && _descriptionState != eDisp::Injuries) {
        ShowInjuriesDescription(App::M().Settings().Injuries().GetValueIndex());
    } else if (!selected && _descriptionState == eDisp::Injuries) {
        // Back to None, so that the next arrival on the stepper writes its text again.
        _descriptionState = eDisp::None;
        if (DescriptionLabel) {
            DescriptionLabel->SetText({});
        }
    }
}

void FranchiseSettingsVariables::OnPopupCurrentViewChanged(PopupUIView*) {
    // The panel is itself in a popup: only another popup over it takes its input away.
    PopupUIView* top = App::M().Popup().View();
    // Suppose the panel sits in popup A. When B opens over it, the top is B and input goes off;
    // when B closes, the top is A again and input returns. With no popup at all, input is on.
    EnableInputs(top == nullptr || GetNode().GetComponentInParent<PopupUIView>() == top);
}

void FranchiseSettingsVariables::EnableInputs(bool enable) {
    if (enable == InputsEnabled) {
        return;
    }
    framework::Log::Info("FranchiseSettingsVariables.EnableInputs {0} -> {1}", InputsEnabled, enable);
    // Besides the steppers and hit areas below, this flag gates the back key in UpdateSeasonInput,
    // so a popup on top does not close the panel beneath it.
    InputsEnabled = enable;
    for (const engine::Ref<engine::Node>& element : SettingsUIElements) {
        if (!element) {
            continue;
        }
        if (auto* stepper = element->GetComponent<UIButtonStepper>()) {
            stepper->SetEnabled(enable);
        }
        const UIElement* setting = element->GetComponent<UIElement>();
        if (setting != nullptr && setting->Controller() != nullptr && element->IsActive()) {
            for (engine::HitArea* collider : element->GetComponentsInChildren<engine::HitArea>(true)) {
                collider->SetEnabled(enable);
            }
        }
    }
}

void FranchiseSettingsVariables::OnResetPopupsClicked() {
    App::M().Onboarding().Reset();
}

void FranchiseSettingsVariables::OnAnimationCallback(int animationId) {
    // Listeners are told before the node is destroyed, so they can still reach the panel. The id
    // is cast straight to the enum, so the animation's numbers must match its values.
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
    if (static_cast<eAnimationList>(animationId) == eAnimationList::Outro) {
        engine::Destroy(&GetNode());
    }
}

void FranchiseSettingsVariables::OnUpdate() {
    MenuUIView::OnUpdate();
    if (IsSettingsSeasonMode(GameSetup::Current().GameMode())) {
        // Saving is advanced before input is read, so a save asked for by a back press is first
        // checked on the next frame.
        UpdateSeason();
        UpdateSeasonInput();
    }
}

void FranchiseSettingsVariables::UpdateSeasonInput() {
    const bool back = InputManagerAbstractionLayer::Instance()->GetButtonDown(
        InputUtils::GetInputName(InputUtils::eInput::UI_Back, _primaryDevice));
    // NeedClose stays set until the panel closes, so further presses during the save do nothing.
    if (InputsEnabled && back && !NeedClose) {
        NeedClose = true;
        SaveSettings();
    }
}

void FranchiseSettingsVariables::SaveSettings() {
    // A save already under way is not started again, and a panel that nobody changed writes
    // nothing; the state then stays Idle and UpdateSeason can close at once.
    if (_saveState != eSaveState::Idle || !_dirty) {
        return;
    }
    _saveState = eSaveState::Options;
    for (const engine::Ref<engine::Node>& element : SettingsUIElements) {
        // Rows hidden as unsupported on this platform are inactive and are passed over.
        UIElement* row = element && element->IsActive() ? SettingRowOf(*element) : nullptr;
        if (row != nullptr && row->Controller() != nullptr) {
            row->Controller()->Save();
        }
    }
    NewSeasonSettingsVariables::SaveSteppers();
    // Saved for the user of the panel's device, the same one whose saving UpdateSeason waits for.
    if (User* user = Session::Current().FindUser(_primaryDevice)) {
        user->SaveOptionsData();
    }
}

void FranchiseSettingsVariables::OnGameClosing() {
    // No frame follows to write the rest in turn, so what closing the panel writes is asked for at once.
    SaveSettings();
    // Options here means that the second stage is still owed, whether this call began the save or
    // a back press did. Idle means nothing changed, and GameProgress that the second stage was
    // already asked for.
    if (_saveState != eSaveState::Options) {
        return;
    }
    // Marks the save as finished, so that if the game was only paused, UpdateSeason does not write
    // the second stage again.
    _saveState = eSaveState::Idle;
    if (User* user = UISession::MainUser()) {
        user->SaveGameProgressData();
        user->SaveFranchiseCoreData();
    }
}

void FranchiseSettingsVariables::OnApplicationPaused(bool isPaused, Device) {
    if (isPaused) {
        OnGameClosing();
    }
}

void FranchiseSettingsVariables::UpdateSeason() {
    User* user = Session::Current().FindUser(_primaryDevice);
    // Each stage ends when the user is no longer saving; a missing user counts as finished, so
    // that the panel does not wait forever. After back on a changed panel, one update moves
    // Options to GameProgress and asks for the season's saves, and a later one moves it to Idle.
    if (_saveState != eSaveState::Idle && (user == nullptr || !user->IsSavingUserData())) {
        if (_saveState == eSaveState::Options) {
            _saveState = eSaveState::GameProgress;
            UISession::MainUser()->SaveGameProgressData();
            UISession::MainUser()->SaveFranchiseCoreData();
        } else {
            _saveState = eSaveState::Idle;
        }
    }
    // Tested after the stage has advanced, so the panel closes in the same update that finds the
    // last save done.
    if (NeedClose && _saveState == eSaveState::Idle) {
        NeedClose = false;
        if (MenuMgr) {
            MenuMgr->DoBack();
        } else if (auto* popup = GetNode().GetComponentInParent<PopupUIView>();
                   popup != nullptr && popup->PopupController() != nullptr) {
            popup->PopupController()->Close();
        }
    }
}

void FranchiseSettingsVariables::OnDestroy() {
    _subscriptions.Clear();
    MenuUIView::OnDestroy();
}

}  // namespace game
