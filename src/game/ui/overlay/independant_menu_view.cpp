/*
 * Turns save, load, leaderboard and content update events into the loading icon or a progress bar,
 * and counts down how long an online opponent must wait during a pause. Icon requests from other
 * threads wait in two queues under one mutex until OnUpdate drains them; those made on the main
 * thread go straight to the icon's controller. The ranked countdown is a routine over
 * _currentPauseTime, which keeps its value when the timer is stopped, so the next pause goes on
 * from there. LoadingIconScope ties one icon request to the life of an object.
 */
#include "game/ui/overlay/independant_menu_view.h"

#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/panel.h"
#include "engine/ui/widgets/slider.h"
#include "game/localization/ui_localization.h"
#include "game/online/multiplayer_manager.h"
#include "game/platform/downloads/content_update_task.h"
#include "game/platform/leaderboards/leaderboard.h"
#include "game/save/session.h"
#include "game/save/storage/save_container.h"
#include "game/ui/framework/controllers/ui_session.h"
#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/framework/views/ui_view_mgr.h"
#include "game/ui/overlay/loading_icon.h"
#include "game/ui/records/element_id.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/main_menu/gamer_info_panel.h"

namespace game {
namespace {

// At zero the opponent gets two calls: the timer's update, then the notice that the time is over.
void SendTimerToOpponent(int seconds) {
    MultiplayerManager::SendRPC("RPC_IndependantMenu_UpdateRankedOpponentTimer", seconds);
    if (seconds == 0) {
        MultiplayerManager::SendRPC("RPC_IndependantMenu_RankedOpponentTimerOver");
    }
}

}  // namespace

ENGINE_TYPE(IndependantMenuView, engine::Component) {
    ENGINE_FIELD(GamerTagHeader);
    ENGINE_FIELD(_loadingIconPanel);
    ENGINE_FIELD(_loadingIconController);
    ENGINE_FIELD(_rankedTimer);
    ENGINE_FIELD(_rankedTimerLabel);
    ENGINE_FIELD(_forfeitMessage);
}

engine::Panel* IndependantMenuView::Panel() const {
    return GetComponent<engine::Panel>();
}

void IndependantMenuView::OnCreate() {
    _serviceEvents.Add(Leaderboard::OnLoadingInputLock(), this, &IndependantMenuView::OnLeaderboardLoading);
    _serviceEvents.Add(ContentUpdateTask::OnProgress(), this, &IndependantMenuView::ShowContentUpdateProgress);
    _serviceEvents.Add(ContentUpdateTask::OnResult(), this, &IndependantMenuView::HideContentUpdateProgress);
}

void IndependantMenuView::OnUpdate() {
    // The UI session may not exist yet when the overlay is created, so the update looks for it
    // until the subscription is made, and _initialized keeps that to one subscription.
    if (!_initialized && UISession::Current() != nullptr) {
        UISession::Current()->OnNewAddUser.Add(this, &IndependantMenuView::OnNewAddUser);
        _initialized = true;
    }
    DrainQueues();
}

// The mutex is not recursive. It can be held across these calls because ShowLoadingIcon and
// HideLoadingIcon do not lock it on the main thread; run from another thread with anything queued,
// this method would lock it twice. Shows go first, so an operation that both began and ended since
// the last update leaves no entry behind.
void IndependantMenuView::DrainQueues() {
    const std::scoped_lock lock(_queueMutex);
    for (const LoadingIconInfo& info : std::exchange(ShowLoadingIconQueue, {})) {
        ShowLoadingIcon(info.operationId, info.status);
    }
    for (const std::string& operationId : std::exchange(HideOperationIdQueue, {})) {
        HideLoadingIcon(operationId);
    }
}

void IndependantMenuView::ShowLoadingIcon(std::string_view uniqueID, LoadingIconStatus status) {
    if (std::this_thread::get_id() != _mainThread) {
        const std::scoped_lock lock(_queueMutex);
        // The caller's string may be gone before the queue is drained, so the entry keeps its own
        // copy.
        ShowLoadingIconQueue.push_back({std::string(uniqueID), status});
        return;
    }
    // A status other than SAVING, NONE included, shows the loading text.
    ShowLoadingIcon(uniqueID, status == LoadingIconStatus::SAVING ? SAVING_LABEL_LOC_KEY : LOADING_LABEL_LOC_KEY);
}

void IndependantMenuView::ShowLoadingIcon(std::string_view uniqueID, std::string_view localizationKey) {
    if (_loadingIconController) {
        _loadingIconController->ShowLoadingIcon(uniqueID, localizationKey);
    }
}

void IndependantMenuView::HideLoadingIcon(std::string_view uniqueID) {
    if (std::this_thread::get_id() != _mainThread) {
        const std::scoped_lock lock(_queueMutex);
        HideOperationIdQueue.emplace_back(uniqueID);
    } else if (_loadingIconController) {
        _loadingIconController->HideLoadingIcon(uniqueID);
    }
}

// Goes to the controller without a thread check, so it belongs on the main thread. Shows that are
// still queued are not cancelled and come up at the next drain.
void IndependantMenuView::ForceHideLoadingIcon() {
    if (_loadingIconController) {
        _loadingIconController->ForceHideLoadingIcon();
    }
}

void IndependantMenuView::OnLeaderboardLoading(bool loading) {
    if (loading) {
        ShowLoadingIcon(LoadingIconOperationIDs::LEADERBOARD_LOADING_ICON_TASK_ID, LoadingIconStatus::LOADING);
    } else {
        HideLoadingIcon(LoadingIconOperationIDs::LEADERBOARD_LOADING_ICON_TASK_ID);
    }
}

void IndependantMenuView::ShowContentUpdateProgress(float progress) {
    // The bar only tells how far the update has come: without it, or without its layer, the update goes on unseen.
    engine::Node* const layer = engine::FindWithTag(UITags::kOverlayLayer);
    engine::Node* const prefab = UIView::RetrievePrefab(eElementID::SegmentLoadingBar);
    // The node is kept between calls, so later progress moves the same bar instead of adding
    // another.
    if (!_contentUpdateBar && layer != nullptr && prefab != nullptr) {
        _contentUpdateBar = engine::Instantiate(*prefab, layer);
    }
    engine::ProgressBar* const bar =
        _contentUpdateBar ? _contentUpdateBar->GetComponentInChildren<engine::ProgressBar>(true) : nullptr;
    if (bar != nullptr) {
        bar->SetValue(progress);
    }
}

void IndependantMenuView::HideContentUpdateProgress() {
    if (_contentUpdateBar) {
        engine::Destroy(_contentUpdateBar.Get());
        _contentUpdateBar = nullptr;
    }
}

// The id that comes with an event names the icon's entry, so the start and the end of an operation
// must report the same id, or the entry stays.
void IndependantMenuView::OnNewAddUser(User& newUser, bool isMainUser) {
    const ISaveContainer* containers[] = {newUser.Containers().options.get(), newUser.Containers().gameProgress.get()};
    for (const ISaveContainer* container : containers) {
        if (container == nullptr || !container->SaveObject()) {
            continue;
        }
        SaveObjectBase& file = *container->SaveObject();
        file.OnSaveStart.Add(this, [this](const std::string& id) { ShowLoadingIcon(id, LoadingIconStatus::SAVING); });
        file.OnLoadStart.Add(this, [this](const std::string& id) { ShowLoadingIcon(id, LoadingIconStatus::LOADING); });
        // The player is told that a file is saved once it is on the disk.
        file.OnSaveDone.Add(this, [this, &file](auto, auto, const std::string& id) {
            // While the write is still running the entry stays, and OnSaveOnDisk removes it later.
            // Hiding an id that is already gone does nothing.
            if (!file.IsWritingToDisk()) {
                HideLoadingIcon(id);
            }
        });
        file.OnSaveOnDisk.Add(this, [this](const std::string& id) { HideLoadingIcon(id); });
        file.OnLoadDone.Add(this, [this](auto, auto, auto, const std::string& id) { HideLoadingIcon(id); });
    }
}

void IndependantMenuView::SetRankedTimerVisibility(bool isVisible) {
    _rankedTimer->SetActive(isVisible);
    if (!isVisible) {
        _rankedTimerLabel->SetText({});
    }
}

void IndependantMenuView::SetRankedTimer(int second, bool warningActive) {
    // The colour is written into the text as a tag: with the warning active, 30 gives
    // "[ff0000]30[-] " and 31 gives "[ffffff]31[-] ".
    const bool warns = warningActive && second <= kWarningRemainingPauseTime;
    _rankedTimerLabel->SetText(fmt::format("[{}]{}[-] ", warns ? kWarningTimerColor : kNormalTimerColor, second));
}

// A time above zero means that an earlier pause has used some of it. After a pause stopped at 20
// seconds the next one starts from 30 and shows 150 left. The old routine is stopped first, so
// that two never count the same time.
void IndependantMenuView::StartRankedTimer() {
    if (_currentPauseTime > 0.0f) {
        _currentPauseTime += kPenaltyPauseTime;
    }
    StopRankedTimer();
    _pauseTimer = StartRoutine(CountPauseDown());
}

void IndependantMenuView::ResetRankedTimer() {
    _currentPauseTime = 0.0f;
    StopRankedTimer();
}

// A first pause begins by showing 180, the last number sent from the loop is 1, and OfferForfeit
// sends the 0. A penalty that lifts the time to 180 or more, such as 175 + 10, skips the loop and
// offers the forfeit at once.
engine::Routine IndependantMenuView::CountPauseDown() {
    while (_currentPauseTime < kMaxPauseTime) {
        const int seconds = engine::RoundToInt(kMaxPauseTime - _currentPauseTime);
        SetRankedTimer(seconds, true);
        // Offline the count ends without a forfeit, and the cleared time means that the next start
        // carries no penalty.
        if (!UISession::IsOnline()) {
            _currentPauseTime = 0.0f;
            co_return;
        }
        SendTimerToOpponent(seconds);
        co_await engine::RealSeconds(kOnlineDeltaTime);
        _currentPauseTime += kOnlineDeltaTime;
    }
    OfferForfeit();
}

void IndependantMenuView::OfferForfeit() {
    // Pins the time at the maximum, which a penalty may have passed. Until ResetRankedTimer clears
    // it, a new start comes straight back here.
    _currentPauseTime = kMaxPauseTime;
    SetRankedTimer(0, true);
    SetForfeitMessage(UILocalization::kRanked_ForfeitOpportunity());
    SetForfeitMessageVisibility(true);
    onShowForfeitPrompt.Raise();
    SendTimerToOpponent(0);
}

void IndependantMenuView::SetForfeitMessage(std::string msg) {
    _forfeitMessage->SetText(std::move(msg));
}

void IndependantMenuView::SetForfeitMessageVisibility(bool isVisible) {
    _forfeitMessage->GetNode().SetActive(isVisible);
}

// The id is copied because the destructor needs it again, whatever became of the caller's string.
// The overlay is looked up once, so the hide goes to the one that got the show.
LoadingIconScope::LoadingIconScope(std::string_view uniqueID, IndependantMenuView::LoadingIconStatus status)
    : _uniqueID(uniqueID), _overlay(UIViewMgr::Instance().IndependentMV()) {
    if (_overlay) {
        _overlay->ShowLoadingIcon(_uniqueID, status);
    }
}

LoadingIconScope::~LoadingIconScope() {
    if (_overlay) {
        _overlay->HideLoadingIcon(_uniqueID);
    }
}

}  // namespace game
