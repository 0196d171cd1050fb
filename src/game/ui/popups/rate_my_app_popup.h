#pragma once

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/device.h"
#include "game/ui/popups/popup_data.h"
#include "game/ui/records/popup_transition.h"

namespace framework {
class GFContext;
}  // namespace framework

namespace game {

class PopupFeedbackComponent;

/// Asks the user, after a win, to rate the game in the store. Its owner keeps it until the answer has come.
class RateMyAppPopup : public engine::Trackable {
public:
    static constexpr int kMinuteCountBetweenRateMyAppPopup = 1440;
    /// The setting that holds the store's page. Without one there is nowhere to rate the game, and nobody is asked.
    static constexpr const char* kStoreLinkSetting = "StoreLink";

    RateMyAppPopup(framework::GFContext& ownerContext, PopupFeedbackComponent& popupFeedbackComponent);

    void ShowIfNeeded();
    void StopListening();

private:
    static bool IsSupportedDevice();
    static bool LastGameWasWin();
    void Show();
    void OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* button, framework::Device device);

    engine::Ref<framework::GFContext> ownerContext;
    engine::Ref<PopupFeedbackComponent> popupFeedbackComponent;
    bool feedbackProcessed = false;
    /// The handlers that StopListening ends.
    engine::Subscriptions _subscriptions;
};

}  // namespace game
