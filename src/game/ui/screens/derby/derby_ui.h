#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/lifetime/ref.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/component.h"
#include "game/derby/derby_input.h"
#include "game/derby/derby_views.h"

namespace engine {
class Node;
class Template;
}  // namespace engine

namespace game {

class DerbyInputManager;
class HRD_Overlay_HitVariables;

/// A derby screen that says when it is done: with true when it was disabled or destroyed, false when it finished in
/// place.
class IDerbyUIFinishedCallback {
public:
    virtual ~IDerbyUIFinishedCallback() = default;
    virtual void SetFinishCallback(std::function<void(bool)> callback) = 0;
    virtual void CallAndClearFinishCallback() = 0;
};

/// A derby screen that says when it has set itself up.
class IDerbyUIInitializedCallback {
public:
    virtual ~IDerbyUIInitializedCallback() = default;
    virtual void SetInitializationCompleteCallback(std::function<void()> callback) = 0;
};

/// A derby screen that takes the derby's input manager.
class IDerbyInputManagerSetter {
public:
    virtual ~IDerbyInputManagerSetter() = default;
    virtual void SetInputManager(DerbyInputManager* manager) = 0;
};

/// A derby screen that takes the results of simulated turns, to play them out.
class IDerbySimulatedResultsReceiver {
public:
    virtual ~IDerbySimulatedResultsReceiver() = default;
    virtual void AnimateSimulatedResults(const std::vector<DerbyTurnResult>& results) = 0;
    virtual void ResetPrompt() = 0;
};

/// Shows the derby's screens one after another and tells the derby when each is done: the bracket, the
/// match-up and match result screens, the winner popup, the end-of-derby screen, the replay menu, the HUD and the
/// hit overlay.
class DerbyUI : public engine::Component, public IDerbyScreens {
public:
    static constexpr std::string_view kResourcePath = "DerbyUI";

    bool ShowDerbyBracketUI(Done onClosed, Done onInitialized, int controllerIndex) override;
    bool ShowUI(Done onDone, Screen screen) override;
    bool ShowUI(Done onDone, const std::shared_ptr<engine::Template>& screenTemplate, Done onInitialized);
    bool ProcessNextTurnResult(DerbyTurnIncrementResult result, Done onDone) override;
    void SendSimulatedResultsToBracketScreen(const std::vector<DerbyTurnResult>& results) override;
    void ShowInGameHUD() override;
    void HideInGameHUD() override;
    void ShowHitResultUI(const DerbyHitInfoData& hit) override;
    void HideHitResultUI() override;
    void NotifyOnReady(Done onReady) override;
    void HideCurrentUIIfAny() override;
    void SetInputManager(DerbyInputManager* inputManager) override;
    bool SkipFinalBracketScreen() const override { return skipFinalBracketScreen; }
    void SetSkipFinalBracketScreen(bool skip) override { skipFinalBracketScreen = skip; }
    bool IsShowingResultScreen() const override;
    engine::Node* ScreensNode() override { return &GetNode(); }

    void ShowWinnerPopup(Done onExitDerby);
    void ShowReplayPopupUI();
    engine::Node* CurrentActiveUI() const { return currentlyActiveUI; }
    engine::Node* UIRoot();
    engine::Node* InGameHUDInstance() const { return _inGameHUDInstance; }
    bool HasHitOverlay() const;

    bool skipFinalBracketScreen = false;

private:
    ENGINE_DESCRIBED(DerbyUI);

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;
    std::function<void(bool)> MakeFinishCallback(Done onDone);
    void OnWinnerPopupChanged();
    engine::Routine ShowStats();
    engine::Routine NotifyOnReadyRoutine(Done onReady);
    engine::Routine DestroyHitOverlayAfter(float seconds);

    engine::Ref<engine::Node> text;
    std::shared_ptr<engine::Template> DerbyBracketTemplate;
    std::shared_ptr<engine::Template> StartOfMatchUITemplate;
    std::shared_ptr<engine::Template> EndOfMatchUITemplate;
    std::shared_ptr<engine::Template> EndOfDerbyUITemplate;
    std::shared_ptr<engine::Template> InGameHUD;
    std::shared_ptr<engine::Template> HitOverlayTemplate;
    std::shared_ptr<engine::Template> derbyPopupReplayTemplate;
    std::shared_ptr<engine::Template> HUD_Tutorials;

    engine::Ref<DerbyInputManager> inputManager;
    engine::Ref<HRD_Overlay_HitVariables> HitOverlayInstance;
    engine::RoutineHandle destroyHitOverlay;
    engine::Ref<engine::Node> currentlyActiveUI;
    engine::Ref<engine::Node> _uiRoot;
    engine::Ref<engine::Node> _inGameHUDInstance;
    engine::Ref<engine::Node> hudTutorialInstance;
    Done OnExitDerby;
    bool _watchingWinnerPopup = false;
    /// The HUD is up over the field with no screen before it: the keys are those of play while no popup is open.
    bool _hudHasTheKeys = false;
};

/// The stock script by which a derby screen reports that it is done.
class HRD_UIFinishedCallback : public engine::Component, public IDerbyUIFinishedCallback {
public:
    void SetFinishCallback(std::function<void(bool)> callback) override { onFinishCallback = std::move(callback); }
    void CallAndClearFinishCallback() override;

private:
    ENGINE_DESCRIBED(HRD_UIFinishedCallback);

    void OnDisable() override;
    void ResetBackground();

    std::function<void(bool)> onFinishCallback;
};

/// The press-to-continue input of a derby screen: the first player's confirm closes it.
class HRD_AToContinueInputHandler : public engine::Component,
                                    public IDerbyInputInterpreter,
                                    public IDerbyInputManagerSetter {
public:
    void SetInputManager(DerbyInputManager* manager) override;
    void UiConfirm(float time) override;
    void InterpretMove(engine::Vec2) override {}
    void InterpretPauseButton(int) override {}
    void InterpretButton1() override {}
    void InterpretButton4() override {}
    std::function<void(int)> PauseBinding() override;
    /// A click on the screen's prompt.
    void OnContinue() { UiConfirm(0.0f); }

private:
    ENGINE_DESCRIBED(HRD_AToContinueInputHandler);

    void OnDisable() override;
    engine::Routine Watchdog();

    /// The screen is destroyed at once rather than closed with its animation.
    bool forceDestroyInsteadOfClose = false;
    engine::Ref<DerbyInputManager> derbyInputManager;
    /// The game time at which the screen began to take the confirm.
    double listeningSince = 0.0;
    engine::RoutineHandle disableRoutine;
};

}  // namespace game
