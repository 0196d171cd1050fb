#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/behaviour/behaviour_task.h"
#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/catch_type_range.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

class BallGameModel;
class Fielder;
struct CatchData;
struct ThrowCatchTagData;

/// Commits a fielder to one of his catches, in the frame in which its clip, started now, brings the glove to the ball.
/// It also tells the match when the best catcher's last chance has passed.
class CanCatchBall : public AbstractFielderConditional {
    ENGINE_DESCRIBED(CanCatchBall);

public:
    engine::TaskStatus OnUpdate() override;

    /// True when it has put a decision on the blackboard.
    bool CheckForSuccessfulCatch();
    bool ErrorPossible(const CatchData& decision) const;
    /// May turn a dive into a clean miss.
    static bool ShouldFailCatch(const Fielder& fielder, CatchData& decision);
    /// Whether the next frame falls after the last moment at which the option can be started.
    static bool HasWindowClosed(const CatchTypeRange& option);

private:
    /// A catch that could start now.
    struct BestRangeAnimation {
        bool IsCloserNextFrame() const { return AbsDistFromBallNextFrame < AbsDistFromBall; }

        std::shared_ptr<CatchTypeRange> Range;
        const ThrowCatchTagData* AnimData = nullptr;
        eCatchHeight AdjustedCatchHeight = eCatchHeight::None;
        int AdjustedWallHeight = 1;
        /// The gap between the glove's reach and the ball at the clip's catch; 0 when it is within reach.
        float AbsDistFromBall = 0.0f;
        float AbsDistFromBallNextFrame = engine::kInfinity;
    };

    void CheckForFailedCatch();
    /// What every catch range is weighed against: the fielder and the clock stand still while they are looked through.
    struct Moment {
        engine::Vec2 position{0.0f};
        float playTime = 0.0f;
        float actualSpeed = 0.0f;
        /// The computer's fielders run flat out to a catch, a person's at the pace he goes now.
        float topSpeed = 0.0f;
        CatchSolver::ReachTable reaches;
    };

    Moment Now() const;
    void GetCatchInRanges(const Moment& now);
    bool IsConsidered(const CatchTypeRange& option, const BallGameModel& match);
    bool IsGlideConsidered(const CatchTypeRange& option);
    bool FielderWillBeInRangeOfCatch(const CatchTypeRange& option, const Moment& now) const;
    /// The considered catches for which he can still be in time, sorted out when a candidate first asks for them.
    /// The better-catch test may strike some off for the rest of the look.
    std::vector<const CatchTypeRange*>& PossibleCatches(const Moment& now) const;
    bool SuitsHisPace(const CatchTypeRange& option) const;
    bool IsBallInReach(const CatchTypeRange& option) const;
    int AdjustForWall(CatchTypeRange& option) const;
    void AddCandidate(const std::shared_ptr<CatchTypeRange>& option, eCatchHeight height, int wallHeight);
    void EvaluateIsNextFrameCloser(BestRangeAnimation& candidate) const;
    bool IsBetterCatchExist(const CatchTypeRange& current, const Moment& now) const;
    std::optional<BestRangeAnimation> GetBestCatch(const Moment& now) const;
    std::shared_ptr<CatchData> Decide(const BestRangeAnimation& best) const;
    eCatchRunSpeed SpeedClass() const;
    engine::Vec2 NextFramePosition() const;

    std::vector<BestRangeAnimation> catchInRanges;
    /// Those that this frame's look through his catches considers, in his order.
    std::vector<const CatchTypeRange*> _considered;
    /// Those of `_considered` for which he can still be in time. Only a candidate needs them, and most frames have
    /// none, so they are found when first asked for.
    mutable std::vector<const CatchTypeRange*> _possibleCatches;
    mutable bool _arePossibleCatchesFound = false;
};

}  // namespace game
