#pragma once

#include "engine/core/lifetime/event.h"
#include "framework/context/gf_context_component.h"
#include "framework/context/gf_context_mgr.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace game {

/// Brings the answer of a context popup back to the screen that asked, once the popup has gone.
class PopupFeedbackComponent : public framework::GFContextComponent {
public:
    engine::Event<ePopupTransition> OnPopupEnter;
    engine::Event<ePopupTransition> OnPopupLeave;
    /// Not raised for a popup that ended without a press. The button may be null.
    engine::Event<ePopupTransition, const PopupButtonData*, Device> onTransitionCompleted;

    PopupFeedbackComponent();

    /// Shows a popup of the catalogue and waits for it.
    void RunGenericTransition(ePopupTransition id, Device device);
    /// Waits for a popup that the caller has requested itself.
    void RunTransition(const framework::GFContextMgr::ContextTransition& transition, ePopupTransition id);
    void ResetTransition();
    ePopupTransition TransitionId() const { return _transitionId; }

    std::string GetContextDescription() const override { return engine::EnumName(_transitionId); }

protected:
    framework::GFAsyncTaskPtr Enter(std::uint32_t actionTaskUid) override;
    framework::GFAsyncTaskPtr Leave(std::uint32_t actionTaskUid) override;
    void Run(float deltaTime) override;

private:
    framework::GFAsyncTaskPtr _popupLeaveTask;
    ePopupTransition _transitionId = ePopupTransition::None;
};

}  // namespace game
