/*
 * Holds two separate progress marks, one for a state and one for its animation, and answers
 * whether the waiting action may move on.
 */
#pragma once

namespace game {

/// How far a runner's state and its animation have come, for the action that waits on them.
class StateInfo {
public:
    enum class eStateStatus { None, Entering, Running, Exiting };
    // The order matters: CanChangeAction compares with >=, so CanTransition and Finished both
    // pass, and a new value must be placed accordingly.
    enum class eAnimationStatus { None, Started, Running, CanTransition, Finished };

    eStateStatus CurrentStateStatus() const { return _stateStatus; }
    void SetCurrentStateStatus(eStateStatus status) { _stateStatus = status; }
    eAnimationStatus CurrentAnimationStatus() const { return _animationStatus; }
    void SetCurrentAnimationStatus(eAnimationStatus status) { _animationStatus = status; }

    bool AnimationNotRunning() const {
        return _animationStatus != eAnimationStatus::Started && _animationStatus != eAnimationStatus::Running;
    }
    bool CanChangeAction() const {
        return _stateStatus == eStateStatus::Exiting || _animationStatus >= eAnimationStatus::CanTransition;
    }
    // Puts both marks back to None, after which AnimationNotRunning is true but CanChangeAction is
    // false.
    void Reset() { *this = {}; }

private:
    eStateStatus _stateStatus = eStateStatus::None;
    eAnimationStatus _animationStatus = eAnimationStatus::None;
};

}  // namespace game
