#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/ball/hit/hit_records.h"
#include "game/ball/types/ball_enums.h"

namespace engine {
class RigidBody;
class TrailRenderer;
}  // namespace engine

namespace game {

class BallConstants;
class DerbyBatter;
class DerbyConstants;
class VozazeziTrajectory;

/// The ball of one derby pitch. It flies as a rigid body from the pitcher's hand until the batter decides; a hit ball
/// then follows its solved path, decides the pitch's result, reports when it comes down, rebounds from a foul pole and
/// rattles round the stands.
class DerbyVozazezi : public engine::Component {
public:
    static constexpr int MAX_RAYCASTS = 10;
    static constexpr float raycastSize = 2.5f;
    static constexpr std::string_view kDerbyColliderTag = "DerbyCollider";

    void ReleasePitch(const DerbyBatter& batter);
    engine::Vec3 PitchVelocity() const;
    float LateralSpeed() const;
    void InterpretHitResult(DerbyHitInfoData& hitResult, bool wasHit, bool isFake, bool rightHanded);
    void SetWallDistanceBasedOnSimulatedWallBall(engine::Vec3 position);
    static std::string GetHitAudio(const DerbyHitInfoData& hitResult, const DerbyConstants& derbyConstants);
    void HitFoulPole();
    void ClearTrail();

    std::function<void(const DerbyHitInfoData&)> OnBallHitGround;
    const DerbyHitInfoData& hitResult() const { return _hitResult; }
    bool HasHitResult() const { return interpretted; }
    const std::shared_ptr<const VozazeziTrajectory>& Trajectory() const { return traj; }
    float TimeOfFirstBounce() const { return timeOfFirstBounce; }
    engine::Node* particles() const { return _particles; }
    float distanceFromWall = 999.0f;
    eFoulTrigger FoulTrigger = eFoulTrigger::None;
    bool touchedGround = false;

private:
    ENGINE_DESCRIBED(DerbyVozazezi);

    void OnUpdate() override;
    void ReportGround();
    void Bounce(const engine::RayHit& hit);
    const DerbyConstants& Constants() const;

    std::shared_ptr<DerbyConstants> _derbyConstants;
    engine::Ref<engine::Node> _particles;
    std::shared_ptr<BallConstants> _constants;
    engine::Ref<engine::TrailRenderer> _trail;

    engine::Ref<engine::RigidBody> rigidBody;
    std::shared_ptr<const VozazeziTrajectory> traj;
    float timeOfFirstBounce = -1.0f;
    DerbyHitInfoData _hitResult;
    bool interpretted = false;
    engine::Vec3 lastFramePosition{0.0f};
    float timeOfLastBounce = 0.0f;
    int numBounces = 0;
    /// What the look-ahead ray meets, kept from frame to frame so that the look allocates nothing.
    std::array<engine::RayHit, MAX_RAYCASTS> raycastHits;
    bool _foulPoleHandled = false;
};

}  // namespace game
