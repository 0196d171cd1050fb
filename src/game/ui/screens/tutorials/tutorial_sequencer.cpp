/*
 * Plays looping hints that show and hide nodes, and two small animations for them. OnEnable starts
 * the first step unless a stored setting marks the hint as done, OnUpdate moves on when a step's
 * time is up, and Stop ends the loop after an input or on disabling. A step index of -1 means that
 * nothing plays.
 */
#include "game/ui/screens/tutorials/tutorial_sequencer.h"

#include <utility>

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/settings.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/sprite.h"
#include "engine/ui/widgets/tween.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/touch/mobile_input_listener.h"

namespace game {

ENGINE_TYPE(TutorialSequence) {
    ENGINE_FIELD(Targets);
    ENGINE_FIELD(ActionType);
    ENGINE_FIELD(Duration);
}

ENGINE_TYPE(TutorialSequencer, engine::Component) {
    ENGINE_FIELD(Sequences);
    ENGINE_FIELD(InputsToListen);
    ENGINE_FIELD(MinimumTimeOfTutorial);
    ENGINE_FIELD(ShouldStopAfterFirstDisplay);
}

ENGINE_TYPE(RotateTutorialSequence, engine::Component) {
    ENGINE_FIELD(AngleToRotate);
    ENGINE_FIELD(Speed);
}

ENGINE_TYPE(TutorialDrag, engine::Component) {
    ENGINE_FIELD(Finger);
}

// The test for an empty list also protects PlayStep and the modulo in OnUpdate, which both need at
// least one step.
void TutorialSequencer::OnEnable() {
    if (Sequences.empty() || engine::Global<engine::Settings>().Has(SettingKey())) {
        return;
    }
    for (MobileInputListener* input : InputsToListen) {
        _subscriptions.Add(input->InputSent, this, &TutorialSequencer::OnInput);
    }
    _enableStartTime = engine::Time::Now();
    PlayStep(0);
}

void TutorialSequencer::PlayStep(int index) {
    _sequenceIndex = index;
    _stepStartTime = engine::Time::Now();
    _isStepSpent = false;
    const TutorialSequence& step = Sequences[index];
    if (step.ActionType == SequenceActionType::Wait) {
        return;
    }
    for (engine::Node* target : step.Targets) {
        SetShown(target, step.ActionType == SequenceActionType::Activate);
    }
}

void TutorialSequencer::OnUpdate() {
    if (_sequenceIndex < 0 || _isStepSpent ||
        engine::Time::Now() - _stepStartTime <= Sequences[_sequenceIndex].Duration) {
        return;
    }
    const int ended = _sequenceIndex;
    // Wraps round: with three steps, index 2 gives (2 + 1) % 3 = 0. PlayStep clears the spent
    // flag, so the flag is set after it.
    PlayStep((ended + 1) % static_cast<int>(Sequences.size()));
    // A step fires once per playing; a hint of one step is played again once and then holds.
    _isStepSpent = _sequenceIndex == ended;
}

void TutorialSequencer::OnInput() {
    engine::Global<engine::Settings>().SetString(SettingKey(), "done");
    Stop();
}

// The flag does not cut the loop short; it decides whether a hint that merely ran counts as done.
// With a minimum of 2 seconds, disabling after 1.5 lets it return, after 2.5 it does not. A second
// call finds -1 and stores nothing.
void TutorialSequencer::Stop() {
    const bool wasRunning = std::exchange(_sequenceIndex, -1) >= 0;
    _subscriptions.Clear();
    if (wasRunning && ShouldStopAfterFirstDisplay && engine::Time::Now() - _enableStartTime > MinimumTimeOfTutorial) {
        engine::Global<engine::Settings>().SetString(SettingKey(), "done");
    }
    for (const TutorialSequence& step : Sequences) {
        for (engine::Node* target : step.Targets) {
            SetShown(target, false);
        }
    }
}

void RotateTutorialSequence::OnUpdate() {
    // A signed tilt makes both sides comparable: at a limit of 10, side -1 and a tilt of -10 give
    // 10, which is no longer below the limit, so the direction flips.
    const float angle = engine::DeltaAngle(0.0f, GetNode().LocalEulerAngles().z);
    if (angle * _side < AngleToRotate) {
        GetNode().Rotate({0.0f, 0.0f, _side * Speed * engine::Time::Delta()});
    } else {
        _side = -_side;
    }
}

void TutorialDrag::OnEnable() {
    if (auto* tween = Finger ? Finger->GetComponent<engine::TweenPosition>() : nullptr) {
        // Rewinds first, so that each appearance shows the whole drag.
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace game
