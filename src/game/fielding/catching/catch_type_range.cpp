/*
 * Fills one catch candidate and compares it with others. SetClip copies the clip's data in, then
 * each AddCatchDetails call can widen the window between the earliest and the latest moment of the
 * catch. The scores and the equality test read those fields afterwards and change nothing.
 */
#include "game/fielding/catching/catch_type_range.h"

#include <algorithm>
#include <optional>
#include <string>

#include "game/animation/animator/anim_data.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_enums.h"

namespace game {

void CatchTypeRange::SetClip(const ThrowCatchTagData& clip) {
    // Only the address is kept, so the clip must outlive this range.
    AnimData = &clip;
    AnimationStateId = clip.Id;
    AnimationTime = clip.EventTime;
    AnimationRadius = clip.AnimationRadiusXZ;
    IsForceCatch = clip.ContainsCatchCondition(eCatchCondition::isForceCatch);
    IsFlyballGlideCatch = clip.ContainsCatchCondition(eCatchCondition::isFlyballGlideCatch);
    // Cleared for other clips, so a range that is given a second clip keeps no angles from the
    // first.
    flyballCatchAngles = IsFlyballGlideCatch ? clip.GetTransitionFlyballCatchAngles() : std::nullopt;
}

void CatchTypeRange::AddCatchDetails(const BallGameModel& match, const CatchDetails& detail) {
    if (const VozazeziTrajectory* path = BallPath(match)) {
        // The index only ever rises, so the latest segment reached by any detail wins.
        TrajectoryIndex = std::max(TrajectoryIndex, path->GetSubTrajectoryIndex(detail.Time));
    }
    // The first detail sets both ends. Details at 1.2, 0.9 and 1.5 leave a window from 0.9 to 1.5,
    // and a tie keeps the earlier entry.
    if (!_hasMinDetail || detail.Time < MinDetail.Time) {
        OverrideMinDetail(detail);
    }
    if (!_hasMaxDetail || detail.Time > MaxDetail.Time) {
        OverrideMaxDetail(detail);
    }
}

// Lower is better: 0 for a plain catch, 10 for a dive, 100 for a deliberate miss and 110 for both.
int CatchTypeRange::GetWorstCatchScore() const {
    constexpr int kMissScore = 100;
    constexpr int kDiveScore = 10;
    return (IntentionalMiss ? kMissScore : 0) + (CatchType == eCatchType::Diving ? kDiveScore : 0);
}

// Times, positions and risk are left out, so the same catch solved at another moment still
// matches. Null never does.
bool CatchTypeRange::IsSameCatch(const CatchTypeRange* other) const {
    return other != nullptr && AnimationStateId == other->AnimationStateId && CatchHeight == other->CatchHeight &&
           CatchType == other->CatchType && IntentionalMiss == other->IntentionalMiss && Side == other->Side &&
           Speed == other->Speed && Stationnary == other->Stationnary && TrajectoryIndex == other->TrajectoryIndex;
}

std::string CatchTypeRange::ToString() const {
    return fmt::format(
        "Catch Name={}, Traj={}, Type=<b>{}</b>, Position=({}, {}), Side={}, Speed={}, From {} to {} (Anim Trigger "
        "From {} to {}) Height {}",
        AnimationStateId, TrajectoryIndex, CatchType, StartPosition.x, StartPosition.y, Side, Speed, MinTime(),
        MaxTime(), MinDetail.AnimTriggerTime, MaxDetail.AnimTriggerTime, CatchHeight);
}

float CatchTypeExt::GetRadius(const FielderConstants& tuning, eCatchType catchType) {
    return tuning.GetCatchRadius(catchType, false, false);
}

float CatchTypeExt::GetSubdivisionRadius(const FielderConstants& tuning, eCatchType catchType, int subdivisionIndex) {
    return catchType == eCatchType::Jumping ? tuning.GetDivingCatchSubdivisionMaxDistance(subdivisionIndex)
                                            : GetRadius(tuning, catchType);
}

}  // namespace game
