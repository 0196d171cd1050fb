#pragma once

#include "engine/scene/component.h"
#include "utils/misc/timers.h"

namespace engine {
class Material;
}  // namespace engine

namespace game {

/// Covers a change of scene for GameFlowManager: it comes in, makes the change, goes out and destroys itself.
class LoadingScreen : public engine::Component {
    ENGINE_DESCRIBED(LoadingScreen);

public:
    enum class eTransitionPhase { eTransitionIn, eChangeScene, eTransitionOut, eTransitionDone };

    eTransitionPhase GetTransitionPhase() const { return me_transitionPhase; }
    void ChangeTransitionPhase(eTransitionPhase phase) { me_transitionPhase = phase; }
    bool IsLoading() const { return mb_isLoading; }
    float GetTransitionInPercent() const { return mo_TransitionChrono.GetTime() / mf_fadeInTime; }
    float GetTransitionOutPercent() const { return mo_TransitionChrono.GetTime() / mf_fadeOutTime; }
    engine::Routine LoadNewSceneASync();

    void OnCreate() override;
    void OnStart() override { StartTransitionIn(); }
    void OnUpdate() override;
    void OnDestroy() override;

protected:
    // The two that answer say whether the transition has finished.
    virtual void StartTransitionIn() { mo_TransitionChrono.Start(); }
    virtual bool UpdateTransitionIn() { return mo_TransitionChrono.GetTime() > mf_fadeInTime; }
    virtual void UpdateLoadingAnimation() {}
    virtual void StartTransitionOut() { mo_TransitionChrono.Start(); }
    virtual bool UpdateTransitionOut() { return mo_TransitionChrono.GetTime() > mf_fadeOutTime; }
    virtual bool CanTransitionOut() { return true; }

private:
    /// How long the transition in takes.
    float mf_fadeInTime = 1.0f;
    /// How long the transition out takes.
    float mf_fadeOutTime = 1.0f;
    eTransitionPhase me_transitionPhase = eTransitionPhase::eTransitionIn;
    utils::SystemChrono mo_TransitionChrono;
    bool mb_isLoading = false;
};

/// Fades the first mesh below it in and out.
class FadingLoadingScreen : public LoadingScreen {
    ENGINE_DESCRIBED(FadingLoadingScreen);

public:
    void OnCreate() override;
    void OnUpdate() override;

protected:
    void StartTransitionIn() override;
    bool UpdateTransitionIn() override;
    void StartTransitionOut() override;
    bool UpdateTransitionOut() override;

private:
    float m_alpha = 1.0f;
    std::shared_ptr<engine::Material> mo_material;
};

/// Marks a scene that is only shown for a moment.
class IntroSceneTimer : public engine::Component {
    ENGINE_DESCRIBED(IntroSceneTimer);
};

}  // namespace game
