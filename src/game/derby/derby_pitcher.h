#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/core/math.h"
#include "game/characters/figures/player.h"
#include "game/derby/derby_views.h"

namespace engine {
struct AnimationEvent;
class Animator;
class AnimatorGraph;
}  // namespace engine

namespace game {

class DerbyBatter;
class DerbyVozazezi;

ENGINE_ENUM(DerbyPitcherState, Idle, Pitching);

class DerbyPitcherStateController {
public:
    DerbyPitcherStateController(engine::Animator* anim, bool rightHanded);

    void SetState(DerbyPitcherState state);
    void CleanReferences() { _animator = nullptr; }

private:
    engine::Ref<engine::Animator> _animator;
};

/// The derby's pitcher: he stands on the mound, throws when told to, makes the ball in his hand and lets it go at the
/// moment of his animation's release.
class DerbyPitcher : public Player {
public:
    static constexpr bool correctHeight = true;
    static constexpr float throwPushOutUnits = 0.4f;
    static constexpr float hardCodedJointHeight = 1.7f;
    static constexpr float animationTimeScale = 1.25f;

    void PitchBall(std::function<void(DerbyVozazezi&)> callback);
    void OnTurnStart(DerbyBatter& newBatter) { batter = &newBatter; }
    void Dispatch(const engine::AnimationEvent& animEvent);
    /// The pitcher's clips carry no sounds of their own: their sound events are let pass.
    void SoundEventCallback(const std::string& /*name*/) {}
    /// For looking at a point of the throw: three strokes through `position`, `length` either side of it along x, y
    /// and z, shown for `time` seconds.
    void DrawHashAtPos(engine::Vec3 position, engine::Color color, float time, float length) const;
    engine::Node* AnimatedBody() const;

    void OnCharacterSetupComplete() override;
    float GetMoveSpeed() const override;
    bool IsReadyToEndPlay() const override;
    eStateSyncedObjectType StateSyncedObjectType() const override;
    int StateSyncedObjectNumber() const override;
    int StateSyncSkipPerUpdate() const override;
    std::shared_ptr<engine::AnimatorGraph> GetRuntimeAnimationController() override { return animatorController; }
    void SetAttachedItems(bool isSubstitution) override;

private:
    ENGINE_DESCRIBED(DerbyPitcher);

    struct VozazeziInfo {
        engine::Vec3 ballPosition{0.0f};
        float time = 0.0f;
    };

    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void Release(const engine::AnimationEvent& animEvent);

    std::shared_ptr<engine::AnimatorGraph> animatorController;
    std::unique_ptr<DerbyPitcherStateController> pitcherStateController;
    engine::Ref<DerbyVozazezi> vozazezi;
    std::function<void(DerbyVozazezi&)> ballReleaseCallback;
    engine::Ref<DerbyBatter> batter;
    float chosenPitchJointHeight = 0.0f;
    VozazeziInfo previousBallInfo;
    float timeOfPreviousFrame = 0.0f;
    float timeOfAnimStart = 0.0f;
};

/// The derby's catcher: scenery behind the plate, hidden in the batting view, up on his feet when the camera cuts to
/// the field.
class DerbyCatcher : public Player {
public:
    void OnTurnStart();
    void ShowModel(bool show);
    void OnCameraChange(DerbyCameraState previousState, DerbyCameraState currentState);
    /// Dresses the catcher in a chest plate made for another skeleton: each of its meshes is bound to the catcher's
    /// joints of the same names and moved beside his body.
    void GraftChestPlate(engine::Node& chestPlate);

    void OnCharacterSetupComplete() override;
    float GetMoveSpeed() const override;
    bool IsReadyToEndPlay() const override;
    eStateSyncedObjectType StateSyncedObjectType() const override;
    int StateSyncedObjectNumber() const override;
    int StateSyncSkipPerUpdate() const override;
    std::shared_ptr<engine::AnimatorGraph> GetRuntimeAnimationController() override { return animatorController; }
    void SetAttachedItems(bool isSubstitution) override;

private:
    ENGINE_DESCRIBED(DerbyCatcher);

    void OnDestroy() override;
    void PlayIdle();

    std::shared_ptr<engine::AnimatorGraph> animatorController;
    engine::Ref<engine::Animator> animator;
    /// The handlers that OnDestroy ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
