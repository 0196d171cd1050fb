/*
 * Decides whether a fielder starts a catch now, and with which clip. A look takes one snapshot of
 * the moment, gathers the options whose time has come and whose ball is in reach, drops those that
 * a safer option still open to him beats, and takes the one that brings him nearest the ball. The
 * choice goes to his behaviour tree as CatchData, which later updates answer with success until
 * the catch begins. When nothing is taken, the task checks whether the ball is lost to him. The
 * lists are members rebuilt at each look, so gathering must come before choosing.
 */
#include "game/fielding/catching/can_catch_ball.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_condition.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/trajectory/trajectory_util.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/ball/types/fence_event.h"
#include "game/data/players/hit_type.h"
#include "game/fielding/catching/catch_error_constants.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/dispatch/fielder_dispatcher.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_manager.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/control_tasks.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "utils/math/vector_tools.h"

namespace game {

namespace {
constexpr std::string_view kMissedFlyBallClip = "Miss_CatchReach_UM";
constexpr float kHeightMargin = 0.1f;
constexpr int kHighestAbility = 100;

/// The bearing of the landing point from the way he faces, as a right-hander's clips see it.
float FlyBallAngle(const Fielder& fielder, const VozazeziTrajectory& path) {
    const float angle =
        engine::SignedAngle(Flat(fielder.GetTransform_Forward()),
                            Flat(path.GetPosition(path.FirstBounceTime()) - fielder.GetPosition()), engine::kUp);
    // Cuts the angle to two decimals and mirrors it for a left-hander: 37.129 becomes 37.12, or
    // -37.12 if he is left-handed.
    return std::trunc(angle * 100.0f) / (fielder.RightHanded() ? 100.0f : -100.0f);
}

/// A miss too high for any clip is played with the highest.
eCatchHeight PlayableHeight(const CatchTypeRange& option, eCatchHeight height) {
    const eCatchType type = option.CatchType;
    // Limited to deliberate misses by a jump or a reach. The height is lowered when it passes the
    // range check with the last argument true but not with false; otherwise it is left alone.
    const bool isStretch = option.IntentionalMiss && (type == eCatchType::Jumping || type == eCatchType::Reaching);
    if (isStretch && CatchSolver::IsCatchHeightWithinRange(type, height, true) &&
        !CatchSolver::IsCatchHeightWithinRange(type, height, false)) {
        return CatchSolver::GetCatchCatchHeights(type).max;
    }
    return height;
}
}  // namespace

ENGINE_TYPE(CanCatchBall, engine::ConditionalTask) {}

engine::TaskStatus CanCatchBall::OnUpdate() {
    Fielder& fielder = *_fielder;
    // Mostly he has neither a decision nor a catch: he fails then whether he has the ball or not, and without a catch
    // there is no lazy fly to set his pace.
    const bool hasDecided = fielder.FielderBT()->HasCatchData();
    if (!fielder.HasCatches()) {
        if (!hasDecided) {
            return engine::TaskStatus::Failure;
        }
    } else if (fielder.IsAIControlled() && fielder.LazyFly() && !fielder.GetShuffleStep()) {
        // Set ahead of the refusals below, so he keeps the lazy pace even on updates that go on to
        // fail.
        fielder.SetMovingSpeed(fielder.GetLazySpeed());
    }
    if (fielder.HasBall() || fielder.IsCatching() || fielder.homeRunReactionPlayed) {
        return engine::TaskStatus::Failure;
    }
    // A stored decision stands: no second look is made that could replace it before the catch
    // starts.
    if (hasDecided) {
        return engine::TaskStatus::Success;
    }
    // The look below dereferences the trajectory without testing it, so a ball without a path has
    // to stop here.
    if (BallPath(Match()) == nullptr || Ball(Match()).CatchData()) {
        return engine::TaskStatus::Failure;
    }

    if (CheckForSuccessfulCatch()) {
        return engine::TaskStatus::Success;
    }
    // A comebacker that was still his at this frame's look keeps his tree on it for the frame, even once the check for
    // a lost ball below has struck it off.
    const bool hadComebacker = fielder.HasComebackerCatch();
    CheckForFailedCatch();
    return hadComebacker ? engine::TaskStatus::Running : engine::TaskStatus::Failure;
}

// A loss is a change within this call: he had a catch better than a glide or a chase, and has none
// once the passed ones are filtered out. Without the first test a man who was merely chasing would
// report a loss again and again.
void CanCatchBall::CheckForFailedCatch() {
    const auto hasRealCatch = [&] {
        const auto best = _fielder->BestCatchNotOfType(eCatchType::FlyballGlide);
        return best && best->CatchType != eCatchType::Chasing;
    };
    // A dead ball, a foul one say, is nobody's to lose.
    if (!hasRealCatch() || Match().IsBallDead()) {
        return;
    }
    _fielder->FilterPassedCatches();
    // Only a chase is left him, or nothing at all; a glide that is still ahead keeps the ball his.
    const auto left = _fielder->BestCatchNotOfType(eCatchType::FlyballGlide);
    const bool hasLostIt = !_fielder->HasCatches() || (left && left->CatchType == eCatchType::Chasing);
    // Limited to the match's best catcher, so that several fielders after the same ball do not
    // each report it lost.
    if (hasLostIt && Match().BestCatcher().Get() == _fielder.Get()) {
        Match().DispatchCatchFailed(_fielder, false, false, false);
    }
}

// Walking counts as standing, so a walking fielder matches the options made for a standing one.
eCatchRunSpeed CanCatchBall::SpeedClass() const {
    const eCatchRunSpeed speed = eCatchRunSpeedExt::MoveSpeedToEnumSpeed(_fielder->ActualMoveSpeed());
    return speed == eCatchRunSpeed::Walk ? eCatchRunSpeed::Stand : speed;
}

engine::Vec2 CanCatchBall::NextFramePosition() const {
    const float step = MovementUtils::DistanceCoveredInTime(Tuning(Match()), _fielder->MovingSpeed(), FrameTime(),
                                                            _fielder->ActualMoveSpeed());
    // The direction is normalized first, so the length of MoveDirection has no effect on the step.
    return _fielder->GetXZPosition() + engine::Normalized(Ground(_fielder->MoveDirection())) * step;
}

// One snapshot serves the whole look, so its options are measured against the same place, time and
// speeds. An AI fielder is credited with his top speed; for a player-controlled one the present
// speed is the limit, since he may not be pushed any faster.
CanCatchBall::Moment CanCatchBall::Now() const {
    const float actualSpeed = _fielder->ActualMoveSpeed();
    return Moment{.position = _fielder->GetXZPosition(),
                  .playTime = PlayTime(),
                  .actualSpeed = actualSpeed,
                  .topSpeed = _fielder->IsAIControlled() ? _fielder->MaxMovingSpeed() : actualSpeed,
                  .reaches = CatchSolver::ReachTable(Tuning(Match()), _fielder->IsOutfielder())};
}

void CanCatchBall::GetCatchInRanges(const Moment& now) {
    catchInRanges.clear();
    // These are plain pointers into the fielder's catches, good until that list changes. The found
    // flag is cleared along with them, or PossibleCatches would hand back the last look's
    // pointers.
    _considered.clear();
    _possibleCatches.clear();
    _arePossibleCatchesFound = false;
    const BallGameModel& match = Match();
    for (const std::shared_ptr<CatchTypeRange>& option : _fielder->Catches()) {
        if (!IsConsidered(*option, match)) {
            continue;
        }
        // Recorded before the trigger time is tested: an option whose time has not come cannot be
        // a candidate, but it can still be the better catch worth waiting for.
        _considered.push_back(option.get());
        if (!AtLeast(now.playTime, option->MinDetail.AnimTriggerTime)) {
            continue;
        }
        // A leading throw skips the pace and reach tests and always asks for a medium height.
        if (option->IsLeadingThrow) {
            AddCandidate(option, eCatchHeight::Medium, 0);
        } else if (SuitsHisPace(*option) && IsBallInReach(*option)) {
            // AdjustForWall also writes the wall side and distance onto the option. It runs as an
            // argument, so AddCandidate already sees the new values when it builds its request.
            AddCandidate(option, option->BareHanded ? eCatchHeight::Ground : option->CatchHeight,
                         option->IsWallCatch ? AdjustForWall(*option) : 1);
        }
    }
}

// Worked out when first asked for and then kept for the rest of the look. The list is handed out
// to be changed, because IsBetterCatchExist strikes catches off it.
std::vector<const CatchTypeRange*>& CanCatchBall::PossibleCatches(const Moment& now) const {
    // His catches stay as they are from the look through them to the choice among its candidates.
    if (!_arePossibleCatchesFound) {
        for (const CatchTypeRange* option : _considered) {
            if (FielderWillBeInRangeOfCatch(*option, now)) {
                _possibleCatches.push_back(option);
            }
        }
        _arePossibleCatchesFound = true;
    }
    return _possibleCatches;
}

// Asked of each of his catches in each frame and mostly answered by its first lines, so that it stays small enough to
// be inlined into the look through them, and a glide's questions are asked apart.
bool CanCatchBall::IsConsidered(const CatchTypeRange& option, const BallGameModel& match) {
    const bool isDive = option.CatchType == eCatchType::Diving;
    // Dives and other catches face different questions: a dive is refused when the ball is foul,
    // anything else while AlwaysFielderDiveCatch is on. Fakes are refused outright.
    if (option.CatchType == eCatchType::Fake || (isDive ? match.IsBallFoul() : match.AlwaysFielderDiveCatch())) {
        return false;
    }
    return !option.IsFlyballGlideCatch || IsGlideConsidered(option);
}

bool CanCatchBall::IsGlideConsidered(const CatchTypeRange& option) {
    if (!_fielder->IsFlyballGlide() || !option.flyballCatchAngles) {
        return false;
    }
    const float angle = FlyBallAngle(*_fielder, *Ball(Match()).Trajectory());
    // Both ends of the range count as inside it.
    if (angle < option.flyballCatchAngles->MinAngle || angle > option.flyballCatchAngles->MaxAngle) {
        return false;
    }
    // Written as soon as a glide passes, before any candidate is chosen, so the animator holds the
    // angle even if another catch wins.
    _fielder->AnimatorBridge()->SetFloat(DefAnimHelper::FlyBallCatchAngleHash, angle);
    return true;
}

// Measures from him to the nearest point between the option's two catch positions, takes off his
// reach, and asks whether he can run the rest in time. At 6 away with a reach of 2 he has 4 to
// run; if that takes 1.5 seconds at play time 10, the latest trigger must be about 11.5 or later.
bool CanCatchBall::FielderWillBeInRangeOfCatch(const CatchTypeRange& option, const Moment& now) const {
    const engine::Vec2 nearest = utils::VectorTools::ClosestPointOnLineSegmentToPoint(
        option.MinDetail.FielderPosition, option.MaxDetail.FielderPosition, now.position);
    const float gap =
        engine::Distance(now.position, nearest) - now.reaches.Max(option.CatchType, option.IntentionalMiss);
    if (gap <= kReachMargin) {
        return true;
    }
    return AtMost(now.playTime + MovementUtils::RunningTime(Tuning(Match()), now.actualSpeed, now.topSpeed, gap),
                  option.MaxDetail.AnimTriggerTime);
}

// The option must be made for his present pace. Glides are exempt, and a player-controlled fielder
// may take a standing catch at any pace.
bool CanCatchBall::SuitsHisPace(const CatchTypeRange& option) const {
    return option.Speed == SpeedClass() || option.IsFlyballGlideCatch ||
           (!_fielder->IsAIControlled() && !option.MovingCatch());
}

bool CanCatchBall::IsBallInReach(const CatchTypeRange& option) const {
    const VozazeziTrajectory& path = *Ball(Match()).Trajectory();
    // The moment the ball would be met by a clip started next frame: play time 5.0, a frame of
    // 0.02 and an animation of 0.4 give 5.42. The tests below take the whole stretch from the
    // ball's place now to its place then, not just the end point.
    const float aheadTime = PlayTime() + FrameTime() + option.AnimationTime;
    engine::Vec3 current = Ball(Match()).GetPosition();
    engine::Vec3 ahead = path.GetPosition(aheadTime);

    const auto reach = CatchSolver::GetCatchReachRange(Tuning(Match()), option.CatchType, option.IntentionalMiss,
                                                       _fielder->IsOutfielder());
    engine::Vec2 closest(0.0f);
    float distance = 0.0f;
    // Measured from where he will be next frame, to match the clip's start. The call also gives
    // the distance that the dive test below needs.
    if (!TrajectoryUtil::IsWithinRangeReach(NextFramePosition(), Ground(current), Ground(ahead),
                                            reach.max + kReachMargin, closest, distance)) {
        return false;
    }
    // A ball passing too close is no ball to dive for: with a minimum reach of 2, anything nearer
    // than about 1 is refused unless dives are forced.
    if (option.CatchType == eCatchType::Diving && !AtLeast(distance, reach.min / 2.0f) &&
        !Match().AlwaysFielderDiveCatch()) {
        return false;
    }

    // When the ball goes into a later part of its path on the way, a straight line between the two
    // points would miss its touch of the ground. The heights are widened to run from the higher
    // point down to zero: 0.5 now and 1.2 later become 1.2 down to 0.
    if (path.GetSubTrajectoryIndex(PlayTime()) < path.GetSubTrajectoryIndex(aheadTime)) {
        current.y = std::max(current.y, ahead.y);
        ahead.y = 0.0f;
    }
    const auto heights = CatchSolver::GetCatchHeightRange(Tuning(Match()), option.CatchType, option.IntentionalMiss,
                                                          _fielder->IsOutfielder());
    return TrajectoryUtil::IsWithinHeightReach(current, ahead, heights.min, heights.max, kHeightMargin);
}

// Returns the wall height condition for the clip request, 1 for a high wall and 0 for a low one.
// The fence event is dereferenced untested, so this must be called for wall catches alone.
int CanCatchBall::AdjustForWall(CatchTypeRange& option) const {
    constexpr int kOverLowWallMovingDistance = 3;
    const FenceEvent& fence = *Ball(Match()).Trajectory()->FirstFenceEvent();
    const bool isOnTheRight =
        framework::Vector2Ext::Cross(Ground(fence.Normal - fence.BallPosition),
                                     _fielder->GetXZPosition() - Ground(fence.BallPosition)) < 0.0f;
    // The side is relative to his throwing hand: a match of side and hand gives 1, a mismatch -1.
    option.WallCatchSide = isOnTheRight == _fielder->ThrowsRightHanded() ? 1 : -1;
    if (CatchSolver::IsHighWall(Tuning(Match()), fence.WallHeight)) {
        return 1;
    }
    // Written for a low wall only; at a high one the option keeps the distance it had.
    option.WallDistance = _fielder->ActualMoveSpeed() > 0.0f ? kOverLowWallMovingDistance : 0;
    return 0;
}

// Looks up the clip in one of three ways: wall catches by their own conditions among the cached
// wall clips, a deliberate high miss during fly ball motion by its fixed name, and the rest
// through the fielder's catch conditions.
void CanCatchBall::AddCandidate(const std::shared_ptr<CatchTypeRange>& option, eCatchHeight height, int wallHeight) {
    BestRangeAnimation candidate{.Range = option, .AdjustedCatchHeight = height, .AdjustedWallHeight = wallHeight};
    if (option->IsWallCatch) {
        const TransitionConditionsData request(option->Speed, height, option->Side, option->CatchType, wallHeight,
                                               option->WallDistance, option->WallCatchSide);
        candidate.AnimData = AnimationData::GetAnimationData(
            CatchSolver::CachedClips(eCatchCondition::isWallCatch, _fielder->ClipTable()), request.GetConditionsList(),
            eAnimationGroups::Catch);
    } else if (option->IntentionalMiss && height == eCatchHeight::Reaching && option->Side == eCatchSide::Middle &&
               _fielder->IsInFlyballMotion()) {
        candidate.AnimData = _fielder->ClipTable().GetAnimationData(kMissedFlyBallClip);
    } else {
        candidate.AnimData = AnimationData::GetCatchAnimData(
            *_fielder,
            _fielder->CatchConditions(option->Speed, height, option->Side, option->CatchType, option->BareHanded,
                                      option->IsForceCatch, option->IsFlyballGlideCatch));
    }
    // An option without a clip is dropped, since the clip's event time and radius are what the
    // candidates are judged by.
    if (candidate.AnimData != nullptr) {
        EvaluateIsNextFrameCloser(candidate);
        catchInRanges.push_back(std::move(candidate));
    }
}

// Fills in how far the ball is from the clip's reach if he starts now and if he starts a frame
// later. A ball already within the radius leaves the candidate's distances as they were made, and
// so does a standing jump that is meant to miss a ball ending outside.
void CanCatchBall::EvaluateIsNextFrameCloser(BestRangeAnimation& candidate) const {
    const VozazeziTrajectory& path = *Ball(Match()).Trajectory();
    const CatchTypeRange& option = *candidate.Range;
    const bool isHopelessLeap = path.TerminateOutside() && option.CatchType == eCatchType::Jumping &&
                                option.IntentionalMiss && !option.MovingCatch() && !option.IsWallCatch &&
                                option.MaxTime() > PlayTime();
    const float catchTime = PlayTime() + candidate.AnimData->EventTime;
    const float gap = engine::Distance(path.GetPosition(catchTime), Flat(_fielder->GetPosition())) -
                      candidate.AnimData->AnimationRadius3D;
    if (gap > 0.0f && !isHopelessLeap) {
        candidate.AbsDistFromBall = gap;
        // Absolute, because by then the ball may have come inside the radius. With a radius of
        // 2.4, a ball 3.0 away now gives 0.6, and one 2.3 away next frame gives 0.1.
        candidate.AbsDistFromBallNextFrame =
            std::abs(engine::Distance(path.GetPosition(catchTime + FrameTime()), OnGround(NextFramePosition())) -
                     candidate.AnimData->AnimationRadius3D);
    }
}

bool CanCatchBall::IsBetterCatchExist(const CatchTypeRange& current, const Moment& now) const {
    // Nothing can beat a candidate when any catch will do, and the possible catches are then not
    // worked out for it.
    if (_fielder->AllowAnyCatchInRange()) {
        return false;
    }
    const VozazeziTrajectory& path = *Ball(Match()).Trajectory();
    const bool isWaitingAtTheWall = path.TerminateOutside() && !path.BounceInside() &&
                                    SpeedClass() == eCatchRunSpeed::Stand && !current.MovingCatch();
    // Pop-ups and fly balls hang long enough for him to pull up, so a standing catch may still
    // beat a moving one there.
    const bool hasTimeToSettle = Match().HitType() == eHitType::PopUp || Match().HitType() == eHitType::FlyBall;
    const bool cannotStop = current.MovingCatch() && !hasTimeToSettle && eCatchRunSpeedExt::Moving(SpeedClass());
    // A higher SafestRisk is the safer catch, and an equal one does not win. A candidate on a
    // later part of the path gives way to any safer catch, but one on the first part does not wait
    // for a later part: risk 3 on part 1 does not beat risk 2 on part 0.
    const auto isBetter = [&](const CatchTypeRange* other) {
        if (other->SafestRisk() <= current.SafestRisk()) {
            return false;
        }
        if (current.TrajectoryIndex > 0) {
            return true;
        }
        if (other->TrajectoryIndex != 0) {
            return false;
        }
        // Standing at the wall under a ball that leaves without a bounce, he gives up a deliberate
        // miss for a real standing catch and nothing else.
        if (isWaitingAtTheWall) {
            return current.IntentionalMiss && !other->IntentionalMiss && !other->MovingCatch();
        }
        return !other->IsFlyballGlideCatch || _fielder->GetShuffleStep();
    };
    // A fielder running hard at a low ball cannot pull up for a standing catch. Such a catch leaves his possible ones
    // for the rest of this look, so that no later candidate gives way to it either.
    std::vector<const CatchTypeRange*>& possible = PossibleCatches(now);
    auto found = std::ranges::find_if(possible, isBetter);
    while (found != possible.end() && cannotStop && !(*found)->MovingCatch()) {
        found = std::find_if(possible.erase(found), possible.end(), isBetter);
    }
    return found != possible.end();
}

std::optional<CanCatchBall::BestRangeAnimation> CanCatchBall::GetBestCatch(const Moment& now) const {
    std::optional<BestRangeAnimation> best;
    for (const BestRangeAnimation& candidate : catchInRanges) {
        // Asked of every candidate, in order, since each answer may strike catches off for those after it.
        if (IsBetterCatchExist(*candidate.Range, now)) {
            continue;
        }
        // The strict comparison keeps the earlier of two candidates at the same distance.
        if (!best || candidate.AbsDistFromBall < best->AbsDistFromBall) {
            best = candidate;
        }
    }
    return best;
}

bool CanCatchBall::CheckForSuccessfulCatch() {
    const Moment now = Now();
    GetCatchInRanges(now);
    const std::optional<BestRangeAnimation> best = GetBestCatch(now);
    // He waits for a better frame only while his chance lasts: a window that has closed would be lost by waiting.
    if (!best || (best->AbsDistFromBall > kTolerance && best->IsCloserNextFrame() && !HasWindowClosed(*best->Range))) {
        return false;
    }

    Fielder& fielder = *_fielder;
    // Reads his speed and place, so it comes before the stop below, which may change them.
    const std::shared_ptr<CatchData> decision = Decide(*best);
    // A standing catch needs him halted. The movement values go to the tree after the movement
    // manager has stopped, so that the tree does not go on with the old ones.
    if (fielder.IsMoving() && !best->Range->MovingCatch()) {
        fielder.MovementManager().Stop();
        fielder.SendMovementValuesToBehaviorTree();
        fielder.Stop();
    }
    if (ErrorPossible(*decision)) {
        // With the cheat on, the roll is skipped, and so the decision's MissCatch stays as it was.
        decision->IsError = Match().AlwaysErrorCheat() || ShouldFailCatch(fielder, *decision);
    }
    framework::Log::Info("CanCatchBall.CheckForSuccessfulCatch setting CatchData {0}", fielder.ToString());
    fielder.FielderBT()->SetCatchData(decision);
    // Shared ownership keeps the chosen range alive when the list of catches is reset on the next
    // line.
    fielder.bestCatchRange = best->Range;
    fielder.ResetCatches();
    return true;
}

// Looks one frame ahead, as that is the next chance to act. With a latest trigger of 8.00 and a
// frame of 0.02, the window counts as closed at 7.99, because the next look would come at 8.01.
bool CanCatchBall::HasWindowClosed(const CatchTypeRange& option) {
    return AtLeast(PlayTime() + FrameTime(), option.MaxDetail.AnimTriggerTime);
}

std::shared_ptr<CatchData> CanCatchBall::Decide(const BestRangeAnimation& best) const {
    const CatchTypeRange& option = *best.Range;
    const ThrowCatchTagData& clip = *best.AnimData;
    auto decision = std::make_shared<CatchData>();
    decision->Id = option.AnimationStateId;
    decision->Type = option.CatchType;
    // Unlike SpeedClass, this keeps walking apart from standing.
    decision->RunningSpeed = eCatchRunSpeedExt::MoveSpeedToEnumSpeed(_fielder->ActualMoveSpeed());
    decision->Height = PlayableHeight(option, best.AdjustedCatchHeight);
    decision->Side = option.CatchType == eCatchType::Jumping ? eCatchSide::Middle : option.Side;
    // A wall catch is timed by the clip that was found for it, other catches by the option's own
    // animation time.
    decision->AnimTime = option.IsWallCatch ? clip.EventTime : option.AnimationTime;
    decision->MissCatch = option.IntentionalMiss;
    decision->IsBarehanded = option.BareHanded;
    decision->IsLeadingThrow = option.IsLeadingThrow;
    decision->Stationnary = option.Stationnary;
    decision->IsWallCatch = option.IsWallCatch;
    if (option.IsWallCatch) {
        decision->WallHeight = best.AdjustedWallHeight;
        decision->WallDistance = option.WallDistance;
        decision->WallCatchSide = option.WallCatchSide;
    } else {
        decision->IsForceCatch = option.IsForceCatch;
        decision->IsFlyballGlideCatch = option.IsFlyballGlideCatch;
    }
    for (const AnimationCondition& condition : clip.conditionsList) {
        // Carries the clip's own threshold into the decision, so that it names this variant among
        // clips told apart by a random number. Without such a condition the field keeps its
        // default.
        if (condition.Parameter() == "random") {
            decision->Random = condition.IntThreshold();
        }
    }

    const engine::Vec2 position = _fielder->GetXZPosition();
    // The ball's position and the fielder's place at the catch both follow from this time. At play
    // time 5.0 an animation of 0.4 gives 5.4, while a leading throw is met at the option's
    // earliest time.
    decision->CatchTime = option.IsLeadingThrow ? option.MinTime() : PlayTime() + option.AnimationTime;
    const engine::Vec3 ball = Ball(Match()).Trajectory()->GetPosition(decision->CatchTime);
    decision->BallPositionAtCatch = ball;
    decision->FielderCatchPosition =
        option.IsLeadingThrow
            ? Ground(ball) + engine::Normalized(Ground(ball) - position) * clip.AnimationRadiusXZ
            : CatchSolver::GetFielderCatchPositionFromJoint(clip, ball, position, _fielder->RightHanded());
    return decision;
}

// Tests the ball's speed now, not at the catch. A deliberate miss or a chase cannot turn into an
// error, nor can a ball that was not hit or is dead.
bool CanCatchBall::ErrorPossible(const CatchData& decision) const {
    const VozazeziTrajectory* path = BallPath(Match());
    return path != nullptr &&
           engine::Length(path->GetVelocityAtTime(PlayTime())) >= Tuning(Match()).MinSpeedForCatchError() &&
           !decision.MissCatch && decision.Type != eCatchType::Chasing && Ball(Match()).IsHit() &&
           Match().FielderDispatcher()->CatchErrorAllowed() && !Match().IsBallDead();
}

bool CanCatchBall::ShouldFailCatch(const Fielder& fielder, CatchData& decision) {
    // The surer his hands, the fewer catches are at risk at all.
    if (static_cast<float>(engine::PlayRandom().Range(0, kHighestAbility)) < fielder.FieldingAbility()) {
        return false;
    }
    const CatchErrorConstants& rates = *fielder.Match().CatchErrorConstants();
    // One roll serves both tests below, so their ranges do not overlap. If the first limit is 0.9
    // and the diving miss rate is 20, a dive fails as an error above 0.9, misses outright between
    // 0.8 and 0.9, and is held below that.
    const float roll = engine::PlayRandom().Value();
    if (roll > rates.GetCatchTypeErrorChance(fielder, decision.Type, decision.IsWallCatch,
                                             eCatchRunSpeedExt::Moving(decision.RunningSpeed), decision.IsBarehanded)) {
        return true;
    }
    // Overwrites MissCatch even with false. Nothing is lost by it, because ErrorPossible lets
    // through only decisions that were not misses.
    decision.MissCatch = decision.Type == eCatchType::Diving && roll > 1.0f - rates.CatchTypeDivingMissRate() / 100.0f;
    return decision.MissCatch;
}

}  // namespace game
