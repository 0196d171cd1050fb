#pragma once

#include <memory>

#include "engine/animation/curve.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace engine {
class PostProcess;
}  // namespace engine

namespace game {

/// Switches the picture effects of the menus' background camera, and fades their bloom in.
class PostProcessManager : public engine::Component {
public:
    void ShowPostProcess(bool activate);

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(PostProcessManager);

    /// It holds the effects' settings itself.
    engine::Ref<engine::PostProcess> _effects;
    engine::Curve bloomIntensity;
    engine::Curve bloomThreshhold;
    /// The share of the bloom's curves that each frame moves along.
    float bloomStep = 0.05f;
    float postProcessTime = 0.0f;
    bool doBloomActivate = false;
    /// The screens' requests for the effects, while it is enabled.
    engine::Subscriptions _subscriptions;
};

/// Switches the picture effects on its node on, off and on again just after it starts.
class PostProcessDelayedActivation : public engine::Component {
public:
    void OnStart() override;

private:
    ENGINE_DESCRIBED(PostProcessDelayedActivation);

    engine::Routine SwitchAfter(float seconds, bool enabled);

    /// How long after the start the effects are switched on.
    float Delay = 0.001f;
    /// How long after that they go off, and after as long again on for good.
    float ExtraDelay = 0.005f;
};

}  // namespace game
