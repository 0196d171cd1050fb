/*
 * Carries a scene change through four phases, moving on by one phase at most in an update.
 * Creation pauses the game, OnStart starts the clock of the transition in, and OnUpdate loads the
 * scene once that has run its time, then restarts the clock for the way out and at last destroys
 * the node. FadingLoadingScreen hooks into the same steps to turn the elapsed share into the alpha
 * of its material.
 */
#include "game/boot/loading/loading_screen.h"

#include "engine/assets/async_load.h"
#include "engine/core/data/named_field.h"
#include "engine/core/data/registry.h"
#include "engine/render/materials/material.h"
#include "engine/render/meshes/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/boot/loading/game_flow_manager.h"

namespace game {

ENGINE_TYPE(LoadingScreen, engine::Component) {
    ENGINE_FIELD(mf_fadeInTime);
    ENGINE_FIELD(mf_fadeOutTime);
}

ENGINE_TYPE(FadingLoadingScreen, LoadingScreen) {}

ENGINE_TYPE(IntroSceneTimer, engine::Component) {}

void LoadingScreen::OnCreate() {
    // The node must outlast the load that its own OnUpdate makes.
    engine::KeepAcrossLoads(GetNode());
    GameFlowManager::SetPause(true);
}

void LoadingScreen::OnUpdate() {
    switch (me_transitionPhase) {
        case eTransitionPhase::eTransitionIn:
            if (UpdateTransitionIn()) {
                mb_isLoading = true;
                GameFlowManager::ChangeScene();
                mb_isLoading = false;
                // This comes after the load because it forgets the scene's name and lifts the
                // pause.
                GameFlowManager::LoadingComplete();
                ChangeTransitionPhase(eTransitionPhase::eChangeScene);
            }
            break;
        case eTransitionPhase::eChangeScene:
            UpdateLoadingAnimation();
            if (!mb_isLoading && CanTransitionOut()) {
                StartTransitionOut();
                ChangeTransitionPhase(eTransitionPhase::eTransitionOut);
            }
            break;
        case eTransitionPhase::eTransitionOut:
            if (UpdateTransitionOut()) {
                ChangeTransitionPhase(eTransitionPhase::eTransitionDone);
            }
            break;
        case eTransitionPhase::eTransitionDone:
            engine::Destroy(&GetNode());
            break;
    }
}

void LoadingScreen::OnDestroy() {
    GameFlowManager::SetPause(false);
}

engine::Routine LoadingScreen::LoadNewSceneASync() {
    co_await engine::Loaded(GameFlowManager::ChangeSceneAsynch());
    mb_isLoading = false;
    GameFlowManager::LoadingComplete();
}

void FadingLoadingScreen::OnCreate() {
    LoadingScreen::OnCreate();
    if (auto* renderer = GetComponentInChildren<engine::MeshRenderer>()) {
        mo_material = renderer->OwnMaterial();
    }
}

void FadingLoadingScreen::OnUpdate() {
    // The base goes first so that the alpha written below is the one set in this update.
    LoadingScreen::OnUpdate();
    if (mo_material) {
        engine::Color color = mo_material->MainColor();
        // The share can pass 1: a time of 1.05 against a fade of 1 gives 1.05 on the way in and
        // -0.05 on the way out.
        color.a = engine::Clamp01(m_alpha);
        mo_material->SetMainColor(color);
    }
}

void FadingLoadingScreen::StartTransitionIn() {
    LoadingScreen::StartTransitionIn();
    m_alpha = 0.0f;
}

bool FadingLoadingScreen::UpdateTransitionIn() {
    m_alpha = GetTransitionInPercent();
    return LoadingScreen::UpdateTransitionIn();
}

void FadingLoadingScreen::StartTransitionOut() {
    LoadingScreen::StartTransitionOut();
    m_alpha = 1.0f;
}

bool FadingLoadingScreen::UpdateTransitionOut() {
    m_alpha = 1.0f - GetTransitionOutPercent();
    return LoadingScreen::UpdateTransitionOut();
}

}  // namespace game
