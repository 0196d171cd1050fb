/*
 * Connects one side's uniform figure to its screen and stepper, and holds a stage of figures at a
 * fixed place and scale.
 */
#include "game/ui/screens/preparation/uniforms/team_selection_uniform_model_segment.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "game/ui/screens/preparation/uniforms/uniform_ui_controller.h"

namespace game {

ENGINE_TYPE(TeamSelectionUniformModelSegment, SegmentUIView) {
    ENGINE_FIELD(teamSelectUniformModel);
}

ENGINE_TYPE(FigureStage, engine::Component) {
    ENGINE_FIELD(_worldPosition);
}

void TeamSelectionUniformModelSegment::Init(TeamSelectUniformModel::eTeamSelectModelType modelType,
                                            engine::Ref<TeamSelectUniformModel>& playerModel, engine::Node& camera,
                                            UniformUIButtonStepperController& stepperController) {
    GetNode().SetLocalPosition(engine::kZero);
    GetNode().SetLocalRotation(engine::kNoRotation);
    teamSelectUniformModel->teamSelectModelType = modelType;
    teamSelectUniformModel->playerCamera = &camera;
    // The screen and the stepper must share this one figure, or steps would dress another than the
    // one shown.
    playerModel = teamSelectUniformModel;
    stepperController.teamSelectUniformModel = teamSelectUniformModel;
}

void FigureStage::OnLateUpdate() {
    engine::Node& stage = GetNode();
    // Cancels the parent's scale: 0.01 above gives 100 here, and the product is 1. A stage without
    // a parent keeps its own scale.
    if (stage.Parent() != nullptr) {
        stage.SetLocalScale(engine::kOne / stage.Parent()->WorldScale());
    }
    stage.SetPosition(_worldPosition);
}

}  // namespace game
