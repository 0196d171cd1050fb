/*
 * Builds a scene node with a line through the given points, which removes itself when the play is
 * reset.
 */
#include "game/ball/trajectory/trajectory_line.h"

#include <utility>

#include "engine/core/data/registry.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "game/match/ball_game_model.h"

namespace game {

ENGINE_TYPE(TrajectoryLine, engine::Component) {}

engine::Ref<engine::Node> TrajectoryLine::Create(std::string name, std::vector<engine::Vec3> points,
                                                 engine::Color color) {
    engine::Node* node = engine::CreateNode(std::move(name));
    auto* line = node->AddComponent<engine::LineRenderer>();
    line->points = std::move(points);
    line->startWidth = line->endWidth = kWidth;
    line->startColor = line->endColor = color;
    node->AddComponent<TrajectoryLine>();
    return node;
}

void TrajectoryLine::OnCreate() {
    // Without a match model there is no reset to listen for, and this component then does not
    // remove the line.
    if (BallGameModel::IsValid()) {
        _subscriptions.Add(BallGameModel::Instance()->OnPlayReset, this, &TrajectoryLine::OnPlayReset);
    }
}

void TrajectoryLine::OnPlayReset(bool /*newHalfInning*/, bool /*newBatter*/) {
    // Unsubscribing first keeps further resets from reaching a component whose node is on its way
    // out.
    _subscriptions.Clear();
    engine::Destroy(&GetNode());
}

}  // namespace game
