#pragma once

#include <vector>

#include "framework/scene/kelm_game_object.h"

namespace engine {
class Collider;
class Renderer;
class RigidBody;
}  // namespace engine

namespace game {

class BallGameModel;

/// How the bat is thrown; directions are in world space.
struct BatDropData {
    ENGINE_DESCRIBED(BatDropData);

    /// The direction in which the dropped bat is pushed, in the world.
    engine::Vec3 ForceDir{0.0f};
    /// The factor on the push given to the dropped bat.
    float ForceSpeed = 0.0f;
    /// The axis about which it is spun, in the world.
    engine::Vec3 TorqueDir{0.0f};
    /// The factor on the spin given to it.
    float TorqueSpeed = 0.0f;
};

/// The loose bat that the batter lets go of as he starts to run.
class VozazeziBatDrop : public framework::Kelm_GameObject {
public:
    /// The match that made the bat takes it. Until then it drops nowhere.
    void SetMatch(BallGameModel& match);
    /// Only the bat of its match drops.
    void Drop(const engine::Node& location, int dropId);
    void Reset();

    void OnCreate() override;
    void OnDestroy() override;

private:
    ENGINE_DESCRIBED(VozazeziBatDrop);

    engine::Ref<BallGameModel> _match;
    std::vector<BatDropData> _batDropData;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::RigidBody> _rigidBody;
    engine::Ref<engine::Collider> _collider;
};

}  // namespace game
