#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/ball/types/ball_enums.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

class BallGameModel;
class FielderConstants;

/// One end of the window in which a catch can be made. Times are on the play clock.
struct CatchDetails {
    /// Where the fielder's root must be for the glove to meet the ball.
    engine::Vec2 FielderPosition{0.0f};
    engine::Vec3 BallPosition = engine::kZero;
    float Time = -1.0f;
    float AnimTriggerTime = -1.0f;
    /// From when the ball can be in the throwing hand.
    float SwitchHandTime = -1.0f;
    /// Higher is safer.
    float Risk = 0.0f;
};

/// One way in which a fielder can catch the ball: with which clip, on which segment of its path, and between which
/// times.
class CatchTypeRange {
public:
    /// Takes the name, times, radius and conditions of the clip.
    void SetClip(const ThrowCatchTagData& clip);
    /// Also notes the segment of the match's ball path at the detail's time.
    void AddCatchDetails(const BallGameModel& match, const CatchDetails& detail);
    void OverrideMinDetail(const CatchDetails& detail) {
        MinDetail = detail;
        _hasMinDetail = true;
    }
    void OverrideMaxDetail(const CatchDetails& detail) {
        MaxDetail = detail;
        _hasMaxDetail = true;
    }

    bool MovingCatch() const { return Speed != eCatchRunSpeed::Stand; }
    float MinTime() const { return MinDetail.Time; }
    float MaxTime() const { return MaxDetail.Time; }
    float BestCatchTime() const { return MinDetail.SwitchHandTime; }
    float MinDetailRisk() const { return MinDetail.Risk + GameplayRiskAdjustment; }
    float MaxDetailRisk() const { return MaxDetail.Risk + GameplayRiskAdjustment; }
    const CatchDetails& SafestCatch() const { return MinDetailRisk() > MaxDetailRisk() ? MinDetail : MaxDetail; }
    float SafestRisk() const { return SafestCatch().Risk + GameplayRiskAdjustment; }
    int GetWorstCatchScore() const;
    bool IsBetterCatch(const CatchTypeRange& other) const { return GetWorstCatchScore() < other.GetWorstCatchScore(); }
    bool IsSameCatch(const CatchTypeRange* other) const;
    std::string ToString() const;

    std::string AnimationStateId = "Unknown";
    eCatchType CatchType = eCatchType::None;
    eCatchHeight CatchHeight = eCatchHeight::None;
    eCatchSide Side = eCatchSide::None;
    eCatchRunSpeed Speed = eCatchRunSpeed::None;
    int TrajectoryIndex = -1;
    float AnimationTime = -1.0f;
    float AnimationRadius = 0.0f;
    float MovementRadius = 0.0f;
    /// Where the fielder stood when this was solved.
    engine::Vec2 StartPosition{0.0f};
    CatchDetails MinDetail;
    CatchDetails MaxDetail;
    /// Out of reach, but near enough to be worth a try.
    bool IntentionalMiss = false;
    bool BareHanded = false;
    bool Stationnary = false;
    bool IsLeadingThrow = false;
    bool IsCatchForThrow = false;
    bool IsForceCatch = false;
    bool IsFlyballGlideCatch = false;
    std::optional<FlyballCatchAngles> flyballCatchAngles;
    bool IsWallCatch = false;
    int WallCatchSide = 0;
    int WallDistance = 0;
    float GameplayRiskAdjustment = 0.0f;
    /// Null for a fake catch.
    const ThrowCatchTagData* AnimData = nullptr;

private:
    /// Whether each end has been set, by a detail or outright; an unset end takes the next detail whatever its time.
    bool _hasMinDetail = false;
    bool _hasMaxDetail = false;
};

/// Best first.
using CatchList = std::vector<std::shared_ptr<CatchTypeRange>>;

struct CatchTypeExt {
    static float GetRadius(const FielderConstants& tuning, eCatchType catchType);
    static float GetSubdivisionRadius(const FielderConstants& tuning, eCatchType catchType, int subdivisionIndex);
};

}  // namespace game
