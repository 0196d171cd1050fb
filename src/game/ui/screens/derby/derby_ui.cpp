/*
 * Puts the derby's screens up over the field and decides whether the keys belong to play or to the
 * menus. The result of a turn enters at ProcessNextTurnResult, which shows the bracket, the start
 * of a match or the winner; each screen hands control back through a finish callback, and that
 * callback shows the next one. The derby's end runs from the winner popup through the statistics
 * to the replay menu. currentlyActiveUI is the screen in place of play, and _hudHasTheKeys
 * remembers whether the field has the keys. The two components at the end serve the screens: one
 * holds the finish callback, the other turns a confirm into closing.
 */
#include "game/ui/screens/derby/derby_ui.h"

#include "engine/animation/animator.h"
#include "engine/assets/template.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/log.h"
#include "engine/core/time/clocks.h"
#include "engine/scene/scene.h"
#include "engine/ui/input/key_navigation.h"
#include "game/audio/ui_sound.h"
#include "game/derby/derby_constants.h"
#include "game/derby/derby_data.h"
#include "game/derby/derby_game.h"
#include "game/derby/derby_input.h"
#include "game/derby/derby_pause_menu_manager.h"
#include "game/derby/derby_player_list.h"
#include "game/derby/derby_results.h"
#include "game/input/device_input_writer.h"
#include "game/ui/framework/controllers/app.h"
#include "game/ui/models/device_model.h"
#include "game/ui/models/menu_model.h"
#include "game/ui/models/popup_model.h"
#include "game/ui/popups/popup_ui_view.h"
#include "game/ui/popups/popup_ui_view_factory.h"
#include "game/ui/records/ui_config.h"
#include "game/ui/screens/derby/hrd_hit_overlay.h"
#include "game/ui/screens/derby/hrd_pause_replay.h"
#include "game/ui/theming/match_team_background.h"

namespace game {

namespace {

// Seconds between the close of the winner popup and the end-of-derby screen.
constexpr float kStatsPause = 0.3f;
// Watchdog logs first after 5 seconds and then once a second, so at about 5, 6 and 7 seconds.
constexpr float kWatchdogFirst = 5.0f;
constexpr float kWatchdogEvery = 1.0f;

// Gives the first component under the node that is also a T, or null. The dynamic_cast lets T be
// an interface that does not derive from Component, which is how the screens are asked what they
// support. A null node is allowed, so callers can pass currentlyActiveUI without a check.
template <class T>
T* FindIn(engine::Node* node) {
    if (node == nullptr) {
        return nullptr;
    }
    for (engine::Component* component : node->GetComponentsInChildren<engine::Component>(true)) {
        if (auto* found = dynamic_cast<T*>(component)) {
            return found;
        }
    }
    return nullptr;
}

// Starts a screen's closing. With a "close" state it returns while the node is still active;
// otherwise the node is inactive on return. A caller must be ready for both.
void PlayClose(engine::Node& node) {
    if (engine::Animator* animator = node.GetComponent<engine::Animator>()) {
        if (animator->HasState(0, "close")) {
            animator->Play("close", 0, 0.0f);
            return;
        }
    }
    // A screen without its close shuts at once.
    node.SetActive(false);
}

}  // namespace

ENGINE_TYPE(DerbyUI, engine::Component) {
    ENGINE_FIELD(text);
    ENGINE_FIELD(DerbyBracketTemplate);
    ENGINE_FIELD(StartOfMatchUITemplate);
    ENGINE_FIELD(EndOfMatchUITemplate);
    ENGINE_FIELD(EndOfDerbyUITemplate);
    ENGINE_FIELD(InGameHUD);
    ENGINE_FIELD(HitOverlayTemplate);
    ENGINE_FIELD(derbyPopupReplayTemplate);
    ENGINE_FIELD(HUD_Tutorials);
}

void DerbyUI::OnCreate() {
    if (text) {
        text->SetActive(false);
    }
    // Without a running derby the coordinator is not registered, and the input manager can still
    // come through SetInputManager.
    if (const engine::Ref<DerbyGame> derby = DerbyGame::Instance()) {
        derby->SetDerbyUI(this);
        if (DerbyInputManager* input = derby->derbyInputManager()) {
            inputManager = input;
        }
    }
}

void DerbyUI::OnStart() {
    if (InGameHUD) {
        _inGameHUDInstance = InGameHUD->Instantiate(UIRoot());
        // The HUD is made once and kept inactive; ShowInGameHUD and HideInGameHUD only switch it
        // on and off.
        _inGameHUDInstance->SetActive(false);
    }
    if (HUD_Tutorials) {
        hudTutorialInstance = HUD_Tutorials->Instantiate(UIRoot());
    }
}

void DerbyUI::OnUpdate() {
    // A popup put up over the field, as news from the online service, takes the keys for the menus while it is
    // open: Escape goes back on it and the direction keys step it once.
    if (_hudHasTheKeys) {
        DeviceInputWriter::Instance().SetMatchHasFocus(!App::M().Popup().open());
    }
}

void DerbyUI::OnDestroy() {
    HideHitResultUI();
    HideInGameHUD();
    HideCurrentUIIfAny();
    // The pending timer is stopped first, as the overlay is destroyed directly below.
    destroyHitOverlay.Stop();
    // These instances were made under UIRoot, which is normally the menu layer and not this node,
    // so they would not go away with this component and have to be destroyed here.
    for (engine::Ref<engine::Node>* node : {&_inGameHUDInstance, &hudTutorialInstance}) {
        if (*node) {
            engine::DestroyNow(node->Get());
        }
    }
    if (HitOverlayInstance) {
        engine::DestroyNow(&HitOverlayInstance->GetNode());
    }
}

// Looks the menu layer up once and keeps it. If the tag is not found, this component's own node
// serves as the parent, but it is not stored, so the next call searches again.
engine::Node* DerbyUI::UIRoot() {
    if (!_uiRoot) {
        _uiRoot = engine::FindWithTag(UITags::kMenuLayer);
    }
    return _uiRoot ? _uiRoot.Get() : &GetNode();
}

// Wraps onDone for a screen's finish callback. The reference to this object is checked at the time
// of the call, because the screen can outlast the coordinator; then nothing happens.
std::function<void(bool)> DerbyUI::MakeFinishCallback(Done onDone) {
    const engine::Ref<DerbyUI> self(this);
    return [self, onDone](bool disabledOrDestroyed) {
        if (!self) {
            return;
        }
        // Cleared before onDone runs, because onDone may show the next screen and store it in
        // currentlyActiveUI; clearing afterwards would lose that one.
        if (disabledOrDestroyed) {
            self->currentlyActiveUI = nullptr;
        }
        const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
        // onDone moves the derby on, so it is dropped once the derby or its settings are gone.
        if (derby && derby->settings() && onDone) {
            onDone();
        }
    };
}

bool DerbyUI::ShowUI(Done onDone, Screen screen) {
    return ShowUI(std::move(onDone), screen == Screen::StartOfMatch ? StartOfMatchUITemplate : EndOfMatchUITemplate,
                  nullptr);
}

// Shows a screen and hands it what it asks for through its interfaces. Without a template onDone
// runs at once and the result is false, so the derby goes on. With one, onDone depends on the
// screen having an IDerbyUIFinishedCallback.
bool DerbyUI::ShowUI(Done onDone, const std::shared_ptr<engine::Template>& screenTemplate, Done onInitialized) {
    if (!screenTemplate) {
        if (onDone) {
            onDone();
        }
        return false;
    }
    engine::Node* screen = screenTemplate->Instantiate(UIRoot());
    currentlyActiveUI = screen;
    // Reset along with the focus, since OnUpdate would otherwise give the keys back to play in the
    // next frame.
    _hudHasTheKeys = false;
    DeviceInputWriter::Instance().SetMatchHasFocus(false);
    if (auto* setter = FindIn<IDerbyInputManagerSetter>(screen)) {
        setter->SetInputManager(inputManager);
    }
    if (auto* finished = FindIn<IDerbyUIFinishedCallback>(screen)) {
        finished->SetFinishCallback(MakeFinishCallback(std::move(onDone)));
    }
    if (auto* initialized = FindIn<IDerbyUIInitializedCallback>(screen)) {
        initialized->SetInitializationCompleteCallback(std::move(onInitialized));
    }
    return true;
}

// Opens the bracket, or takes over the one that is already up. On the way back to the start menu
// it does neither, and neither callback is called.
bool DerbyUI::ShowDerbyBracketUI(Done onClosed, Done onInitialized, int controllerIndex) {
    if (App::M().Menu().ReturningToStart()) {
        return false;
    }
    // A screen that can receive simulated results is taken to be the bracket. It is kept and given
    // new callbacks in place of the old ones, so no second bracket is laid over it.
    if (currentlyActiveUI && FindIn<IDerbySimulatedResultsReceiver>(currentlyActiveUI) != nullptr) {
        // -1 means that no controller was named, and the key navigation keeps the one it has.
        if (controllerIndex != -1) {
            for (engine::KeyNavigation* navigation :
                 currentlyActiveUI->GetComponentsInChildren<engine::KeyNavigation>(true)) {
                navigation->SetController(controllerIndex);
            }
        }
        if (auto* finished = FindIn<IDerbyUIFinishedCallback>(currentlyActiveUI)) {
            finished->SetFinishCallback(MakeFinishCallback(std::move(onClosed)));
        }
        if (auto* initialized = FindIn<IDerbyUIInitializedCallback>(currentlyActiveUI)) {
            initialized->SetInitializationCompleteCallback(std::move(onInitialized));
        }
        FindIn<IDerbySimulatedResultsReceiver>(currentlyActiveUI)->ResetPrompt();
        return true;
    }
    if (!DerbyBracketTemplate) {
        // Without a bracket to show, the derby goes on as if it had been set up and confirmed.
        if (onInitialized) {
            onInitialized();
        }
        if (onClosed) {
            onClosed();
        }
        return false;
    }
    return ShowUI(std::move(onClosed), DerbyBracketTemplate, std::move(onInitialized));
}

// Chooses what is shown after a turn. onDone is passed along the chain and runs when the last
// screen has finished: for a new round, the bracket closes, the start-of-match screen shows, and
// its finish calls onDone. The next turn of the same match needs no screen, so onDone runs at once
// and the result is false.
bool DerbyUI::ProcessNextTurnResult(DerbyTurnIncrementResult result, Done onDone) {
    const engine::Ref<DerbyUI> self(this);
    switch (result) {
        case DerbyTurnIncrementResult::eDerbyStarted:
        case DerbyTurnIncrementResult::eNextRound:
            return ShowDerbyBracketUI(
                [self, onDone] {
                    if (self) {
                        self->ShowUI(onDone, Screen::StartOfMatch);
                    }
                },
                nullptr, -1);
        case DerbyTurnIncrementResult::eNextTurn:
            if (onDone) {
                onDone();
            }
            return false;
        case DerbyTurnIncrementResult::eNextMatch:
            return ShowUI(std::move(onDone), Screen::StartOfMatch);
        case DerbyTurnIncrementResult::eDerbyFinished:
            if (skipFinalBracketScreen) {
                // The flag counts for one derby end only and is cleared as it is used.
                skipFinalBracketScreen = false;
                ShowWinnerPopup(std::move(onDone));
                return true;
            }
            return ShowDerbyBracketUI(
                [self, onDone] {
                    if (self) {
                        self->ShowWinnerPopup(onDone);
                    }
                },
                nullptr, -1);
        default:
            engine::LogError("Unhandled DerbyTurnIncrementResult in ProcessNextTurnResult!");
            // onDone still runs for a result that is not handled, so the derby does not wait for a
            // screen that was never shown.
            if (onDone) {
                onDone();
            }
            return false;
    }
}

// Has an effect only while the bracket is the active screen; with another screen or none, the
// results are not shown.
void DerbyUI::SendSimulatedResultsToBracketScreen(const std::vector<DerbyTurnResult>& results) {
    if (auto* bracket = FindIn<IDerbySimulatedResultsReceiver>(currentlyActiveUI)) {
        bracket->AnimateSimulatedResults(results);
    }
}

void DerbyUI::ShowInGameHUD() {
    if (_inGameHUDInstance) {
        _inGameHUDInstance->SetActive(true);
    }
    // While the HUD is up over the field the keys are those of play, as in a match: Escape pauses the turn. A screen
    // or the pause menu gives Escape back to the menus, where it goes back or resumes.
    _hudHasTheKeys = !currentlyActiveUI && !App::M().Menu().ReturningToStart();
    DeviceInputWriter::Instance().SetMatchHasFocus(_hudHasTheKeys && !App::M().Popup().open());
}

void DerbyUI::HideInGameHUD() {
    if (_inGameHUDInstance) {
        _inGameHUDInstance->SetActive(false);
    }
    // Cleared even if there is no HUD instance, so that OnUpdate stops handing the keys to play.
    _hudHasTheKeys = false;
    DeviceInputWriter::Instance().SetMatchHasFocus(false);
}

bool DerbyUI::HasHitOverlay() const {
    return HitOverlayInstance.Get() != nullptr;
}

// Shows the result of a hit. A strike has no overlay, and a new hit replaces the overlay of the
// one before, so there is at most one.
void DerbyUI::ShowHitResultUI(const DerbyHitInfoData& hit) {
    if (hit.hitResult == HitResult::Strike || !HitOverlayTemplate) {
        return;
    }
    if (HitOverlayInstance) {
        engine::DestroyNow(&HitOverlayInstance->GetNode());
    }
    engine::Node* overlay = HitOverlayTemplate->Instantiate(UIRoot());
    HitOverlayInstance = overlay->GetComponent<HRD_Overlay_HitVariables>();
    // A template without the overlay's script cannot be filled in or timed, so its node is removed
    // again.
    if (!HitOverlayInstance) {
        engine::Destroy(overlay);
        return;
    }
    const engine::Ref<DerbyUI> self(this);
    // The overlay says for how many seconds it should stay. Each call drops the wait before it: if
    // 3 seconds are asked for and then 1, only the wait of 1 second is left.
    HitOverlayInstance->SetHitResult(hit, [self](float seconds) {
        if (self) {
            self->destroyHitOverlay.Stop();
            self->destroyHitOverlay = self->StartRoutine(self->DestroyHitOverlayAfter(seconds));
        }
    });
}

// The overlay may already be gone when the wait ends, so it is checked again after the co_await
// and not before it.
engine::Routine DerbyUI::DestroyHitOverlayAfter(float seconds) {
    co_await engine::Seconds(seconds);
    if (HitOverlayInstance) {
        engine::DestroyNow(&HitOverlayInstance->GetNode());
    }
    HitOverlayInstance = nullptr;
}

// Only asks the overlay to close; HasHitOverlay stays true until the overlay is really destroyed.
void DerbyUI::HideHitResultUI() {
    if (HitOverlayInstance) {
        HitOverlayInstance->Close();
    }
}

void DerbyUI::NotifyOnReady(Done onReady) {
    StartRoutine(NotifyOnReadyRoutine(std::move(onReady)));
}

// Looks once a frame until the hit overlay is gone, then calls onReady. With no overlay up it does
// not wait for a frame.
engine::Routine DerbyUI::NotifyOnReadyRoutine(Done onReady) {
    while (HasHitOverlay()) {
        co_await engine::NextFrame();
    }
    if (onReady) {
        onReady();
    }
}

void DerbyUI::HideCurrentUIIfAny() {
    if (currentlyActiveUI) {
        engine::Destroy(currentlyActiveUI.Get());
    }
}

void DerbyUI::SetInputManager(DerbyInputManager* manager) {
    inputManager = manager;
}

bool DerbyUI::IsShowingResultScreen() const {
    // Every screen that the coordinator shows in place of play is one of these.
    return currentlyActiveUI.Get() != nullptr;
}

// Starts the end of the derby. onExitDerby is stored, not called: the statistics come first, and
// ShowReplayPopupUI uses it at the end. Pausing is turned off from here on.
void DerbyUI::ShowWinnerPopup(Done onExitDerby) {
    OnExitDerby = std::move(onExitDerby);
    DerbyPauseMenuManager::canPause = false;
    // Guards against adding the listener twice, which would run ShowStats twice for one close. It
    // is added before the popup is made and removed in OnWinnerPopupChanged.
    if (!_watchingWinnerPopup) {
        App::M().Popup().Data().View().OnValueChanged.Add(this,
                                                          [this](engine::Ref<PopupUIView>) { OnWinnerPopupChanged(); });
        _watchingWinnerPopup = true;
    }
    if (PopupUIView* popup = App::V().Popup().Instantiate(UIElementID::Popup::eID::HRDWinnerPopup)) {
        popup->Init();
        popup->SetControllerIndexForButtons(App::M().Device().Primary());
        popup->GetNode().SetActive(true);
        // Makes the popup count as a screen in place of play, so IsShowingResultScreen is true and
        // ShowInGameHUD does not give the keys to the field.
        currentlyActiveUI = &popup->GetNode();
    }
}

// Runs on each change of the popup view, including the one that opens it, so it waits for a change
// that leaves no popup open. It then removes its listener, so that later popups do not start the
// statistics again.
void DerbyUI::OnWinnerPopupChanged() {
    if (App::M().Popup().open()) {
        return;
    }
    App::M().Popup().Data().View().OnValueChanged.RemoveAll(this);
    _watchingWinnerPopup = false;
    StartRoutine(ShowStats());
}

engine::Routine DerbyUI::ShowStats() {
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    // Only a derby with both the regulation turn time and the regulation number of rounds goes
    // into the saved statistics; changing either one keeps it out. Saving comes before the pause
    // and does not depend on the screen that follows.
    if (derby && derby->settings() && derby->settings()->startingTurnTime == DerbyConstants::regulationModeTimeLimit &&
        derby->settings()->numRoundsTotal == DerbyConstants::regulationModeNumRounds) {
        DerbyStatsSaver::SaveStats(*derby->settings());
    }
    co_await engine::RealSeconds(kStatsPause);
    const engine::Ref<DerbyUI> self(this);
    ShowUI(
        [self] {
            if (self) {
                self->ShowReplayPopupUI();
            }
        },
        EndOfDerbyUITemplate, nullptr);
}

// Last step of the derby. With a replay menu, the stored OnExitDerby is handed to it and the
// choice is left to the player; without one the derby is left at once, first through OnExitDerby
// and then by raising DerbyExit.
void DerbyUI::ShowReplayPopupUI() {
    if (!derbyPopupReplayTemplate) {
        if (OnExitDerby) {
            OnExitDerby();
        }
        DerbyGame::Events().DerbyExit.Raise();
        return;
    }
    engine::Node* replay = derbyPopupReplayTemplate->Instantiate(UIRoot());
    currentlyActiveUI = replay;
    if (auto* menu = FindIn<IDerbyReplayMenu>(replay)) {
        menu->SetOnExitDerby(OnExitDerby);
    }
}

// The stock scripts -------------------------------------------------------------------------------------------------

ENGINE_TYPE(HRD_UIFinishedCallback, engine::Component) {
    // Registered under a text name, which does not follow if the C++ method is renamed.
    type.Method("CallAndClearFinishCallback", &HRD_UIFinishedCallback::CallAndClearFinishCallback);
}

void HRD_UIFinishedCallback::ResetBackground() {
    if (BackgroundEvent* background = GetComponent<BackgroundEvent>()) {
        background->SetBGSkin(BackgroundEvent::BGSkin::None, false);
    }
}

// The normal end of a screen. It passes false, so the wrapper from MakeFinishCallback leaves
// currentlyActiveUI alone.
void HRD_UIFinishedCallback::CallAndClearFinishCallback() {
    if (!onFinishCallback) {
        return;
    }
    // The member is emptied before the call, so an OnDisable during or after it finds nothing left
    // to call and the derby does not move on twice.
    const std::function<void(bool)> callback = std::exchange(onFinishCallback, nullptr);
    callback(false);
    ResetBackground();
}

// Covers a screen that goes away without CallAndClearFinishCallback. It passes true, which makes
// the wrapper clear currentlyActiveUI. With no derby or settings left, only the background is
// reset.
void HRD_UIFinishedCallback::OnDisable() {
    if (!onFinishCallback) {
        return;
    }
    const engine::Ref<DerbyGame> derby = DerbyGame::Instance();
    if (derby && derby->settings()) {
        // Calls a copy, so the function being run stays alive even if the call sets a new finish
        // callback on this component.
        const std::function<void(bool)> callback = onFinishCallback;
        callback(true);
    }
    ResetBackground();
}

ENGINE_TYPE(HRD_AToContinueInputHandler, engine::Component) {
    ENGINE_FIELD(forceDestroyInsteadOfClose);
    type.Method("OnContinue", &HRD_AToContinueInputHandler::OnContinue);
}

// Starts listening for the confirm. Both players are registered, so either one can pass the
// screen. A null manager is ignored and leaves an earlier one in place.
void HRD_AToContinueInputHandler::SetInputManager(DerbyInputManager* manager) {
    if (manager == nullptr) {
        return;
    }
    derbyInputManager = manager;
    // The moment that UiConfirm measures from to tell a new press from one that was already held.
    listeningSince = engine::Time::PreciseNow();
    manager->RegisterInputHandler(eDerbyPlayerType::Player1, *this);
    manager->RegisterInputHandler(eDerbyPlayerType::Player2, *this);
}

std::function<void(int)> HRD_AToContinueInputHandler::PauseBinding() {
    // A function that does nothing, not an empty one: pausing has no effect on this screen, and a
    // caller can still call the result, where an empty std::function would throw.
    return [](int) {};
}

void HRD_AToContinueInputHandler::UiConfirm(float time) {
    // A running disableRoutine means that the screen is already closing, so a second confirm does
    // not play the sound or start the close again.
    if (App::M().Popup().IsControllerDisconnectPopupOpen() || disableRoutine.IsRunning()) {
        return;
    }
    // The confirm is also the swing: one held since before the screen came, as the turn ran out, does not pass it. It
    // has to be let go and pressed again. The held time counts the frame that first saw the key, so a press that went
    // down in the screen's own frame is held a frame longer than the screen has listened.
    const double listened = engine::Time::PreciseNow() - listeningSince;
    // With 0.2 seconds of listening, a key held for 0.5 seconds was down before the screen came
    // and is refused, while one held for 0.1 seconds passes. The margin of one and a half frames
    // takes in the extra frame and some rounding.
    if (time > listened + 1.5 * engine::kFrameSeconds) {
        return;
    }
    if (derbyInputManager) {
        // Ends the listening for both players before the screen closes, so further input does not
        // reach a handler that is on its way out.
        derbyInputManager->UnregisterAll();
    }
    if (forceDestroyInsteadOfClose) {
        engine::Destroy(&GetNode());
        return;
    }
    UISound::Play(UISound::SoundType::eSelect);
    // Stored before PlayClose, which may shut the node at once: OnDisable then finds the routine
    // and can stop it. Started afterwards, it would log about a screen that is already closed.
    disableRoutine = StartRoutine(Watchdog());
    PlayClose(GetNode());
}

// Only reports a close that does not finish; it does not force the screen shut. The loop has no
// end of its own and runs until OnDisable stops it.
engine::Routine HRD_AToContinueInputHandler::Watchdog() {
    co_await engine::Seconds(kWatchdogFirst);
    while (true) {
        engine::LogError("HRD_AToContinueInputHandler on object {} is still waiting to be disabled!", GetNode().Name());
        co_await engine::Seconds(kWatchdogEvery);
    }
}

void HRD_AToContinueInputHandler::OnDisable() {
    // Ends the watchdog and with it the closing state, so the component can accept a confirm again
    // if it is enabled once more.
    disableRoutine.Stop();
}

}  // namespace game
