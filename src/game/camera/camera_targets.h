#pragma once

#include <memory>
#include <vector>

#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/match/scoring/records/base_type.h"

namespace engine {
class VirtualCamera;
}

namespace game {

class BallGameModel;
class Fielder;
class Player;
class Vozazezi;

/// A point that a camera can track.
class ICameraTarget {
public:
    virtual ~ICameraTarget() = default;

    virtual engine::Vec3 Position() const = 0;
    virtual bool Valid() const = 0;

    /// Releases what the target holds.
    virtual void Destroy() {}
};

/// The ground under the ball, for as long as the ball is in the park.
class BallCameraTarget : public ICameraTarget {
public:
    explicit BallCameraTarget(engine::Ref<Vozazezi> ball) : _ball(ball) {}

    engine::Vec3 Position() const override;
    bool Valid() const override;

private:
    engine::Ref<Vozazezi> _ball;
};

/// A node of the scene.
class TransformCameraTarget : public ICameraTarget {
public:
    explicit TransformCameraTarget(engine::Ref<engine::Node> transform) : _transform(transform) {}

    engine::Vec3 Position() const override { return _transform->Position(); }
    bool Valid() const override { return _transform != nullptr; }

private:
    engine::Ref<engine::Node> _transform;
};

/// The receiver of the last throw, or whoever has caught the ball since.
class ActivePlayerCameraTarget : public ICameraTarget, public engine::Trackable {
public:
    explicit ActivePlayerCameraTarget(BallGameModel& match);

    engine::Vec3 Position() const override;
    bool Valid() const override { return _targetPlayer != nullptr; }
    void Destroy() override;

    void OnBallCaught(Fielder* fielder);
    void BallThrownAttempt(Fielder* thrower, Fielder* receiver, eThrowType throwType, float catchTime);

private:
    /// The handlers that Destroy ends.
    engine::Subscriptions _subscriptions;
    engine::Ref<Player> _targetPlayer;
};

/// The weighted mean of those of its members that are valid.
class WeightedMeanCameraTarget : public ICameraTarget {
public:
    struct WeightedTarget {
        std::shared_ptr<ICameraTarget> Target;
        float Weight = 0.0f;
    };

    void Add(std::shared_ptr<ICameraTarget> target, float weight) { targets.push_back({std::move(target), weight}); }
    void Remove(const std::shared_ptr<ICameraTarget>& target);

    /// The plain weighted sum when the weights do not add up to more than 0.
    engine::Vec3 Position() const override;
    bool Valid() const override;
    void Destroy() override;

private:
    std::vector<WeightedTarget> targets;
};

/// The base of targets that are made of others.
class CameraTargetComposite : public ICameraTarget {
public:
    void Add(std::shared_ptr<ICameraTarget> target) { targets.push_back(std::move(target)); }
    void Remove(const std::shared_ptr<ICameraTarget>& target);

protected:
    std::vector<std::shared_ptr<ICameraTarget>> targets;
};

/// Gives the virtual camera on its node targets by the node's name, whenever it has nothing to look at.
class VirtualCameraTargetAssigner : public engine::Component {
    ENGINE_DESCRIBED(VirtualCameraTargetAssigner);

public:
    void SetTargets();

    void OnStart() override;
    void OnUpdate() override;

private:
    engine::Ref<engine::VirtualCamera> virtualCam;
};

}  // namespace game
