#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "engine/scene/component.h"
#include "game/ui/overlay/loading_icon_operation_ids.h"

namespace engine {
class Label;
class Panel;
}  // namespace engine

namespace game {

class GamerInfoPanel;
class LoadingIcon;
class Popup_Onboarding_Manager;
class User;

/// The layer above every screen: the loading icon, the ranked pause timer, the forfeit message and the content update's
/// bar.
class IndependantMenuView : public engine::Component {
public:
    enum class LoadingIconStatus { SAVING, LOADING, NONE };

    static constexpr std::string_view SAVING_LABEL_LOC_KEY = "SavingLabel";
    static constexpr std::string_view LOADING_LABEL_LOC_KEY = "LoadingLabel";
    static constexpr std::string_view kNormalTimerColor = "ffffff";
    static constexpr std::string_view kWarningTimerColor = "ff0000";
    /// The pause time after which the waiting player may claim the match.
    static constexpr float kMaxPauseTime = 180.0f;
    static constexpr float kOnlineDeltaTime = 1.0f;
    static constexpr float kPenaltyPauseTime = 10.0f;
    static constexpr int kWarningRemainingPauseTime = 30;

    engine::Event<> onShowForfeitPrompt;

    // Lent to the tutorials, and to whoever shows the user's name.
    engine::Ref<Popup_Onboarding_Manager> onboardingPopup;
    engine::Ref<Popup_Onboarding_Manager> onboardingUpperText;
    engine::Ref<engine::Node> lowerLetterbox;
    engine::Ref<GamerInfoPanel> GamerTagHeader;

    /// These two may be called from any thread.
    void ShowLoadingIcon(std::string_view uniqueID, LoadingIconStatus status);
    void HideLoadingIcon(std::string_view uniqueID);
    void ShowLoadingIcon(std::string_view uniqueID, std::string_view localizationKey);
    void ForceHideLoadingIcon();

    void SetRankedTimerVisibility(bool isVisible);
    void SetRankedTimer(int second, bool warningActive);
    /// Each further pause of a match costs ten seconds more.
    void StartRankedTimer();
    void StopRankedTimer() { _pauseTimer.Stop(); }
    void ResetRankedTimer();
    void SetForfeitMessage(std::string msg);
    void SetForfeitMessageVisibility(bool isVisible);
    void InitScreen() {}

    engine::Node* LoadingIconPanel() const { return _loadingIconPanel; }
    engine::Panel* Panel() const;
    engine::Node* RankedTimer() const { return _rankedTimer; }
    engine::Label* RankedTimerLabel() const { return _rankedTimerLabel; }
    engine::Label* ForfeitMessage() const { return _forfeitMessage; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    ENGINE_DESCRIBED(IndependantMenuView);

    struct LoadingIconInfo {
        std::string operationId;
        LoadingIconStatus status;
    };

    void OnNewAddUser(User& newUser, bool isMainUser);
    void DrainQueues();
    engine::Routine CountPauseDown();
    void OfferForfeit();
    void OnLeaderboardLoading(bool loading);
    void ShowContentUpdateProgress(float progress);
    void HideContentUpdateProgress();

    engine::Ref<engine::Node> _loadingIconPanel;
    engine::Ref<LoadingIcon> _loadingIconController;
    engine::Ref<engine::Node> _rankedTimer;
    engine::Ref<engine::Label> _rankedTimerLabel;
    engine::Ref<engine::Label> _forfeitMessage;
    float _currentPauseTime = 0.0f;
    engine::RoutineHandle _pauseTimer;
    bool _initialized = false;
    /// Put up over the overlay's layer as the content update fetches its first bundle, taken down at its end.
    engine::Ref<engine::Node> _contentUpdateBar;
    /// The leaderboard's and the content update's, for as long as the overlay lives.
    engine::Subscriptions _serviceEvents;

    const std::thread::id _mainThread = std::this_thread::get_id();
    std::mutex _queueMutex;
    std::vector<LoadingIconInfo> ShowLoadingIconQueue;
    std::vector<std::string> HideOperationIdQueue;
};

/// Shows the loading icon for as long as it lives, if there is an overlay.
class LoadingIconScope {
public:
    LoadingIconScope(std::string_view uniqueID, IndependantMenuView::LoadingIconStatus status);
    LoadingIconScope(const LoadingIconScope&) = delete;
    ~LoadingIconScope();

private:
    std::string _uniqueID;
    engine::Ref<IndependantMenuView> _overlay;
};

}  // namespace game
