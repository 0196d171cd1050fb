#pragma once

#include <functional>

#include "engine/core/data/enum.h"
#include "engine/core/lifetime/event.h"
#include "engine/core/lifetime/subscriptions.h"
#include "framework/core/singleton.h"

namespace engine {
class Animator;
}  // namespace engine

namespace game {

/// The blades that close over the picture while one screen gives way to another.
class BladeScreenWipe : public framework::ManagerSingleton<BladeScreenWipe> {
public:
    ENGINE_NESTED_ENUM(eWipeState, None, Closed, Open, Intro, Outro, StaticClosed, Hidden);

    static engine::Event<bool>& ShowBackgroundExtras();
    static engine::Event<bool>& ShowPostProcess();
    static bool AreBladesOpen();

    /// The callback runs a frame after the state is reached. A new request replaces an earlier one and its callback.
    void WipeScreenToStateWithDelay(float delay, eWipeState toState, std::function<void()> callback = {});
    eWipeState CurrentState() const { return _currentState; }
    void PlayAnim(eWipeState screenWipeState);
    void ResetAnimation();
    void ClearScreenWipe();

    // The events of the blades' clips.
    void OnScreenWipeStateAnimationCallback(int state);
    void AnimEventPlayAudio(int wipeState) const;
    void ShowBGExtras() const { ShowBackgroundExtras().Raise(true); }
    void HideBGExtras() const { ShowBackgroundExtras().Raise(false); }
    void ShowPostProcessing() const { ShowPostProcess().Raise(true); }
    void HidePostProcessing() const { ShowPostProcess().Raise(false); }

    void OnStart() override;

protected:
    void Init() override;

private:
    ENGINE_DESCRIBED(BladeScreenWipe);

    /// The blades close over a derby that the player leaves.
    void CloseOnDerbyLeft();

    engine::Routine PlayAfter(float delay, eWipeState state);
    engine::Routine DelayForAnimCallbacks();

    engine::Ref<engine::Animator> _bladeAnimatior;
    eWipeState _currentState = eWipeState::None;
    eWipeState _endState = eWipeState::None;
    engine::RoutineHandle _delayTask;
    std::function<void()> OnScreenWipeFinished;
    bool _coversScreen = false;
    bool _isResetting = false;
    engine::Subscriptions _subscriptions;
};

}  // namespace game
