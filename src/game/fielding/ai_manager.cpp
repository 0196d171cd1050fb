/*
 * Keeps what the fielders' decisions share: catch timings, clip tables, base cover and the wedges
 * that divide the field. Init ties it to its match and fills the cover maps, and OnStart then
 * works out the catch times that later queries read. The two cover maps live in the behaviour
 * trees' global variables and not in this object, so code here and the trees work on the same
 * data. For a batted ball, a trajectory is reduced to one point on the ground, and the wedges
 * holding that point name the fielders.
 */
#include "game/fielding/ai_manager.h"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/shared_variable.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "framework/core/debug_ext.h"
#include "game/animation/clips/animation_data.h"
#include "game/animation/clips/animation_hash_lookup.h"
#include "game/animation/clips/throw_catch_tag_data.h"
#include "game/animation/signature/signature_controllers.h"
#include "game/ball/trajectory/vozazezi_trajectory.h"
#include "game/ball/types/fence_event.h"
#include "game/data/players/positions.h"
#include "game/fielding/catching/catch_solver.h"
#include "game/fielding/catching/wedge_editor_context.h"
#include "game/fielding/fielder.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/types/catch_enums.h"
#include "game/match/scoring/records/base_type.h"
#include "game/match/simulation/simulation_manager.h"

namespace game {

namespace {
/// Metres: far enough to run past any fence.
constexpr float kDebugWedgeEdgeLength = 100.0f;

// Returns the stored map itself, so a change through it reaches the trees at once. The key is the
// enum value's name, so renaming a GlobalVar value renames the variable too.
AIManager::BaseFielderMap& GlobalMap(AIManager::GlobalVar name) {
    return engine::GlobalVariables().Get<AIManager::BaseFielderMap>(engine::EnumName(name));
}
}  // namespace

ENGINE_TYPE(AIManager, engine::Component) {
    ENGINE_FIELD(_animationData);
    ENGINE_FIELD(_firstBaseWedgePositions);
    ENGINE_FIELD(_secondBaseWedgePositions);
    ENGINE_FIELD(_thirdBaseWedgePositions);
    ENGINE_FIELD(_homeBaseWedgePositions);
}

void AIManager::Init() {
    _match = GetComponentInParent<BallGameModel>();
    _timingCache.SetMatch(_match);
    BaseFielderMap nobody;
    // Each base gets an entry, even if null, because GetFielderCoveringBase reads with at(), which
    // throws on a missing key.
    for (const eBaseType base : kAllBases) {
        nobody[base] = nullptr;
    }
    SetCoveredBases(nobody);
    SetBaseCoverAssignment(nobody);
}

void AIManager::OnStart() {
    const AnimationHashLookup* lookup = AnimationHashLookup::Instance();
    // Without a lookup the loop does not run and the catch times stay 0. Only right-handed clips
    // are measured.
    for (int type = 0; lookup != nullptr && type < engine::ToInt(eCatchType::Count); ++type) {
        const auto clips =
            lookup->GetCatchTypeDataList(static_cast<eCatchType>(type), AnimationHashLookup::eHashTables::RightHanded);
        _catchTimes[type] = CatchTimesOfClips(clips);
    }
}

AIManager::CatchTimes AIManager::CatchTimesOfClips(std::span<const ThrowCatchTagData* const> clips) {
    if (clips.empty()) {
        return {};
    }
    // Min and max start at opposite infinities so that the first timed clip sets both. Clips at
    // 0.6, 1.0 and 0 give min 0.6, max 1.0 and an average of 1.6 / 3, about 0.53, since the
    // untimed clip still counts in the divisor.
    CatchTimes times{.average = 0.0f, .min = engine::kInfinity, .max = -engine::kInfinity};
    for (const ThrowCatchTagData* clip : clips) {
        if (clip->EventTime > 0.0f) {
            times.min = std::min(times.min, clip->EventTime);
            times.max = std::max(times.max, clip->EventTime);
            times.average += clip->EventTime / static_cast<float>(clips.size());
        }
    }
    return times;
}

void AIManager::OnUpdate() {
    _timingCache.Update();
    DrawFieldWedges();
}

void AIManager::DrawFieldWedges() const {
    const WedgeEditorContext* wedges = _match ? _match->WedgeEditorContext().get() : nullptr;
    if (wedges == nullptr || !wedges->DebugFieldWedges()) {
        return;
    }
    const std::vector<engine::Color>& colors = wedges->Colors();
    for (std::size_t index = 0; index < wedges->Wedges().size(); ++index) {
        const Wedge& wedge = wedges->Wedges()[index];
        // Colours repeat when there are more wedges than colours: with three, the fourth wedge
        // takes the first again. The empty list is handled apart because the remainder by 0 is
        // undefined.
        const engine::Color color = colors.empty() ? framework::DebugExt::defaultColor : colors[index % colors.size()];
        for (const engine::Vec2& edge : {wedge.GameLeftEdge(), wedge.GameRightEdge()}) {
            framework::DebugExt::DrawLine(engine::kZero, OnGround(edge * kDebugWedgeEdgeLength), color);
        }
    }
}

// None is answered before the table is touched; any other type goes through at(), which throws
// outside the table.
AIManager::CatchTimes AIManager::CatchTimesOf(eCatchType type) const {
    return type == eCatchType::None ? CatchTimes{} : _catchTimes.at(engine::ToInt(type));
}

void AIManager::EnableAllBehavior() {
    // The list is emptied as it is taken, so a second call without a new DisableAllBehavior
    // switches nothing on.
    for (engine::BehaviourTree* tree : std::exchange(_disabledTrees, {})) {
        if (tree != nullptr) {
            tree->EnableTree();
        }
    }
}

// Notes only the trees that were enabled, so that EnableAllBehavior leaves alone those that were
// already off.
void AIManager::DisableAllBehavior() {
    for (engine::BehaviourTree* tree : engine::BehaviourTree::EnabledTrees()) {
        tree->DisableTree();
        _disabledTrees.push_back(tree);
    }
}

float AIManager::DeltaTime() const {
    return SimulationManager::Instance()->DeltaTime();
}

// The first table of that type wins. It stays owned by _animationData, so the caller must not
// delete it.
const AnimationData* AIManager::GetDataForController(eDefensiveAnimationControllers controllerType) const {
    const auto found = std::ranges::find(_animationData, controllerType, &AnimationData::ControllerType);
    return found != _animationData.end() ? found->get() : nullptr;
}

const AnimationData* AIManager::GetDataForController(eSignatureAnimationControllers controllerType) const {
    const auto found = std::ranges::find(_animationData, controllerType, &AnimationData::SignatureControllerType);
    return found != _animationData.end() ? found->get() : nullptr;
}

// A defensive controller gets its own table. Of the signature controllers only the pitching one
// gets an answer, and that is the right-handed defence table; GetPitchDataForController looks up
// the signature's own table instead.
const AnimationData* AIManager::GetDataForController(std::string_view controllerName) const {
    const eDefensiveAnimationControllers type = ControllerConversionUtil::GetDefensiveMapping(controllerName);
    if (type != eDefensiveAnimationControllers::Unknown) {
        return GetDataForController(type);
    }
    const bool isSignaturePitcher = ControllerConversionUtil::GetSignatureMapping(controllerName) ==
                                    eSignatureAnimationControllers::PlayerController_Signature_Pitching;
    return isSignaturePitcher ? GetDataForController(eDefensiveAnimationControllers::PlayerController_Defense_RH)
                              : nullptr;
}

const AnimationData* AIManager::GetPitchDataForController(std::string_view controllerName) const {
    const eDefensiveAnimationControllers type = ControllerConversionUtil::GetDefensiveMapping(controllerName);
    return type != eDefensiveAnimationControllers::Unknown
               ? GetDataForController(type)
               : GetDataForController(ControllerConversionUtil::GetSignatureMapping(controllerName));
}

// The condition alone is the key, so animData counts only on the first call for it; a different
// table passed later still gets the first list. The reference stays valid as other conditions are
// added, as map entries do not move.
const CatchSolver::Clips& AIManager::CachedClips(eCatchCondition condition, const AnimationData& animData) {
    const auto [entry, isNew] = _cachedClips.try_emplace(condition);
    if (isNew) {
        entry->second = CatchSolver::GetAnimDataListForCondition(condition, animData);
    }
    return entry->second;
}

// Const, yet it hands out a map that can be changed, since the map is not part of this object.
AIManager::BaseFielderMap& AIManager::GetCoveredBases() const {
    return GlobalMap(GlobalVar::CoveredBases);
}

void AIManager::SetCoveredBases(BaseFielderMap map) {
    engine::GlobalVariables().Set(engine::EnumName(GlobalVar::CoveredBases), std::move(map));
}

AIManager::BaseFielderMap& AIManager::GetBaseCoverAssignment() const {
    return GlobalMap(GlobalVar::AssignedBaseCover);
}

void AIManager::SetBaseCoverAssignment(BaseFielderMap map) {
    engine::GlobalVariables().Set(engine::EnumName(GlobalVar::AssignedBaseCover), std::move(map));
}

Fielder* AIManager::GetFielderCoveringBase(eBaseType theBase) const {
    return GetCoveredBases().at(theBase);
}

void AIManager::CoverBase(eBaseType theBase, Fielder* fielder) {
    // Written before the event is raised, so a listener that asks for the base's fielder finds the
    // new one.
    GetCoveredBases()[theBase] = fielder;
    OnBaseCoverAssigned.Raise(theBase, fielder);
}

void AIManager::AssignCoverBase(eBaseType theBase, Fielder* fielder) {
    GetBaseCoverAssignment()[theBase] = fielder;
    OnBaseCovered.Raise(theBase, fielder);
}

std::vector<Fielder*> AIManager::GetFielderFromWedges(const VozazeziTrajectory& trajectory, bool onHit,
                                                      bool wasError) const {
    if (onHit) {
        return GetFieldersForWedgeWithPoint(GetTrajPosForWedge(trajectory));
    }
    // Once the ball is no longer fresh off the bat, the start of the leg now in flight decides.
    // After an error it is the first leg, and an index below 0 also falls back to that one.
    const int index = wasError ? 0 : std::max(0, trajectory.GetSubTrajectoryIndex(PlayTime()));
    return GetFieldersForWedgeWithPoint(Ground(trajectory.SubTrajectory()[index].StartPosition()));
}

// Picks the point that stands for the hit. With a first bounce distance of 30, a landing at 40 is
// used as it is. A landing at 10 on a path that ends at 20 gives the end, and on one that ends at
// 50 the crossing between landing and end.
engine::Vec2 AIManager::GetTrajPosForWedge(const VozazeziTrajectory& trajectory) const {
    const WedgeEditorContext& wedges = *Match().WedgeEditorContext();
    const engine::Vec2 landing = Ground(trajectory.SubTrajectory().front().EndPosition());
    if (engine::Length(landing) >= wedges.FirstBounceDistance()) {
        return landing;
    }
    const FenceEvent* fence = trajectory.FirstFenceEvent();
    // A ball that meets the fence counts as ending there, not where it comes to rest afterwards.
    const engine::Vec2 end = Ground(fence != nullptr ? fence->BallPosition : trajectory.GetEndPosition());
    return engine::Length(end) < wedges.FirstBounceDistance() ? end
                                                              : wedges.GetTrajBounceDistanceIntersection(landing, end);
}

// Each wedge holding the point adds its fielders, in wedge order and then position order. A
// fielder named by several wedges is listed once, and a point in no wedge gives an empty list.
std::vector<Fielder*> AIManager::GetFieldersForWedgeWithPoint(engine::Vec2 point) const {
    std::vector<Fielder*> fielders;
    for (const Wedge& wedge : Match().WedgeEditorContext()->Wedges()) {
        if (!wedge.InBetween(point)) {
            continue;
        }
        for (const eDefensePosition position : wedge.Positions()) {
            Fielder* fielder = Match().GetFielder(position);
            if (std::ranges::find(fielders, fielder) == fielders.end()) {
                fielders.push_back(fielder);
            }
        }
    }
    return fielders;
}

}  // namespace game
