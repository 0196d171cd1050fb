/*
 * Turns the animator's callbacks into typed events that game code can listen to. Clip events take
 * the slow path: Dispatch filters and queues them, and the late update hands them out by name,
 * each name once per batch. IK passes and state changes are raised at once, without the queue.
 * Listeners may therefore see a state change before a clip event that arrived earlier in the same
 * frame.
 */
#include "game/animation/animator/animation_event_dispatcher.h"

#include <algorithm>
#include <map>

#include "engine/animation/animator.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"

namespace game {
namespace {

using Receiver = AnimationEventDispatcher::Listeners AnimationEventDispatcher::*;

// Gives a pointer to the member that holds the listeners, not the listeners themselves, so one
// table serves all dispatchers. Null means the name is unknown.
Receiver FindReceiver(std::string_view eventName) {
    // Built on the first call and kept. Names must match exactly, including case: "tagEnd" is
    // found, "tagend" is not. The keys view string literals, which last as long as the program.
    static const std::map<std::string_view, Receiver> kReceivers = {
        {"BatterToIdle", &AnimationEventDispatcher::OnBatterToIdleAnimEvent},
        {"runner_drop_bat", &AnimationEventDispatcher::OnRunnerDropBatAnimEvent},
        {"root_motion_enable", &AnimationEventDispatcher::OnEnableRootMotionAnimEvent},
        {"switchhands_throw", &AnimationEventDispatcher::OnThrowSwitchHandsAnimEvent},
        {"tagEnd", &AnimationEventDispatcher::OnTagEndAnimEvent},
        {"switchhands_catch", &AnimationEventDispatcher::OnCatchSwitchHandsAnimEvent},
        {"throwball", &AnimationEventDispatcher::OnThrowballAnimEvent},
        {"throw_end", &AnimationEventDispatcher::OnThrowEndedAnimEvent},
        {"CanCheckSwing", &AnimationEventDispatcher::OnCanCheckSwingAnimEvent},
        {"CatchBall", &AnimationEventDispatcher::OnCatchBallAnimEvent},
        {"PreCatchBall", &AnimationEventDispatcher::OnPreCatchBallAnimEvent},
        {"CanKneel", &AnimationEventDispatcher::OnCanKneelAnimEvent},
        {"MostlyUp", &AnimationEventDispatcher::OnMostlyUpAnimEvent},
        {"loadswing", &AnimationEventDispatcher::OnLoadSwingAnimEvent},
        {"OverrunState", &AnimationEventDispatcher::OnOverrunStateAnimEvent},
        {"touchBase", &AnimationEventDispatcher::OnTouchBaseAnimEvent},
        {"tagpoint", &AnimationEventDispatcher::OnTagAnimEvent},
    };
    const auto found = kReceivers.find(eventName);
    return found == kReceivers.end() ? nullptr : found->second;
}

}  // namespace

ENGINE_TYPE(AnimationEventDispatcher, engine::Component) {}

bool AnimationEventDispatcher::HasReceiver(std::string_view eventName) {
    // Tells whether the name is in the table, not whether anyone listens to it.
    return FindReceiver(eventName) != nullptr;
}

void AnimationEventDispatcher::OnCreate() {
    // Without an animator on the node nothing is subscribed; the state methods below still work
    // when called directly.
    if (engine::Animator* animator = GetComponent<engine::Animator>()) {
        animator->OnClipEvent.Add(this, &AnimationEventDispatcher::Dispatch);
        animator->OnIkPass.Add(this, &AnimationEventDispatcher::RelayIkPass);
    }
}

void AnimationEventDispatcher::Dispatch(const engine::AnimationEvent& animEvent) {
    // An event without a name could not be matched to a receiver, so it is dropped without a
    // warning.
    if (animEvent.stringParameter.empty()) {
        return;
    }
    // Judged by the state's time on arrival: an event at 0.0 is dropped, one at 0.25 is queued.
    if (animEvent.state.normalizedTime <= 0.0f) {
        engine::LogWarning("Received animation event at time of 0. The following event will be discarded: {}",
                           animEvent.stringParameter);
        return;
    }
    // Queues a copy, as the event is read again in the late update, after the animator's call has
    // returned.
    currentAnimationEvents.push_back(animEvent);
}

void AnimationEventDispatcher::OnLateUpdate() {
    // Most frames of a figure bring no clip event: kept apart, the handing out costs such a frame nothing but the test.
    if (!currentAnimationEvents.empty()) {
        HandOutEvents();
    }
}

void AnimationEventDispatcher::HandOutEvents() {
    // The queue is emptied before any listener runs. An event dispatched by a listener goes into
    // the fresh queue and waits for the next late update, and the batch being walked cannot
    // change.
    const std::vector<engine::AnimationEvent> events = std::exchange(currentAnimationEvents, {});
    // A listener may destroy this dispatcher. The loop tests this reference before each event and
    // stops once it is gone; the batch is a local, so it outlives the object.
    const engine::Ref<AnimationEventDispatcher> self(this);
    for (auto event = events.begin(); self && event != events.end(); ++event) {
        const std::string& name = event->stringParameter;
        // The search finds the first event of that name, so a later one differs from it and is
        // skipped. Of throwball, tagEnd, throwball the third is dropped, along with whatever else
        // it carried.
        if (std::ranges::find(events, name, &engine::AnimationEvent::stringParameter) != event) {
            continue;
        }
        // A null pointer to member tests as false, which leads unknown names to the warning.
        if (const Receiver receiver = FindReceiver(name)) {
            (this->*receiver).Raise(*event);
        } else {
            engine::LogWarning("No receiver for the animation event: {}", name);
        }
    }
}

void AnimationEventDispatcher::RelayIkPass(int layerIndex) {
    OnAnimatorIKEvent.Raise(layerIndex);
}

void AnimationEventDispatcher::AnimationStateEnter(const engine::AnimationEvent& animEvent) {
    OnAnimationStateEnter.Raise(animEvent);
}

void AnimationEventDispatcher::AnimationStateExit(const engine::AnimatorStateInfo& stateInfo) {
    OnAnimationStateExit.Raise(stateInfo);
}

void AnimationEventDispatcher::ValidateDelegates() const {
    engine::LogInfo("OnThrowballAnimEvent Count: {}", OnThrowballAnimEvent.Count());
}

}  // namespace game
