#pragma once

#include "game/characters/uniforms/team_select_uniform_model.h"
#include "game/ui/widgets/segment_ui_view.h"

namespace game {

class UniformUIButtonStepperController;

/// The figure that shows one side's uniform.
class TeamSelectionUniformModelSegment : public SegmentUIView {
public:
    using UIElement::Init;
    void Init(TeamSelectUniformModel::eTeamSelectModelType modelType, engine::Ref<TeamSelectUniformModel>& playerModel,
              engine::Node& camera, UniformUIButtonStepperController& stepperController);

private:
    ENGINE_DESCRIBED(TeamSelectionUniformModelSegment);

    engine::Ref<TeamSelectUniformModel> teamSelectUniformModel;
};

/// Keeps a screen's figures, lights and cameras in metres and in one place, however the interface is scaled.
class FigureStage : public engine::Component {
public:
    void OnEnable() override { OnLateUpdate(); }
    void OnLateUpdate() override;

private:
    ENGINE_DESCRIBED(FigureStage);

    engine::Vec3 _worldPosition{0.0f};
};

}  // namespace game
