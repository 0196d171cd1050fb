/*
 * Resets the fielder's blackboard and keeps his out opportunities in step with his tag and throw.
 * A reset drops the opportunities, then either restores the variables or leaves that to
 * SettleOwedReset, which runs the same ResetTree. Setting a null tag or throw drops them too,
 * while replacing either with other data leaves them alone.
 */
#include "game/fielding/trees/fielder_bt.h"

#include <memory>
#include <utility>

#include "engine/core/data/registry.h"
#include "engine/core/math.h"
#include "game/characters/figures/player_bt.h"
#include "game/fielding/fielder.h"
#include "game/fielding/outs/tag_data.h"
#include "game/fielding/shortcuts.h"
#include "game/fielding/throwing/throw_data.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

namespace {
constexpr float kTurnDegreesPerSecond = 120.0f;
}  // namespace

ENGINE_TYPE(FielderBT, PlayerBT) {}

void FielderBT::Reset() {
    // The out opportunities are kept outside the tree, so they go at once even when the rest waits for the tree.
    DropOutOpportunities();
    if (!DeferReset()) {
        ResetTree();
    }
}

void FielderBT::ResetTree() {
    SetIsReadyToMove(true);
    SetIsThrowTransitionReady(true);
    SetAcceleration(Tuning(GetComponent<Fielder>()->Match()).FielderRunAcceleration());
    SetAngularSpeed(kTurnDegreesPerSecond);
    SetAimForShuffleStepDestination(engine::kZero);
    SetCatchData(nullptr);
    SetIsThrowComplete(true);
    SetRole(eRole::None);
    // Written straight to the slots, not through the setters, so an out opportunity set after a
    // deferred reset is not dropped when that reset is settled.
    Value(_tagData) = nullptr;
    Value(_throwData) = nullptr;
    SetNeedToUpdateIdleTime(true);
    ResetFielderTasks();
    PlayerBT::Reset();
}

void FielderBT::SetTagData(std::shared_ptr<TagData> data) {
    if (!data) {
        DropOutOpportunities();
    }
    Value(_tagData) = std::move(data);
}

void FielderBT::SetThrowData(std::shared_ptr<ThrowData> data) {
    if (!data) {
        DropOutOpportunities();
    }
    Value(_throwData) = std::move(data);
}

void FielderBT::DropOutOpportunities() {
    _outOpportunity = nullptr;
    _outOpportunitiesList.clear();
}

}  // namespace game
