#pragma once

// A scene is a file {"type": "Scene", "nodes": [...]} among the resources or in an open bundle, and is asked for by
// its file name without the extension.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/async_load.h"
#include "engine/core/lifetime/event.h"

namespace engine {

class Node;

enum class SceneMode {
    /// Destroys all other scenes first, and becomes the active one.
    Single,
    Additive,
};

bool CanLoadScene(std::string_view name);
/// Loads at the start of the next frame. All creation hooks have run when the load is done; first-run hooks follow.
/// A failure is logged, and leaves the loaded scenes as they are.
std::shared_ptr<AsyncLoad> LoadScene(std::string name, SceneMode mode = SceneMode::Single);
/// Loads before it returns, and throws a ContentError on failure.
void LoadSceneNow(std::string_view name, SceneMode mode = SceneMode::Single);
std::shared_ptr<AsyncLoad> UnloadScene(std::string name);

/// The scene that new roots join. Empty before the first load.
std::string ActiveSceneName();

/// Raised with the scene's name, after its creation hooks.
Event<const std::string&, SceneMode>& OnSceneLoaded();

}  // namespace engine
