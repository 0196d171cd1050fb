/*
 * Builds a ball's path piece by piece: flights with bounces, then rolling pieces, then a rest
 * without end. A shared cursor holds the time, position and velocity at which the next piece
 * starts; appending a piece does not move it, so the flight and roll steps do. Flights and rolling
 * pieces are checked against the fence as soon as they are appended, and a hit shortens the piece
 * and sets the cursor to the rebound. A flight that crosses the fence without a hit, or passes the
 * travel limit, is followed directly by the rest.
 */
#include "game/ball/trajectory/trajectory_solver.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/ball/ball_constants.h"
#include "game/ball/field/fence_simple_collision_detection.h"
#include "game/ball/field/foul_detector.h"
#include "game/ball/field/mesh_edges_utils.h"
#include "game/ball/trajectory/dynamic_ballistic_trajectory.h"
#include "game/ball/trajectory/field_surface.h"
#include "game/ball/trajectory/i_trajectory.h"
#include "game/ball/trajectory/point_trajectory.h"
#include "game/ball/trajectory/rolling_trajectory.h"
#include "game/ball/trajectory/trajectory_calculation_context.h"
#include "game/ball/trajectory/trajectory_util.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/ball_physics_context.h"
#include "game/ball/types/fence_event.h"
#include "game/ball/types/sim_math_constants.h"
#include "utils/containers/time_range.h"
#include "utils/math/line_segment.h"
#include "utils/misc/constants.h"

namespace game {

using framework::Vector2Ext::ToVector3XZ;
using framework::Vector3Ext::ToVector2XZ;
using framework::Vector3Ext::WithY;

namespace {

constexpr float kSpeedEpsilon = 0.01f;
constexpr float kFenceTimeTolerance = 0.001f;
/// A rebound starts this far in front of the wall, so that it does not meet the same wall again.
constexpr float kWallClearance = 0.01f;
constexpr float kWallProbeLength = 2.0f;
/// Far more than any park needs; it ends the roll of a ball that is wedged in a corner.
constexpr int kMaxRollingPieces = 64;

/// Whether there is a wall at the ball's height, and not only its foot on the ground.
bool FenceHitTest(engine::Vec3 ballPosition, engine::Vec3 normal) {
    // The ray starts a little in front of the wall and runs back against the normal, so a ball
    // right on the wall's face still meets it.
    const engine::Vec3 from = ballPosition + normal * (MeshEdgesUtils::kFenceHitprecision / 2.0f);
    return engine::physics::Raycast(from, -normal, kWallProbeLength, engine::LayerBit(utils::Layers::Fence))
        .has_value();
}

/// The local times during which the flight is within `radius` of a pole.
std::optional<utils::TimeRange> GetFoulPoleCollisionTimeRange(const VozazeziSubTrajectory& flight,
                                                              engine::Vec2 polePosition, float radius) {
    const ITrajectory& motion = flight.Trajectory();
    // The circle test assumes a flight's constant acceleration; only a flight can reach a pole.
    if (motion.GetTrajectoryType() != eTrajectoryType::DynamicBallistic) {
        return std::nullopt;
    }
    const auto ranges = TrajectoryUtil::Get2DCollisionTimeAcceleratedTrajectoryWithCircle(
        0.0f, motion.Duration(), polePosition, radius, motion.HorizontalAcceleration(), motion.HorizontalVelocity(),
        flight.StartPosition());
    return ranges && !ranges->empty() ? std::optional(ranges->front()) : std::nullopt;
}

eFoulPoleCollisionState NearPoleState(const VozazeziSubTrajectory& flight, eBaseLine baseLine, bool veryNear) {
    using enum eFoulPoleCollisionState;
    if (FoulDetector::CheckIfFoulAtFoulPole(flight, baseLine) == eFoulState::Fair) {
        return veryNear ? BallVeryNearFair : BallNearFair;
    }
    return veryNear ? BallVeryNearFoul : BallNearFoul;
}

}  // namespace

// The speed is scaled before anything is solved: launch speed 40 with factor 0.9 starts the cursor
// at 36. The restitutions given here hold until a bounce finds a known surface, and the horizontal
// one is 1 unless `slowDownBeforeFence` is set.
TrajectorySolver::TrajectorySolver(VozazeziTrajectory& path, const TrajectoryLaunch& launch,
                                   const TrajectoryTuning& tuning, const FenceSimpleCollisionDetection* fence)
    : _path(path),
      _launch(launch),
      _tuning(tuning),
      _fence(fence),
      _context{.ballPhysicContext = launch.useThrowBallPhysic ? tuning.thrown : tuning.batted,
               .StartPosition = launch.position,
               .StartVelocity = launch.velocity * (launch.useSlowdownFactor ? tuning.ball.HitSpeedFactor() : 1.0f),
               .OffsetVelocity = launch.offsetVelocity,
               .StartTime = launch.startTime,
               .HRestitution = launch.slowDownBeforeFence ? tuning.ball.HRestitution() : 1.0f,
               .VRestitution = tuning.ball.VRestitution(),
               .RollDeceleration = tuning.ball.RollDeceleration(),
               .TrajectoryForThrow = launch.useThrowBallPhysic} {}

void TrajectorySolver::Solve() {
    _path._startTime = _context.StartTime;
    // This is the launch velocity as given, while the horizontal one below comes from the cursor
    // and has the slowdown factor in it.
    _path._hitVelocity = _launch.velocity;
    _path._startHorizontalVelocity = _context.StartHorizontalVelocity();
    if (ComputeBounce()) {
        const engine::Vec2 velocity = _context.StartHorizontalVelocity();
        framework::Log::Warning(engine::Length(velocity) > _tuning.batted.BallJumpScaleStartSpeed(),
                                "The ball physics Jump Scale Start Speed {0} is too high, it should be under {1}",
                                _tuning.batted.BallJumpScaleStartSpeed(),
                                [velocity] { return fmt::format("({0}, {1})", velocity.x, velocity.y); });
        CreateRollingTrajectory();
    }
    CreateRest();
}

// Returns true if the ball is to roll on, because the bounces are used up or it has almost no
// speed left. False means that the path goes to rest right away, past the fence or the travel
// limit.
bool TrajectorySolver::ComputeBounce() {
    for (int i = 0; i < _tuning.ball.BounceCount() && engine::Length(_context.StartVelocity) > kSpeedEpsilon; ++i) {
        const bool isLaunchFlight = i == 0 && _launch.wasHit;
        const bool leftTheField = CreateFlight(isLaunchFlight);
        if (leftTheField && isLaunchFlight) {
            TestFoulPoles(_path._subTrajectories.back());
        }
        if (leftTheField || HasPassedTravelLimit()) {
            return false;
        }
    }
    return true;
}

bool TrajectorySolver::HasPassedTravelLimit() const {
    if (!_launch.travelLimit) {
        return false;
    }
    // The dot product turns negative once the ball is on the far side of the limit. Launched from
    // (0, 0) with the limit at (10, 0), a ball at (12, 0) gives -20 and has passed, while one at
    // (8, 0) gives 20. Exactly level gives 0 and does not count as passed.
    return engine::Dot(ToVector2XZ(_launch.position) - *_launch.travelLimit,
                       ToVector2XZ(_context.StartPosition) - *_launch.travelLimit) < 0.0f;
}

VozazeziSubTrajectory& TrajectorySolver::Append(std::unique_ptr<ITrajectory> motion, float duration) {
    VozazeziSubTrajectory& segment = _path._subTrajectories.emplace_back(_context.StartTime, std::move(motion));
    segment.SetEndTime(_context.StartTime + duration);
    return segment;
}

bool TrajectorySolver::CreateFlight(bool isLaunchFlight) {
    // Later flights pass the spin through `DampSpin`, building on the value the flight before
    // left. For a ball that was not hit, this includes the first flight.
    if (!isLaunchFlight) {
        _context.OffsetVelocity = _tuning.ball.DampSpin(_context.OffsetVelocity);
    }
    auto motion = std::make_unique<DynamicBallisticTrajectory>(_context.StartPosition, _context.StartVelocity,
                                                               _context.OffsetVelocity,
                                                               _context.ballPhysicContext.Drag(), _tuning.ball);
    float takeOff = 0.0f;
    float landing = 0.0f;
    motion->Solve(0.0f, takeOff, landing, eAxisType::Y_AXIS);

    // The second solution is the landing. Without one it is 0, and the lower bound keeps the
    // duration from going negative.
    VozazeziSubTrajectory& flight = Append(std::move(motion), std::max(landing, 0.0f));
    if (StopAtWall(flight)) {
        return false;
    }

    _context.StartTime = flight.EndTime();
    _context.StartPosition = flight.EndPosition();
    // The new position has to be stored before this, since `ApplyRestitution` looks for the ground
    // under the cursor.
    _context.StartVelocity = ApplyRestitution(engine::Reflect(flight.GetVelocityAtTime(flight.EndTime()), engine::kUp));
    // A wall hit has returned above, so an event still set here means that the ball crossed the
    // fence without meeting the wall.
    return _context.FenceValid();
}

void TrajectorySolver::CreateRollingTrajectory() {
    const RollingTrajectory* previous = nullptr;
    for (int i = 0; i < kMaxRollingPieces; ++i) {
        // The roll is flat, so what is left of the last bounce's vertical speed does not count in
        // the speed test.
        _context.StartVelocity.y = 0.0f;
        if (engine::Length(_context.StartVelocity) < _context.ballPhysicContext.MinRollVelocity()) {
            return;
        }
        EnterRollingSurface();

        auto motion =
            std::make_unique<RollingTrajectory>(_context.StartPosition, _context.StartVelocity,
                                                _context.RollDeceleration, _context.ContactSurface, previous, _tuning);
        // `motion` is moved away below, but the object stays where it is, so this reference and
        // `previous` remain usable as long as the path owns it.
        RollingTrajectory& piece = *motion;
        previous = &piece;
        VozazeziSubTrajectory& segment = Append(std::move(motion), piece.LocalEndTime());
        if (StopAtWall(segment)) {
            piece.SetHitWall(true);
            continue;
        }

        _context.StartTime = segment.EndTime();
        _context.StartPosition = segment.EndPosition();
        if (piece.Finishes()) {
            return;
        }
        _context.StartVelocity = segment.GetVelocityAtTime(segment.EndTime());
    }
}

void TrajectorySolver::CreateRest() {
    Append(std::make_unique<PointTrajectory>(_context.StartPosition), kNever);
}

std::optional<SurfaceType> TrajectorySolver::CastSurfaceBelowBall() const {
    const float length = _context.ballPhysicContext.SurfaceDetectionDistance();
    // With a length of 1 the ray runs from 0.5 above the ball to 0.5 below it.
    return FieldSurface::Cast(_context.StartPosition + engine::kUp * (length / 2.0f), length);
}

engine::Vec3 TrajectorySolver::ApplyRestitution(engine::Vec3 reflectedVelocity) {
    // Without ground, or on an unknown kind, the values already in the cursor stay and are used
    // again.
    const SurfaceType surface = CastSurfaceBelowBall().value_or(SurfaceType::None);
    if (surface != SurfaceType::None) {
        _context.HRestitution = _context.ballPhysicContext.GetHRestitutionBySurfaceType(surface);
        _context.VRestitution = _context.ballPhysicContext.GetVRestitutionBySurfaceType(surface);
    }
    return _tuning.ball.Rebound(reflectedVelocity, _context.HRestitution, _context.VRestitution);
}

void TrajectorySolver::EnterRollingSurface() {
    const std::optional<SurfaceType> surface = CastSurfaceBelowBall();
    if (!surface) {
        return;
    }
    // Compares with the surface of the piece before, so it must come ahead of the assignment
    // below. A slowdown of 0.1 turns speed 10 into 9.
    if (_context.ContactSurface == SurfaceType::Dirt && surface == SurfaceType::Grass) {
        _context.StartVelocity *= 1.0f - _tuning.ball.GrassLipSlowdown();
    }
    // An unknown kind is stored too, but leaves the deceleration below unchanged.
    _context.ContactSurface = *surface;

    // Red slag bounces like dirt but rolls like grass.
    if (surface == SurfaceType::Dirt) {
        _context.RollDeceleration = _context.ballPhysicContext.DirtRollDeceleration();
    } else if (surface != SurfaceType::None) {
        _context.RollDeceleration = _context.ballPhysicContext.GrassRollDeceleration();
    }
}

bool TrajectorySolver::StopAtWall(VozazeziSubTrajectory& segment) {
    CreateFenceEvent(segment);
    if (!_context.FenceValid() || !_context.FenceEvent->Collide) {
        return false;
    }

    const FenceEvent& event = *_context.FenceEvent;
    segment.SetEndTime(event.Time);
    _context.StartTime = event.Time;
    _context.StartPosition = event.BallPosition + event.Normal * kWallClearance;
    _context.StartVelocity = ReflectVelocityOnFence(segment.GetVelocityAtTime(event.Time), event.Normal);
    return true;
}

void TrajectorySolver::CreateFenceEvent(const VozazeziSubTrajectory& segment) {
    // An event from the piece before must not be taken for a crossing of this one.
    _context.FenceEvent.reset();
    if (_fence == nullptr) {
        return;
    }

    const utils::LineSegment* closest = nullptr;
    const auto crossing =
        _fence->CrossTheFence(ToVector2XZ(segment.StartPosition()), ToVector2XZ(segment.EndPosition()),
                              segment.Trajectory(), _context.TrajectoryForThrow, closest);
    // The tolerance keeps a crossing that rounding puts just behind the end: for a piece of 2 s,
    // 2.0005 counts and 2.002 does not.
    if (!crossing || crossing->Time > segment.Duration() + kFenceTimeTolerance) {
        return;
    }

    const engine::Vec3 normal = engine::Normalized(ToVector3XZ(crossing->Normal));
    const engine::Vec3 position = segment.Trajectory().GetPositionAtTime(crossing->Time, true);
    // `crossing->Time` counts from the segment's start: in a segment that starts at 3 s, a
    // crossing at 0.5 s gives Time 3.5 and LocalTime 0.5. A rolling ball always collides; a flying
    // one has to meet the wall at its height. `closest` must have been set together with the
    // crossing.
    _context.FenceEvent = FenceEvent{.Time = segment.StartTime() + crossing->Time,
                                     .LocalTime = crossing->Time,
                                     .Collide = segment.IsRolling() || FenceHitTest(position, normal),
                                     .WallHeight = crossing->Height,
                                     .BallPosition = position,
                                     .Normal = normal,
                                     .CollidingEdge = crossing->CollidingEdge,
                                     .ClosestSegmentCrossingTheFence = *closest};
    _path._fenceEvents.push_back(*_context.FenceEvent);
}

engine::Vec3 TrajectorySolver::ReflectVelocityOnFence(engine::Vec3 velocity, engine::Vec3 normal) const {
    // A glancing ball keeps more of its speed than one that meets the wall head on.
    const float restitution = _tuning.batted.FenceRestitution();
    // This is 1 when the ball meets the wall square and falls towards 0 as it glances; the normal
    // has to face the incoming ball.
    const float headOn = engine::Dot(-engine::Normalized(velocity), normal);
    const float byIncidence = 1.0f - (1.0f - restitution) * headOn;
    // With restitution 0.4 and `headOn` 0.5, `byIncidence` is 0.7. An incidence setting of 0 keeps
    // 0.4 of the speed, 1 keeps 0.7 and 0.5 keeps 0.55; a setting outside 0 to 1 is not limited.
    return engine::Reflect(velocity, normal) *
           engine::LerpUnclamped(restitution, byIncidence, _tuning.ball.BounceIncidenceHRestitution());
}

void TrajectorySolver::TestFoulPoles(const VozazeziSubTrajectory& flight) {
    const engine::Vec3 landing = flight.EndPosition();
    // The side is picked by the landing point: (60, 0, 40) belongs to first base, and equal
    // coordinates go to third.
    const eBaseLine baseLine = landing.x > landing.z ? eBaseLine::FirstBase : eBaseLine::ThirdBase;
    for (const FoulPoleData& pole : FoulDetector::GetFoulPoleDataListForBaseLine(baseLine)) {
        const auto passesWithin = [&](float distance) {
            return GetFoulPoleCollisionTimeRange(flight, pole.position, pole.radius + distance).has_value();
        };
        if (!passesWithin(FoulDetector::FoulPoleCollisionDistanceCheckMinimum)) {
            continue;
        }
        const bool veryNear = passesWithin(_tuning.veryNearFoulPoleDistance);
        if (veryNear && StrikesPole(flight, pole)) {
            _path._foulPoleCollisionState = eFoulPoleCollisionState::BallCollision;
            return;
        }
        // A later pole near the flight replaces this state, whereas a strike above ends the
        // search. If no pole is near, the state on the path stays as it was.
        _path._foulPoleCollisionState = NearPoleState(flight, baseLine, veryNear);
    }
}

bool TrajectorySolver::StrikesPole(const VozazeziSubTrajectory& flight, const FoulPoleData& pole) {
    const auto range = GetFoulPoleCollisionTimeRange(flight, pole.position, pole.radius + kBallRadius);
    if (!range || !pole.collider) {
        return false;
    }

    // The line runs from where the ball comes within its own radius of the pole, kept to the pole's box, to where it
    // leaves that reach, or, when that lies outside the box, to the pole's axis at the ball's height there.
    const engine::Bounds box = pole.collider->WorldBounds();
    // The range is local to the flight, while `GetPosition` and the event take path times.
    const float time = flight.StartTime() + range->MinTime();
    engine::Vec3 entry = flight.GetPosition(time);
    engine::Vec3 exit = flight.GetPosition(flight.StartTime() + range->MaxTime());
    if (!box.Contains(entry)) {
        entry = box.ClosestPoint(entry);
    }
    if (!box.Contains(exit)) {
        exit = WithY(ToVector3XZ(pole.position), exit.y);
    }
    const auto hit =
        engine::physics::Linecast(entry, exit, engine::LayerBit(utils::Layers::FoulPole), engine::Triggers::Ignore);
    if (!hit) {
        return false;
    }
    _path._foulPoleCollisionEvent = FoulPoleCollisionEvent{time, hit->normal, entry, _context.OffsetVelocity};
    return true;
}

}  // namespace game
