#pragma once

#include <functional>
#include <memory>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/component.h"
#include "game/ball/hit/hit_records.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace game {

/// The figures of a ball in play: launch angle, exit velocity, and a distance that counts up while it flies; a
/// home-run caption when it clears the fence and a foul caption when it goes foul.
class HRD_Overlay_HitVariables : public engine::Component {
public:
    static constexpr float kFoulWatchSeconds = 8.0f;
    static constexpr float kNearPlate = 2.0f;

    void SetHitResult(const DerbyHitInfoData& hit, std::function<void(float)> onCloseStarted);
    /// Plays the overlay's close; its end removes it.
    void Close();
    float FinalDistance() const { return finalDistance; }

private:
    ENGINE_DESCRIBED(HRD_Overlay_HitVariables);

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    engine::Routine FoulRoutine(engine::Ref<engine::Node> ball, std::shared_ptr<const VozazeziTrajectory> path);
    engine::Routine HomeRunRoutine(float fenceTime);
    void ShowDistance(float feet);

    engine::Ref<engine::Label> launchAngleLabel;
    engine::Ref<engine::Label> exitVelocityLabel;
    engine::Ref<engine::Label> distanceLabel;
    engine::Ref<engine::Label> launchAngleValue;
    engine::Ref<engine::Label> exitVelocityValue;
    engine::Ref<engine::Label> distanceValue;
    engine::Ref<engine::Node> foulTextObject;
    engine::Ref<engine::Node> HRTextObject;
    engine::Ref<engine::Label> newRecordLabel;
    engine::Ref<engine::Node> newRecordObject;

    engine::RoutineHandle HRTextRoutine;
    engine::RoutineHandle fadeInFoul;
    float finalDistance = 0.0f;
    float durationOfHit = 0.0f;
    float currentTime = 0.0f;
    std::function<void(float)> onCloseStarted;
    bool stopUpdatingText = false;
    bool closing = false;
};

}  // namespace game
