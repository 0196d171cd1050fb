/*
 * Binds the rows of the match options popup to the shared settings models and copies those models
 * into GameSetup when the popup is destroyed. OnStart fills each offered row through Connect,
 * after which a step of the row writes straight to its model. The models therefore hold the
 * pending choices while the popup is open, and GameSetup changes only when OnDestroy reaches
 * Commit. An instance that OnStart did not fill commits nothing.
 */
#include "game/ui/screens/preparation/teams/popup_team_selection_options_variables.h"

#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "game/boot/records/global_data.h"
#include "game/match/setup/game_setup.h"
#include "game/online/multiplayer_manager.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/screens/options/settings_models.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {

namespace {

engine::Ref<Popup_TeamSelectionOptionsVariables>& LiveOptionsPopup() {
    return engine::Global<engine::Ref<Popup_TeamSelectionOptionsVariables>>();
}

}  // namespace

ENGINE_TYPE(Popup_TeamSelectionOptionsVariables, PopupUIView) {
    ENGINE_FIELD(gameLengthArrowRight_Mobile);
    ENGINE_FIELD(gameLengthArrowLeft_Mobile);
}

Popup_TeamSelectionOptionsVariables* Popup_TeamSelectionOptionsVariables::CurrentInstance() {
    return LiveOptionsPopup();
}

void Popup_TeamSelectionOptionsVariables::OnCreate() {
    // A second popup destroys its own node and leaves the global pointing at the first.
    if (LiveOptionsPopup()) {
        engine::Destroy(&GetNode());
        return;
    }
    LiveOptionsPopup() = this;
    _isSeasonGame = GameSetup::Current().IsSeasonMode();
}

void Popup_TeamSelectionOptionsVariables::OnStart() {
    // Stops a duplicate that OnCreate turned away before it can touch the shared models or set
    // _isFilled.
    if (CurrentInstance() != this) {
        return;
    }
    SetControllerIndex(App::M().Device().Primary());
    const GameSetup& setup = GameSetup::Current();
    if (DefaultStadiumSelection == eTeam::None && setup.StadiumOverrideTeam() == eTeam::None) {
        DefaultStadiumSelection = setup.TeamSelectRightTeam;
    }

    SettingsModels& settings = App::M().Settings();
    settings.Stadium().GetCommonDataArray();
    settings.Stadium().SetValue(setup.StadiumOverrideTeam() != eTeam::None ? setup.StadiumOverrideTeam()
                                                                           : DefaultStadiumSelection);
    Connect(eElementID::TeamSelectionOptionsPopup_GameLength, settings.GameLength(), !_isSeasonGame);
    for (const engine::Ref<engine::Node>& arrow : {gameLengthArrowRight_Mobile, gameLengthArrowLeft_Mobile}) {
        if (arrow && _isSeasonGame) {
            arrow->SetActive(false);
        }
    }
    Connect(eElementID::TeamSelectionOptionsPopup_MercyRule, settings.MercyRule(), true);
    Connect(eElementID::TeamSelectionOptionsPopup_TimeOfDay, settings.TimeOfDay(), true);
    Connect(eElementID::TeamSelectionOptionsPopup_Stadium, settings.Stadium(), !_isSeasonGame);
    _isFilled = true;

    PopupUIView::OnStart();
    ResetButtonSelection();
    Input().AddEventReceiver(UIInputType::BACK, this, &Popup_TeamSelectionOptionsVariables::DisableStepperInput);
}

// The handler keeps references to the model and the stepper, so both must outlive the
// subscription. A row that is missing or not offered gets no handler, and its model keeps the
// value it had.
template <class TModel>
void Popup_TeamSelectionOptionsVariables::Connect(eElementID id, TModel& model, bool isOffered) {
    engine::Node* row = GetButton(id);
    if (row == nullptr) {
        return;
    }
    row->SetActive(isOffered);
    if (!isOffered) {
        return;
    }
    auto& stepper = *row->GetComponent<UIButtonStepper>();
    stepper.SetDevice(ControllingDevice().Value());
    stepper.SetData(model.GetCommonDataArray());
    stepper.Init();
    // A negative index falls back to the first entry. The handler is added after this call, so
    // filling the row does not write to the model.
    stepper.SetValue(std::max(model.GetValueIndex(), 0), false);
    stepper.OnValueChanged.Add(this, [&model, &stepper](const UIElementValue*) {
        model.SetValue(model.Data().Values.at(stepper.GetValue(true)));
    });
}

bool Popup_TeamSelectionOptionsVariables::DisableStepperInput(UIElement* element, Device device, UIInputType type,
                                                              UIInputState state) {
    if (state != UIInputState::DOWN || device != ControllingDevice().Value()) {
        return false;
    }
    for (UIButtonStepper* stepper : GetComponentsInChildren<UIButtonStepper>()) {
        stepper->Input().Suspend();
    }
    return true;
}

void Popup_TeamSelectionOptionsVariables::OnDestroy() {
    // Commit uses the GlobalData instance, so it is skipped once that is no longer valid.
    if (_isFilled && GlobalData::IsValid()) {
        Commit();
    }
    PopupUIView::OnDestroy();
}

void Popup_TeamSelectionOptionsVariables::Commit() const {
    SettingsModels& settings = App::M().Settings();
    GameSetup& setup = GameSetup::Current();
    GlobalData::Instance()->SetRosterSize(kFullRosterSize);
    // A season hides this row, so the model must already hold the season's innings;
    // SetDefaultTeamSelectGameOptions copies them there.
    setup.SetNbInnings(settings.GameLength().GetValue());
    setup.SetMercyRule(settings.MercyRule().GetValue());
    setup.SetDayTime(settings.TimeOfDay().GetValue() == eDayOrNight::Day);
    if (!_isSeasonGame) {
        const eTeam stadium = settings.Stadium().GetValue();
        // The default stadium is stored as no override: if the default is the right team's,
        // picking that team gives None, and picking another club gives that club.
        setup.SetStadiumOverrideTeam(stadium == DefaultStadiumSelection ? eTeam::None : stadium);
    }
    if (setup.GameMode() == eGameMode::Friendly) {
        // Read back from the setup after the writes above, so the message carries the values just
        // committed.
        MultiplayerManager::SendRPC("RPC_TeamSelection_UpdateGameOptions", kFullRosterSize, setup.NbInnings(),
                                    setup.GetMercyRule(), setup.GetDayTime(), setup.StadiumOverrideTeam());
    }
}

}  // namespace game
