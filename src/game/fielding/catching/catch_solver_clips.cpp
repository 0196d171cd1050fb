/*
 * Matches catch clips to the stretches of time in which the ball can be caught, and builds a catch
 * for each clip that the fielder can use. ResolveCatchForAnimation gives every range its own
 * RangeSolver, which goes through the likely heights, picks candidate clips for each and works out
 * how much later the range must start. The range belongs to the caller and is narrowed in place,
 * so what one clip takes off its start also holds for the clips tried after it. Spots worked out
 * while a clip is timed are kept just long enough to build that clip's catch.
 */
#include <algorithm>
#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/clips/transition_conditions.h"
#include "game/ball/trajectory/vozazezi_sub_trajectory.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/fielding/ai_manager.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/fielder.h"
#include "game/fielding/movement/movement_utils.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_data.h"
#include "game/fielding/types/catch_enums.h"
#include "utils/containers/time_range.h"
#include "utils/math/vector_tools.h"

namespace game {

// Which clips fit a range of time, and whether the fielder can be in place for them.
namespace {
/// Tries the clips of one table entry on one range, whose start it moves to when the fielder can be there.
class RangeSolver {
public:
    // BallAt reads _search, so _search must stay declared ahead of the two ball positions. Those
    // are taken once, from the range as it is handed in, and do not follow its start when
    // AppendCatches moves it.
    RangeSolver(const CatchSolver::Search& search, const CatchSolver::CatchSolvingParams& params, bool isBareHanded,
                utils::TimeRange& range)
        : _search(search),
          _params(params),
          _isBareHanded(isBareHanded),
          _range(range),
          _ballAtStart(BallAt(range.MinTime())),
          _ballAtEnd(BallAt(range.MaxTime())),
          _fielderAt(search.fielder.GetXZPosition()),
          _isRightHanded(search.fielder.RightHanded()),
          _reach(CatchSolver::GetCatchReachRange(Tuning(search.fielder.Match()), params.CatchType, params.MissCatch,
                                                 search.fielder.IsOutfielder())
                     .max) {}

    void AppendCatches(CatchList& catches) {
        for (const eCatchHeight height : CatchSolver::GetHeightList(Tuning(_search.fielder.Match()), _params.CatchType,
                                                                    _ballAtStart, _ballAtEnd, _params.MissCatch)) {
            for (const ThrowCatchTagData* clip : Candidates(height)) {
                // A candidate may be null when no clip fits the request, and is then passed over
                // like a clip that is of no use.
                const std::optional<float> lateness = clip != nullptr ? Lateness(*clip) : std::nullopt;
                // The comparison is strict, so a range left without any length gives no catch.
                // From 1.0 to 1.5, a lateness of 0.2 leaves 1.2 to 1.5; a further 0.3 for the next
                // clip would reach the end, so that clip is refused and the range stays as it was.
                if (lateness && _range.MinTime() + *lateness < _range.MaxTime()) {
                    // This has to come before MakeCatch, which reads both ends of the range for
                    // the catch details.
                    _range.SetTimeRange(_range.MinTime() + *lateness, _range.MaxTime());
                    catches.push_back(MakeCatch(*clip, height));
                }
            }
        }
    }

private:
    engine::Vec3 BallAt(float localTime) const {
        return _search.segment.Trajectory().GetPositionAtTime(localTime, true);
    }

    /// The clips of the kind of catch, or the first one that the request for this height fits (which may be none).
    std::span<const ThrowCatchTagData* const> Candidates(eCatchHeight height) {
        // For these two kinds the height plays no part in the choice: the whole list for the
        // condition is tried again at each height.
        if (_params.CatchType == eCatchType::FlyballGlide) {
            return CatchSolver::CachedClips(eCatchCondition::isFlyballGlideCatch, _search.animData);
        }
        if (_params.CatchType == eCatchType::ForceOut) {
            return CatchSolver::CachedClips(eCatchCondition::isForceCatch, _search.animData);
        }
        const Fielder& fielder = _search.fielder;
        // The fielder's request holds nothing but these kinds, bar a chase's, which asks as a plain catch.
        if (_search.onlyCheckTheseCatches.empty() && _params.CatchType != eCatchType::Chasing) {
            _fitting = _search.animData.FirstCatchClipFor(_params.Speed, height, _params.Side, _params.CatchType,
                                                          _isBareHanded, fielder.isForceCatching());
            // The span points at the member _fitting, so it holds only until the next call. It has
            // one element even when no clip was found, which is why the caller tests for null.
            return {&_fitting, 1};
        }
        const TransitionConditionsData request = fielder.CatchConditions(
            _params.Speed, height, _params.Side, _params.CatchType, _isBareHanded, fielder.isForceCatching(), false);
        // A list given by the search replaces the fielder's own clips entirely; without one, this
        // branch serves a chase and looks through all of them.
        _fitting = !_search.onlyCheckTheseCatches.empty()
                       ? AnimationData::GetAnimationData(_search.onlyCheckTheseCatches, request.GetConditionsList(),
                                                         eAnimationGroups::Catch)
                       : _search.animData.FirstClipFor(request.GetConditionsList(), eAnimationGroups::Catch);
        return {&_fitting, 1};
    }

    /// Kept for the catch that the clip may give, whose details ask for the same spots again.
    engine::Vec2 SpotFor(const ThrowCatchTagData& clip, engine::Vec3 ball) {
        const engine::Vec2 spot = CatchSolver::GetFielderCatchPositionFromJoint(clip, ball, _fielderAt, _isRightHanded);
        // Lateness asks for at most three spots per clip: the two ends of the range and one later
        // place of the ball. A spot beyond the array's size would still be returned, only not
        // kept.
        if (_spotCount < _spots.size()) {
            _spots[_spotCount++] = {ball, spot};
        }
        return spot;
    }

    float TimeToComeInReachOf(engine::Vec2 spot) const {
        const Fielder& fielder = _search.fielder;
        // Only the ground beyond his reach has to be run: a spot 6 away with a reach of 2 leaves a
        // gap of 4. A gap within kReachMargin costs no time.
        const float gap = engine::Distance(_fielderAt, spot) - _reach;
        const float topSpeed = eCatchRunSpeedExt::Moving(_params.Speed)
                                   ? fielder.AnimRunSpeedToMaxMoveSpeed(_params.Speed)
                                   : fielder.MaxMovingSpeed();
        return gap > kReachMargin
                   ? MovementUtils::RunningTime(Tuning(fielder.Match()), fielder.ActualMoveSpeed(), topSpeed, gap)
                   : 0.0f;
    }

    /// By how much the range must start later; none when the clip is of no use.
    std::optional<float> Lateness(const ThrowCatchTagData& clip) {
        const Fielder& fielder = _search.fielder;
        // The spots of the clip tried before must not be passed on with this one.
        _spotCount = 0;
        // A fixed position allows no run, so the ball's place at the start of the range is either
        // within reach or the clip is refused. No spots are kept on this path, and MakeCatch then
        // passes on an empty span.
        if (_params.FixedPosition) {
            return engine::Distance(_fielderAt, Ground(_ballAtStart)) - _reach > kReachMargin ? std::nullopt
                                                                                              : std::optional(0.0f);
        }
        // The fielder's spots for the two ends are joined by a straight line, and the run is
        // measured to the point on it nearest to him.
        const engine::Vec2 nearest = utils::VectorTools::ClosestPointOnLineSegmentToPoint(
            SpotFor(clip, _ballAtStart), SpotFor(clip, _ballAtEnd), _fielderAt);
        const float runTime = TimeToComeInReachOf(nearest);
        // A Comebacker is timed without any reaction delay; for other kinds a negative delay
        // counts as 0.
        const float delay =
            _params.CatchType == eCatchType::Comebacker ? 0.0f : std::max(0.0f, fielder.FielderReactionDelay());
        // The time needed is run, delay and the clip's EventTime; the time he has runs up to the
        // start of the range. Needing 1.0 + 0.2 + 0.5 = 1.7 with 0.9 + 0.3 = 1.2 at hand gives a
        // first estimate of 0.5, and time to spare gives 0.
        float late = std::max(0.0f, runTime + delay + clip.EventTime -
                                        (_search.timing.AvailableTimeAtCurrentTrajStart + _range.MinTime()));
        if (late > 0.0f) {
            late = std::max(0.0f, TimeToComeInReachOf(SpotFor(clip, BallAt(_range.MinTime() + late))) - runTime);
        }
        // A standing catch cannot make up any delay, so the least lateness rules it out; a moving
        // one may be late by no more than the length of the segment.
        if (late > _search.segment.Duration() || (late > 0.0f && !_params.MovingCatch())) {
            return std::nullopt;
        }
        return late;
    }

    std::shared_ptr<CatchTypeRange> MakeCatch(const ThrowCatchTagData& clip, eCatchHeight height) const {
        auto option = std::make_shared<CatchTypeRange>();
        option->SetClip(clip);
        option->CatchType = _params.CatchType;
        option->CatchHeight = height;
        option->Side = _params.Side;
        option->Speed = _params.Speed;
        option->TrajectoryIndex = _search.trajectoryIndex;
        option->StartPosition = _search.fielder.GetXZPosition();
        option->IntentionalMiss = _params.MissCatch;
        option->BareHanded = _isBareHanded;
        option->Stationnary = _params.FixedPosition;
        const VozazeziTrajectory& path = *Ball(_search.fielder.Match()).Trajectory();
        // The details are added for the earliest moment first, then the latest. Range times are
        // local while the path is asked in its own time, hence the added start: 0.5 into a segment
        // that starts at 2.0 is 2.5.
        for (const float localTime : {_range.MinTime(), _range.MaxTime()}) {
            // Rounding must not carry the end of a flight over into the next segment.
            const float time = std::min(_search.segment.StartTime() + localTime, _search.segment.EndTime());
            option->AddCatchDetails(
                _search.fielder.Match(),
                CatchSolver::GetCatchDetail(path, _fielderAt, _isRightHanded, _params.CatchType, _params.MovingCatch(),
                                            _params.Side, clip, time, _params.MissCatch, _params.FixedPosition,
                                            std::span(_spots.data(), _spotCount)));
        }
        return option;
    }

    const CatchSolver::Search& _search;
    const CatchSolver::CatchSolvingParams& _params;
    bool _isBareHanded;
    utils::TimeRange& _range;
    engine::Vec3 _ballAtStart;
    engine::Vec3 _ballAtEnd;
    /// The fielder stands still while his catches are solved.
    engine::Vec2 _fielderAt;
    bool _isRightHanded;
    // The longest reach for this kind of catch, made or missed, taken off the distance before any
    // run is timed.
    float _reach;
    const ThrowCatchTagData* _fitting = nullptr;
    /// The spots that the clip last tried puts the fielder at, for the places of the ball that it was tried at.
    std::array<CatchSolver::KnownSpot, 3> _spots{};
    std::size_t _spotCount = 0;
};
}  // namespace

void CatchSolver::ResolveCatchForAnimation(const Search& search, const CatchSolvingParams& catchParams,
                                           Ranges& catchRanges, CatchList& catches) {
    // Settled once from all the ranges before the loop starts to move them, so that every range is
    // solved with the same answer.
    const bool isBareHanded = catchParams.IsBareHandedCatch(search.segment, catchRanges);
    // The reference matters: with a copy, the moved starts would never reach the caller's ranges.
    for (utils::TimeRange& range : catchRanges) {
        RangeSolver(search, catchParams, isBareHanded, range).AppendCatches(catches);
    }
}

// The result points at the clips in the animation data and owns none of them, so it is of use only
// while that data stays in place. The order of the data is kept.
CatchSolver::Clips CatchSolver::GetAnimDataListForCondition(eCatchCondition condition, const AnimationData& animData) {
    Clips clips;
    for (const ThrowCatchTagData& clip : animData.DataList()) {
        if (clip.ContainsCatchCondition(condition)) {
            clips.push_back(&clip);
        }
    }
    return clips;
}

const CatchSolver::Clips& CatchSolver::CachedClips(eCatchCondition condition, const AnimationData& animData) {
    return AIManager::Instance()->CachedClips(condition, animData);
}

}  // namespace game
