#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace game {

class VozazeziTrajectory;

/// Sets off fireworks from its node's children for each home run of the derby.
class FireworksManager : public engine::Component {
public:
    /// The display begins shortly before the ball comes down, and ends with `host`.
    void CelebrateHomeRun(const VozazeziTrajectory& path, engine::Component& host);

    void OnStart() override;

private:
    ENGINE_DESCRIBED(FireworksManager);

    engine::Routine ShowFireworks(float delay);

    /// How long a burst of fireworks stays before it is removed.
    float lifespan = 10.0f;
    engine::Ref<engine::Node> fireworksTemplate;
    std::vector<engine::Ref<engine::Node>> locators;
};

}  // namespace game
