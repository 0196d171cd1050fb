/*
 * Gives the fielder tasks typed access to what they share about one fielder: his catch, tag, throw
 * and cut-off data, and the flags that gate his moving, throwing and idling. One task writes
 * through a setter and another reads the result, as when CanFielderIdle fails while catch data is
 * set. Each slot takes its name from the enum by way of VariableName. The out opportunities sit
 * beside the slots as plain members, so the tree has to clear them itself on a reset or when the
 * tag or throw is cleared.
 */
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/data/described.h"
#include "engine/core/math.h"
#include "game/characters/figures/character.h"
#include "game/characters/figures/player_bt.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

// Forward declarations are enough here, since the tree holds these types through shared_ptr.
class OutOpportunity;
struct CatchData;
struct CutoffData;
struct TagData;
struct ThrowData;

/// The tree that fields the ball, and its blackboard. The catcher and the pitcher switch to it from their own.
class FielderBT : public PlayerBT {
    ENGINE_DESCRIBED(FielderBT);

public:
    /// The fielder's own variables, named by `eVariableNamesFielder`.
    enum class eVariableNameIndex {
        CatchData,
        Role,
        IsThrowTransitionReady,
        IsReadyToMove,
        IsThrowComplete,
        TagData,
        ThrowData,
        AimForShuffleStepDestination,
        CutoffData,
        NeedsToUpdateIdleTime,
        TurnTime,
        StartStopping,
        NextTurn
    };
    // The order must match eVariableNameIndex entry by entry, as the enum value is the index. A
    // name added to one list goes at the same place in the other, and the array size grows with
    // it; a size too large would leave an empty name at the end.
    static constexpr std::array<std::string_view, 13> eVariableNamesFielder = {"CatchData",
                                                                               "Role",
                                                                               "IsThrowTransitionReady",
                                                                               "IsReadyToMove",
                                                                               "IsThrowComplete",
                                                                               "TagData",
                                                                               "ThrowData",
                                                                               "AimForShuffleStepDestination",
                                                                               "CutoffData",
                                                                               "NeedsToUpdateIdleTime",
                                                                               "TurnTime",
                                                                               "StartStopping",
                                                                               "NextTurn"};
    static constexpr std::string_view VariableName(eVariableNameIndex index) {
        // TurnTime, for example, has the value 10 and so picks the eleventh name, "TurnTime".
        return eVariableNamesFielder[static_cast<std::size_t>(index)];
    }

    eBTType BTType() const override { return eBTType::Fielder; }
    void Reset() override;
    // Goes straight to ResetTree without asking DeferReset again; the out opportunities were
    // already dropped when the reset was requested.
    void SettleOwedReset() override { ResetTree(); }

    /// The out that this fielder is making.
    const std::shared_ptr<game::OutOpportunity>& OutOpportunity() const { return _outOpportunity; }
    // The type needs its namespace because the getter of the same name hides the class inside
    // FielderBT.
    void SetOutOpportunity(std::shared_ptr<game::OutOpportunity> value) { _outOpportunity = std::move(value); }
    // Callers change the list in place. A reset, or a null tag or throw, empties it, so no
    // iterator may be kept across those calls.
    std::vector<std::shared_ptr<game::OutOpportunity>>& OutOpportunitiesList() { return _outOpportunitiesList; }

    // The caller gets a share of his own, so the data outlives a clearing of the slot while he
    // uses it.
    std::shared_ptr<CatchData> GetCatchData() const { return Value(_catchData); }
    /// Whether he has decided on a catch, asked in every frame without taking a share of the decision.
    bool HasCatchData() const { return Value(_catchData) != nullptr; }
    // Unlike the tag and the throw, clearing the catch leaves the out opportunities as they are.
    void SetCatchData(std::shared_ptr<CatchData> data) { Value(_catchData) = std::move(data); }
    /// Clearing the tag or the throw also drops the out opportunities.
    std::shared_ptr<TagData> GetTagData() const { return Value(_tagData); }
    void SetTagData(std::shared_ptr<TagData> data);
    std::shared_ptr<ThrowData> GetThrowData() const { return Value(_throwData); }
    void SetThrowData(std::shared_ptr<ThrowData> data);
    std::shared_ptr<CutoffData> GetCutoffData() const { return Value(_cutoffData); }
    void SetCutoffData(std::shared_ptr<CutoffData> data) { Value(_cutoffData) = std::move(data); }

    eRole GetRole() const { return Value(_role); }
    void SetRole(eRole role) { Value(_role) = role; }
    // True after a reset. While it is false, CanFielderIdle fails and the fielder is kept out of
    // his idle.
    bool IsThrowTransitionReady() const { return Value(_isThrowTransitionReady); }
    void SetIsThrowTransitionReady(bool isReady) { Value(_isThrowTransitionReady) = isReady; }
    bool IsReadyToMove() const { return Value(_isReadyToMove); }
    void SetIsReadyToMove(bool isReady) { Value(_isReadyToMove) = isReady; }
    bool IsThrowComplete() const { return Value(_isThrowComplete); }
    void SetIsThrowComplete(bool isComplete) { Value(_isThrowComplete) = isComplete; }
    engine::Vec3 GetAimForShuffleStepDestination() const { return Value(_shuffleStepAim); }
    void SetAimForShuffleStepDestination(engine::Vec3 aim) { Value(_shuffleStepAim) = aim; }
    // Raised by a reset and lowered by IdleAnimAction once it has set a new wait, so that one
    // request gives one wait and not a fresh one in each frame.
    bool NeedsToUpdateIdleTime() const { return Value(_needsToUpdateIdleTime); }
    void SetNeedToUpdateIdleTime(bool needs) { Value(_needsToUpdateIdleTime) = needs; }
    float GetTurnTime() const { return Value(_turnTime); }
    void SetTurnTime(float seconds) { Value(_turnTime) = seconds; }
    bool GetStartStopping() const { return Value(_startStopping); }
    void SetStartStopping(bool start) { Value(_startStopping) = start; }
    bool GetNextTurn() const { return Value(_nextTurn); }
    void SetNextTurn(bool next) { Value(_nextTurn) = next; }

private:
    void ResetTree();
    void DropOutOpportunities();

    // The out being made is held apart from the list of opportunities; DropOutOpportunities clears
    // both together.
    std::shared_ptr<game::OutOpportunity> _outOpportunity;
    std::vector<std::shared_ptr<game::OutOpportunity>> _outOpportunitiesList;
    // The names are views of string literals, so they stay valid for as long as a slot may keep
    // them.
    Slot<std::shared_ptr<CatchData>> _catchData{VariableName(eVariableNameIndex::CatchData)};
    Slot<eRole> _role{VariableName(eVariableNameIndex::Role)};
    Slot<bool> _isThrowTransitionReady{VariableName(eVariableNameIndex::IsThrowTransitionReady)};
    Slot<bool> _isReadyToMove{VariableName(eVariableNameIndex::IsReadyToMove)};
    Slot<bool> _isThrowComplete{VariableName(eVariableNameIndex::IsThrowComplete)};
    Slot<std::shared_ptr<TagData>> _tagData{VariableName(eVariableNameIndex::TagData)};
    Slot<std::shared_ptr<ThrowData>> _throwData{VariableName(eVariableNameIndex::ThrowData)};
    Slot<engine::Vec3> _shuffleStepAim{VariableName(eVariableNameIndex::AimForShuffleStepDestination)};
    Slot<std::shared_ptr<CutoffData>> _cutoffData{VariableName(eVariableNameIndex::CutoffData)};
    Slot<bool> _needsToUpdateIdleTime{VariableName(eVariableNameIndex::NeedsToUpdateIdleTime)};
    Slot<float> _turnTime{VariableName(eVariableNameIndex::TurnTime)};
    Slot<bool> _startStopping{VariableName(eVariableNameIndex::StartStopping)};
    Slot<bool> _nextTurn{VariableName(eVariableNameIndex::NextTurn)};
};

}  // namespace game
