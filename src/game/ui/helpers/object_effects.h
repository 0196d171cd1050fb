#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace engine {
class Widget;
}  // namespace engine

namespace game {

/// Gives every widget at and below its node one translucency.
class UIObjectAlpha : public engine::Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha);

    /// Warns when there is nothing below it to make translucent.
    void OnStart() override;

private:
    ENGINE_DESCRIBED(UIObjectAlpha);

    /// The opacity last given to the node's widgets, from 0 to 1.
    float _alpha = 1.0f;
};

/// Moves the widgets at and below its node in depth together, so that the lowest lands on its value.
class UIObjectDepth : public engine::Component {
public:
    int Depth() const { return _depth; }
    void SetDepth(int depth);
    std::vector<engine::Widget*> GetWidgetsOrderedByDepth() const;

private:
    ENGINE_DESCRIBED(UIObjectDepth);

    /// The drawing depth last given to the node's hindmost widget.
    int _depth = 0;
};

/// Spins a node, its own unless it names another. Its angle follows the game's clock from the moment that it began to
/// spin, so that a node shown for fewer frames, as an icon hidden when a write reaches the disk may be, still shows
/// the same angle at the same time.
class UIObjectRotation : public engine::Component {
public:
    /// Poses the node for the time now.
    void Rotate() const;
    /// Stopping puts the node back as it was.
    void OnRotationEnable(bool aEnable);

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(UIObjectRotation);

    void Turn(float degrees) const;

    engine::Ref<engine::Node> _object;
    /// Degrees a second.
    float _rotationSpeed = 0.0f;
    /// The turn the object starts from, in degrees.
    float _initialRotationAngle = 0.0f;
    /// The object keeps turning rather than stopping after one turn.
    bool _loopAnim = true;
    /// The object turns clockwise.
    bool _clockWise = true;
    /// The object starts turning as soon as it starts.
    bool _isRotatingOnStart = false;
    engine::Quat _initialLocalRotation = engine::kNoRotation;
    bool _isRotating = false;
    double _rotatingSince = 0.0;
};

/// Lets a clip's last event destroy its node.
class SelfDestruct : public engine::Component {
public:
    void DestroySelf() const;

private:
    ENGINE_DESCRIBED(SelfDestruct);
};

/// Passes the end of an animation, a frame later, to `OnAnimationCallback(int)` on its node and all above it.
class UIAnimationCallback : public engine::Component {
public:
    void OnAnimationEnd(int id);

    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(UIAnimationCallback);

    int animationId = 0;
    bool isFinished = false;
};

}  // namespace game
