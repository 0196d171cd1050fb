/*
 * Switches picture effects on request and plays a bloom fade over the following frames. Two
 * screens raise the requests, which reach ShowPostProcess while the manager is enabled; that arms
 * a flag, and OnUpdate then steps through the bloom curves. A second component toggles the effects
 * beside it on timers of its own.
 */
#include "game/stadium/effects/post_process_manager.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/render/effects/image_effect.h"
#include "game/ui/overlay/blade_screen_wipe.h"
#include "game/ui/theming/match_team_background.h"

namespace game {

ENGINE_TYPE(PostProcessManager, engine::Component) {
    ENGINE_FIELD(bloomIntensity);
    ENGINE_FIELD(bloomThreshhold);
    ENGINE_FIELD(bloomStep);
}

ENGINE_TYPE(PostProcessDelayedActivation, engine::Component) {
    ENGINE_FIELD(Delay);
    ENGINE_FIELD(ExtraDelay);
}

void PostProcessManager::OnCreate() {
    _effects = GetComponent<engine::PostProcess>();
    if (!_effects) {
        engine::LogWarning("{} has no PostProcess component", GetNode().Name());
    }
    ShowPostProcess(false);
}

void PostProcessManager::OnEnable() {
    _subscriptions.Add(BladeScreenWipe::ShowPostProcess(), this, &PostProcessManager::ShowPostProcess);
    _subscriptions.Add(MatchTeamBackground::ShowPostProcess(), this, &PostProcessManager::ShowPostProcess);
}

void PostProcessManager::OnDisable() {
    _subscriptions.Clear();
}

void PostProcessManager::ShowPostProcess(bool activate) {
    if (_effects) {
        _effects->SetEnabled(activate);
        // A request to switch off leaves a running fade armed, and a repeated request to switch on
        // does not restart it.
        doBloomActivate = doBloomActivate || activate;
    }
}

void PostProcessManager::OnUpdate() {
    if (!doBloomActivate || !_effects) {
        return;
    }
    if (postProcessTime >= 1.0f) {
        doBloomActivate = false;
        // Rewound here so that the next activation fades from the beginning of the curves.
        postProcessTime = 0.0f;
        return;
    }
    _effects->bloomIntensity = bloomIntensity.Evaluate(postProcessTime);
    _effects->bloomThreshold = bloomThreshhold.Evaluate(postProcessTime);
    // Advances per frame, not per second: a step of 0.05 takes about 20 frames at whatever frame
    // rate.
    postProcessTime += bloomStep;
}

void PostProcessDelayedActivation::OnStart() {
    // All three waits count from the start, so delays of 0.001 and 0.005 fall due at 0.001, 0.006
    // and 0.011 seconds.
    StartRoutine(SwitchAfter(Delay, true));
    StartRoutine(SwitchAfter(Delay + ExtraDelay, false));
    StartRoutine(SwitchAfter(Delay + 2 * ExtraDelay, true));
}

engine::Routine PostProcessDelayedActivation::SwitchAfter(float seconds, bool enabled) {
    co_await engine::Seconds(seconds);
    if (auto* effects = GetComponent<engine::PostProcess>()) {
        effects->SetEnabled(enabled);
    }
}

}  // namespace game
