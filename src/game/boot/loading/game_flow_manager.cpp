/*
 * Keeps one global record of the pause and of the scene change under way, and passes the pause on
 * to the framework and the clock. A load begins in BeginSceneChange, which pauses the game and
 * notes the scene; ChangeScene or ChangeSceneAsynch then reads that name, and LoadingComplete
 * clears the record and lets time run. The plain LoadScene does all this in one call, while the
 * one with a loading screen leaves the last two steps to the screen.
 */
#include "game/boot/loading/game_flow_manager.h"

#include "engine/assets/assets.h"
#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/core/global.h"
#include "engine/core/time/clocks.h"
#include "framework/core/game_hooks.h"
#include "framework/core/log.h"
#include "game/boot/records/global_data.h"

namespace game {

namespace {

struct SceneChange {
    bool isLoading = false;
    bool isPaused = false;
    std::string sceneToLoad;
};

/// The framework reads the pause in place; it is given at each change of the pause or of the loading.
void ShowPause(const SceneChange& change) {
    framework::GameHooks::Get().isGameFlowPaused = change.isPaused || change.isLoading;
}

bool BeginSceneChange(const std::string& scene) {
    SceneChange& change = engine::Global<SceneChange>();
    if (change.isLoading || !engine::CanLoadScene(scene)) {
        framework::Log::Warning("The scene {0} cannot be loaded now", scene);
        return false;
    }
    GameFlowManager::SetPause(true);
    change.isLoading = true;
    change.sceneToLoad = scene;
    ShowPause(change);
    return true;
}

}  // namespace

bool GameFlowManager::IsPaused() {
    // Asked by many objects in every frame: the state is looked up once for both questions.
    const SceneChange& change = engine::Global<SceneChange>();
    return change.isPaused || change.isLoading;
}

bool GameFlowManager::IsLoading() {
    return engine::Global<SceneChange>().isLoading;
}

void GameFlowManager::SetPause(bool pauseState) {
    SceneChange& change = engine::Global<SceneChange>();
    change.isPaused = pauseState;
    ShowPause(change);
    // Without a valid GlobalData the normal scale is plain 1.
    const float normal = GlobalData::IsValid() ? GlobalData::Instance()->AdjustTimeScaleForAutoPlay(1.0f) : 1.0f;
    engine::Time::SetScale(pauseState ? 0.0f : normal);
}

void GameFlowManager::LoadScene(const std::string& scene) {
    if (BeginSceneChange(scene)) {
        ChangeScene();
        LoadingComplete();
    }
}

void GameFlowManager::LoadScene(const std::string& scene, const std::string& loadingScreen) {
    // The screen is looked up before the change begins: a change begun without one would stay
    // open, and isLoading would refuse the later ones.
    const auto screen = engine::FindResource<engine::Template>(loadingScreen);
    if (!screen) {
        framework::Log::Error("There is no loading screen {0}", loadingScreen);
    } else if (BeginSceneChange(scene)) {
        screen->Instantiate();
    }
}

void GameFlowManager::ChangeScene() {
    engine::LoadSceneNow(engine::Global<SceneChange>().sceneToLoad);
}

std::shared_ptr<engine::AsyncLoad> GameFlowManager::ChangeSceneAsynch() {
    return engine::LoadScene(engine::Global<SceneChange>().sceneToLoad);
}

void GameFlowManager::LoadingComplete() {
    // The record is cleared first because SetPause publishes isPaused || isLoading: in the other
    // order the framework would be left paused.
    engine::Global<SceneChange>() = {};
    SetPause(false);
}

}  // namespace game
