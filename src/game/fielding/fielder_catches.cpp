/*
 * Keeps a fielder's list of catch options, drops those he can no longer reach in time, and turns
 * the chosen one into a place to run to, a speed and animator values. RecalculateCatches fills the
 * list from the ball's path, while CalculateCatchForThrow replaces it with one option made for a
 * throw. The queries take the first match, so the order of the list decides which catch counts as
 * best, and reordering has to keep first-trajectory options in front. Plain pointers returned by
 * the queries point into options the list holds, so they should not be kept past a change to it.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/global.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/core/log.h"
#include "framework/core/vector_ext.h"
#include "game/animation/animator/animator_bridge.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/animation/helpers/common_anim_helper.h"
#include "game/animation/helpers/def_anim_helper.h"
#include "game/ball/ball_constants.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/ball_enums.h"
#include "game/data/players/hit_type.h"
#include "game/data/players/positions.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/control/fielder_controller.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/trees/fielder_bt.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "game/fielding/types/fielder_constants.h"
#include "game/match/scoring/records/base_type.h"

namespace game {

// A fielder's list of possible catches.
namespace {
/// Of grace before a catch counts as passed.
constexpr float kCatchFailedFrameBuffer = 3.0f;
constexpr float kThrowCatchWindowFrames = 5.0f;
/// By how many classes a catch's height is from the best.
constexpr std::array kHeightBonus = {16.0f, 8.0f, 4.0f, 2.0f};
// Taken off the spare time in GetLazySpeed, so that a strolling fielder arrives this much before
// his catch has to start.
constexpr float kLazyCatchSettleTime = 0.7f;
// Half-width of the band of cross products that GetCatchSide counts as Middle.
constexpr float kMiddleCatchCross = 15.0f;

// Held through engine::Global, so the flag is shared by all fielders rather than kept for each.
struct CatchWarnings {
    bool didInvalidAnimWarning = false;
};

// The exchange sets the flag and returns its old value in one step, so only the first invalid
// catch is logged.
void WarnOfInvalidCatch(eCatchHeight height, int side) {
    if (!std::exchange(engine::Global<CatchWarnings>().didInvalidAnimWarning, true)) {
        framework::Log::Warning("Invalid Anim Catch Parameters : {0} {1}", height, side);
    }
}

/// What each catch is weighed against as those that have passed are dropped: he, his pace and the clock stand still
/// meanwhile.
struct PassingMoment {
    engine::Vec2 position{0.0f};
    float actualSpeed = 0.0f;
    float maxSpeed = 0.0f;
    /// A man still dazed by a failed catch sets off only once he has found the ball again.
    float setOff = 0.0f;
    float grace = 0.0f;
    CatchSolver::ReachTable reaches;
};

// Compares the earliest moment he could be within reach with the latest start the option allows.
// If he sets off at 10.0 and needs 1.5 to run, he is there at 11.5; an option whose last trigger
// time is 11.4 has passed with a grace of 0.05, but not with one of 0.2.
bool HasPassed(const CatchTypeRange& option, const PassingMoment& now) {
    const float reach = now.reaches.Max(option.CatchType, option.IntentionalMiss);
    engine::Vec2 closest(0.0f);
    const float runTime = MovementUtils::GetMinimumCatchRangeMovementTime(
        now.reaches.Tuning(), now.position, now.actualSpeed, now.maxSpeed, option.MinDetail.FielderPosition,
        option.MaxDetail.FielderPosition, reach, closest);
    return AtLeast(now.setOff + runTime, option.MaxDetail.AnimTriggerTime + now.grace);
}

// Finds the first match among the options on the ball's first trajectory, or null. It stops at the
// first option with a later index, so it relies on first-trajectory options standing at the front
// of the list.
template <class Predicate>
std::shared_ptr<CatchTypeRange> FindOnTheFly(const CatchList& catches, Predicate matches) {
    for (const auto& option : catches) {
        if (option->TrajectoryIndex > 0) {
            break;
        }
        if (matches(*option)) {
            return option;
        }
    }
    return nullptr;
}

// Climbs from the lowest class until one has a maximum above the given height. A height equal to a
// class's maximum belongs to the next class up, and anything beyond the last limit ends as Jump.
eCatchHeight HeightClassUnder(const FielderConstants& tuning, float height) {
    int index = 0;
    while (index < engine::ToInt(eCatchHeight::Jump) &&
           tuning.GetMaxCatchHeight(static_cast<eCatchHeight>(index), false, false) <= height) {
        ++index;
    }
    return static_cast<eCatchHeight>(index);
}
}  // namespace

void Fielder::AddCatches(const CatchList& catches) {
    _catches.insert(_catches.end(), catches.begin(), catches.end());
}

// Without a ball path the list stays empty, because the old options are dropped before the path is
// looked up.
void Fielder::RecalculateCatches() {
    ResetCatches();
    if (const VozazeziTrajectory* path = BallPath(Match())) {
        const bool wantsEveryCatch = !_fielderController->UserIsAI() && IsFocused();
        _catches = CatchSolver::GetCatchesList(*this, *path, path->GetSubTrajectoryIndex(PlayTime()), !wantsEveryCatch,
                                               !Ball(Match()).WasCaught());
        // A chance that is already gone would only be given up again on the next frame, and so would one whose
        // moment is already behind the clock, since no catch can be started in the past.
        FilterPassedCatches();
        const float now = PlayTime();
        // Stricter than the filter above, which allows some frames of grace: an option whose last
        // trigger time is one frame behind the clock can survive that filter if he already stands
        // in reach, but it goes here.
        std::erase_if(_catches, [now](const auto& option) { return option->MaxDetail.AnimTriggerTime < now; });
    }
}

// Builds the one option with which he takes a throw. A leading throw is met on the run at Medium
// height with the clip handed in; any other is met standing, at the height class closest to the
// ball's height at catchTime.
void Fielder::CalculateCatchForThrow(float catchTime, eCatchSide catchSide, bool isLeadingThrow,
                                     const ThrowCatchTagData* catchAnimData) {
    const VozazeziTrajectory& path = *Ball(Match()).Trajectory();
    if (catchTime < path.StartTime() || catchTime > path.EndTime()) {
        framework::Log::Error(
            "Unexpected error : catchTime for throw is not within the range of the ball trajectory. CatchTime: {0}, "
            "StartTime: {1}, EndTime: {2}",
            catchTime, path.StartTime(), path.EndTime());
    }
    auto option = std::make_shared<CatchTypeRange>();
    option->TrajectoryIndex = path.GetSubTrajectoryIndex(catchTime);
    // With no sub-trajectory at that time there is nothing to build on, so the earlier list is
    // left as it was.
    if (option->TrajectoryIndex < 0) {
        return;
    }
    option->CatchType = eCatchType::General;
    option->Side = catchSide;
    option->StartPosition = GetXZPosition();
    option->IsLeadingThrow = isLeadingThrow;
    option->IsCatchForThrow = true;
    option->Stationnary = !isLeadingThrow;

    const ThrowCatchTagData* clip = isLeadingThrow ? catchAnimData : nullptr;
    // The speed he will have reached by catchTime if he keeps accelerating from his present pace,
    // capped at his maximum, so that the clip fits his pace at the catch and not his pace now.
    const float speedAtCatch = std::min(
        MaxMovingSpeed(), MovementUtils::GetSpeedAtTime(ActualMoveSpeed(), Acceleration(), catchTime - PlayTime()));
    option->Speed = isLeadingThrow ? eCatchRunSpeedExt::MoveSpeedToEnumSpeed(speedAtCatch) : eCatchRunSpeed::Stand;
    option->CatchHeight = isLeadingThrow
                              ? eCatchHeight::Medium
                              : CatchSolver::GetClosestCatchHeight(Tuning(Match()), path.GetPosition(catchTime).y,
                                                                   eCatchType::General, IsOutfielder());
    // Also reached by a leading throw that came without a clip; the lookup then uses the running
    // speed and Medium height set above.
    if (clip == nullptr) {
        clip = AnimationData::GetCatchAnimData(
            *this, CatchConditions(option->Speed, option->CatchHeight, catchSide, eCatchType::General, false,
                                   isForceCatching(), IsFlyballGlide()));
    }
    if (clip == nullptr) {
        // What he had of an earlier ball is no way to take this throw.
        framework::Log::Error("No clip catches a throw at height {0} on side {1}", option->CatchHeight, catchSide);
        ResetCatches();
        return;
    }
    option->SetClip(*clip);
    // A throw is met with a catch of its own, never settled under like a fly, whatever the clip was first made for.
    option->IsFlyballGlideCatch = false;
    // Both resets have to follow SetClip so that they have the last word on what the option
    // carries.
    option->flyballCatchAngles.reset();
    for (const float time : {catchTime, catchTime + kThrowCatchWindowFrames * FrameTime()}) {
        option->AddCatchDetails(Match(), CatchSolver::GetCatchDetail(*this, eCatchType::General, isLeadingThrow,
                                                                     catchSide, *clip, time, false, !isLeadingThrow));
    }
    _catches = {option};
}

// Gathers the keys for a clip lookup. Chasing is looked up as General, matching what
// WriteCatchParameters tells the animator.
TransitionConditionsData Fielder::CatchConditions(eCatchRunSpeed speed, eCatchHeight height, eCatchSide side,
                                                  eCatchType type, bool isBarehanded, bool isForceCatch,
                                                  bool isGlide) const {
    return {
        speed,        height, side,    type == eCatchType::Chasing ? eCatchType::General : type,        isBarehanded,
        isForceCatch, false,  isGlide, AnimatorBridge()->GetFloat(DefAnimHelper::FlyBallCatchAngleHash)};
}

// Infinity stands for no catch, so a fielder without one loses any comparison for the earliest
// time.
float Fielder::BestCatchTime() const {
    return HasCatches() ? _catches.front()->MinTime() : engine::kInfinity;
}

// Passing All matches every option and so yields the front of the list; null means nothing
// matched.
std::shared_ptr<CatchTypeRange> Fielder::BestCatch(eCatchType forType) const {
    const auto found = std::ranges::find_if(
        _catches, [&](const auto& option) { return forType == eCatchType::All || option->CatchType == forType; });
    return found != _catches.end() ? *found : nullptr;
}

std::shared_ptr<CatchTypeRange> Fielder::BestCatchNotOfType(eCatchType notOfType) const {
    const auto found =
        std::ranges::find_if(_catches, [&](const auto& option) { return option->CatchType != notOfType; });
    return found != _catches.end() ? *found : nullptr;
}

std::shared_ptr<CatchTypeRange> Fielder::GetBestFlyballCatch() const {
    return FindOnTheFly(_catches, [](const CatchTypeRange& option) { return option.IsFlyballGlideCatch; });
}

// The local shared pointer ends with this call, but the list still holds the option, which keeps
// the returned address valid until the list changes.
const CatchDetails* Fielder::GetBestFlyballCatchDetails() const {
    const auto glide = GetBestFlyballCatch();
    return glide ? &glide->MinDetail : nullptr;
}

const CatchDetails* Fielder::GetBestHighCatchDetails() const {
    const auto high = FindOnTheFly(_catches, [](const CatchTypeRange& option) {
        return option.CatchType == eCatchType::General && !option.MovingCatch() && !option.IsWallCatch &&
               option.CatchHeight == eCatchHeight::High;
    });
    return high ? &high->MinDetail : nullptr;
}

// The check for an empty list is needed because all_of is true for an empty range.
bool Fielder::OnlyHasChasingCatches() const {
    return HasCatches() && std::ranges::all_of(_catches, [](const auto& option) {
               return option->CatchType == eCatchType::Chasing || option->CatchType == eCatchType::Fake;
           });
}

bool Fielder::LazyFly() const {
    return GetBestFlyballCatch() && Match().CalculateGameIntensity() <= 0;
}

// Judges a single option by the same measures as FilterPassedCatches; a change to the moment built
// here belongs there too, or the two will disagree on what has passed.
bool Fielder::CatchIsPassed(const CatchTypeRange& myCatch) const {
    return HasPassed(myCatch, {.position = GetXZPosition(),
                               .actualSpeed = ActualMoveSpeed(),
                               .maxSpeed = MaxMovingSpeed(),
                               .setOff = std::max(PlayTime(), ErrorEndTime()),
                               .grace = kCatchFailedFrameBuffer * FrameTime(),
                               .reaches = CatchSolver::ReachTable(Tuning(Match()), IsOutfielder())});
}

// Builds the moment and its reach table once for the whole list instead of once per option.
// Erasing keeps the remaining options in order, so the front one is still the best.
void Fielder::FilterPassedCatches() {
    const PassingMoment now{.position = GetXZPosition(),
                            .actualSpeed = ActualMoveSpeed(),
                            .maxSpeed = MaxMovingSpeed(),
                            .setOff = std::max(PlayTime(), ErrorEndTime()),
                            .grace = kCatchFailedFrameBuffer * FrameTime(),
                            .reaches = CatchSolver::ReachTable(Tuning(Match()), IsOutfielder())};
    std::erase_if(_catches, [&now](const auto& option) { return HasPassed(*option, now); });
}

// Favours options near a wanted height and sorts the list again. It does nothing without a ball
// path or when glides are all he has, and for a user it acts only on fly balls and pop-ups.
void Fielder::AdjustCatchesRiskHeightBased(float forHeightAtTime, bool isAI) {
    const bool isHighBall = Match().HitType() == eHitType::FlyBall || Match().HitType() == eHitType::PopUp;
    if (BallPath(Match()) == nullptr || !BestCatchNotOfType(eCatchType::FlyballGlide) || (!isAI && !isHighBall)) {
        return;
    }
    // An AI fielder wants the class that fits the ball's height at the given time, while a user's
    // fielder is always steered towards Reaching.
    const eCatchHeight wanted =
        isAI ? HeightClassUnder(Tuning(Match()), BallPath(Match())->GetPosition(forHeightAtTime).y)
             : eCatchHeight::Reaching;
    for (const auto& option : _catches) {
        // The bonus halves with each class of distance: 16 for the wanted class, 8 for one class
        // off, 2 for three off, and 0 from four on, where the array has no entry.
        const auto difference =
            static_cast<std::size_t>(std::abs(engine::ToInt(option->CatchHeight) - engine::ToInt(wanted)));
        option->GameplayRiskAdjustment = difference < kHeightBonus.size() ? kHeightBonus[difference] : 0.0f;
    }
    // Only first-trajectory options are sorted again. The later ones are moved behind them in
    // their old order, which keeps the early stop in FindOnTheFly valid.
    const auto later =
        std::ranges::stable_partition(_catches, [](const auto& option) { return option->TrajectoryIndex == 0; });
    std::stable_sort(_catches.begin(), later.begin(), CatchSolver::CatchSorter{});
}

// Glides count only while he is already in the flyball motion; until then he heads for the best
// catch of another type.
std::shared_ptr<CatchTypeRange> Fielder::CatchToMoveTo() const {
    return IsInFlyballMotion() ? BestCatch() : BestCatchNotOfType(eCatchType::FlyballGlide);
}

// Tries the catch passed in, then the one he should move to, then the position held by the
// behaviour tree, and last the end of the ball's path, or the ball itself if it has no path.
engine::Vec3 Fielder::GetBestCatchPosition(const CatchTypeRange* catchToUse) const {
    // The temporary shared pointer is gone after this condition, so the raw pointer relies on the
    // list still holding the option.
    if (const CatchTypeRange* option = catchToUse != nullptr ? catchToUse : CatchToMoveTo().get()) {
        return OnGround(option->MinDetail.FielderPosition);
    }
    if (const auto decision = _fielderBT->GetCatchData()) {
        return OnGround(decision->FielderCatchPosition);
    }
    return Flat(BallPath(Match()) != nullptr ? BallPath(Match())->GetEndPosition() : Ball(Match()).GetPosition());
}

// With no catch to go for he runs flat out. An easy fly in a calm game takes precedence over the
// option's own pace, and a stationary option that is neither Walk nor Jog gives zero.
float Fielder::GetBestCatchMovementSpeed(const CatchTypeRange* catchToUse) const {
    const CatchTypeRange* option = catchToUse != nullptr ? catchToUse : CatchToMoveTo().get();
    if (option == nullptr) {
        return MaxMovingSpeed();
    }
    if (LazyFly()) {
        if (const float lazySpeed = GetLazySpeed(); lazySpeed > 0.0f) {
            return lazySpeed;
        }
    }
    if (option->Speed == eCatchRunSpeed::Walk || option->Speed == eCatchRunSpeed::Jog) {
        return AnimRunSpeedToMaxMoveSpeed(option->Speed);
    }
    return option->Stationnary ? 0.0f : MaxMovingSpeed();
}

// Picks a pace that brings him under an easy fly just in time, hurrying more the farther away he
// is.
float Fielder::GetLazySpeed() const {
    const game::FielderConstants& tuning = Tuning(Match());
    const CatchDetails* details = GetBestFlyballCatchDetails();
    // Missing details count as no spare time, so the return below protects both the later read of
    // details and the division.
    const float spareTime = details != nullptr ? details->AnimTriggerTime - PlayTime() -
                                                     tuning.ShuffleStep().AiTimeBuffer - kLazyCatchSettleTime
                                               : 0.0f;
    if (spareTime <= 0.0f) {
        return MaxMovingSpeed();
    }
    const float distance = engine::Distance(GetXZPosition(), details->FielderPosition);
    // The slowest pace that still arrives in time: 6 units with 3 seconds to spare needs 2 per
    // second, unless the absolute minimum is higher.
    const float needed = std::max(distance / spareTime, tuning.LazyCatchAbsoluteMinSpeed());
    const float farness =
        engine::InverseLerp(tuning.LazyCatchInnerWalkRadius(), tuning.LazyCatchOuterWalkRadius(), distance);
    // At the inner radius he moves at the needed pace, at the outer one at no less than the outer
    // minimum. With 2 needed and an outer minimum of 4, halfway between gives 3, and his top speed
    // caps the result.
    return std::min(engine::Lerp(needed, std::max(tuning.LazyCatchOuterMinSpeed(), needed), farness), MaxMovingSpeed());
}

void Fielder::AllowAnyCatchInRangeForSeconds(float seconds) {
    StartRoutine(AllowAnyCatchRoutine(seconds));
}

// Raises the flag for the given time and then drops it; with zero or negative seconds it is
// dropped without any wait.
engine::Routine Fielder::AllowAnyCatchRoutine(float seconds) {
    _allowAnyCatchInRange = true;
    if (seconds > 0.0f) {
        co_await engine::Seconds(seconds);
    }
    _allowAnyCatchInRange = false;
}

// Decides which of two fielders takes the ball: first by the safer catch, then by distance to the
// landing point, then by position. Both must hold a catch other than a glide, since both are read
// without a check.
bool Fielder::IsBetterCatcherThan(const Fielder& b) const {
    const auto mine = BestCatchNotOfType(eCatchType::FlyballGlide);
    const auto theirs = b.BestCatchNotOfType(eCatchType::FlyballGlide);
    if (mine->SafestRisk() != theirs->SafestRisk()) {
        return mine->SafestRisk() > theirs->SafestRisk();
    }

    const engine::Vec2 landing = Ground(Ball(Match()).Trajectory()->SubTrajectory().front().EndPosition());
    const float myDistance = engine::Distance(landing, mine->StartPosition);
    const float theirDistance = engine::Distance(landing, theirs->StartPosition);
    // Once either man started close to the landing point, the nearer one takes it, except that a
    // pitcher gives way to anyone else.
    if (std::min(myDistance, theirDistance) <= Tuning(Match()).HighPriorityCatchDistance()) {
        return !IsPitcher() && (myDistance < theirDistance || b.IsPitcher());
    }
    // An outfielder goes before an infielder at any distance; two outfielders are settled by who
    // is nearer.
    if (IsOutfielder() || b.IsOutfielder()) {
        return IsOutfielder() && (b.IsInfielder() || myDistance < theirDistance);
    }

    // Who calls off whom in the infield, the weakest claim first.
    using enum eDefensePosition;
    constexpr std::array kPrecedence = {ke_Pitcher,   ke_Catcher,    ke_FirstBase,
                                        ke_ThirdBase, ke_SecondBase, ke_Shortstop};
    // A later place in the array is the stronger claim, so a shortstop beats a first baseman.
    // Equal positions give true whichever of the two is asked.
    return std::ranges::find(kPrecedence, _defensivePosition) >= std::ranges::find(kPrecedence, b._defensivePosition);
}

// A playerPos of exactly zero means his own current position.
eCatchSide Fielder::GetCatchSide(engine::Vec3 ballPosition, engine::Vec3 playerPos) const {
    const engine::Vec2 position = playerPos == engine::kZero ? GetXZPosition() : Ground(playerPos);
    // The cross product grows with his distance from the origin as well as with the ball's
    // sideways offset from the line through the origin and him. At 30 units out, an offset of
    // about 0.5 already reaches the limit of 15, so the middle band narrows the farther out he
    // stands.
    const float cross = framework::Vector2Ext::Cross(Ground(ballPosition) - position, position) - kTolerance;
    if (cross > kMiddleCatchCross) {
        return eCatchSide::Left;
    }
    return cross < -kMiddleCatchCross ? eCatchSide::Right : eCatchSide::Middle;
}

// An invalid height or side is still written to the animator; the check affects only the warning.
void Fielder::SetCatch(eCatchHeight height, eCatchSide side, eCatchType catchType, bool ignoreNoneHeightAndSide) {
    if (height == eCatchHeight::None || side == eCatchSide::None) {
        if (ignoreNoneHeightAndSide) {
            engine::Global<CatchWarnings>().didInvalidAnimWarning = true;
        } else {
            WarnOfInvalidCatch(height, engine::ToInt(side));
        }
    }
    WriteCatchParameters(height, AnimValue(side), catchType);
}

// Takes the side as a number, where -2 stands for a ball from behind, and may also set the
// animator's random value before the catch is written.
void Fielder::SetCatch(eCatchHeight height, int side, eCatchType catchType) {
    constexpr int kFromBehind = -2;
    if (height == eCatchHeight::None || side == engine::ToInt(eCatchSide::None)) {
        WarnOfInvalidCatch(height, side);
    }
    if (height == eCatchHeight::Ground && AssignedBase == eBaseType::ke_None &&
        engine::Length(Ball(Match()).Velocity()) > Ball(Match()).Constants()->FastGrounder()) {
        AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, 1);
    }
    // A dive on the run goes to the middle whatever side was asked for, from behind included. This
    // follows the fast grounder's write, so for a catch that is both, the random value set here is
    // the one that stays.
    if (catchType == eCatchType::Diving && eCatchRunSpeedExt::Moving(MoveSpeedToAnimRunSpeed())) {
        AnimatorBridge()->SetInt(CommonAnimHelper::RandomHash, IsOutfielder() ? engine::PlayRandom().Range(0, 2) : 0);
        side = engine::ToInt(eCatchSide::Middle);
    }
    // The animator counts sides one lower than the enum does, so 2 is written as 1; from behind is
    // passed through unshifted.
    WriteCatchParameters(height, side == kFromBehind ? side : side - 1, catchType);
}

// Both SetCatch overloads end here, with the side already in the animator's numbering. The running
// speed is written along with the catch so that the two describe the same moment.
void Fielder::WriteCatchParameters(eCatchHeight height, int animatorSide, eCatchType catchType) {
    game::AnimatorBridge& animator = *AnimatorBridge();
    animator.SetInt(DefAnimHelper::CatchHeightHash, engine::ToInt(height));
    animator.SetInt(DefAnimHelper::CatchSideHash, animatorSide);
    animator.SetInt(DefAnimHelper::CatchTypeHash,
                    engine::ToInt(catchType == eCatchType::Chasing ? eCatchType::General : catchType));
    animator.SetInt(CommonAnimHelper::iRunningSpeedHash, AnimValue(MoveSpeedToAnimRunSpeed()));
}

void Fielder::SetCatchSide(float side) {
    AnimatorBridge()->SetFloat(DefAnimHelper::CatchSideBlendHash, side);
}

// A stun and an error are independent: either can come without the other, and the movement values
// and shuffle step are dealt with in both cases.
void Fielder::FailCatch(bool isError, bool isStunned, bool ballTouched) {
    if (isStunned) {
        const float dazedTime = Tuning(Match()).PostErrorTime();
        // The sign tells which way to look for the ball: positive when the end of its path lies to
        // his right, negative to his left.
        _lookDir = engine::Sign(
            engine::Dot(Flat(Ball(Match()).Trajectory()->GetEndPosition() - GetPosition()), GetTransform_Right()));
        // Spreads the whole angle cycle over the daze, so a daze of 2 seconds covers half of it
        // per second; the check avoids dividing by zero.
        _lookAngleInCrement = dazedTime > 0.0f ? kMaxAngleCycle / dazedTime : 0.0f;
        _errorEndTime = PlayTime() + std::max(dazedTime, _lastBehaviorTreeAnimationEndTime);
        // Once set, this stays set through later failures, and a stun in which the ball was not
        // touched does not set it.
        _wasStunned = _wasStunned || ballTouched;
        SetIdle();
    }
    if (isError) {
        ShowErrorIcon(Tuning(Match()).ErrorIconDisplayTime());
    }
    SendMovementValuesToMovementManager();
    ResetShuffleStep();
}

// Stops a timer that is still running first, so that only the latest callback can fire.
void Fielder::EnableSwitchHandsThrowFailsafeTimer(std::function<void()> callback) {
    CancelSwitchHandsThrowFailsafe();
    _switchHandsFailsafe = StartRoutine(SwitchHandsFailsafeRoutine(std::move(callback)));
}

void Fielder::CancelSwitchHandsThrowFailsafe() {
    _switchHandsFailsafe.Stop();
}

// Runs the callback when the time is up, unless the timer is cancelled or replaced before then.
engine::Routine Fielder::SwitchHandsFailsafeRoutine(std::function<void()> callback) {
    co_await engine::Seconds(Tuning(Match()).SwitchHandsThrowFailsafeTimerLength);
    // The handle is cleared before the callback, so that a callback which cancels or restarts the
    // timer does not stop the routine it is running in.
    _switchHandsFailsafe = {};
    callback();
}

}  // namespace game
