#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/types/catch_enums.h"
#include "utils/containers/time_range.h"

namespace game {

class AnimationData;
class Fielder;
class FielderConstants;
class VozazeziSubTrajectory;
class VozazeziTrajectory;

/// Finds every catch that a fielder's clips can make in time on the ball's path, and the fielder who has the best.
/// Times called local count from the start of a segment.
class CatchSolver {
public:
    using Clips = std::vector<const ThrowCatchTagData*>;
    using Ranges = std::vector<utils::TimeRange>;

    static constexpr float kCapsuleRadius = 0.5f;
    static constexpr float kBufferFramesCount = 1.0f;

    /// One way of trying a catch.
    struct CatchSolvingParams {
        bool MovingCatch() const { return Speed > eCatchRunSpeed::Stand; }
        bool IsBareHandedCatch(const VozazeziSubTrajectory& segment, const Ranges& catchRanges) const;
        std::string ToString() const;

        eCatchType CatchType;
        eCatchSide Side;
        eCatchRunSpeed Speed;
        bool MissCatch = false;
        bool FixedPosition = false;
    };
    using SolvingTable = std::span<const CatchSolvingParams>;

    /// A fielder's time budget on one segment.
    struct CatchTiming {
        CatchTiming(float now, float trajectoryStart, float segmentStart, float segmentDuration, float reactionDelay);
        std::string ToString() const;

        /// How far into the segment the play already is; 0 before it begins.
        float ElapseTimeToSubTrajStart;
        float TotalElapseTime;
        float CumulativeDuration;
        /// Negative once the segment has begun.
        float AvailableTimeAtCurrentTrajStart;
        float FielderReactionDelay;
        float FielderReactionDelayLeftAtStartOfTrajectory;
        float MovementTime;
        float ElapseTimeAtTheStartOfTraj;
    };

    /// One fielder's search of one segment.
    struct Search {
        Fielder& fielder;
        const VozazeziSubTrajectory& segment;
        int trajectoryIndex;
        CatchTiming timing;
        const AnimationData& animData;
        bool returnFirstFound;
        /// Unless empty, the only clips to try.
        const Clips& onlyCheckTheseCatches;
    };

    /// One type of catch to try on a segment.
    struct CatchRangeSolvingParams {
        CatchRangeSolvingParams(const FielderConstants& tuning, eCatchType catchType, bool isOutfielder,
                                bool stationnary, SolvingTable catchesToCheck, SolvingTable missCatchesToCheck);
        /// No list when the ball never comes within reach.
        std::optional<CatchList> GetCatches(const Search& search, bool& solutionFound) const;
        std::string ToString() const;

        eCatchType CatchType;
        float RangeDistance;
        bool Stationnary;
        float MissRangeDistance;
        SolvingTable CatchesToCheck;
        SolvingTable MissCatchesToCheck;
    };

    /// The safest first; among equals a plain catch, the slower first.
    struct CatchSorter {
        static int Compare(const CatchTypeRange& x, const CatchTypeRange& y);
        bool operator()(const std::shared_ptr<CatchTypeRange>& x, const std::shared_ptr<CatchTypeRange>& y) const {
            return Compare(*x, *y) < 0;
        }
    };

    template <class T>
    struct Limits {
        T min;
        T max;
    };

    /// The longest reach of each kind of catch, made or missed, for one fielder, looked up once each: a search through
    /// his ranges asks for the same few again and again while the tuning stands still.
    class ReachTable {
    public:
        ReachTable(const FielderConstants& tuning, bool isOutfielder) : _tuning(tuning), _isOutfielder(isOutfielder) {}
        float Max(eCatchType catchType, bool missCatch) const;
        const FielderConstants& Tuning() const { return _tuning; }

    private:
        /// The tuning of the match that the search serves; a table lives no longer than one search.
        const FielderConstants& _tuning;
        bool _isOutfielder;
        mutable std::array<std::optional<float>, 2 * static_cast<std::size_t>(eCatchType::Count)> _max;
    };

    // The best catcher.
    static void AssignCatches(const std::vector<Fielder*>& fielders, const VozazeziTrajectory& trajectory, bool onHit);
    static Fielder* FindBestCatcherFromPosition(const std::vector<Fielder*>& fielders);
    static Fielder* FindBestCatcherFromTime(const std::vector<Fielder*>& fielders);

    // Catch lists.
    static CatchList GetCatchesList(Fielder& fielder, const VozazeziTrajectory& trajectory, int startTrajectoryIndex,
                                    bool returnFirstFound, bool onHit, const Clips& onlyCheckTheseCatches = {});
    static std::shared_ptr<CatchTypeRange> GetFirstBestCatch(Fielder& fielder, const VozazeziTrajectory& trajectory,
                                                             int startTrajectoryIndex);
    static CatchList GetCatchesForThrow(Fielder& fielder, const VozazeziTrajectory& trajectory);
    static CatchList GetPossibleCatches(std::span<const CatchRangeSolvingParams> rangeParams, const Search& search);
    static std::optional<CatchList> GetCatchesFromRange(const Search& search, eCatchType catchType, bool missCatch,
                                                        float rangeRadius, SolvingTable catchParamsList,
                                                        bool stationnary, bool& foundSolutions);
    static std::vector<int> FilterUnreachableTrajectories(Fielder& fielder, const AnimationData& animData,
                                                          const VozazeziTrajectory& trajectory, int startIndex);
    static void AddReachableTrajectoryIndexes(const Fielder& fielder, int startIndex, int endIndex,
                                              const VozazeziTrajectory& trajectory, float animTime, float animRadius,
                                              float delay, std::vector<int>& result);
    static std::shared_ptr<CatchTypeRange> SolveCatchForChase(Fielder& fielder, eCatchRunSpeed speed,
                                                              const AnimationData& animData, int trajectoryIndex,
                                                              const VozazeziSubTrajectory& segment,
                                                              const Clips& onlyCheckTheseCatches);
    /// Sends the fielder to the fence under a ball that leaves the park.
    static std::shared_ptr<CatchTypeRange> CreateFakeCatch(const Fielder& fielder, eCatchRunSpeed speed,
                                                           int trajectoryIndex, float fenceEventTime,
                                                           const VozazeziSubTrajectory& segment);
    static void OrderList(CatchList& catches, int trajectoryIndex);
    static void RemoveCatchesOutsideFieldersSpeedRange(const Fielder& fielder, CatchList& catches);
    static float GetClosestCatchSqrDistanceInList(engine::Vec2 referencePos, const CatchList& list);
    static std::shared_ptr<CatchTypeRange> GetBestTimeInList(const CatchList& list);

    // The clips for a range. These move the starts of the ranges to when the fielder can be there.
    /// Adds the catches to `catches`.
    static void ResolveCatchForAnimation(const Search& search, const CatchSolvingParams& catchParams,
                                         Ranges& catchRanges, CatchList& catches);
    static Clips GetAnimDataListForCondition(eCatchCondition condition, const AnimationData& animData);
    /// The same list, made once in a run.
    static const Clips& CachedClips(eCatchCondition condition, const AnimationData& animData);

    // The wall.
    struct WallCatch {
        eCatchRunSpeed runningSpeed;
        eCatchHeight height;
        eCatchType catchType;
        int wallDistance;
    };
    static void ModifyForWallCatches(Fielder& fielder, CatchList& foundCatches);
    static void RemoveCatchesBeyondTheWall(const VozazeziTrajectory& trajectory, CatchList& foundCatches);
    static std::optional<WallCatch> ValidateWallCatch(const CatchTypeRange& currentCatch,
                                                      const VozazeziTrajectory& trajectory, bool isHighWall);
    static CatchDetails CalculateNewCatchDetails(const ThrowCatchTagData& clip, const VozazeziTrajectory& trajectory);
    /// In frames.
    static float GetWallCatchMaxTimeBuffer(int wallDistance);
    static bool IsHighWall(const FielderConstants& tuning, float wallHeight);

    // What each type of catch can reach.
    static int GetCatchRiskValue(eCatchType type, eCatchSide side, int trajIndex, bool missCatch, bool runningCatch);
    static Limits<float> GetCatchReachRange(const FielderConstants& tuning, eCatchType catchType, bool missCatch,
                                            bool isOutfielder);
    static Limits<eCatchHeight> GetCatchCatchHeights(eCatchType catchType);
    static Limits<float> GetCatchHeightRange(const FielderConstants& tuning, eCatchType catchType, bool missCatch,
                                             bool isOutfielder);
    static eCatchHeight GetClosestCatchHeight(const FielderConstants& tuning, float height);
    static eCatchHeight GetClosestCatchHeight(const FielderConstants& tuning, float height, eCatchType catchType,
                                              bool isOutfielder);
    static bool IsCatchHeightWithinRange(eCatchType catchType, eCatchHeight catchHeight, bool missCatch);
    static bool IsHeightWithinRange(const FielderConstants& tuning, float height, eCatchType catchType, bool missCatch,
                                    bool isOutfielder);
    static bool IsDistanceWithinCatchRadius(const FielderConstants& tuning, engine::Vec2 fielderPos,
                                            engine::Vec2 ballPos, eCatchType catchType, bool missCatch,
                                            bool isOutfielder);
    static std::vector<eCatchHeight> GetHeightList(const FielderConstants& tuning, eCatchType catchType,
                                                   engine::Vec3 posMin, engine::Vec3 posMax, bool missCatch);

    // Local time ranges.
    static std::optional<utils::TimeRange> GetOutOfReachMaximumHeight(float heightLimit,
                                                                      const VozazeziSubTrajectory& segment);
    static Ranges GetOutOfReachMinimalHeight(float heightLimit, const VozazeziSubTrajectory& segment);
    static Ranges GetTimeRangesLimitedWithHeight(Limits<float> heights, const VozazeziSubTrajectory& segment,
                                                 Ranges solutionsRanges);
    static Ranges ExcludeLessThan(const Ranges& solutions, float value);
    static Ranges ExcludeGreaterThan(const Ranges& solutions, float value);
    static std::vector<CatchRangeSolvingParams> GetRangeParams(const Fielder& fielder,
                                                               const VozazeziSubTrajectory& segment, int trajIndex,
                                                               bool onHit);
    static SolvingTable ThrowCatchList();
    static std::optional<Ranges> GetCatchRanges(const VozazeziSubTrajectory& segment, const CatchTiming& timing,
                                                float fielderAcceleration, float fielderStartSpeed,
                                                float fielderTopSpeed, engine::Vec2 fielderPos, float catchMaxRange,
                                                float animationTime);

    /// Where the root must be for the clip's glove to end at the ball.
    static engine::Vec2 GetFielderCatchPositionFromJoint(const ThrowCatchTagData& clip, engine::Vec3 ballCatchPosition,
                                                         engine::Vec2 fielderPos, bool rightHanded);
    /// The same spot, asked for a catch of a kind, a pace and a side, none of which moves it.
    static engine::Vec2 GetFielderCatchPosition(const ThrowCatchTagData& clip, eCatchType catchType, bool runningCatch,
                                                bool middleCatch, engine::Vec2 fielderStartPos,
                                                engine::Vec3 ballCatchPosition, bool rightHanded);
    static CatchDetails GetCatchDetail(const Fielder& fielder, eCatchType catchType, bool runningCatch, eCatchSide side,
                                       const ThrowCatchTagData& clip, float time, bool missCatch, bool stationaryCatch);
    /// Where the clip puts a fielder's root for one place of the ball, worked out already.
    struct KnownSpot {
        engine::Vec3 ball;
        engine::Vec2 spot;
    };
    /// The same for a fielder at `fielderPos` who catches with the hand given, on the ball's path, where `known` may
    /// hold the clip's spots for some places of the ball: a spot is taken from it only for the very same place.
    static CatchDetails GetCatchDetail(const VozazeziTrajectory& path, engine::Vec2 fielderPos, bool rightHanded,
                                       eCatchType catchType, bool runningCatch, eCatchSide side,
                                       const ThrowCatchTagData& clip, float time, bool missCatch, bool stationaryCatch,
                                       std::span<const KnownSpot> known);
};

}  // namespace game
