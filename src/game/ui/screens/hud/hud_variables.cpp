/*
 * Ties the nodes, labels and animators of the HUD template to the HUDView that drives them.
 * Incoming animation numbers become `OnAnimationFinished` events for the view, and each update
 * pumps the view's queue of score panel states. On start the script registers the view's button
 * handlers; from enable to disable it follows the onboarding type and hides panels while a
 * tutorial step runs. The view is looked up afresh at each use and may be null, so it is checked
 * every time.
 */
#include "game/ui/screens/hud/hud_variables.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/core/lifetime/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/text/label.h"
#include "engine/ui/widgets/sprite.h"
#include "game/ui/framework/elements/ui_input.h"
#include "game/ui/framework/elements/ui_view.h"
#include "game/ui/framework/views/ui_screen_factory.h"
#include "game/ui/screens/hud/hud_view.h"
#include "game/ui/screens/pause/pause_component.h"
#include "game/ui/screens/screen_helpers.h"
#include "game/ui/screens/tutorials/onboarding_data.h"
#include "game/ui/screens/tutorials/onboarding_manager.h"
#include "game/ui/screens/tutorials/onboarding_panel.h"

namespace game {

namespace {

// How long `HasPaused` stays true once the pause menu has closed.
constexpr float kPauseMemorySeconds = 2.0f;

}  // namespace

// `_hasPaused` and `_subscriptions` are not listed, since they hold the state of the running
// screen. Each name must match its member letter for letter, `ScoreboardSegmaneParent` included.
ENGINE_TYPE(HUDVariables, UIView) {
    ENGINE_FIELD(ScoreboardSegmaneParent);
    ENGINE_FIELD(ScorePanelSegmentParent);
    ENGINE_FIELD(EventsSegmentParent);
    ENGINE_FIELD(CurrentBatterSegmentParent);
    ENGINE_FIELD(CurrentPitcherSegmentParent);
    ENGINE_FIELD(CalloutsSegmentParent);
    ENGINE_FIELD(MobileControlsSegmentParent);
    ENGINE_FIELD(MiniMapSegmentParent);
    ENGINE_FIELD(CutsceneTopBlackBar);
    ENGINE_FIELD(CutsceneBottomBlackBar);
    ENGINE_FIELD(CutsceneEventText);
    ENGINE_FIELD(DebugPitcherSubText);
    ENGINE_FIELD(CutsceneEventTextGO);
    ENGINE_FIELD(HudStandardMode);
    ENGINE_FIELD(HudCutsceneMode);
    ENGINE_FIELD(_onlineEventPanel);
    ENGINE_FIELD(_onlineEventLabel);
    ENGINE_FIELD(_animationController);
    // The string is the name under which the method is registered, so callers that go by name
    // depend on its spelling.
    type.Method("OnAnimationCallback", &HUDVariables::OnAnimationCallback);
}

engine::Animator* HUDVariables::AnimationController(eAnimationControllerType slot) const {
    const auto index = static_cast<std::size_t>(slot);
    // A slot past the end gives null instead of a read out of bounds, so callers may ask before
    // anything was registered.
    return index < _animationController.size() ? _animationController[index].Get() : nullptr;
}

void HUDVariables::SetAnimationController(eAnimationControllerType slot, engine::Animator* animator) {
    const auto index = static_cast<std::size_t>(slot);
    // Grows to fit and never shrinks. With an empty vector, MidInningScoreboard (8) makes nine
    // entries and leaves 0 to 7 empty; a lower slot set later keeps the size.
    _animationController.resize(std::max(_animationController.size(), index + 1));
    _animationController[index] = animator;
}

void HUDVariables::OnAnimationCallback(int animationId) {
    // The cast checks nothing: a number without an enumerator is raised as it is, and the view's
    // switch lets it fall through to its default.
    OnAnimationFinished.Raise(static_cast<eAnimationList>(animationId));
}

void HUDVariables::OnCreate() {
    GetNode().AddComponent<PauseInputReceiverUIElement>();
}

void HUDVariables::OnStart() {
    Init();
    HUDView* hud = UIScreenFactory::HUDMenuViewInstance();
    if (hud == nullptr) {
        return;
    }
    if (OnboardingManager::IsAnyGameplayTutorialRunning()) {
        hud->SetHudVisibility(false);
    }
    Input().AddEventReceiver(UIInputType::SELECT, hud, &HUDView::HandleSelectInput);
    Input().AddEventReceiver(UIInputType::BUMPER_RIGHT, hud, &HUDView::HandleBumperRightInput);
}

void HUDVariables::OnUpdate() {
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->PumpAnimationQueue();
    }
}

void HUDVariables::OnEnable() {
    if (OnboardingManager* tutorials = OnboardingManager::Instance()) {
        _subscriptions.Add(tutorials->OnboardingTypeChanged, this, &HUDVariables::OnGameplayOnboardingTypeChanged);
        // The event tells of changes alone, so a tutorial already under way would leave the panels
        // showing without this first call.
        if (tutorials->IsInGameplayTutorial()) {
            OnGameplayOnboardingTypeChanged(tutorials->currentOnboardingType());
        }
    }
}

void HUDVariables::OnDisable() {
    _subscriptions.Clear();
}

void HUDVariables::OnGameplayOnboardingTypeChanged(eOnboardingType type) {
    const bool isOver = type == eOnboardingType::None;
    SetShown(ScorePanelSegmentParent, isOver);
    // The batter panel goes through the view because its visibility also triggers an animation;
    // the other two nodes are switched directly.
    if (HUDView* hud = UIScreenFactory::HUDMenuViewInstance()) {
        hud->SetCurrentBatterInformationsVisibility(isOver);
    }
    SetShown(CurrentPitcherSegmentParent, isOver);
    if (isOver && OnboardingPanel::IsValid()) {
        OnboardingPanel::Instance()->HandleInstructionCompleted(nullptr);
    }
}

void HUDVariables::OnPauseChanged(bool pause, bool comeFromPauseMenu) {
    // A pause that did not come from the pause menu leaves the memory as it was.
    if (!comeFromPauseMenu) {
        return;
    }
    if (pause) {
        _hasPaused = true;
    } else {
        StartLastingRoutine(ForgetPause());
    }
}

engine::Routine HUDVariables::ForgetPause() {
    co_await engine::RealSeconds(kPauseMemorySeconds);
    _hasPaused = false;
}

}  // namespace game
