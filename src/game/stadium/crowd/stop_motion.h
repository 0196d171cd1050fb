#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class Material;
class Mesh;
}  // namespace engine

namespace game {

/// A clip that is played by swapping whole meshes.
class StopMotionAnimation {
public:
    explicit StopMotionAnimation(std::vector<std::shared_ptr<engine::Mesh>> frames) : _frames(std::move(frames)) {}

    const std::vector<std::shared_ptr<engine::Mesh>>& Frames() const { return _frames; }
    /// Never the last frame.
    int GetRandomFrameIndex() const;

private:
    std::vector<std::shared_ptr<engine::Mesh>> _frames;
    engine::Ref<engine::Animator> _model;
};

using StopMotionClip = std::shared_ptr<const StopMotionAnimation>;

/// The clips of one kind of spectator.
struct Spectator {
    ENGINE_NESTED_ENUM(eGender, Male, Female, Count);

    StopMotionClip Cheer;
    StopMotionClip CheerSit;
    StopMotionClip Sit;
    eGender Gender = eGender::Male;
};

/// One figure that plays such clips. Its owner steps and draws it.
class StopMotion {
public:
    StopMotion(engine::Vec3 position, engine::Quat rotation, std::shared_ptr<engine::Material> material,
               StopMotionClip startAnimation, int startFrame);
    virtual ~StopMotion() = default;

    void Execute(float deltaTime);
    /// After `delay` the transition plays once, if there is one, and then the animation.
    void ChangeAnimation(const StopMotionClip& animation, const StopMotionClip& transition, float delay);
    virtual bool Culled() const { return _culled; }
    virtual void SetCulled(bool culled);

    const std::shared_ptr<engine::Mesh>& CurrentMesh() const { return PlayingAnimation->Frames().at(_currentFrame); }
    const std::shared_ptr<engine::Material>& Material() const { return _material; }
    engine::Vec3 Position() const { return _pos; }
    engine::Quat Rotation() const { return _rot; }

    std::function<void(StopMotion&)> OnCullingValueChange;
    StopMotionClip PlayingAnimation;
    int CrowdIndex = -1;

private:
    void CountDownToChange(float deltaTime);

    bool _culled = false;
    std::shared_ptr<engine::Material> _material;
    engine::Vec3 _pos;
    engine::Quat _rot;
    StopMotionClip _pendingAnimation;
    StopMotionClip _transition;
    /// Infinite while no change waits.
    float _delay = 0.0f;
    int _currentFrame;
    float _currentFrameTime = 0.0f;
};

}  // namespace game
