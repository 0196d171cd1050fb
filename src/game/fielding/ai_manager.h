#pragma once

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "framework/core/singleton.h"
#include "game/animation/clips/animation_data.h"
#include "game/data/players/positions.h"
#include "game/fielding/catching/wedge_editor_context.h"
#include "game/fielding/outs/timing_cache.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/scoring/records/base_type.h"

namespace engine {
class BehaviourTree;
}

namespace game {

class BallGameModel;
class Fielder;
class VozazeziTrajectory;

/// What the whole defence shares: the clip tables, the timing cache and the wedges.
class AIManager : public framework::ManagerSingleton<AIManager> {
    ENGINE_DESCRIBED(AIManager);

public:
    using BaseFielderMap = std::map<eBaseType, engine::Ref<Fielder>>;
    ENGINE_NESTED_ENUM(GlobalVar, CoveredBases, AssignedBaseCover, RunnersInRundown);

    static constexpr float kWedgesStartAngle = 270.0f;

    engine::Event<eBaseType, Fielder*> OnBaseCovered;
    engine::Event<eBaseType, Fielder*> OnBaseCoverAssigned;

    /// The match whose defence it serves: the one on its parent node, taken as it is made. Outside a match what reads
    /// it throws.
    BallGameModel& Match() const { return *_match; }

    game::TimingCache& TimingCache() { return _timingCache; }
    void ResetTimings() { _timingCache.Reset(); }

    void EnableAllBehavior();
    void DisableAllBehavior();
    float DeltaTime() const;

    /// Null for a controller without a table.
    const AnimationData* GetDataForController(eDefensiveAnimationControllers controllerType) const;
    const AnimationData* GetDataForController(eSignatureAnimationControllers controllerType) const;
    const AnimationData* GetDataForController(std::string_view controllerName) const;
    const AnimationData* GetPitchDataForController(std::string_view controllerName) const;
    /// The clips with a condition. All fielders share one table, so the list is made once.
    const std::vector<const ThrowCatchTagData*>& CachedClips(eCatchCondition condition, const AnimationData& animData);
    /// Of the times from the start of a clip to its catch.
    float GetAverageAnimTime(eCatchType type) const { return CatchTimesOf(type).average; }
    float GetMinAnimTime(eCatchType type) const { return CatchTimesOf(type).min; }
    float GetMaxAnimTime(eCatchType type) const { return CatchTimesOf(type).max; }

    // The trees' global maps. Who really stands on a base is for the dispatcher to say.
    BaseFielderMap& GetCoveredBases() const;
    void SetCoveredBases(BaseFielderMap map);
    BaseFielderMap& GetBaseCoverAssignment() const;
    void SetBaseCoverAssignment(BaseFielderMap map);
    bool IsBaseCovered(eBaseType theBase) const { return GetFielderCoveringBase(theBase) != nullptr; }
    Fielder* GetFielderCoveringBase(eBaseType theBase) const;
    void CoverBase(eBaseType theBase, Fielder* fielder);
    void AssignCoverBase(eBaseType theBase, Fielder* fielder);

    std::vector<CatchFielderSelector::CatchWedge>& CatchWedges() { return _catchWedges; }
    std::vector<Fielder*> GetFielderFromWedges(const VozazeziTrajectory& trajectory, bool onHit, bool wasError) const;
    engine::Vec2 GetTrajPosForWedge(const VozazeziTrajectory& trajectory) const;
    std::vector<Fielder*> GetFieldersForWedgeWithPoint(engine::Vec2 point) const;

    /// Of the times from the start of a clip to its catch, over the clips of one catch type.
    struct CatchTimes {
        float average = 0.0f;
        float min = 0.0f;
        float max = 0.0f;
    };
    /// A clip without a catch time counts towards the average as none; with no clip at all, everything is 0.
    static CatchTimes CatchTimesOfClips(std::span<const ThrowCatchTagData* const> clips);

    void OnStart() override;
    void OnUpdate() override;

protected:
    void Init() override;

private:
    CatchTimes CatchTimesOf(eCatchType type) const;
    /// Draws each wedge's two edges from the plate while the wedges are set to be drawn.
    void DrawFieldWedges() const;

    engine::Ref<BallGameModel> _match;
    std::vector<std::shared_ptr<AnimationData>> _animationData;
    std::map<eCatchCondition, std::vector<const ThrowCatchTagData*>> _cachedClips;
    game::TimingCache _timingCache;
    std::vector<CatchFielderSelector::CatchWedge> _catchWedges;
    // Which positions the wedges of each base hold. The scene keeps them; the choice of catchers reads the wedges.
    std::vector<eDefensePosition> _firstBaseWedgePositions;
    std::vector<eDefensePosition> _secondBaseWedgePositions;
    std::vector<eDefensePosition> _thirdBaseWedgePositions;
    std::vector<eDefensePosition> _homeBaseWedgePositions;
    std::array<CatchTimes, engine::ToInt(eCatchType::Count)> _catchTimes{};
    std::vector<engine::Ref<engine::BehaviourTree>> _disabledTrees;
};

}  // namespace game
