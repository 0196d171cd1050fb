#pragma once

#include <string>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}  // namespace engine

namespace game {

/// One piece of the ball's path drawn in the world, for a developer who turns the paths on in the configuration file.
/// It stays until the play is reset.
class TrajectoryLine : public engine::Component {
    ENGINE_DESCRIBED(TrajectoryLine);

public:
    static constexpr float kWidth = 0.05f;

    /// A node of that name with a line through the points.
    static engine::Ref<engine::Node> Create(std::string name, std::vector<engine::Vec3> points, engine::Color color);

protected:
    void OnCreate() override;

private:
    void OnPlayReset(bool newHalfInning, bool newBatter);

    engine::Subscriptions _subscriptions;
};

}  // namespace game
