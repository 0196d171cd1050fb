#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace engine {

/// Moves a value of its node from `from` to `to`, easing in and out, in real time. It plays while it is enabled.
class Tween : public Component {
public:
    Vec3 from{0.0f};
    Vec3 to{0.0f};
    float duration = 0.2f;
    /// Called once, when the end is next reached.
    std::function<void()> onFinished;

    void ResetToBeginning();
    void PlayForward();
    void PlayReverse();

    void OnUpdate() override;

protected:
    virtual void Apply(const Vec3& value) = 0;
    void Restart(const Vec3& start, const Vec3& end, float seconds);

private:
    ENGINE_DESCRIBED(Tween);

    float _progress = 0.0f;
    bool _isReversed = false;
};

class TweenPosition : public Tween {
public:
    /// From where the node stands, to a local position.
    static TweenPosition& Begin(Node& node, float seconds, const Vec3& position);

private:
    ENGINE_DESCRIBED(TweenPosition);

    void Apply(const Vec3& value) override { GetNode().SetLocalPosition(value); }
};

class TweenScale : public Tween {
public:
    static TweenScale& Begin(Node& node, float seconds, const Vec3& scale);

private:
    ENGINE_DESCRIBED(TweenScale);

    void Apply(const Vec3& value) override { GetNode().SetLocalScale(value); }
};

/// Pulls a panel's node towards a local position while the panel's window stays where it is.
class SpringPanel : public Component {
public:
    std::function<void()> onFinished;

    static SpringPanel& Begin(Node& panel, const Vec3& position, float strength);

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(SpringPanel);

    Vec3 _target{0.0f};
    float _strength = 10.0f;
};

}  // namespace engine
