/*
 * Lets a user choose the uniform of one side, either plainly or with a stepper that also dresses a
 * figure. The stepper's entries are the types UniformModel lists for the club; a step turns its
 * position into a type, saves that to the shared model and redresses the figure if the type
 * changed. A change of club suspends the stepper, and PlayerModelUpdated, which the figure's load
 * callback runs on the team selection screen, refills the entries and resumes it. Positions and
 * types are different numbers, so TypeAt and GetStepperIndexByType convert between them.
 */
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"

#include <algorithm>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "framework/context/gf_context_component.h"
#include "framework/core/log.h"
#include "game/characters/records/uniform_info.h"
#include "game/characters/uniforms/team_select_uniform_model.h"
#include "game/data/i_season.h"
#include "game/save/game_progress.h"
#include "game/save/session.h"
#include "game/save/user.h"
#include "game/ui/framework/assets/menu_utils.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/preparation/teams/team_selection_view.h"
#include "game/ui/screens/preparation/uniforms/uniform_model.h"
#include "game/ui/selection/ui_kit_extensions.h"
#include "game/ui/steppers/ui_button_stepper.h"

namespace game {

using FigureKind = TeamSelectUniformModel::eTeamSelectModelType;

ENGINE_TYPE(UniformUIController, UIController) {
    ENGINE_FIELD(_side);
}

ENGINE_TYPE(UniformUIButtonStepperController, UniformUIController) {}

UniformModel& UniformUIController::Model() {
    return App::M().Uniform();
}

eUniform UniformUIController::Uniform() const {
    return Model().GetUniform(_side);
}

void UniformUIController::SetUniform(eUniform uniform) const {
    Model().SetUniform(_side, uniform);
}

eUniformType UniformUIController::UniformType() const {
    return Model().Data().GetUniformType(_side);
}

// Takes the club from the model before saving, because Save writes `_team` back. The type returns
// to the side's standard one.
void UniformUIController::TakeSide(TeamSide side) {
    _side = side;
    _team = Model().Data().GetTeam(side);
    uniformType = UniformModelData::StandardType(side);
    Save();
}

// Has to follow a change of `_team` or `uniformType`. It also passes the uniform on to the match
// setup and may unload the textures of the former club.
void UniformUIController::Save() {
    Model().Data().SetUniform(_side, _team, uniformType);
}

void UniformUIController::HandleTeamValueChanged(TeamSide side, eTeam team) {
    if (side != _side) {
        framework::Log::Warning(
            "HandleTeamValueChanged called for UniformUIController but _side: {0} does not match side: {1} for team: "
            "{2}",
            _side, side, team);
        return;
    }
    // The same club again changes nothing, so the chosen type survives.
    if (std::exchange(_team, team) == team) {
        return;
    }
    // Only Home and Away are fitted to the side; another type is carried over to the new club.
    if (uniformType == eUniformType::Home || uniformType == eUniformType::Away) {
        uniformType = UniformModelData::StandardType(side);
    }
    Save();
}

void UniformUIButtonStepperController::OnCreate() {
    _team = Model().Data().GetTeam(_side);
}

void UniformUIButtonStepperController::Init(UIElement* element, framework::GFContextComponent* component,
                                            UIScreenView* view) {
    UIController::Init(element, component, view);
    // The element must be a UIButtonStepper, as the reference cast throws for anything else.
    _stepper = &dynamic_cast<UIButtonStepper&>(*element);
    _stepper->SetDescription({});
    _stepper->SetIsLooping(true);
    LoadEntries();
    _stepper->Init(view);
    _stepper->getBreadcrumbAlpha = std::bind_front(&UniformUIButtonStepperController::GetBreadcrumbAlpha, this);
    _stepper->OnSetValue = &UniformUIController::FilterSetValueRaw;
    _stepper->OnValueChanged.Add(this, &UniformUIButtonStepperController::HandleValueChanged);
    if (view != nullptr && component != nullptr) {
        _stepper->SetEnabled(component->CanEnableElement(this));
        view->SetUIElementActive(&_stepper->GetNode(), _stepper->IsEnabled());
    }

    // Read first because PlayerModelUpdated selects by position, and a save on the way could
    // replace the stored type. Choose brings it back at the end.
    const eUniformType remembered = UniformType();
    PlayerModelUpdated();
    // A screen that has let its figures go keeps its steppers, which then dress nobody.
    if (!teamSelectUniformModel) {
        return;
    }
    // Added before UpdatePlayerData, so that a load finishing during that call is not missed. On
    // screens other than team selection the callback does nothing.
    teamSelectUniformModel->OnUniformModelLoaded.Add(this, [this] {
        if (UIScreenFactory::TeamSelectionViewInstance() != nullptr) {
            PlayerModelUpdated();
        }
    });
    teamSelectUniformModel->UpdatePlayerData(_side, _team);
    Choose(remembered);
}

// Replaces the entries even when the new list is empty, so the result must be checked before a
// position is used.
bool UniformUIButtonStepperController::LoadEntries() {
    _stepper->SetData(Model().GetCommonDataArray(_team, _side));
    return !_stepper->Data().empty();
}

eUniformType UniformUIButtonStepperController::TypeAt(int position) const {
    return static_cast<eUniformType>(_stepper->Data().at(static_cast<std::size_t>(position)).Uid);
}

void UniformUIButtonStepperController::PlayerModelUpdated() {
    if (!LoadEntries()) {
        return;
    }
    // The former position may lie beyond a shorter list: with three entries, 5 becomes 2. An empty
    // list would make the upper bound -1, hence the return above.
    const int position = engine::Clamp(_stepper->GetValue(true), 0, static_cast<int>(_stepper->Data().size()) - 1);
    // Set before SetValue, so that HandleValueChanged, if it is reached, finds the type unchanged
    // and does not dress the figure again from within its own load callback.
    uniformType = TypeAt(position);
    ToggleBreadcrumbVisibility(true);
    _stepper->UpdateStepper();
    _stepper->SetValue(position, true);
    _stepper->Input().Resume();
}

// A position outside the entries keeps the current type. The choice is saved in either case, but
// the figure is dressed only when the type differs.
void UniformUIButtonStepperController::HandleValueChanged(const UIElementValue* value) {
    const int position = dynamic_cast<const UIElement::IntValue&>(*value).Value;
    const eUniformType previous = uniformType;
    if (position >= 0 && position < std::ssize(_stepper->Data())) {
        uniformType = TypeAt(position);
        _stepper->SetToStep(position, true);
    }
    Save();
    if (uniformType != previous) {
        SetUniformTexture(_team, uniformType);
    }
}

void UniformUIButtonStepperController::HandleTeamValueChanged(TeamSide side, eTeam team) {
    if (side != _side) {
        framework::Log::Warning(
            "HandleTeamValueChanged called for teamSelectModelType: {0} but _side: {1} does not match side: {2} for "
            "team: {3}",
            teamSelectUniformModel ? teamSelectUniformModel->teamSelectModelType : FigureKind::Unknown, _side, side,
            team);
        return;
    }
    if (!_stepper) {
        framework::Log::Error("UniformUIButtonStepperController: _stepper is null");
    } else {
        // The entries still belong to the former club, so input stays off until PlayerModelUpdated
        // or Resume turns it on again.
        Suspend();
        uniformType = UniformModelData::StandardType(side);
        _stepper->SetValue(0, false);
        ToggleBreadcrumbVisibility(false);
        for (const StepperStep& step : _stepper->steps) {
            MenuUtils::SetActive(step.stepObject, false);
        }
    }
    // The stepper is back on its first entry, so the model must be too, even when the club is the same.
    _team = team;
    Save();
}

// On the team selection screen the side comes from the view, by the figure's kind, and not from
// `_side`. Without that screen the season's setup screens decide.
void UniformUIButtonStepperController::SetUniformTexture(eTeam team, eUniformType type) {
    // Once the screen has let go of its figure (on its way out), a step changes the choice only.
    if (!teamSelectUniformModel) {
        return;
    }
    const eUniform uniform = eUniformExtension::GetUniform(team, type);
    const TeamSelectionView* view = UIScreenFactory::TeamSelectionViewInstance();
    if (view == nullptr) {
        DressSeasonFigure(uniform);
        return;
    }
    const bool isPlayerOne = teamSelectUniformModel->teamSelectModelType == FigureKind::PlayerOne;
    const TeamSide side = view->SideOf(isPlayerOne ? game::PlayingUser::Player1 : game::PlayingUser::Player2);
    teamSelectUniformModel->UpdateModel(team, uniform, side);
    // Only the local user's figure is sent. It goes out under the opponent's number because that
    // is what this user is on the other device.
    if (isPlayerOne) {
        view->OnlineUpdateUniformType(TeamSelectionView::kOpponentFigure, team, uniform, side);
    }
}

// Dresses the figure only while one of the two setup screens exists. The season supplies both
// clubs and the side: if the user's club is not the home team, the PlayerOne figure is dressed for
// Away.
void UniformUIButtonStepperController::DressSeasonFigure(eUniform uniform) const {
    const bool isSettingUpGame = UIScreenFactory::Get(UIScreenID::eFranchiseGameSetup) != nullptr ||
                                 UIScreenFactory::Get(UIScreenID::ePostSeasonGameSetup) != nullptr;
    const FigureKind kind = teamSelectUniformModel->teamSelectModelType;
    if (!isSettingUpGame || kind == FigureKind::Unknown) {
        return;
    }
    const std::shared_ptr<ISeason> season = Session::Current().MainUser()->GameProgress()->ActiveSeason();
    const eTeam team = kind == FigureKind::PlayerOne ? season->CurrentUserTeam() : season->CompTeam();
    teamSelectUniformModel->UpdateModel(team, uniform, team == season->HomeTeam() ? TeamSide::Home : TeamSide::Away);
}

void UniformUIButtonStepperController::Choose(eUniformType type) {
    // LoadEntries has to run before the index is looked up, since the search goes through the
    // entries it fills. A type the club lacks leaves the stepper where it was.
    if (!_stepper || !LoadEntries() || GetStepperIndexByType(type) < 0) {
        return;
    }
    _stepper->UpdateStepper();
    _stepper->SetValue(GetStepperIndexByType(type), true);
}

// With Uids 1, 3 and 4, type 3 is at position 1 and type 0 gives -1.
int UniformUIButtonStepperController::GetStepperIndexByType(eUniformType type) const {
    const std::vector<CommonButtonData>& entries = _stepper->Data();
    const auto found = std::ranges::find(entries, engine::ToInt(type), &CommonButtonData::Uid);
    return found == entries.end() ? -1 : static_cast<int>(found - entries.begin());
}

void UniformUIButtonStepperController::ToggleBreadcrumbVisibility(bool visible) const {
    MenuUtils::SetActive(_stepper->breadcrumbContainer, visible);
}

float UniformUIButtonStepperController::GetBreadcrumbAlpha(int step, int breadcrumb) const {
    return step == breadcrumb ? 1.0f : _stepper->breadcrumbDeselectedAlpha;
}

void UniformUIButtonStepperController::ApplyTeamColor(const engine::Color& color) const {
    if (_stepper) {
        _stepper->ApplyTeamColor(color);
    }
}

// The selection moves to this stepper before its input resumes. If the device has no controller,
// the input resumes all the same.
void UniformUIButtonStepperController::Resume() {
    if (UICameraController* selection = UIKitExtensions::GetController(_stepper->Device())) {
        selection->SetCurrentSelection(&_stepper->GetNode());
    }
    _stepper->Input().Resume();
}

void UniformUIButtonStepperController::Suspend() const {
    _stepper->Input().Suspend();
}

}  // namespace game
