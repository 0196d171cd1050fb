#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "game/ball/hit/hit_records.h"
#include "game/characters/figures/player.h"
#include "game/derby/derby_input.h"

namespace engine {
struct AnimationEvent;
class Animator;
class AnimatorGraph;
class Node;
class RigidBody;
}  // namespace engine

namespace game {

class BatterBoxes;
class DerbyConstants;
class DerbyVozazezi;
struct DerbyTeamData;

ENGINE_ENUM(DerbyBatterState, Idle, Loaded, Swinging);

/// Turns the derby batter's three states into calls of his animator.
class DerbyBatterStateController {
public:
    DerbyBatterStateController(engine::Animator* anim, bool rightHanded);

    void SetState(DerbyBatterState state, float delay);
    void ForceIdle() { SetState(DerbyBatterState::Idle, 0.0f); }

private:
    engine::Ref<engine::Animator> _animator;
};

/// The hitter of a player's derby turn. He stands in the box, moves in it on the stick, swings on the swing button,
/// and every frame samples his bat's two markers and the pitched ball; where the bat's path crosses the ball's, he
/// hits it.
class DerbyBatter : public Player, public IDerbyInputInterpreter {
public:
    using HitCallback = std::function<void(DerbyHitInfoData)>;

    void SetTeamData(std::shared_ptr<DerbyTeamData> teamData) { derbyTeamData = std::move(teamData); }
    using Player::SetPlayerData;
    void SetCallbacks(std::function<void(std::shared_ptr<DerbyTeamData>, int)> pause, std::function<void()> early,
                      std::function<void()> late, std::function<void()> inside, std::function<void()> outside);

    // The turn and its pitches.
    void OnTurnStart();
    void WindUpStarting();
    void PitchStarting(DerbyVozazezi& baseball, HitCallback hitOverCallback, HitCallback ballHitGround);
    void ReturnToIdle();
    void DisarmHitAttempt() { onHitAttempt = nullptr; }
    bool IsBattingRightHanded() const;
    /// A new controller starts from its defaults: the stance, the side and the derby's flag are set again.
    void ApplyAnimatorParameters();

    void Move(engine::Vec2 battingInput);
    void Swing();

    // The controller.
    void UiConfirm(float time) override {}
    void InterpretMove(engine::Vec2 moveDirection) override;
    void InterpretPauseButton(int controllerNumber) override;
    void InterpretButton1() override { Swing(); }
    void InterpretButton4() override {}
    std::function<void(int)> PauseBinding() override;

    // The figure.
    void OnCharacterSetupComplete() override;
    float GetMoveSpeed() const override;
    bool IsReadyToEndPlay() const override;
    eStateSyncedObjectType StateSyncedObjectType() const override;
    int StateSyncedObjectNumber() const override;
    int StateSyncSkipPerUpdate() const override;
    std::shared_ptr<engine::AnimatorGraph> GetRuntimeAnimationController() override;
    void SetAttachedItems(bool isSubstitution) override;
    void UpdateHeads(const std::shared_ptr<VexaPlayerHeads>& head, const std::any& param) override;
    /// Ignores every animation event.
    void Dispatch(const engine::AnimationEvent& animEvent) {}

    const std::optional<engine::Vec3>& UpdateToPosition() const { return updateToPosition; }

    /// His bat, which the spawner hides between turns and the controller shows again.
    engine::Ref<engine::Node> bat;
    std::shared_ptr<DerbyTeamData> derbyTeamData;
    std::function<void(std::shared_ptr<DerbyTeamData>, int)> onPause;
    std::function<void()> showEarly;
    std::function<void()> showLate;
    std::function<void()> showInside;
    std::function<void()> showOutside;
    HitCallback onHitAttempt;
    bool didSwing = false;
    bool swinging = false;
    float timeOfSwing = -100.0f;
    float timeOfPitch = 0.0f;
    SwingErrorMarginInfo swingError;
    bool earlyLateDecided = false;

    std::vector<engine::Vec2> startPoints;
    std::vector<engine::Vec2> endPoints;
    std::vector<engine::Vec2> ballPoints;

private:
    ENGINE_DESCRIBED(DerbyBatter);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void SetCurrentAndPreviousBatAndBall();
    void HandOff(DerbyHitInfoData result, HitCallback hitOverCallback);
    engine::Routine AutomaticSwings();
    engine::Routine AutomaticWandering();
    engine::RigidBody* Body() const;

    // Set on the template.
    std::shared_ptr<DerbyConstants> derbyConstants;
    engine::Ref<engine::Node> vozazeziBatStart;
    engine::Ref<engine::Node> vozazeziBatEnd;
    /// How fast the batter moves forward and back in the box, in metres a second.
    float BatterVerticalMovementSpeed = 1.0f;
    /// How fast he moves sideways in it, in metres a second.
    float BatterLateralMovementSpeed = 1.3f;
    std::shared_ptr<engine::AnimatorGraph> defaultAnimationController;

    std::unique_ptr<DerbyBatterStateController> batterStateController;
    engine::Ref<DerbyVozazezi> derbyVozazezi;
    engine::Vec2 currentMoveDirection{0.0f};
    std::optional<engine::Vec3> previousBallPosition;
    std::optional<engine::Vec3> currentBallPosition;
    std::optional<engine::Vec3> previousBatStartPosition;
    std::optional<engine::Vec3> currentBatStartPosition;
    std::optional<engine::Vec3> previousBatEndPosition;
    std::optional<engine::Vec3> currentBatEndPosition;
    std::unique_ptr<BatterBoxes> batterBoxes;
    std::optional<engine::Vec3> updateToPosition;
};

/// Passes the animation events of a figure's animator on to the derby pitcher or batter above it.
class DerbyAnimationEventHelper : public engine::Component {
public:
    void Dispatch(const engine::AnimationEvent& animEvent);

private:
    ENGINE_DESCRIBED(DerbyAnimationEventHelper);

    void OnCreate() override;
};

/// The marks of the two batter's boxes in the derby's scene; shown while a derby is loaded.
class DerbyBattersBoxBounds : public engine::Component {
public:
    engine::Ref<engine::Node> leftBoxLeftBound;
    engine::Ref<engine::Node> leftBoxRightBound;
    engine::Ref<engine::Node> rightBoxLeftBound;
    engine::Ref<engine::Node> rightBoxRightBound;
    engine::Ref<engine::Node> infrontBound;
    engine::Ref<engine::Node> behindBound;

private:
    ENGINE_DESCRIBED(DerbyBattersBoxBounds);
};

}  // namespace game
