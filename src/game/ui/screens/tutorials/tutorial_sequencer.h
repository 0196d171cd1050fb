#pragma once

#include <string>
#include <vector>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

namespace game {

class MobileInputListener;

ENGINE_ENUM(SequenceActionType, Wait, Activate, Deactivate);

struct TutorialSequence {
    ENGINE_DESCRIBED(TutorialSequence);

    std::vector<engine::Ref<engine::Node>> Targets;
    SequenceActionType ActionType = SequenceActionType::Wait;
    /// How long the step is shown.
    float Duration = 0.0f;
};

/// Loops a hint until the user has done what it shows, or has seen it for long enough; then never shows it again.
class TutorialSequencer : public engine::Component {
public:
    /// Stored settings carry this spelling.
    static constexpr const char* kPrefKeyPrefix = "tutotial_";

    void OnInput();
    void OnEnable() override;
    void OnUpdate() override;

    void OnDisable() override { Stop(); }

    std::vector<TutorialSequence> Sequences;
    std::vector<engine::Ref<MobileInputListener>> InputsToListen;
    /// How long the sequence runs at least before it may stop after its first showing.
    float MinimumTimeOfTutorial = 2.0f;
    /// The sequence runs once and then stops.
    bool ShouldStopAfterFirstDisplay = true;

private:
    ENGINE_DESCRIBED(TutorialSequencer);

    std::string SettingKey() const { return kPrefKeyPrefix + GetNode().Name(); }

    void PlayStep(int index);
    void Stop();

    int _sequenceIndex = -1;
    float _enableStartTime = 0.0f;
    float _stepStartTime = 0.0f;
    bool _isStepSpent = false;
    /// The handlers that Stop ends.
    engine::Subscriptions _subscriptions;
};

/// Rocks a hint to and fro.
class RotateTutorialSequence : public engine::Component {
public:
    void OnUpdate() override;

    /// How far the picture swings each way, in degrees.
    float AngleToRotate = 10.0f;
    /// Degrees a second.
    float Speed = 10.0f;

private:
    ENGINE_DESCRIBED(RotateTutorialSequence);

    float _side = 1.0f;
};

/// Has a finger show a drag whenever the hint appears.
class TutorialDrag : public engine::Component {
public:
    void OnEnable() override;

    engine::Ref<engine::Sprite> Finger;

private:
    ENGINE_DESCRIBED(TutorialDrag);
};

}  // namespace game
