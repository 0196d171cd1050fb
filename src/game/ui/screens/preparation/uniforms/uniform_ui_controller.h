#pragma once

#include "engine/core/math.h"
#include "game/data/teams/team.h"
#include "game/data/teams/uniform.h"
#include "game/match/scoring/records/team_side.h"
#include "game/ui/framework/controllers/ui_controller.h"

namespace game {

class TeamSelectUniformModel;
class UIButtonStepper;
class UniformModel;
struct UIElementValue;

/// Keeps one side's choice of uniform, and saves it into the uniform model.
class UniformUIController : public UIController {
public:
    eTeam Team() const { return _team; }
    void SetTeam(eTeam team) { _team = team; }
    TeamSide Side() const { return _side; }
    void SetSide(TeamSide side) { _side = side; }
    eUniformType Type() const { return uniformType; }
    void SetType(eUniformType type) { uniformType = type; }
    game::PlayingUser Player() const { return _player; }
    void SetPlayer(game::PlayingUser player) { _player = player; }

    // The model's values for this side.
    static UniformModel& Model();
    eUniform Uniform() const;
    void SetUniform(eUniform uniform) const;
    eUniformType UniformType() const;

    /// Moves to a side, with the club that the model has there and that side's standard uniform.
    void TakeSide(TeamSide side);

    void Save() override;
    virtual void HandleTeamValueChanged(TeamSide side, eTeam team);
    virtual void SetUniformTexture(eTeam team, eUniformType type) {}

    // Every value of the control stands for a uniform type as it is, so nothing is narrowed.
    static eUniformType FilterSetValue(eUniformType type) { return type; }
    static int FilterSetValueRaw(int value) { return value; }

protected:
    eTeam _team = eTeam::None;
    TeamSide _side = TeamSide::Home;
    eUniformType uniformType = eUniformType::Home;
    game::PlayingUser _player = game::PlayingUser::Player1;

private:
    ENGINE_DESCRIBED(UniformUIController);
};

/// Offers a club's uniforms on a stepper, and dresses the figure beside it in the chosen one.
class UniformUIButtonStepperController : public UniformUIController {
public:
    engine::Ref<TeamSelectUniformModel> teamSelectUniformModel;

    void Init(UIElement* element, framework::GFContextComponent* component, UIScreenView* view) override;
    /// Fills the stepper for the current club, and shows it.
    void PlayerModelUpdated();
    /// The stepper stays hidden until the figure has been dressed.
    void HandleTeamValueChanged(TeamSide side, eTeam team) override;
    void SetUniformTexture(eTeam team, eUniformType type) override;

    /// Steps to a type as the user would, if the club offers it on this side.
    void Choose(eUniformType type);
    /// -1 when it is not offered.
    int GetStepperIndexByType(eUniformType type) const;
    void ToggleBreadcrumbVisibility(bool visible) const;
    float GetBreadcrumbAlpha(int step, int breadcrumb) const;
    void ApplyTeamColor(const engine::Color& color) const;
    /// Also makes the stepper its device's selection.
    void Resume();
    void Suspend() const;

    void OnCreate() override;

private:
    ENGINE_DESCRIBED(UniformUIButtonStepperController);

    /// False for a club that has no uniform for this side.
    bool LoadEntries();
    eUniformType TypeAt(int position) const;
    void HandleValueChanged(const UIElementValue* value);
    void DressSeasonFigure(eUniform uniform) const;

    engine::Ref<UIButtonStepper> _stepper;
};

}  // namespace game
