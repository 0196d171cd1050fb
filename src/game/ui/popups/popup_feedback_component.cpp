/*
 * Waits for one requested popup at a time: Run polls its leave task and, once that is done, takes
 * the stored answer out of PopupTransitionMap and raises it as an event. RunGenericTransition
 * requests the popup and hands the result to RunTransition, which starts the wait. Entering or
 * leaving the context drops the wait without raising an answer.
 */
#include "game/ui/popups/popup_feedback_component.h"

#include "framework/context/gf_context_system.h"
#include "game/ui/popups/popup_flow_context_mgr.h"
#include "game/ui/popups/popup_transition_map.h"

namespace game {

PopupFeedbackComponent::PopupFeedbackComponent()
    : GFContextComponent({0, 0, 1, 1, 0, 0}, framework::GFContextRunScope::eRunWhenEntered) {}

void PopupFeedbackComponent::RunGenericTransition(ePopupTransition id, Device device) {
    RunTransition(ContextSystem().GetContextMgr<PopupFlowContextMgr>().RequestGenericPopupTransition(id, device), id);
}

void PopupFeedbackComponent::RunTransition(const framework::GFContextMgr::ContextTransition& transition,
                                           ePopupTransition id) {
    // A new request replaces the running wait, so an answer to the previous popup would no longer
    // be fetched from here.
    PopupTransitionMap::ResetPopupFeedback(_transitionId);
    // The popup has not been shown yet, so whatever is stored for it was left by an earlier showing whose screen went
    // before it could take it; it must not pass for this showing's answer.
    PopupTransitionMap::ResetPopupFeedback(id);
    _popupLeaveTask = transition.LeaveContextTask;
    _transitionId = id;
}

void PopupFeedbackComponent::ResetTransition() {
    _popupLeaveTask.reset();
    _transitionId = ePopupTransition::None;
}

framework::GFAsyncTaskPtr PopupFeedbackComponent::Enter(std::uint32_t actionTaskUid) {
    ResetTransition();
    OnPopupEnter.Raise(ePopupTransition::None);
    return DoneTask();
}

framework::GFAsyncTaskPtr PopupFeedbackComponent::Leave(std::uint32_t actionTaskUid) {
    ResetTransition();
    OnPopupLeave.Raise(ePopupTransition::None);
    return DoneTask();
}

void PopupFeedbackComponent::Run(float deltaTime) {
    if (!_popupLeaveTask || !_popupLeaveTask->IsDone()) {
        return;
    }
    // The id is copied and the wait cleared before the event goes out, so a handler can start the
    // next popup from within it. Resetting after Raise would wipe that new wait.
    const ePopupTransition id = _transitionId;
    const std::optional<EventData::ItemSelectionData> answer = PopupTransitionMap::GetPopupFeedback(id);
    PopupTransitionMap::ResetPopupFeedback(id);
    ResetTransition();
    if (answer) {
        onTransitionCompleted.Raise(id, answer->ObjectAs<PopupButtonData>(), answer->Device);
    }
}

}  // namespace game
