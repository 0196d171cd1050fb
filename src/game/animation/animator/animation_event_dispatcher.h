#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator_state_info.h"
#include "engine/core/lifetime/event.h"
#include "engine/scene/component.h"

namespace game {

/// Collects the clip events of the animator on its node, and hands each distinct one to gameplay late in the frame.
class AnimationEventDispatcher : public engine::Component {
    ENGINE_DESCRIBED(AnimationEventDispatcher);

public:
    using Listeners = engine::Event<const engine::AnimationEvent&>;

    Listeners OnBatterToIdleAnimEvent;
    Listeners OnRunnerDropBatAnimEvent;
    Listeners OnEnableRootMotionAnimEvent;
    Listeners OnThrowSwitchHandsAnimEvent;
    Listeners OnTagEndAnimEvent;
    Listeners OnCatchSwitchHandsAnimEvent;
    Listeners OnThrowballAnimEvent;
    Listeners OnThrowEndedAnimEvent;
    Listeners OnCanCheckSwingAnimEvent;
    Listeners OnCatchBallAnimEvent;
    Listeners OnPreCatchBallAnimEvent;
    Listeners OnCanKneelAnimEvent;
    Listeners OnMostlyUpAnimEvent;
    Listeners OnLoadSwingAnimEvent;
    Listeners OnOverrunStateAnimEvent;
    Listeners OnTouchBaseAnimEvent;
    Listeners OnTagAnimEvent;
    /// Raised at once, with the layer's index.
    engine::Event<int> OnAnimatorIKEvent;
    Listeners OnAnimationStateEnter;
    engine::Event<const engine::AnimatorStateInfo&> OnAnimationStateExit;

    void Dispatch(const engine::AnimationEvent& animEvent);
    void AnimationStateEnter(const engine::AnimationEvent& animEvent);
    void AnimationStateExit(const engine::AnimatorStateInfo& stateInfo);
    void ValidateDelegates() const;

    static bool HasReceiver(std::string_view eventName);

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void RelayIkPass(int layerIndex);
    /// Raises each distinct event collected since the last frame.
    [[gnu::noinline]] void HandOutEvents();

    std::vector<engine::AnimationEvent> currentAnimationEvents;
};

}  // namespace game
