/*
 * Decides whether to ask for a store rating and keeps the outcome in the user's options.
 * ShowIfNeeded goes through its checks before Show subscribes to the feedback component and runs
 * the popup's transition. The choice comes back through OnPopupFeedback, which can move the status
 * to Delayed or Done and then saves. That status steers the next call, while feedbackProcessed
 * limits an instance to one answer.
 */
#include "game/ui/popups/rate_my_app_popup.h"

#include "engine/core/host.h"
#include "engine/core/settings.h"
#include "engine/core/time/date_time.h"
#include "framework/context/gf_context.h"
#include "framework/context/gf_context_system.h"
#include "game/boot/records/global_data.h"
#include "game/boot/records/graphics_quality.h"
#include "game/match/scoring/game_statistic.h"
#include "game/save/options.h"
#include "game/save/session.h"
#include "game/ui/popups/popup_feedback_component.h"
#include "game/ui/popups/popup_flow_context_mgr.h"

namespace game {

namespace {

/// Marks a stored moment as universal time; the ticks are the bits below it.
constexpr std::int64_t kUniversalTimeBit = std::int64_t{1} << 62;

std::string StoreLink() {
    return engine::Global<engine::Settings>().GetString(RateMyAppPopup::kStoreLinkSetting);
}

/// A user who has answered for good is asked once more under each version.
void ReopenUnderNewVersion(Options& options) {
    engine::Settings& settings = engine::Global<engine::Settings>();
    // The key contains the version, so a Done is reset once per version: the next Done under the
    // same version finds the key and stands.
    const std::string key = "RateMyAppStatusReset" + GlobalData::Instance()->GameRevisionInfo()->Version();
    if (options.RateMyAppStatus() == RateMyAppStatus::Done && !settings.Has(key)) {
        options.SetRateMyAppStatus(RateMyAppStatus::NotShownYet);
        settings.SetInt(key, 1);
    }
}

bool IsTimeToAskForRating(const Options& options) {
    if (options.RateMyAppStatus() != RateMyAppStatus::Delayed) {
        return options.RateMyAppStatus() == RateMyAppStatus::NotShownYet;
    }
    // Masking leaves the bare ticks, so a moment stored as T + 2^62 is read back as T. Unmasked,
    // the difference would be far below zero and the delay would not run out.
    const engine::TimeSpan since(engine::DateTime::UtcNow().Ticks() -
                                 (options.RateMyAppTimerBinary & (kUniversalTimeBit - 1)));
    // Strictly more than 1440 minutes, which is one day: at exactly 1440 the user is not asked
    // yet.
    return since.TotalMinutes() > RateMyAppPopup::kMinuteCountBetweenRateMyAppPopup;
}

}  // namespace

RateMyAppPopup::RateMyAppPopup(framework::GFContext& owner, PopupFeedbackComponent& feedback)
    : ownerContext(&owner), popupFeedbackComponent(&feedback) {}

bool RateMyAppPopup::IsSupportedDevice() {
    return GraphicsQuality::IsMobileQuality() && !StoreLink().empty();
}

bool RateMyAppPopup::LastGameWasWin() {
    // No recorded game, an unfinished one or one that was quit does not count as a win.
    const std::shared_ptr<GameStatistic>& last = GlobalData::Instance()->LastGameStatistics();
    return last && last->GetGameOverType() != eGameOverType::GameIsNotOver &&
           last->GetGameOverType() != eGameOverType::QuitGame && last->mainUserTeam == last->GetWinningTeam();
}

void RateMyAppPopup::ShowIfNeeded() {
    const User* user = Session::Current().MainUser();
    if (!IsSupportedDevice() || user == nullptr) {
        return;
    }
    // Comes before the check so that a Done can turn into NotShownYet and pass in this same call.
    ReopenUnderNewVersion(*user->Options());
    if (IsTimeToAskForRating(*user->Options()) && LastGameWasWin()) {
        Show();
    }
}

void RateMyAppPopup::Show() {
    // Subscribed before the transition runs, so an answer raised during it is not missed.
    _subscriptions.Add(popupFeedbackComponent->onTransitionCompleted, this, &RateMyAppPopup::OnPopupFeedback);
    const auto transition = ownerContext->ContextSystem().GetContextMgr<PopupFlowContextMgr>().RequestContextTransition(
        PopupFlowContextMgr::ContextUid::eGenericPopupContext, ePopupTransition::RateMyApp, ownerContext->UserData());
    popupFeedbackComponent->RunTransition(transition, ePopupTransition::RateMyApp);
}

void RateMyAppPopup::StopListening() {
    _subscriptions.Clear();
}

void RateMyAppPopup::OnPopupFeedback(ePopupTransition transitionId, const PopupButtonData* button,
                                     framework::Device /*device*/) {
    using Answer = PopupButtonData::eButtonType;
    // The exchange comes last, so feedback from another popup, or without a button, does not use
    // up the one answer.
    if (transitionId != ePopupTransition::RateMyApp || button == nullptr || std::exchange(feedbackProcessed, true)) {
        return;
    }
    User& user = *Session::Current().MainUser();
    if (button->Type == Answer::Choice3) {
        user.Options()->SetRateMyAppStatus(RateMyAppStatus::Delayed);
        user.Options()->RateMyAppTimerBinary = engine::DateTime::UtcNow().Ticks() | kUniversalTimeBit;
    } else if (button->Type == Answer::PositiveAnswer || button->Type == Answer::NegativeAnswer) {
        user.Options()->SetRateMyAppStatus(RateMyAppStatus::Done);
    }
    if (button->Type == Answer::PositiveAnswer) {
        engine::OpenWebPage(StoreLink());
    }
    user.SaveOptionsData();
}

}  // namespace game
