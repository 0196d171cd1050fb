#pragma once

#include <memory>
#include <string>

namespace engine {
class AsyncLoad;
}  // namespace engine

namespace game {

/// The pause that scene objects all over the game obey, and a plain change of scene that goes with it. The levels of
/// the main flow do not load this way.
class GameFlowManager {
public:
    /// Also true while a scene is being changed.
    static bool IsPaused();
    static bool IsLoading();
    static void SetPause(bool pauseState);

    // Both are refused during another change.
    static void LoadScene(const std::string& scene);
    /// `loadingScreen` is a resource whose LoadingScreen makes the change.
    static void LoadScene(const std::string& scene, const std::string& loadingScreen);

    static void ChangeScene();
    static std::shared_ptr<engine::AsyncLoad> ChangeSceneAsynch();
    static void LoadingComplete();
};

}  // namespace game
