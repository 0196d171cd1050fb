/*
 * Brings a scene's objects, and for the match's tag the match itself, up and down in step with the
 * online peer. Each stage subscribes to an end event and then starts the work; the handler drops
 * that subscription and moves on to a barrier, the next stage or the end of the task. Subscribing
 * first means that an end raised during the starting call is still heard.
 */
#include "game/boot/initialization_task.h"

#include "engine/scene/scene.h"
#include "game/boot/levels/scene_initialization.h"
#include "game/camera/camera_manager.h"
#include "game/match/ball_game_model.h"
#include "game/online/multiplayer_manager.h"

namespace game {

void InitializationTask::Run() {
    // Until the tagged node exists each call just looks again; after that the flag keeps later
    // frames from opening a second barrier.
    if (!_initializationTriggered && engine::FindWithTag(_tagObjectToInitialize) != nullptr) {
        _initializationTriggered = true;
        MultiplayerManager::NewBarrier(BarrierId::InitializationTaskIn,
                                       engine::Bind(this, &InitializationTask::InitializeScene));
    }
}

void InitializationTask::InitializeScene() {
    const engine::Ref<SceneInitialization> scene = SceneInitialization::FindWithTag(_tagObjectToInitialize);
    _steps.Add(scene->Initialized, this, &InitializationTask::OnInitialized);
    scene->InitializeLevel();
}

void InitializationTask::OnInitialized(IAsyncInitialization* caller) {
    _steps.End(caller->Initialized);
    MultiplayerManager::NewBarrier(BarrierId::InitializationTaskOut,
                                   engine::Bind(this, &InitializationTask::OnPeerInitialized));
}

void InitializationTask::OnPeerInitialized() {
    // A task for CameraInitialization is done here, while one for SceneInitialization still has
    // the match to set up.
    if (_tagObjectToInitialize != SceneTags::kSceneInitialization) {
        SetDone();
        return;
    }
    _steps.Add(BallGameModel::Instance()->OnSetupCompleted, this, &InitializationTask::OnSetupCompleted);
    BallGameModel::Instance()->SetupBallGame();
}

void InitializationTask::OnSetupCompleted() {
    _steps.End(BallGameModel::Instance()->OnSetupCompleted);
    SetDone();
}

DestroyTask::DestroyTask(framework::GFAsyncTaskMgr& asyncTaskMgr) : GFAsyncTask(asyncTaskMgr) {
    // This must come first, as TearDown runs inside this constructor when the barrier is skipped.
    _unsetup.Add(BallGameModel::Instance()->OnUnsetupCompleted, this, &DestroyTask::OnUnsetupCompleted);
    if (MultiplayerManager::Get().SkipBarrier()) {
        TearDown();
    } else {
        MultiplayerManager::NewBarrier(BarrierId::DestroyTask, engine::Bind(this, &DestroyTask::TearDown));
    }
}

void DestroyTask::TearDown() {
    CameraManager::Instance()->Dispose();
    BallGameModel::Instance()->Unsetup();
}

void DestroyTask::OnUnsetupCompleted() {
    _unsetup.End(BallGameModel::Instance()->OnUnsetupCompleted);
    // The scenes go only after the match has finished its teardown, and a tag without a scene is
    // passed over.
    for (const char* tag : {SceneTags::kSceneInitialization, SceneTags::kCameraInitialization}) {
        if (SceneInitialization* scene = SceneInitialization::FindWithTag(tag)) {
            scene->Dispose();
        }
    }
    SetDone();
}

}  // namespace game
