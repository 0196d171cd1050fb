#pragma once

#include <array>
#include <cstddef>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/behaviour/behaviour_tree.h"
#include "engine/behaviour/shared_variable.h"
#include "engine/core/data/described.h"
#include "engine/core/lifetime/ref.h"
#include "engine/core/math.h"
#include "engine/scene/node.h"
#include "game/characters/figures/abstract_tasks.h"
#include "game/characters/figures/character.h"
#include "game/fielding/types/fielding_enums.h"

namespace game {

/// The base of a figure's behaviour trees. It gives the variables that all of them share (fielding/trees/player.json)
/// typed accessors, which work whether the tree runs or not.
class PlayerBT : public engine::BehaviourTree {
    ENGINE_DESCRIBED(PlayerBT);

public:
    /// The variables that every tree has, named by `eVariableNames`. CurrentNode, DesiredBT, Speed and Motion belong
    /// to the tree files alone.
    enum class eVariableNameIndex {
        CurrentBranch,
        CurrentNode,
        DesiredBT,
        MovementType,
        MoveTargetPos,
        MoveTargetObj,
        IsAI,
        Speed,
        Motion,
        Acceleration,
        AngularSpeed,
        ArriveDistance,
        CurrentMoveSpeed,
        CurrentMoveDirection,
        TargetMovingSpeed,
        Impulse
    };
    static constexpr std::array<std::string_view, 16> eVariableNames = {"CurrentBranch",
                                                                        "CurrentNode",
                                                                        "DesiredBT",
                                                                        "MovementType",
                                                                        "MoveTargetPos",
                                                                        "MoveTargetObj",
                                                                        "IsAI",
                                                                        "Speed",
                                                                        "Motion",
                                                                        "Acceleration",
                                                                        "AngularSpeed",
                                                                        "ArriveDistance",
                                                                        "CurrentMoveSpeed",
                                                                        "CurrentMoveDirection",
                                                                        "TargetMovingSpeed",
                                                                        "Impulse"};
    static constexpr std::string_view VariableName(eVariableNameIndex index) {
        return eVariableNames[static_cast<std::size_t>(index)];
    }

    virtual eBTType BTType() const = 0;
    virtual void OnAwake() {}
    /// A running tree starts again from its root; one that is off stays off. A tree not yet made from its file is
    /// reset as it is made, so that a tree that never runs, such as a fielder's pitching tree, is never made.
    virtual void Reset();
    /// Hands the figure's new model to the tree's actions. A tree not yet made has none to tell: its tasks find the
    /// model as they wake.
    virtual void OnModelChange(engine::Node& model);

    /// A tree whose reset is owed stands on no branch, and is not made to say so.
    eBTBranchType CurrentBranch() const { return _resetOwed ? eBTBranchType::Undefined : Value(_currentBranch); }
    void SetCurrentBranch(eBTBranchType branch) { Value(_currentBranch) = branch; }
    eMovementType MovementType() const { return Value(_movementType); }
    void SetMovementType(eMovementType type) { Value(_movementType) = type; }
    void ResetMovement() { SetMovementType(eMovementType::None); }
    void SetMovementToPosition(engine::Vec3 target);
    engine::Vec3 GetMovementTargetPos() const { return Value(_moveTargetPos); }
    void SetMovementToObject(engine::Node& target);
    engine::Node* GetMovementTargetObj() const { return Value(_moveTargetObj); }
    /// Asks for movement along the user's stick.
    void SetImpulse(float speed, engine::Vec3 direction);
    engine::Vec3 GetImpulse() const { return Value(_impulse); }

    bool GetAIVariable() const { return Value(_isAI); }
    void SetAIVariable(bool isAI) { Value(_isAI) = isAI; }
    engine::Vec3 GetCurrentMoveDirection() const { return Value(_currentMoveDirection); }
    void SetCurrentMoveDirection(engine::Vec3 direction) { Value(_currentMoveDirection) = direction; }
    float GetCurrentMoveSpeed() const { return Value(_currentMoveSpeed); }
    void SetCurrentMoveSpeed(float speed) { Value(_currentMoveSpeed) = speed; }
    float GetTargetMovingSpeed() const { return Value(_targetMovingSpeed); }
    void SetTargetMovingSpeed(float speed) { Value(_targetMovingSpeed) = speed; }
    float GetAcceleration() const { return Value(_acceleration); }
    void SetAcceleration(float acceleration) { Value(_acceleration) = acceleration; }
    float GetAngularSpeed() const { return Value(_angularSpeed); }
    void SetAngularSpeed(float degreesPerSecond) { Value(_angularSpeed) = degreesPerSecond; }
    float GetArriveDistance() const { return Value(_arriveDistance); }
    void SetArriveDistance(float distance) { Value(_arriveDistance) = distance; }

    /// The tree's variable of that name, or none when it has none; one that holds another kind is an error.
    template <class T>
    engine::Shared<T>* GetVariableWithIndex(eVariableNameIndex index) const {
        return Variables().Find<T>(VariableName(index));
    }
    /// Makes the variable if the tree lacks it.
    template <class T>
    void SetVariableWithIndex(eVariableNameIndex index, T value) {
        Variables().Set(VariableName(index), std::move(value));
    }

    void OnCreate() override { OnAwake(); }

protected:
    /// A variable of the tree, looked up by its name once.
    template <class T>
    struct Slot {
        std::string_view name;
        mutable T* value = nullptr;
    };

    /// Makes the variable if the tree lacks it. The tasks read the variables many times a frame, so that the read of a
    /// bound slot is inlined and only the first, which looks the name up, is a call.
    template <class T>
    T& Value(const Slot<T>& slot) const {
        if (slot.value == nullptr) [[unlikely]] {
            Bind(slot);
        }
        return *slot.value;
    }

    /// True when the tree is not made yet: its reset is then owed, and made with it. A subclass's Reset asks this
    /// first, after whatever part of it lies outside the tree's variables and tasks.
    bool DeferReset();
    /// Makes the reset owed to a tree just made.
    virtual void SettleOwedReset() { Reset(); }
    void OnBuilt() override;

    void ResetFielderTasks();

private:
    template <class T>
    [[gnu::noinline]] void Bind(const Slot<T>& slot) const {
        if (Variables().Find<T>(slot.name) == nullptr) {
            Variables().Set(slot.name, T{});
        }
        slot.value = &Variables().Get<T>(slot.name);
    }

    /// The tasks of one kind, found once for the tasks that the tree has.
    template <class T>
    struct TaskList {
        std::vector<T*> tasks;
        int edition = -1;
    };

    template <class T>
    const std::vector<T*>& Listed(TaskList<T>& list) {
        if (list.edition != TasksEdition()) {
            list.tasks = FindTasks<T>();
            list.edition = TasksEdition();
        }
        return list.tasks;
    }

    TaskList<AbstractFielderAction> _fielderActions;
    bool _resetOwed = false;
    Slot<eBTBranchType> _currentBranch{VariableName(eVariableNameIndex::CurrentBranch)};
    Slot<eMovementType> _movementType{VariableName(eVariableNameIndex::MovementType)};
    Slot<engine::Vec3> _moveTargetPos{VariableName(eVariableNameIndex::MoveTargetPos)};
    Slot<engine::Ref<engine::Node>> _moveTargetObj{VariableName(eVariableNameIndex::MoveTargetObj)};
    Slot<bool> _isAI{VariableName(eVariableNameIndex::IsAI)};
    Slot<float> _acceleration{VariableName(eVariableNameIndex::Acceleration)};
    Slot<float> _angularSpeed{VariableName(eVariableNameIndex::AngularSpeed)};
    Slot<float> _arriveDistance{VariableName(eVariableNameIndex::ArriveDistance)};
    Slot<float> _currentMoveSpeed{VariableName(eVariableNameIndex::CurrentMoveSpeed)};
    Slot<engine::Vec3> _currentMoveDirection{VariableName(eVariableNameIndex::CurrentMoveDirection)};
    Slot<float> _targetMovingSpeed{VariableName(eVariableNameIndex::TargetMovingSpeed)};
    Slot<engine::Vec3> _impulse{VariableName(eVariableNameIndex::Impulse)};
};

}  // namespace game
