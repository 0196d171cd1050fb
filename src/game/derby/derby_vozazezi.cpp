/*
 * Carries one derby ball from the pitcher's throw to its last rattle in the stands. ReleasePitch
 * sends it off as a rigid body, and InterpretHitResult then settles the pitch once, either leaving
 * the body to fly on or solving a trajectory. From there OnUpdate places the ball on that
 * trajectory by the clock, while foul poles and stands act by swapping in a new one. The verdict
 * and the time of the first bounce are fixed at the hit and stay as they are through later swaps.
 * OnBallHitGround is emptied as it is called, so a callback set once runs once at most.
 */
#include "game/derby/derby_vozazezi.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/data/registry.h"
#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time/clocks.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/effects/line_renderer.h"
#include "engine/scene/scene.h"
#include "framework/core/debug_ext.h"
#include "game/ball/ball_constants.h"
#include "game/ball/field/foul_detector.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/fence_event.h"
#include "game/data/players/player_data.h"
#include "game/derby/derby_batter.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_game.h"
#include "game/match/ball_game_model.h"
#include "utils/misc/utilities.h"

namespace game {

namespace {

constexpr float kMeterToFoot = 3.28084f;
constexpr float kFarBehindPlate = -100.0f;
constexpr float kTrailFromPlate = 10.0f;
constexpr float kBounceGap = 0.2f;
constexpr int kMostBounces = 4;
constexpr float kBounceSpeedShare = 1.0f / 6.0f;
// These four work together: a ball slower than 40, with x and z speeds less than 5 apart and a
// launch angle under 19, loses 7 from x. A velocity of (20, 5, 18) has length 27.4 and becomes
// (13, 5, 18), which turns it off the centre line.
constexpr float kSlowBallSpeed = 40.0f;
constexpr float kSlowBallStraightness = 5.0f;
constexpr float kSlowBallLaunchAngle = 19.0f;
constexpr float kSlowBallNudge = 7.0f;
constexpr float kFoulBallRadius = 1.0f;
constexpr float kNoWall = 999.0f;
// The diagonal between x and z, so a ball along either of these axes lies 45 degrees off centre.
const engine::Vec3 kCentreField = engine::Normalized(engine::Vec3(1.0f, 0.0f, 1.0f));

/// The derby's own numbers: the pitch's aim and speed, which belong to play.
engine::RandomStream& DerbyRandom() {
    return engine::NamedRandom("derby");
}

}  // namespace

ENGINE_TYPE(DerbyVozazezi, engine::Component) {
    type.Field("derbyConstants", &DerbyVozazezi::_derbyConstants);
    type.Field("particles", &DerbyVozazezi::_particles);
    type.Field("Constants", &DerbyVozazezi::_constants);
    ENGINE_FIELD(_trail);
}

// Takes the ball's own constants first, then the running derby's, then defaults. The defaults are
// static because a reference to them is returned.
const DerbyConstants& DerbyVozazezi::Constants() const {
    if (_derbyConstants) {
        return *_derbyConstants;
    }
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        return derby->derbyConstants();
    }
    static const DerbyConstants kDefaults;
    return kDefaults;
}

void DerbyVozazezi::ReleasePitch(const DerbyBatter& batter) {
    const DerbyConstants& constants = Constants();
    timeOfLastBounce = engine::Time::Now();
    engine::Node& node = GetNode();
    node.SetParent(nullptr, true);
    rigidBody = node.GetOrAddComponent<engine::RigidBody>();
    if (!rigidBody) {
        return;
    }
    // Without gravity the ball keeps to the straight line towards the aim point.
    rigidBody->SetUseGravity(false);
    // The aim height grows with the batter: one 10 per cent taller than standard is pitched to 10
    // per cent higher. Without player data the ratio is 1.
    const float heightInches =
        batter.PlayerData() ? static_cast<float>(batter.PlayerData()->Height()) : Player::playerStandardHeightInches;
    engine::RandomStream& random = DerbyRandom();
    const engine::Vec3 aim =
        engine::Vec3(0.0f, constants.pitchHeight * heightInches / Player::playerStandardHeightInches, 0.0f) +
        engine::Vec3(1.0f, 0.0f, 0.0f) * random.Range(-constants.pitchXVariance, constants.pitchXVariance);
    const engine::Vec3 direction = engine::Normalized(aim - node.Position());
    // Clears any speed the body still has, which would otherwise add to the throw.
    rigidBody->SetVelocity(engine::kZero);
    rigidBody->AddForce(
        direction * (constants.pitchSpeed + random.Range(-constants.pitchSpeedVariance, constants.pitchSpeedVariance)));
}

engine::Vec3 DerbyVozazezi::PitchVelocity() const {
    return rigidBody ? rigidBody->Velocity() : engine::kZero;
}

// Turns the velocity by 45 degrees about the vertical and takes x of its direction, so the result
// is a share between -1 and 1 and does not grow with the ball's speed.
float DerbyVozazezi::LateralSpeed() const {
    if (!rigidBody) {
        return 0.0f;
    }
    return engine::Normalized(engine::AngleAxis(-45.0f, engine::kUp) * rigidBody->Velocity()).x;
}

void DerbyVozazezi::InterpretHitResult(DerbyHitInfoData& hitResult, bool wasHit, bool isFake, bool rightHanded) {
    if (interpretted) {
        return;
    }
    // Set before the body is looked up, so a ball without one counts as settled too: it keeps the
    // caller's verdict, has no trajectory, and OnUpdate reports it on its next run.
    interpretted = true;
    if (!rigidBody) {
        rigidBody = GetComponent<engine::RigidBody>();
    }
    if (!rigidBody) {
        _hitResult = hitResult;
        return;
    }
    FoulTrigger = eFoulTrigger::None;
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    const float now = engine::Time::Now();
    bool reportGroundNow = false;
    if (wasHit) {
        if (DerbyGame::DebugFlag() && derby && derby->derbyConstants().TenSecondAutoWin) {
            // At 35 on each axis the speed is about 60.6, above the slow ball limit, so the nudge
            // below does not touch it.
            hitResult.hitVelocity = engine::Vec3(35.0f);
        }
        // A reference into the caller's record, so the nudge changes both the launch and the
        // velocity that the caller reads afterwards.
        engine::Vec3& velocity = hitResult.hitVelocity;
        if (engine::Length(velocity) < kSlowBallSpeed && std::abs(velocity.x - velocity.z) < kSlowBallStraightness &&
            hitResult.verticalLaunchAngle < kSlowBallLaunchAngle) {
            velocity.x -= kSlowBallNudge;
        }
        TrajectoryLaunch launch;
        launch.position = GetNode().Position();
        launch.velocity = velocity;
        launch.startTime = now;
        launch.offsetVelocity = hitResult.offsetVelocity;
        launch.useSlowdownFactor = true;
        // Reads the verdict the caller passed in; the one decided here is written only further
        // down.
        launch.wasHit = hitResult.hitResult != HitResult::Strike;
        // One arm is a temporary, so the conditional yields a copy, which this reference keeps
        // alive to the end of the block.
        const BallConstants& ballConstants = _constants ? *_constants : (derby ? derby->Constants() : BallConstants{});
        traj = std::make_shared<const VozazeziTrajectory>(launch, ballConstants,
                                                          derby ? derby->fenceCollisionSystem() : nullptr);
        if (_trail) {
            _trail->emitting = true;
        }
        float intersection = 0.0f;
        FoulTrigger = FoulDetector::GetFoulTrigger(*traj, kFoulBallRadius, intersection);
        timeOfFirstBounce = traj->GetNextBounceTime(now);
        hitResult.FoulTrigger = FoulTrigger;
        hitResult.RightHanded = rightHanded;
        const engine::Vec3 landing = traj->GetPosition(timeOfFirstBounce);
        const float angle = engine::Angle(engine::Normalized(landing), kCentreField);
        // The angle is taken from the field's origin but the distance from where the ball was hit.
        // From (0, 1, 0) to a landing at (60, 0, 60) is 84.86 metres, about 278 feet.
        hitResult.distance =
            utils::TypeExtensions::Truncate(engine::Length(landing - traj->GetStartPosition()) * kMeterToFoot, 1);
        // The turn need not wait for a ball far foul or a short hit to come down. The ball itself has not come down
        // yet: its effect stays on and its own ground report waits for the landing.
        reportGroundNow =
            std::abs(angle) > Constants().noCutFoulAngle || hitResult.distance < Constants().noCutBounceDistance;
    } else {
        timeOfFirstBounce = -1.0f;
        traj = nullptr;
    }
    hitResult.SetVozazeziTrajectory(traj);
    // A home run over the fence needs all of it: the path ends outside, has a fence event, did not
    // bounce inside and is not foul. The foul pole is asked separately, whatever the foul trigger
    // says. A foul ball still becomes a Hit here, and FoulTrigger alone marks it as foul.
    if (traj && traj->TerminateOutside() && traj->LastFenceEvent() != nullptr && !traj->BounceInside() &&
        FoulTrigger == eFoulTrigger::None) {
        hitResult.hitResult = HitResult::HomeRun;
    } else if (traj && traj->FoulPoleCollisionEvent().has_value()) {
        hitResult.hitResult = HitResult::HomeRun;
    } else if (traj) {
        hitResult.hitResult = HitResult::Hit;
    } else {
        hitResult.hitResult = HitResult::Strike;
    }
    // Copied only once the verdict is in, because OnUpdate and ReportGround work from this copy
    // from now on.
    _hitResult = hitResult;
    // Reported with its verdict, so that the turn hears a hit ball as hit and not as one that the catcher took.
    if (reportGroundNow) {
        if (const auto report = std::exchange(OnBallHitGround, nullptr)) {
            report(hitResult);
        }
    }
    // The sound is picked before isFake is looked at, so a fake hit can also take a draw from the
    // cosmetic stream.
    const std::string sound = GetHitAudio(hitResult, Constants());
    if (!sound.empty() && !isFake) {
        engine::Global<engine::Audio>().Play(sound);
    }
}

// Measures over flat ground, in feet, from the first landing to the given point: 5 metres apart
// gives 16.4. Without a trajectory, or unless both parts of its horizontal start velocity are
// positive, the distance stays at 999.
void DerbyVozazezi::SetWallDistanceBasedOnSimulatedWallBall(engine::Vec3 position) {
    distanceFromWall = kNoWall;
    if (traj && traj->StartHorizontalVelocity().x > 0.0f && traj->StartHorizontalVelocity().y > 0.0f) {
        engine::Vec3 landing = traj->GetPosition(traj->FirstBounceTime());
        landing.y = 0.0f;
        position.y = 0.0f;
        distanceFromWall = engine::Distance(landing, position) * kMeterToFoot;
    }
}

// An empty string means no sound: for a strike, for a quality without a list, or for an empty
// list. The pick uses the cosmetic stream, so it takes no numbers from the one that aims the
// pitches.
std::string DerbyVozazezi::GetHitAudio(const DerbyHitInfoData& hitResult, const DerbyConstants& derbyConstants) {
    if (hitResult.hitResult != HitResult::Hit && hitResult.hitResult != HitResult::HomeRun) {
        return {};
    }
    const std::vector<std::string>* sounds = nullptr;
    switch (hitResult.hitQuality) {
        case HitQuality::Good:
            sounds = &derbyConstants.GoodHitQualitySounds;
            break;
        case HitQuality::Okay:
            sounds = &derbyConstants.OkayHitQualitySounds;
            break;
        case HitQuality::Bad:
            sounds = &derbyConstants.BadHitQualitySounds;
            break;
        default:
            break;
    }
    if (sounds == nullptr || sounds->empty()) {
        return {};
    }
    return engine::CosmeticRandom().Pick(*sounds);
}

void DerbyVozazezi::ClearTrail() {
    if (_trail) {
        _trail->Clear();
    }
}

// Runs once per ball, as its callers check touchedGround first. If InterpretHitResult has already
// reported, the callback is empty and only the particles are switched off here.
void DerbyVozazezi::ReportGround() {
    touchedGround = true;
    if (_particles) {
        _particles->SetActive(false);
    }
    if (const auto report = std::exchange(OnBallHitGround, nullptr)) {
        report(_hitResult);
    }
}

void DerbyVozazezi::OnUpdate() {
    engine::Node& node = GetNode();
    const float now = engine::Time::Now();
    const engine::Vec3 position = node.Position();
    // Both axes must be passed, so a long ball near one foul line is kept. This is where a missed
    // pitch ends, since nothing else stops it here.
    if (position.x < kFarBehindPlate && position.z < kFarBehindPlate) {
        engine::Destroy(&node);
        return;
    }
    if (!traj) {
        if (interpretted && !touchedGround) {
            ReportGround();
        }
        return;
    }
    if (!_foulPoleHandled && traj->FoulPoleCollisionEvent() && traj->FoulPoleCollisionEvent()->Time < now) {
        // Marked before the call, so the pole is handled once even if HitFoulPole returns without
        // a new trajectory or the new one has a pole event too. It comes before the ball is
        // placed, so this frame already follows the rebound.
        _foulPoleHandled = true;
        HitFoulPole();
    }
    if (_trail) {
        _trail->emitting = engine::Length(position) > kTrailFromPlate;
    }
    if (rigidBody) {
        // The trajectory places the ball now; speed left in the body would move it a second time.
        rigidBody->SetVelocity(engine::kZero);
    }
    lastFramePosition = position;
    if (_hitResult.hitResult == HitResult::Hit || _hitResult.hitResult == HitResult::HomeRun) {
        node.SetPosition(traj->GetPosition(now));
    }
    if (!touchedGround && _hitResult.hitResult != HitResult::Strike && now > timeOfFirstBounce) {
        ReportGround();
    }
    const engine::Vec3 movement = node.Position() - lastFramePosition;
    if (Constants().derbyShowDebugDrawBattingMechanics) {
        framework::DebugExt::DrawLine(lastFramePosition, node.Position(), engine::kRed, 5.0f);
    }
    // The frame's movement itself serves as the turn, so a faster ball spins faster and a still
    // one does not spin.
    node.SetRotation(engine::FromEuler(movement) * node.Rotation());
    // For 0.2 seconds after a bounce no stand is looked for, so the ball can get clear of the one
    // it just struck. A ball that did not move gives the ray no direction.
    if (now - timeOfLastBounce <= kBounceGap || engine::Length(movement) <= 0.0f) {
        return;
    }
    // The ray reaches two and a half times the last step: after moving 0.4 it looks 1 ahead, so a
    // stand is met before the ball has passed through it.
    const std::size_t count =
        engine::physics::RaycastAll(node.Position(), movement, engine::Length(movement * raycastSize), raycastHits);
    const float outside = traj->OutsideTime();
    // Stands matter only once the ball has left the park; a path without a finite outside time
    // never rattles.
    if (count == 0 || !std::isfinite(outside) || outside >= now) {
        return;
    }
    // The stands count wherever they lie along the ray, behind a pole, a figure or the back of the wall as well.
    const auto hits = std::span(raycastHits).first(count);
    const auto stand = std::ranges::find_if(hits, [](const engine::RayHit& hit) {
        return hit.collider && hit.collider->GetNode().Tag() == kDerbyColliderTag;
    });
    if (stand == hits.end()) {
        return;
    }
    if (numBounces < kMostBounces) {
        Bounce(*stand);
    } else {
        // The fifth contact ends the path. The ball is no longer moved along it, and its body was
        // left without speed above.
        traj = nullptr;
    }
}

void DerbyVozazezi::HitFoulPole() {
    engine::Global<engine::Audio>().Play("sfx_gameplay_ball_bounce_foul_pole");
    // This refers into the present trajectory, so everything needed from it must be read before
    // traj is replaced at the end.
    const FoulPoleCollisionEvent& pole = *traj->FoulPoleCollisionEvent();
    const BallGameModel* match = BallGameModel::Instance();
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (match == nullptr || !match->BallPhysicsContext() || !derby) {
        return;
    }
    const engine::Vec3 v = traj->SubTrajectory().front().GetVelocityAtTime(pole.Time);
    const float hRest = match->BallPhysicsContext()->GetHRestitutionBySurfaceType(SurfaceType::FoulPole);
    const float vRest = match->BallPhysicsContext()->GetVRestitutionBySurfaceType(SurfaceType::FoulPole);
    const BallConstants& ballConstants = derby->Constants();
    const engine::Vec3 r = engine::Reflect(v, pole.Normal);
    const engine::Vec3 n = engine::Normalized(r);
    const float k = ballConstants.BounceIncidenceVRestitution();
    // The vertical share blends two rules by k. With vRest 0.5 and a direction whose y is 0.2, k
    // of 1 keeps 0.9, k of 0 keeps 0.5 and k of 0.5 keeps 0.7. A purely vertical ball keeps vRest
    // for any k.
    const engine::Vec3 velocity{r.x * hRest, r.y * ((1.0f - (1.0f - vRest) * std::abs(n.y)) * k + vRest * (1.0f - k)),
                                r.z * hRest};
    const engine::Vec3 o = pole.OffsetVelocity;
    TrajectoryLaunch launch;
    launch.position = GetNode().Position();
    launch.velocity = velocity;
    launch.startTime = pole.Time;
    launch.offsetVelocity = {o.x * (1.0f - ballConstants.BounceReduceSideSpin()),
                             o.y - std::abs(o.y) * ballConstants.BounceAddTopSpin(),
                             o.z * (1.0f - ballConstants.BounceReduceSideSpin())};
    launch.wasHit = false;
    traj = std::make_shared<const VozazeziTrajectory>(launch, ballConstants, derby->fenceCollisionSystem());
}

// Mirrors a sixth of the present speed off the surface, so 30 comes back as 5, and starts a new
// trajectory from where the ball is now.
void DerbyVozazezi::Bounce(const engine::RayHit& hit) {
    ++numBounces;
    const float now = engine::Time::Now();
    const engine::Vec3 v = engine::Reflect(traj->GetVelocityAtTime(now) * kBounceSpeedShare, hit.normal);
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    TrajectoryLaunch launch;
    launch.position = GetNode().Position();
    launch.velocity = v;
    launch.startTime = now;
    launch.useSlowdownFactor = true;
    launch.wasHit = true;
    const BallConstants& ballConstants = _constants ? *_constants : (derby ? derby->Constants() : BallConstants{});
    traj = std::make_shared<const VozazeziTrajectory>(launch, ballConstants,
                                                      derby ? derby->fenceCollisionSystem() : nullptr);
    // Opens the gap in which OnUpdate looks for no further stand.
    timeOfLastBounce = now;
}

}  // namespace game
